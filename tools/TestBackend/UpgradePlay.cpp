/*
 * Runs the upgrades of yard buildings and factories, and the use of two kinds of consumable, as
 * rules on the player's blocks. Apply and ApplyFactory find the next level's row, wrap what
 * differs between a building and a factory in an Upgradeable and leave the step to ApplyStep. An
 * upgrade's whole state is the date "UpgradeFinishedAt": the zero date while none is started, a
 * later time while it runs, and a time gone by until Finish raises the level and clears it. A rule
 * returns nothing once booked, otherwise the reason it refuses.
 */
#include "TestBackend/UpgradePlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <exception>
#include <functional>
#include <utility>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/TestBackend.h"
#include "TestBackend/TrainyardPlay.h"

namespace TestBackend {

namespace {

using Json = UpgradePlay::Json;
using Clock = UpgradePlay::Clock;
using Lookup = UpgradePlay::Lookup;

// No upgrade runs: the zero date-time, 1970-01-01 or anything unreadable.
constexpr std::int64_t NoUpgrade = 0;

// Seconds since 1970 of an ISO date-time ("2026-01-01T00:00:00Z"); NoUpgrade for the zero date-time.
std::int64_t SecondsOf(const Json& value) {
    // A block without the date hands in a null value, which ends here as "no upgrade".
    if (!value.is_string()) return NoUpgrade;
    std::tm utc{};
    // All six numbers must be read; whatever follows the seconds, such as a fraction or the "Z",
    // is ignored. Years up to 1970 are turned away so that 0 can stand for "no upgrade" alone.
    if (std::sscanf(value.get<std::string>().c_str(), "%d-%d-%dT%d:%d:%d", &utc.tm_year, &utc.tm_mon, &utc.tm_mday,
                    &utc.tm_hour, &utc.tm_min, &utc.tm_sec) != 6 ||
        utc.tm_year <= 1970)
        return NoUpgrade;
    // std::tm counts years from 1900 and months from 0, so 2026-01 becomes 126 and 0. timegm then
    // reads the fields as UTC, where mktime would shift them by the machine's time zone.
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    return static_cast<std::int64_t>(timegm(&utc));
}

// Drops the fraction of a second, so that the current time compares with the whole seconds kept in
// the blocks.
std::int64_t SecondsOf(Clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

std::string Iso(std::int64_t seconds) { return TrainyardPlay::Iso(Clock::time_point(std::chrono::seconds(seconds))); }

// Written when an upgrade is claimed; SecondsOf reads its year 1 back as NoUpgrade.
constexpr const char* ZeroDate = "0001-01-01T00:00:00Z";

// Without a lookup function every column is simply absent, as an empty std::function would throw
// when called.
std::optional<std::string> Column(const Lookup& definitions, const std::string& query, const std::string& key) {
    return definitions ? definitions(query.c_str(), key) : std::nullopt;
}

// The table and column names become part of the query text, so they must come from Buildings() and
// from literals in this code, not from a command's parameters. Only the level is handed over as
// the key.
std::optional<std::string> LevelColumn(const UpgradePlay::Building& building, const Lookup& definitions,
                                       const char* column, std::int64_t level) {
    return Column(definitions,
                  std::string("SELECT ") + column + " FROM " + building.LevelTable + " WHERE level = ?",
                  std::to_string(level));
}

// The price's items as material amounts; none when the text is no item list.
std::optional<std::vector<std::pair<std::string, std::int64_t>>> PriceItems(const std::optional<std::string>& text) {
    std::vector<std::pair<std::string, std::int64_t>> items;
    // No price text means an empty list, which Pay accepts as free. That differs from the empty
    // optional returned below, which means the text could not be read and stops the upgrade.
    if (!text || text->empty()) return items;
    try {
        const Json price = Json::parse(*text);
        if (!price.contains("Items") || !price["Items"].is_array()) return std::nullopt;
        for (const Json& item : price["Items"]) {
            if (!item.is_object() || !item.contains("Value") || !item["Value"].is_string()) return std::nullopt;
            // A missing "Amount" counts as 0; one of the wrong type throws and makes the whole
            // price unreadable, like broken JSON does.
            items.emplace_back(item["Value"].get<std::string>(), item.value("Amount", std::int64_t{0}));
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return items;
}

// Whether the player's era year has reached the one required; an empty requirement always is.
std::optional<std::string> EraYearReached(const PlayerState::Player& player, const std::optional<std::string>& required,
                                          const Lookup& definitions) {
    if (!required || required->empty()) return std::nullopt;
    const Json* era = player.Block("era");
    const std::string current = era != nullptr ? era->value("YearDefinitionId", "") : std::string();
    // Era years are compared by their "sorting" number, since their ids carry no order. With the
    // player at sorting 3 and a requirement at sorting 4 the upgrade is refused; at 4 or above it
    // passes.
    const char* query = "SELECT sorting FROM era_year WHERE id = ?";
    const std::optional<std::int64_t> at = PlayerState::Integer(Column(definitions, query, current));
    const std::optional<std::int64_t> needed = PlayerState::Integer(Column(definitions, query, *required));
    if (!at || !needed) return "no era year " + (at ? *required : current);
    if (*at < *needed) return "era year " + *required + " not reached";
    return std::nullopt;
}

// Takes every item when the warehouse holds them all; the reason otherwise, changing nothing.
std::optional<std::string> Pay(PlayerState::Player& player, const std::vector<std::pair<std::string, std::int64_t>>& items) {
    // All items are checked before the first is taken. With a price of 100 coal and 5 ore and only
    // 3 ore in stock, the coal stays and the reason reads "too little ore: 3 of 5".
    for (const auto& [material, amount] : items) {
        if (amount < 0 || player.Amount(material) < amount)
            return "too little " + material + ": " + std::to_string(player.Amount(material)) + " of " +
                   std::to_string(amount);
    }
    for (const auto& [material, amount] : items) player.Take(material, amount);
    return std::nullopt;
}

// Each basic wagon category at its next default wagon level, where there is one.
void UpgradeBasicWagons(Json& depot, const Lookup& definitions) {
    if (!depot.contains("BasicWagonCategoryLevels") || !depot["BasicWagonCategoryLevels"].is_array()) return;
    for (Json& entry : depot["BasicWagonCategoryLevels"]) {
        const std::string category = entry.value("CategoryDefinition", "");
        // The entry holds the id of a level row, so its number has to be looked up before one can
        // be added to it. An entry whose id is unknown is left as it is.
        const std::optional<std::int64_t> level = PlayerState::Integer(
            Column(definitions, "SELECT level FROM wagon_default_level WHERE id = ?", entry.value("LevelDefinition", "")));
        if (!level) continue;
        // The lookup takes a single key, so category and level are joined on both sides: category
        // "a" at level 2 searches for "a:3". At the highest level there is no such row and the
        // entry keeps its level.
        if (const std::optional<std::string> next =
                Column(definitions, "SELECT id FROM wagon_default_level WHERE category_id || ':' || level = ?",
                       category + ":" + std::to_string(*level + 1)))
            entry["LevelDefinition"] = *next;
    }
}

// The second half of the command name; note that two of the names differ from their enumerators,
// as in "Warehouse:SpeedUpUpgrade" and "Warehouse:FinishUpgrade".
const char* StepName(UpgradePlay::Step step) {
    switch (step) {
    case UpgradePlay::Step::Upgrade: return "Upgrade";
    case UpgradePlay::Step::UpgradeForGems: return "UpgradeForGems";
    case UpgradePlay::Step::SpeedUp: return "SpeedUpUpgrade";
    case UpgradePlay::Step::Finish: return "FinishUpgrade";
    }
    return "";
}

// Gives the command a route that only notes it and answers with no server commands; the change to
// the player is made by the rule set beside it. The name is captured by value because the caller's
// string ends with its loop pass.
void Note(Server& server, const std::string& command) {
    server.Commands().Respond(command, [command](const Json& parameters) {
        CommandNotes::Command(command, parameters);
        return std::vector<Json>();
    });
}

} // namespace

const std::vector<UpgradePlay::Building>& UpgradePlay::Buildings() {
    // Each row gives the command prefix, the player's block, the member holding the level and the
    // table of levels. The list is static because the rules set in Install keep references to its
    // entries for as long as they exist.
    static const std::vector<Building> buildings = {
        {"Warehouse", "warehouse", "LevelDefinitionId", "warehouse_level"},
        {"FuelStation", "fuel_station", "LevelDefinitionId", "fuel_station_level"},
        {"CargoCrane", "cargo_crane", "LevelDefinitionId", "cargo_crane_level"},
        {"LocomotiveDepot", "locomotive_depot", "Level", "locomotive_depot_level"},
        {"WagonDepot", "wagon_depot", "Level", "wagon_depot_level"},
        {"PassengerStation", "passenger_station", "LevelDefinitionId", "passenger_station_level"},
    };
    return buildings;
}

void UpgradePlay::Install(Server& server, PlayerState& players, Lookup definitions) {
    for (const Building& building : Buildings()) {
        for (const Step step : {Step::Upgrade, Step::UpgradeForGems, Step::SpeedUp, Step::Finish}) {
            const std::string command = std::string(building.Area) + ":" + StepName(step);
            // The building is captured by reference into the static list, the step and the lookup
            // by value, since those are locals of Install. The clock is read when the rule runs,
            // so each command is judged by its own time.
            players.SetRule(command, [&building, step, definitions](PlayerState::Player& player, const Json&) {
                return Apply(building, step, player, Clock::now(), definitions);
            });
            Note(server, command);
        }
    }
    for (const Step step : {Step::Upgrade, Step::UpgradeForGems, Step::SpeedUp, Step::Finish}) {
        const std::string command = std::string("Factory:") + StepName(step);
        players.SetRule(command, [step, definitions](PlayerState::Player& player, const Json& parameters) {
            return ApplyFactory(step, player, parameters, Clock::now(), definitions);
        });
        Note(server, command);
    }
    players.SetRule("Factory:UseWorkerConsumable", [definitions](PlayerState::Player& player, const Json& parameters) {
        return UseWorkerConsumable(player, parameters, definitions);
    });
    Note(server, "Factory:UseWorkerConsumable");
    players.SetRule("Warehouse:UseMaterialConsumable", [definitions](PlayerState::Player& player, const Json& parameters) {
        return UseMaterialConsumable(player, parameters, definitions);
    });
    Note(server, "Warehouse:UseMaterialConsumable");
}

namespace {

// What a step needs of one upgradeable thing: its block (a building's, or a factory's entry), the
// columns of its next level's row (none without that row) and the level-up a claim applies.
struct Upgradeable {
    // Points into the player's data and is not owned; ApplyStep writes the finish date through it.
    Json* Block = nullptr;
    // The functions hold references to locals of Apply or ApplyFactory, so an Upgradeable must not
    // outlive the call that built it.
    std::function<std::optional<std::string>(const char* column)> Next;
    std::function<void(std::int64_t now)> LevelUp;
};

// Carries out one step for a building or a factory alike. Each case makes all its checks first and
// writes the date last, so a refused step leaves the player unchanged.
std::optional<std::string> ApplyStep(const Upgradeable& upgradeable, UpgradePlay::Step step,
                                     PlayerState::Player& player, Clock::time_point now, const Lookup& definitions) {
    using Step = UpgradePlay::Step;
    Json& block = *upgradeable.Block;
    const std::int64_t finishAt = SecondsOf(block.value("UpgradeFinishedAt", Json()));
    const std::int64_t at = SecondsOf(now);
    switch (step) {
    case Step::Upgrade:
    case Step::UpgradeForGems: {
        // This also refuses while a finished upgrade waits to be claimed, because its date stays
        // until Finish clears it. Otherwise a new start would overwrite a level already paid for.
        if (finishAt != NoUpgrade) return "an upgrade is started already";
        const bool gems = step == Step::UpgradeForGems;
        // Paying with gems has its own era requirement and its own price column; the cooldown
        // below is shared by both ways.
        if (auto refused = EraYearReached(player, upgradeable.Next(gems ? "gem_req_era_year" : "req_era_year"), definitions))
            return refused;
        const auto price = PriceItems(upgradeable.Next(gems ? "gem_price" : "price"));
        if (!price) return "no price of the next level";
        const std::optional<std::int64_t> duration = PlayerState::Integer(upgradeable.Next("upgrade_cooldown"));
        // Payment comes after every other check, as nothing here would give the materials back.
        if (auto refused = Pay(player, *price)) return refused;
        // With a cooldown of 90, a start at 12:00:00 is finished at 12:01:30. Without a cooldown
        // the finish is now, and the level can be claimed at once.
        block["UpgradeFinishedAt"] = Iso(at + duration.value_or(0));
        return std::nullopt;
    }
    case Step::SpeedUp: {
        // An upgrade whose time has come, even in this very second, needs no speed-up and is not
        // charged for one.
        if (finishAt == NoUpgrade || finishAt <= at) return "no upgrade is running";
        const std::optional<std::int64_t> gems = UpgradePlay::SpeedUpPrice(finishAt - at, definitions);
        if (!gems) return "no speed-up price";
        if (auto refused = Pay(player, {{"gem", *gems}})) return refused;
        // Only the waiting ends here; the level rises with the Finish that follows. As Finish
        // refuses only a time later than now, it is accepted in the same second.
        block["UpgradeFinishedAt"] = Iso(at);
        return std::nullopt;
    }
    case Step::Finish: {
        if (finishAt == NoUpgrade) return "no upgrade was started";
        if (finishAt > at) return "the upgrade runs for " + std::to_string(finishAt - at) + " s more";
        // The level-up runs before the date is cleared, and clearing it keeps a second Finish from
        // raising the level again.
        upgradeable.LevelUp(at);
        block["UpgradeFinishedAt"] = ZeroDate;
        return std::nullopt;
    }
    }
    return "unknown step";
}

// A factory's level row is found by its own id, whereas a building's is found by the level number.
constexpr const char* FactoryLevels = " FROM factory_level WHERE id = ?";

} // namespace

std::optional<std::string> UpgradePlay::Apply(const Building& building, Step step, PlayerState::Player& player,
                                              Clock::time_point now, const Lookup& definitions) {
    Json* block = player.Block(building.Block);
    if (block == nullptr) return std::string("no ") + building.Block;
    // A building keeps its level as a whole number, even where the member is called
    // "LevelDefinitionId"; the factory member of that name holds a row id as text instead.
    const Json level = block->value(building.LevelMember, Json());
    if (!level.is_number_integer()) return std::string("no level in ") + building.Block;
    const std::int64_t next = level.get<std::int64_t>() + 1;
    // Reading the "level" column serves as a test that the next row exists. At the highest level
    // every step is refused here, before ApplyStep is reached.
    if (!LevelColumn(building, definitions, "level", next)) return "no level " + std::to_string(next);
    const std::string area = building.Area;
    Upgradeable upgradeable{
        block, [&](const char* column) { return LevelColumn(building, definitions, column, next); },
        [&, block](std::int64_t at) {
            // The old capacity moves into the overflow before the new one replaces it, and the
            // next refuel is set to the time of the claim. With an overflow of 10, a capacity of
            // 50 and a next level of 80, the station ends with an overflow of 60 and a capacity of
            // 80.
            if (area == "FuelStation") {
                const std::optional<std::int64_t> capacity =
                    PlayerState::Integer(LevelColumn(building, definitions, "capacity", next));
                (*block)["CapacityOverflow"] =
                    block->value("CapacityOverflow", std::int64_t{0}) + block->value("Capacity", std::int64_t{0});
                (*block)["Capacity"] = capacity.value_or(0);
                (*block)["NextRefuelAt"] = Iso(at);
            } else if (area == "WagonDepot" &&
                       PlayerState::Integer(LevelColumn(building, definitions, "upgrade_categories", next)).value_or(0) != 0) {
                // Reached only when the new level's "upgrade_categories" is a number other than 0;
                // for other levels of the depot the basic wagons stay as they are.
                UpgradeBasicWagons(*block, definitions);
            }
            (*block)[building.LevelMember] = next;
        }};
    return ApplyStep(upgradeable, step, player, now, definitions);
}

std::optional<std::string> UpgradePlay::ApplyFactory(Step step, PlayerState::Player& player, const Json& parameters,
                                                     Clock::time_point now, const Lookup& definitions) {
    const std::string factoryId = parameters.value("FactoryDefinitionId", "");
    Json* factory = Factory(player, factoryId);
    if (factory == nullptr) return "no factory " + factoryId;
    const std::string current = factory->value("LevelDefinitionId", "");
    // The factory entry names its level by id, so the number is looked up first and the following
    // row is then searched by factory and number, such as "f:3" for factory "f" at level 2.
    const std::optional<std::int64_t> level =
        PlayerState::Integer(Column(definitions, std::string("SELECT level") + FactoryLevels, current));
    if (!level) return "no factory level " + current;
    const std::optional<std::string> next =
        Column(definitions, "SELECT id FROM factory_level WHERE factory_id || ':' || level = ?",
               factoryId + ":" + std::to_string(*level + 1));
    if (!next) return "no level " + std::to_string(*level + 1) + " of " + factoryId;
    // Takes the row as an argument because the level-up compares a column of the current row with
    // the same column of the next.
    const auto column = [&](const char* name, const std::string& row) {
        return Column(definitions, std::string("SELECT ") + name + FactoryLevels, row);
    };
    // Adding the rise, and not setting the new maximum, keeps the workers already missing: with 7
    // workers and a maximum going from 10 to 14, there are 11 afterwards. Both rows are read
    // through ids fetched beforehand, so changing the entry's level does not disturb them.
    Upgradeable upgradeable{factory, [&](const char* name) { return column(name, *next); }, [&, factory](std::int64_t) {
                                // The workers grow by the rise of the maximum.
                                const std::int64_t rise = PlayerState::Integer(column("max_workers", *next)).value_or(0) -
                                                          PlayerState::Integer(column("max_workers", current)).value_or(0);
                                (*factory)["Workers"] = factory->value("Workers", std::int64_t{0}) + rise;
                                (*factory)["LevelDefinitionId"] = *next;
                            }};
    return ApplyStep(upgradeable, step, player, now, definitions);
}

std::optional<std::string> UpgradePlay::UseWorkerConsumable(PlayerState::Player& player, const Json& parameters,
                                                            const Lookup& definitions) {
    const std::string factoryId = parameters.value("FactoryDefinitionId", "");
    Json* factory = Factory(player, factoryId);
    if (factory == nullptr) return "no factory " + factoryId;
    const std::string consumable = parameters.value("FactoryWorkerConsumableDefinitionId", "");
    const char* table = " FROM factory_worker_consumable WHERE id = ?";
    const std::optional<std::string> material = Column(definitions, std::string("SELECT material_id") + table, consumable);
    const std::optional<std::int64_t> workers =
        PlayerState::Integer(Column(definitions, std::string("SELECT workers_amount") + table, consumable));
    // The definition is complete before anything is taken, so an unknown consumable costs the
    // player nothing.
    if (!material || !workers) return "no worker consumable " + consumable;
    // Take both tests and removes the one piece; the workers are added only when it succeeded.
    if (!player.Take(*material, 1)) return "no " + *material + " in the warehouse";
    (*factory)["Workers"] = factory->value("Workers", std::int64_t{0}) + *workers;
    return std::nullopt;
}

// Returns the player's own entry, not a copy, so callers change the factory directly. The pointer
// holds only as long as the "Factories" array is not resized or replaced.
Json* UpgradePlay::Factory(PlayerState::Player& player, const std::string& factoryId) {
    Json* block = player.Block("factory");
    if (block == nullptr || !block->contains("Factories") || !(*block)["Factories"].is_array()) return nullptr;
    for (Json& factory : (*block)["Factories"]) {
        if (factory.value("DefinitionId", "") == factoryId) return &factory;
    }
    return nullptr;
}

std::optional<std::string> UpgradePlay::UseMaterialConsumable(PlayerState::Player& player, const Json& parameters,
                                                              const Lookup& definitions) {
    const std::string consumable = parameters.value("WarehouseMaterialConsumableDefinitionId", "");
    const char* table = " FROM warehouse_material_consumable WHERE id = ?";
    const std::optional<std::string> material = Column(definitions, std::string("SELECT material_id") + table, consumable);
    const std::optional<std::string> reward =
        Column(definitions, std::string("SELECT reward_material_id") + table, consumable);
    const std::optional<std::int64_t> amount =
        PlayerState::Integer(Column(definitions, std::string("SELECT reward_material_amount") + table, consumable));
    // All three columns must be there before the consumable is taken, otherwise it would be used
    // up without a known reward.
    if (!material || !reward || !amount) return "no material consumable " + consumable;
    if (!player.Take(*material, 1)) return "no " + *material + " in the warehouse";
    player.Add(*reward, *amount);
    return std::nullopt;
}

// The price is multiplier x (seconds / divisor) ^ coefficient, but at least the minimum. With a
// multiplier of 2, a divisor of 36 and a coefficient of 0.5, 3600 seconds give 2 x 100 ^ 0.5 = 20
// gems.
std::optional<std::int64_t> UpgradePlay::SpeedUpPrice(std::int64_t seconds, const Lookup& definitions) {
    const auto setting = [&](const char* name) -> std::optional<double> {
        const std::optional<std::string> text =
            Column(definitions, "SELECT value FROM game_settings WHERE module = 'game' AND name = ?", name);
        if (!text) return std::nullopt;
        // std::stod throws on text that is no number; the setting then counts as missing and the
        // speed-up is refused, not priced wrongly.
        try {
            return std::stod(*text);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    const auto divisor = setting("train_yard_building_upgrade_speed_up_price_seconds_divisor");
    const auto coefficient = setting("train_yard_building_upgrade_speed_up_price_coefficient");
    const auto multiplier = setting("train_yard_building_upgrade_speed_up_price_multiplier");
    const auto minimum = setting("train_yard_building_upgrade_speed_up_min_price");
    // A zero divisor is turned away here because the division below would give no finite price to
    // convert to an integer.
    if (!divisor || !coefficient || !multiplier || !minimum || *divisor == 0.0) return std::nullopt;
    // Single precision, rounded half to even, as the client prices it.
    const float price = static_cast<float>(*multiplier) *
                        static_cast<float>(std::pow(static_cast<double>(static_cast<float>(seconds) / static_cast<float>(*divisor)),
                                                    static_cast<double>(static_cast<float>(*coefficient))));
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. The minimum loses any fraction
    // before the comparison, so a setting of 4.9 acts as 4.
    return std::max<std::int64_t>(static_cast<std::int64_t>(std::nearbyint(price)), static_cast<std::int64_t>(*minimum));
}

} // namespace TestBackend
