#pragma once
// What the test backend plays of the rate box: asked to (the executable's --ask-rating), it answers
// the player's first heartbeat with the server command "RateBox:Open", which makes the client ask
// for a rating; the answers "RateBox:Accept", "RateBox:Reject" and "RateBox:Postpone" are noted as
// they arrive.
namespace TestBackend {

class Server;

namespace RateBoxPlay {

void Install(Server& server, bool askRating);

} // namespace RateBoxPlay
} // namespace TestBackend
