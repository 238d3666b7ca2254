#pragma once
// What the test backend plays of the passenger trains' stat upgrades for each player
// (PlayerState.h): "PassengerTrain:UpgradeCapacityStat", "...DurabilityStat",
// "...FuelEfficiencyStat" and "...SpeedStat" are checked and booked in the player's
// "passenger_train" block as the client books them: the train must be the player's, its stat row
// ("passenger_train_stat") known and the stat below its cap (the row's basic upgrades plus one; for
// the capacity, plus its advanced upgrades once every stat is at its basic cap), and the step's
// price ("passenger_train_upgrade_price" of the row's base id plus the stat's level; the capacity's
// advanced price past its basic upgrades) paid by the warehouse; then the train's level and the
// stat's level rise by one and the stat by the row's growth (the durability also on the train).
// Each is noted as it arrives (CommandNotes.h).
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class Server;

class PassengerDepotPlay {
public:
    using Json = nlohmann::ordered_json;

    static void Install(Server& server, PlayerState& players, PlayerState::Lookup definitions);
    // The rule of the stat's upgrade ("PassengerCapacity", "Durability", "FuelEfficiency" or
    // "Speed"): the reason it is refused, or none once it is booked.
    static std::optional<std::string> UpgradeStat(const std::string& stat, PlayerState::Player& player,
                                                  const Json& parameters, const PlayerState::Lookup& definitions);
};

} // namespace TestBackend
