#pragma once
// What the test backend plays of the locomotive depot's stat upgrades for each player
// (PlayerState.h): the trainyard play's idle locomotive is of a locomotive of the player's first
// era (IdleLocomotive), so that the depot lists it and its detail offers its stat upgrades; and
// the four stat upgrades ("Locomotive:UpgradePowerStat", "...SpeedStat", "...FuelEfficiencyStat",
// "...DurabilityStat") are checked and booked in the player's blocks as the client books them:
// the locomotive must be the player's, its stat row known and the stat below its cap (the row's
// basic upgrades plus one; for the power, plus its advanced upgrades once every basic stat is
// at its cap), and the step's price ("locomotive_upgrade_price" of the row's base id plus the
// stat's level; the power's advanced price past its basic upgrades) paid by the warehouse; then
// the locomotive's level and the stat's level rise by one and the stat by the row's growth (the
// durability also on the locomotive, the power also its wagon count).
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class Server;

class DepotPlay {
public:
    using Json = nlohmann::ordered_json;
    static constexpr const char* IdleLocomotive = "loco_steam_1930";
    static constexpr const char* FirstEra = "1930";

    // The blocks with the idle locomotive made an IdleLocomotive received in the FirstEra.
    static std::vector<Json> WithIdleLocomotiveOfTheFirstEra(std::vector<Json> blocks);
    // That locomotive in the server's part "1" and the rules of the four stat upgrades.
    static void Install(Server& server, PlayerState& players, PlayerState::Lookup definitions);
    // The rule of the stat's upgrade command ("Power", "Speed", "FuelEfficiency" or "Durability"):
    // the reason it is refused, or none once it is booked.
    static std::optional<std::string> UpgradeStat(const std::string& stat, PlayerState::Player& player,
                                                  const Json& parameters, const PlayerState::Lookup& definitions);
};

} // namespace TestBackend
