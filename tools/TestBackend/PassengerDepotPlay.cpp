/*
 * Upgrades one stat of a player's passenger train and books the cost and the gain in the player's
 * state. A table ties each stat to its command and its queries, and Install walks it to register
 * one rule and one answer per command. The rules share UpgradeStat, which finds the train, reads
 * its stat row, works out the cap and the price step, takes the materials and then raises the
 * figures. Every refusal comes before the train is written to.
 */
#include "TestBackend/PassengerDepotPlay.h"

#include <array>
#include <vector>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/TestBackend.h"

namespace TestBackend {

namespace {

using Json = PassengerDepotPlay::Json;

// One stat: its record in the train's stats and the member of its figure, its command and its
// columns in the definitions.
struct Stat {
    const char* Name;
    const char* Figure;
    const char* Command;
    const char* GrowthQuery;
    const char* PriceQuery;
};

// UpgradeStat walks this whole table to decide whether the basics are done, so a stat added here
// also becomes a condition for the advanced capacity upgrades.
constexpr std::array<Stat, 4> Stats{{
    {"PassengerCapacity", "Capacity", "PassengerTrain:UpgradeCapacityStat",
     "SELECT capacity_growth FROM passenger_train_stat WHERE id = ?",
     "SELECT capacity_price FROM passenger_train_upgrade_price WHERE id = ?"},
    {"Durability", "Durability", "PassengerTrain:UpgradeDurabilityStat",
     "SELECT durability_growth FROM passenger_train_stat WHERE id = ?",
     "SELECT durability_price FROM passenger_train_upgrade_price WHERE id = ?"},
    {"FuelEfficiency", "FuelEfficiency", "PassengerTrain:UpgradeFuelEfficiencyStat",
     "SELECT fuel_efficiency_growth FROM passenger_train_stat WHERE id = ?",
     "SELECT fuel_efficiency_price FROM passenger_train_upgrade_price WHERE id = ?"},
    {"Speed", "Speed", "PassengerTrain:UpgradeSpeedStat", "SELECT speed_growth FROM passenger_train_stat WHERE id = ?",
     "SELECT speed_price FROM passenger_train_upgrade_price WHERE id = ?"},
}};
constexpr const char* AdvancedCapacityPriceQuery =
    "SELECT advanced_capacity_price FROM passenger_train_upgrade_price WHERE id = ?";

// A missing or malformed record reads as level 0, which is below any basic cap of 1 or more and so
// holds back the advanced capacity upgrades.
std::int64_t Level(const Json& train, const char* stat) {
    if (!train.contains("Stats") || !train["Stats"].is_object() || !train["Stats"].contains(stat)) return 0;
    const Json& record = train["Stats"][stat];
    return record.is_object() && record.contains("Level") && record["Level"].is_number() ? record["Level"].get<std::int64_t>() : 0;
}

// The pointer leads into the player's own block, so writes through it are the booking itself.
// Adding or removing trains while it is held could leave it dangling.
Json* Train(PlayerState::Player& player, const std::string& reference) {
    Json* block = player.Block("passenger_train");
    if (block == nullptr || !block->contains("PassengerTrains") || !(*block)["PassengerTrains"].is_array()) return nullptr;
    for (Json& train : (*block)["PassengerTrains"]) {
        if (train.is_object() && train.contains("Reference") && train["Reference"] == reference) return &train;
    }
    return nullptr;
}

} // namespace

void PassengerDepotPlay::Install(Server& server, PlayerState& players, PlayerState::Lookup definitions) {
    for (const Stat& stat : Stats) {
        const std::string name = stat.Name;
        const std::string command = stat.Command;
        // The name and the lookup are captured by value because the rule runs after this loop and
        // Install have ended.
        players.SetRule(command, [name, definitions](PlayerState::Player& player, const Json& parameters) {
            return UpgradeStat(name, player, parameters, definitions);
        });
        server.Commands().Respond(command, [command](const Json& parameters) {
            CommandNotes::Command(command, parameters);
            return std::vector<Json>();
        });
    }
}

std::optional<std::string> PassengerDepotPlay::UpgradeStat(const std::string& statName, PlayerState::Player& player,
                                                           const Json& parameters, const PlayerState::Lookup& definitions) {
    const Stat* stat = nullptr;
    for (const Stat& candidate : Stats) {
        if (statName == candidate.Name) stat = &candidate;
    }
    const std::string reference = parameters.value("PassengerTrainReference", "");
    Json* train = Train(player, reference);
    if (stat == nullptr || train == nullptr) return "no passenger train " + reference;
    const std::string row = train->value("StatDefinitionId", "");
    // An empty lookup yields no value, so the check of the four figures below returns before
    // definitions is called directly.
    const auto integer = [&](const char* query, const std::string& key) {
        return definitions ? PlayerState::Integer(definitions(query, key)) : std::nullopt;
    };
    const std::optional<std::int64_t> basic = integer("SELECT upgrades_basic FROM passenger_train_stat WHERE id = ?", row);
    const std::optional<std::int64_t> advanced = integer("SELECT upgrades_advanced FROM passenger_train_stat WHERE id = ?", row);
    const std::optional<std::int64_t> base = integer("SELECT base_upgrade_id FROM passenger_train_stat WHERE id = ?", row);
    const std::optional<std::int64_t> growth = integer(stat->GrowthQuery, row);
    if (!basic || !advanced || !base || !growth) return "no stat row " + row;
    bool basicsMaxed = true;
    // The capacity itself counts here too: it must have reached its own basic cap before its
    // advanced upgrades open.
    for (const Stat& each : Stats) basicsMaxed = basicsMaxed && Level(*train, each.Name) >= *basic + 1;
    const bool capacity = statName == "PassengerCapacity";
    const std::int64_t level = Level(*train, stat->Name);
    // With 10 basic and 5 advanced upgrades the cap is 11, and 16 for the capacity once all four
    // stats stand at 11 or more.
    const std::int64_t cap = *basic + 1 + (capacity && basicsMaxed ? *advanced : 0);
    if (level >= cap) return statName + " is at its last level";
    // The step is priced by the level being left: with base id 100, going from level 3 to 4 costs
    // row 103.
    const std::string step = std::to_string(*base + level);
    if (!definitions("SELECT id FROM passenger_train_upgrade_price WHERE id = ?", step)) return "no price for step " + step;
    const auto price =
        PlayerState::Materials(definitions(capacity && basicsMaxed ? AdvancedCapacityPriceQuery : stat->PriceQuery, step));
    // A refused command's changes are dropped with the player's copy (PlayerState.h).
    for (const auto& [material, amount] : price) {
        if (!player.Take(material, amount)) return "not enough " + material;
    }
    Json& record = (*train)["Stats"][stat->Name];
    record["Level"] = level + 1;
    record[stat->Figure] = record.value(stat->Figure, std::int64_t{0}) + *growth;
    (*train)["Level"] = train->value("Level", std::int64_t{0}) + 1;
    // The train's own durability gains the same growth as the stat, so wear is kept: 40 of 100
    // with a growth of 10 becomes 50 of 110.
    if (statName == "Durability") (*train)["Durability"] = train->value("Durability", std::int64_t{0}) + *growth;
    return std::nullopt;
}

} // namespace TestBackend
