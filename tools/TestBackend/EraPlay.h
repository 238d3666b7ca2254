#pragma once
// What the test backend plays of an era change: "Era:UnlockNext" moves the player's era (the
// initial data's era block at the start) on to the definitions' next era, and is answered with
// "EraPass:Unlock" carrying that era's pass with no progress and its rows unbought. A change
// with no next era, or to one not released yet, is noted and answered with nothing.
#include <string>

namespace TestBackend {

class Server;

namespace EraPlay {

void Install(Server& server, const std::string& definitionsFile);

} // namespace EraPlay
} // namespace TestBackend
