#pragma once
// What the test backend plays of the supply depot and its cargo automation lines: the depot's
// build, speed-up and claim and the lines' unlock, slots, locomotives, income and speed-up are
// received and noted; the client has applied each of them, and none is answered.
namespace TestBackend {

class Server;

namespace SupplyDepotPlay {

void Install(Server& server);

} // namespace SupplyDepotPlay
} // namespace TestBackend
