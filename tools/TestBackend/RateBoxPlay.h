#pragma once
// What the test backend plays of the rate box: asked to (the executable's --ask-rating), it answers
// the player's first heartbeat with the server command "RateBox:Open", which makes the client ask
// for a rating; the answers "RateBox:Accept", "RateBox:Reject" and "RateBox:Postpone" are noted as
// they arrive and kept in the player's "rate_box" block (PlayerState.h) as its "Answer" with its
// "AnsweredAt", which the client does not read: the backend keeps what the player said.
namespace TestBackend {

class PlayerState;
class Server;

namespace RateBoxPlay {

void Install(Server& server, PlayerState& players, bool askRating);

} // namespace RateBoxPlay
} // namespace TestBackend
