#pragma once
// What the test backend plays of the player's running event: the event pass's milestone claims
// (plain and doubled by a video) are received and noted; the client has applied their rewards.
namespace TestBackend {

class Server;

namespace EventPlay {

void Install(Server& server);

} // namespace EventPlay
} // namespace TestBackend
