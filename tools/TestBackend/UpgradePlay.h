#pragma once
// What the test backend plays of the trainyard buildings' timed upgrades for each player
// (PlayerState.h). Each building has four commands, named after its area ("Warehouse",
// "FuelStation", "CargoCrane", "LocomotiveDepot", "WagonDepot", "PassengerStation"), checked and
// booked in the building's block as the client books them, on the backend's clock:
// - AREA:Upgrade / AREA:UpgradeForGems: a next level row must exist, no upgrade may be running, the
//   era year the row asks for ("req_era_year" / "gem_req_era_year") must have been reached and the
//   warehouse must hold its price ("price" / "gem_price"); the price leaves the warehouse and the
//   upgrade ends "upgrade_cooldown" seconds from now.
// - AREA:SpeedUpUpgrade: an upgrade must be running; the gems the remaining whole seconds cost
//   (SpeedUpPrice) leave the warehouse and the upgrade ends now.
// - AREA:FinishUpgrade: a started upgrade must have ended; the building moves to the next level and
//   no upgrade runs. The fuel station also moves its content into the overflow and fills to the new
//   level's capacity, its next refuel now; the wagon depot, at a level that upgrades the basic
//   wagons, moves each category to its next default wagon level.
// Each factory the player owns follows the same steps under "Factory:..." (ApplyFactory), and its
// worker consumables are booked too. "Warehouse:UseMaterialConsumable" (the fuel station's and the
// station's consumables) takes one of the consumable row's material and adds its reward. Every
// command is noted (CommandNotes.h).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class Server;

class UpgradePlay {
public:
    using Json = nlohmann::ordered_json;
    using Clock = std::chrono::system_clock;
    using Lookup = PlayerState::Lookup;

    // A building with a timed upgrade: its command area, its block, the block's level member and
    // its level table (keyed by "level").
    struct Building {
        const char* Area;
        const char* Block;
        const char* LevelMember;
        const char* LevelTable;
    };
    static const std::vector<Building>& Buildings();

    enum class Step : int { Upgrade = 0, UpgradeForGems = 1, SpeedUp = 2, Finish = 3 };

    static void Install(Server& server, PlayerState& players, Lookup definitions);
    // The rule of one step of a building's upgrade at now: the reason it is refused, or none once it is booked.
    static std::optional<std::string> Apply(const Building& building, Step step, PlayerState::Player& player,
                                            Clock::time_point now, const Lookup& definitions);
    // The rule of one step of a factory's upgrade ("Factory:..."), the factory named by the command's
    // "FactoryDefinitionId"; its next level is the "factory_level" row of that factory one level up,
    // and the claim also adds the rise of "max_workers" to its workers.
    static std::optional<std::string> ApplyFactory(Step step, PlayerState::Player& player, const Json& parameters,
                                                   Clock::time_point now, const Lookup& definitions);
    // The rule of "Factory:UseWorkerConsumable": one of the row's material leaves the warehouse and
    // its workers join the factory, above its maximum if need be.
    static std::optional<std::string> UseWorkerConsumable(PlayerState::Player& player, const Json& parameters,
                                                          const Lookup& definitions);
    // The rule of "Warehouse:UseMaterialConsumable".
    static std::optional<std::string> UseMaterialConsumable(PlayerState::Player& player, const Json& parameters,
                                                            const Lookup& definitions);
    // The gems that finish an upgrade with that many whole seconds left, by the game settings'
    // price curve (divisor, coefficient, multiplier, minimum price).
    static std::optional<std::int64_t> SpeedUpPrice(std::int64_t seconds, const Lookup& definitions);

private:
    // The player's factory of that id; null when the player has none.
    static Json* Factory(PlayerState::Player& player, const std::string& factoryId);
};

} // namespace TestBackend
