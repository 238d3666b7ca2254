/*
 * Prepares one idle locomotive for the depot and books its stat upgrades against the definitions.
 * Install rewrites that locomotive in the server's initial data and sets one rule for each entry
 * of the Stats table, with UpgradeStat doing the work for all four. An upgrade runs in a fixed
 * order: find the locomotive and its stat row, work out the cap, find the price step, take the
 * materials, then raise the levels and values.
 */
#include "TestBackend/DepotPlay.h"

#include <array>
#include <utility>

#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/TestBackend.h"
#include "TestBackend/TrainyardPlay.h"

namespace TestBackend {

namespace {

using Json = DepotPlay::Json;

// One stat: its name in the stats record and the commands, its columns in the definitions.
struct Stat {
    const char* Name;
    const char* GrowthQuery;
    const char* PriceQuery;
};

constexpr std::array<Stat, 4> Stats{{
    {"Power", "SELECT power_growth FROM locomotive_stat WHERE id = ?",
     "SELECT power_price FROM locomotive_upgrade_price WHERE id = ?"},
    {"Speed", "SELECT speed_growth FROM locomotive_stat WHERE id = ?",
     "SELECT speed_price FROM locomotive_upgrade_price WHERE id = ?"},
    {"FuelEfficiency", "SELECT fuel_efficiency_growth FROM locomotive_stat WHERE id = ?",
     "SELECT fuel_efficiency_price FROM locomotive_upgrade_price WHERE id = ?"},
    {"Durability", "SELECT durability_growth FROM locomotive_stat WHERE id = ?",
     "SELECT durability_price FROM locomotive_upgrade_price WHERE id = ?"},
}};
constexpr const char* AdvancedPowerPriceQuery = "SELECT advanced_power_price FROM locomotive_upgrade_price WHERE id = ?";

// The stat's level on the locomotive, or 0 when the record or the stat is missing.
std::int64_t Level(const Json& locomotive, const char* stat) {
    const Json stats = locomotive.value("Stats", Json::object());
    return stats.value(stat, Json::object()).value("Level", std::int64_t{0});
}

} // namespace

std::vector<Json> DepotPlay::WithIdleLocomotiveOfTheFirstEra(std::vector<Json> blocks) {
    // The blocks are wrapped in a temporary player just to use its locomotive lookup, then moved
    // out again. If the idle locomotive is not among them they come back unchanged.
    PlayerState::Player player{std::move(blocks)};
    if (Json* locomotive = player.Locomotive(TrainyardPlay::IdleTrain)) {
        (*locomotive)["DefinitionId"] = IdleLocomotive;
        (*locomotive)["EraDefinitionId"] = FirstEra;
    }
    return std::move(player.Blocks);
}

void DepotPlay::Install(Server& server, PlayerState& players, PlayerState::Lookup definitions) {
    InitialDataEndpoints& initialData = server.InitialData();
    initialData.SetPart("1", WithIdleLocomotiveOfTheFirstEra(initialData.Part("1")));
    for (const Stat& stat : Stats) {
        // The name is copied into a string because the rule keeps it after this loop has ended.
        const std::string name = stat.Name;
        players.SetRule("Locomotive:Upgrade" + name + "Stat",
                        [name, definitions](PlayerState::Player& player, const Json& parameters) {
                            return UpgradeStat(name, player, parameters, definitions);
                        });
    }
}

std::optional<std::string> DepotPlay::UpgradeStat(const std::string& statName, PlayerState::Player& player,
                                                  const Json& parameters, const PlayerState::Lookup& definitions) {
    const Stat* stat = nullptr;
    for (const Stat& candidate : Stats) {
        if (statName == candidate.Name) stat = &candidate;
    }
    const std::string reference = parameters.value("Reference", "");
    Json* locomotive = player.Locomotive(reference);
    if (stat == nullptr || locomotive == nullptr) return "no locomotive " + reference;
    const std::string row = locomotive->value("StatDefinitionId", "");
    // Gives none when there is no lookup or no whole number, so the one check below covers a
    // missing row as well as an unusable column.
    const auto integer = [&](const char* query, const std::string& key) {
        return definitions ? PlayerState::Integer(definitions(query, key)) : std::nullopt;
    };
    const std::optional<std::int64_t> basic = integer("SELECT upgrades_basic FROM locomotive_stat WHERE id = ?", row);
    const std::optional<std::int64_t> advanced = integer("SELECT upgrades_advanced FROM locomotive_stat WHERE id = ?", row);
    const std::optional<std::int64_t> base = integer("SELECT base_upgrade_id FROM locomotive_stat WHERE id = ?", row);
    const std::optional<std::int64_t> growth = integer(stat->GrowthQuery, row);
    if (!basic || !advanced || !base || !growth) return "no stat row " + row;
    bool basicsMaxed = true;
    // All four stats count here, the power included, so the power's advanced upgrades open once
    // the power itself has also reached the basic cap.
    for (const Stat& each : Stats) basicsMaxed = basicsMaxed && Level(*locomotive, each.Name) >= *basic + 1;
    const bool power = statName == "Power";
    const std::int64_t level = Level(*locomotive, stat->Name);
    // With 4 basic and 3 advanced upgrades the cap is 5. Once all four stats are at level 5 the
    // power may go on to 8, while the other three stay at 5.
    const std::int64_t cap = *basic + 1 + (power && basicsMaxed ? *advanced : 0);
    if (level >= cap) return statName + " is at its last level";
    // The price row follows from the level before the upgrade: base 100 at level 2 pays for step
    // 102.
    const std::string step = std::to_string(*base + level);
    // The row is looked up by its id first, so a step without a price row is refused before any
    // material is taken.
    if (!definitions || !definitions("SELECT id FROM locomotive_upgrade_price WHERE id = ?", step))
        return "no price for step " + step;
    // The advanced price applies exactly where the cap was extended. A power upgrade that gets
    // this far with all basics at their cap is already past its basic levels.
    const auto price = PlayerState::Materials(definitions(power && basicsMaxed ? AdvancedPowerPriceQuery : stat->PriceQuery, step));
    // A refused command's changes are dropped with the player's copy (PlayerState.h).
    for (const auto& [material, amount] : price) {
        if (!player.Take(material, amount)) return "not enough " + material;
    }
    // The stat's value sits under its own name inside its record, as in Stats.Speed.Speed, next to
    // Level. A value of 20 with a growth of 5 becomes 25.
    Json& stats = (*locomotive)["Stats"][stat->Name];
    stats["Level"] = level + 1;
    stats[stat->Name] = stats.value(stat->Name, std::int64_t{0}) + *growth;
    (*locomotive)["Level"] = locomotive->value("Level", std::int64_t{0}) + 1;
    // The locomotive's own durability grows by the same amount as the stat, so wear already on it
    // is not repaired by the upgrade.
    if (statName == "Durability") (*locomotive)["Durability"] = locomotive->value("Durability", std::int64_t{0}) + *growth;
    // The wagon count copies the power after it was raised above, so this has to stay behind that
    // step.
    if (power) {
        (*locomotive)["WagonsCount"] = stats["Power"];
        (*locomotive)["ReassembleAvailable"] = true;
    }
    return std::nullopt;
}

} // namespace TestBackend
