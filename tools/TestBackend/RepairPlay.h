#pragma once
// What the test backend plays of a locomotive's repair for each player (PlayerState.h): the
// trainyard play's idle locomotive comes worn to WornDurability, regenerating since the start, so
// that the train list shows it in maintenance and its repair button offers the durability
// consumables; and "Locomotive:UseDurabilityConsumable" is checked and booked in the player's
// blocks as the client books it: the locomotive must be the player's and the consumable a
// "locomotive_durability_consumable" row whose material the warehouse holds; one of that
// material leaves the warehouse and the row's durability amount is added to the locomotive.
// "PassengerTrain:UseDurabilityConsumable" repairs one of the player's passenger trains alike.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class Server;

class RepairPlay {
public:
    using Json = nlohmann::ordered_json;
    using Clock = std::chrono::system_clock;
    static constexpr int WornDurability = 4;

    // The blocks with the idle locomotive worn, regenerating from start.
    static std::vector<Json> WithWornLocomotive(std::vector<Json> blocks, Clock::time_point start);
    // The worn locomotive in the server's part "1" and the rule of the repair.
    static void Install(Server& server, PlayerState& players, PlayerState::Lookup definitions);
    // The rule of "Locomotive:UseDurabilityConsumable": the reason it is refused, or none once it is booked.
    static std::optional<std::string> UseDurabilityConsumable(PlayerState::Player& player, const Json& parameters,
                                                              const PlayerState::Lookup& definitions);
    // The rule of "PassengerTrain:UseDurabilityConsumable".
    static std::optional<std::string> UsePassengerDurabilityConsumable(PlayerState::Player& player, const Json& parameters,
                                                                       const PlayerState::Lookup& definitions);
};

} // namespace TestBackend
