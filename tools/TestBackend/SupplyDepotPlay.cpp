/*
 * Plays the depot and its cargo lines on the player's JSON blocks: Apply picks a rule by command
 * name, and the rule returns the reason it refuses or books its result and returns none. No state
 * is kept outside the player. The depot's phase is read from UpgradeFinishedAt, a line's from
 * comparing LastRecalculatedAt with NextCollectAvailableAt. A depot goes through unlock, upgrade,
 * an optional speed-up and finish, then upgrades again. A line is unlocked, filled by a sync, then
 * collected or sped up, and collecting from a standing line starts its next cycle.
 */
#include "TestBackend/SupplyDepotPlay.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <vector>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/TestBackend.h"
#include "TestBackend/TimedRules.h"
#include "TestBackend/TrainyardPlay.h"

namespace TestBackend {

namespace {

using Json = SupplyDepotPlay::Json;
using Clock = SupplyDepotPlay::Clock;
using Player = PlayerState::Player;
using Lookup = PlayerState::Lookup;
using Reason = std::optional<std::string>;

constexpr const char* Depot = "supply_depot";
constexpr const char* Lines = "cargo_automation_line";
// The time of a depot with no upgrade begun, as the client writes it.
constexpr const char* NoUpgrade = "0001-01-01T00:00:00Z";

// Install registers these names, and Apply needs a branch for each: a name listed here without one
// ends in Apply's last refusal.
constexpr const char* Commands[] = {
    "SupplyDepot:Unlock",          "SupplyDepot:Upgrade",          "SupplyDepot:UpgradeForGems",
    "SupplyDepot:SpeedUpUpgrade",  "SupplyDepot:FinishUpgrade",    "CargoAutomationLine:Unlock",
    "CargoAutomationLine:UnlockSlot", "CargoAutomationLine:SyncLocomotiveToSlots",
    "CargoAutomationLine:CollectIncome", "CargoAutomationLine:SpeedUp", "CargoAutomationLine:ClaimAdBonus"};

std::optional<Clock::time_point> TimeOf(const Json& text) { return TrainyardPlay::TimeOf(text); }

// An upgrade time that means none: tick 0 or the epoch (or no time at all).
bool NoUpgradeAt(const Json& text) {
    const std::optional<Clock::time_point> at = TimeOf(text);
    return !at || *at == Clock::from_time_t(0);
}

// Whole seconds, cut toward zero: 90.9 seconds give 90. The result is negative when "to" lies
// before "from".
std::int64_t SecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration_cast<std::chrono::seconds>(to - from).count();
}

// Each query has one ? for the key and yields one value, so a rule makes a separate call for each
// column it needs. An unset lookup gives none, and the rules then refuse or use their defaults.
std::optional<std::string> Text(const Lookup& definitions, const char* query, const std::string& key) {
    return definitions ? definitions(query, key) : std::nullopt;
}

std::optional<std::int64_t> Number(const Lookup& definitions, const char* query, const std::string& key) {
    return PlayerState::Integer(Text(definitions, query, key));
}

// Gives none instead of throwing for text that stod cannot read or that is out of range; the
// callers set their own default with value_or.
std::optional<double> Real(const Lookup& definitions, const char* query, const std::string& key) {
    const std::optional<std::string> text = Text(definitions, query, key);
    if (!text || text->empty()) return std::nullopt;
    try {
        return std::stod(*text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Takes every material of the price, or names the first the warehouse lacks (the player's copy
// is dropped on a refusal, PlayerState.h).
Reason Pay(Player& player, const std::optional<std::string>& price) {
    for (const auto& [material, amount] : PlayerState::Materials(price)) {
        if (!player.Take(material, amount)) return "not enough " + material;
    }
    return std::nullopt;
}

// The items of a price or reward text as the block writes a line's income.
Json Income(const std::optional<std::string>& reward) {
    // Starts as an array so that Items is [] and not null when there is no material.
    Json items = Json::array();
    for (const auto& [material, amount] : PlayerState::Materials(reward))
        items.push_back(Json{{"DefinitionId", material}, {"Amount", amount}});
    return Json{{"Items", std::move(items)}};
}

// ---- the depot

Json& DepotBlock(Player& player) {
    // The block is made on first use, even by a command that is then refused, so its presence does
    // not mean that the depot is unlocked. The rules look for a string in LevelDefinitionId
    // instead.
    if (Json* block = player.Block(Depot)) return *block;
    player.Blocks.push_back(Json{{"Type", Depot}, {"Data", Json::object()}});
    return player.Blocks.back()["Data"];
}

// The level row after the depot's current one; none at the last level.
std::optional<std::string> NextLevel(const Lookup& definitions, const std::string& level) {
    // The current row gives the depot and the level number, then the same depot's row with that
    // number plus one is sought. From level 3 only a level 4 counts, so a gap in the numbers ends
    // the upgrades.
    const std::optional<std::string> depot =
        Text(definitions, "SELECT supply_depot_id FROM supply_depot_level WHERE id = ?", level);
    const std::optional<std::int64_t> number =
        Number(definitions, "SELECT level FROM supply_depot_level WHERE id = ?", level);
    if (!depot || !number) return std::nullopt;
    // The lookup's one key is taken by the depot id, so the level goes into the query text; it
    // comes from an integer and can add nothing but a number.
    const std::string query =
        "SELECT id FROM supply_depot_level WHERE supply_depot_id = ? AND level = " + std::to_string(*number + 1);
    return Text(definitions, query.c_str(), *depot);
}

Reason UnlockDepot(Player& player, const Lookup& definitions) {
    Json& depot = DepotBlock(player);
    // The Json default lets a stored null come back as null; reading it as a string would throw.
    if (depot.value("LevelDefinitionId", Json()).is_string()) return "the supply depot is unlocked already";
    // The condition on ? holds for any key that is not null and only gives the lookup's key a
    // place. The row is chosen by the lowest level, ties by rowid.
    const std::optional<std::string> first =
        Text(definitions, "SELECT id FROM supply_depot_level WHERE ? IS NOT NULL ORDER BY level, rowid LIMIT 1", "first");
    if (!first) return "no supply depot level";
    depot["Definition"] = Text(definitions, "SELECT supply_depot_id FROM supply_depot_level WHERE id = ?", *first)
                              .value_or("");
    depot["LevelDefinitionId"] = *first;
    depot["UpgradeFinishedAt"] = NoUpgrade;
    return std::nullopt;
}

// Starts the upgrade without changing the level: price and duration come from the next level's
// row, but LevelDefinitionId moves only in FinishDepot. Until then UpgradeFinishedAt is the one
// sign that an upgrade is open.
Reason UpgradeDepot(Player& player, const Lookup& definitions, Clock::time_point now, bool forGems) {
    Json& depot = DepotBlock(player);
    const Json level = depot.value("LevelDefinitionId", Json());
    if (!level.is_string()) return "the supply depot is not unlocked";
    // An ended upgrade keeps its time until FinishDepot clears it. Without this check a second
    // upgrade would overwrite the first, and a level already paid for would be lost.
    if (!NoUpgradeAt(depot.value("UpgradeFinishedAt", Json()))) return "an upgrade is running or waits for its claim";
    const std::optional<std::string> next = NextLevel(definitions, level.get<std::string>());
    if (!next) return "no level after " + level.get<std::string>();
    const char* price = forGems ? "SELECT gem_price FROM supply_depot_level WHERE id = ?"
                                : "SELECT price FROM supply_depot_level WHERE id = ?";
    if (Reason unpaid = Pay(player, Text(definitions, price, *next))) return unpaid;
    // A level without a duration gets 0 seconds: its upgrade ends at now but still has to be
    // claimed.
    const std::int64_t duration =
        Number(definitions, "SELECT upgrade_cooldown FROM supply_depot_level WHERE id = ?", *next).value_or(0);
    depot["UpgradeFinishedAt"] = TrainyardPlay::Iso(now + std::chrono::seconds(duration));
    return std::nullopt;
}

// The gems of a speed-up of that many seconds, by the game's settings of building speed-ups.
std::int64_t SpeedUpGems(const Lookup& definitions, std::int64_t seconds) {
    const auto setting = [&](const char* name) {
        return Real(definitions, "SELECT value FROM game_settings WHERE module = 'game' AND name = ?", name);
    };
    // Missing settings fall back to divisor 1, coefficient 1, multiplier 0 and minimum 0, so
    // without any of them a speed-up costs 0 gems.
    const double divisor = setting("train_yard_building_upgrade_speed_up_price_seconds_divisor").value_or(1.0);
    const double coefficient = setting("train_yard_building_upgrade_speed_up_price_coefficient").value_or(1.0);
    const double multiplier = setting("train_yard_building_upgrade_speed_up_price_multiplier").value_or(0.0);
    const double minimum = setting("train_yard_building_upgrade_speed_up_min_price").value_or(0.0);
    // The price is multiplier * (seconds / divisor) ^ coefficient, computed in float. With
    // multiplier 2, divisor 60 and coefficient 1, 150 seconds cost 2 * 2.5 = 5 gems.
    const float price = static_cast<float>(multiplier) *
                        std::pow(static_cast<float>(seconds) / static_cast<float>(divisor), static_cast<float>(coefficient));
    // In the default rounding mode nearbyint takes a half to the even number, so 2.5 becomes 2,
    // where llround alone would give 3; here llround only converts. The minimum loses its
    // fraction: a price of 1 with a minimum of 3.9 becomes 3.
    return std::max<std::int64_t>(std::llround(std::nearbyint(price)), static_cast<std::int64_t>(minimum));
}

Reason SpeedUpDepot(Player& player, const Lookup& definitions, Clock::time_point now) {
    Json& depot = DepotBlock(player);
    const std::optional<Clock::time_point> finished = TimeOf(depot.value("UpgradeFinishedAt", Json()));
    // An upgrade whose end has come is refused as well: it has no seconds left to buy and waits
    // for FinishDepot.
    if (NoUpgradeAt(depot.value("UpgradeFinishedAt", Json())) || !finished || *finished <= now)
        return "no upgrade is running";
    if (!player.Take("gem", SpeedUpGems(definitions, SecondsBetween(now, *finished)))) return "not enough gem";
    // The end moves to now and not to NoUpgrade, so the upgrade counts as ended but unclaimed,
    // which is the state FinishDepot needs to raise the level.
    depot["UpgradeFinishedAt"] = TrainyardPlay::Iso(now);
    return std::nullopt;
}

Reason FinishDepot(Player& player, const Lookup& definitions, Clock::time_point now) {
    Json& depot = DepotBlock(player);
    const Json level = depot.value("LevelDefinitionId", Json());
    const std::optional<Clock::time_point> finished = TimeOf(depot.value("UpgradeFinishedAt", Json()));
    if (!level.is_string() || NoUpgradeAt(depot.value("UpgradeFinishedAt", Json())) || !finished ||
        *finished > now + std::chrono::seconds(TimedRuleClockSkewSeconds))
        return "no upgrade has ended";
    // UpgradeDepot does not store which level was bought. It is found again from the current one,
    // so LevelDefinitionId must stay unchanged between the two commands.
    const std::optional<std::string> next = NextLevel(definitions, level.get<std::string>());
    if (!next) return "no level after " + level.get<std::string>();
    depot["LevelDefinitionId"] = *next;
    // Clearing the time lets UpgradeDepot start the next upgrade and makes a repeated claim of
    // this one fail.
    depot["UpgradeFinishedAt"] = NoUpgrade;
    return std::nullopt;
}

// ---- the lines

Json& LineList(Player& player) {
    // Makes the block and its array where they are missing, so callers can loop or push at once.
    // The returned reference points into the player's blocks and must not be kept while blocks are
    // added.
    Json* block = player.Block(Lines);
    if (block == nullptr) {
        player.Blocks.push_back(Json{{"Type", Lines}, {"Data", Json::object()}});
        block = &player.Blocks.back()["Data"];
    }
    if (!block->contains("CargoAutomationLines") || !(*block)["CargoAutomationLines"].is_array())
        (*block)["CargoAutomationLines"] = Json::array();
    return (*block)["CargoAutomationLines"];
}

// The pointer leads into the line array, and adding a line may move its elements. UnlockLine,
// which adds one, therefore only tests the result for null.
Json* LineOf(Player& player, const std::string& id) {
    for (Json& line : LineList(player)) {
        if (line.value("DefinitionId", "") == id) return &line;
    }
    return nullptr;
}

// None for a line without a milestone, which is how a line starts and what it returns to when its
// power is below the lowest min_power.
std::optional<std::string> MilestoneIncome(const Lookup& definitions, const Json& line) {
    const Json milestone = line.value("CurrentMilestoneDefinitionId", Json());
    if (!milestone.is_string()) return std::nullopt;
    return Text(definitions, "SELECT income_reward FROM cargo_automation_line_milestone WHERE id = ?",
                milestone.get<std::string>());
}

// The times are compared as stored, not as points in time, so a rule that stops a line must write
// the same value to both: Settle copies one to the other, SpeedUpLine writes now twice. Two absent
// times count as standing too.
bool Standing(const Json& line) {
    return line.value("LastRecalculatedAt", Json()) == line.value("NextCollectAvailableAt", Json());
}

// A running cycle that has ended by now leaves one cycle's income waiting and the line standing.
void Settle(Json& line, const Lookup& definitions, Clock::time_point now) {
    const std::optional<Clock::time_point> next = TimeOf(line.value("NextCollectAvailableAt", Json()));
    if (Standing(line) || !next || *next > now) return;
    if (line.value("CurrentMilestoneDefinitionId", Json()).is_string()) {
        // Replaces what waits instead of adding to it: with 60 left from a partial collect and a
        // milestone worth 100, the ended cycle leaves 100, not 160. The milestone held at settling
        // decides the amount.
        line["UncollectedIncome"] = Income(MilestoneIncome(definitions, line));
        line["CurrentIncome"] = Json{{"Items", Json::array()}};
    }
    // Making both times equal stops the line, so a second call changes nothing. This also happens
    // without a milestone, when the cycle brings no income.
    line["LastRecalculatedAt"] = line["NextCollectAvailableAt"];
}

Reason UnlockLine(Player& player, const Json& parameters, const Lookup& definitions, Clock::time_point now) {
    const std::string id = parameters.value("CargoAutomationLineDefinitionId", "");
    // The travel time also serves as the test that the line exists in the definitions.
    const std::optional<std::int64_t> travel =
        Number(definitions, "SELECT travel_time FROM cargo_automation_line WHERE id = ?", id);
    if (!travel) return "no cargo line " + id;
    if (LineOf(player, id) != nullptr) return "cargo line " + id + " is unlocked already";
    Json slots = Json::array();
    // A lookup returns one value, so the slot ids are joined into one text in rowid order and
    // split again below. An id must not contain a comma.
    const std::optional<std::string> rows = Text(
        definitions, "SELECT group_concat(id, ',') FROM (SELECT id FROM cargo_automation_line_slot WHERE line_id = ? ORDER BY rowid)",
        id);
    std::istringstream ids(rows.value_or(""));
    for (std::string slot; std::getline(ids, slot, ',');) {
        const Json price = Json::parse(
            Text(definitions, "SELECT unlock_price FROM cargo_automation_line_slot WHERE id = ?", slot).value_or(""),
            nullptr, false);
        // A price that cannot be parsed comes back as a discarded value, which is no object. So
        // whatever is not an object with a filled Items array counts as free, and the slot comes
        // with the line; the others are added by UnlockSlot.
        const bool free = !price.is_object() || !price.contains("Items") || !price["Items"].is_array() ||
                          price["Items"].empty();
        if (free) slots.push_back(Json{{"Definition", slot}});
    }
    // The first cycle runs from the unlock although no slot is filled: at 12:00:00 with a
    // travel_time of 600, NextCollectAvailableAt is 12:10:00. While the milestone is null, Settle
    // books no income for it.
    LineList(player).push_back(Json{{"DefinitionId", id},
                                    {"CurrentMilestoneDefinitionId", nullptr},
                                    {"Slots", std::move(slots)},
                                    {"CurrentIncome", Json{{"Items", Json::array()}}},
                                    {"UncollectedIncome", Json{{"Items", Json::array()}}},
                                    {"UnlockedAt", TrainyardPlay::Iso(now)},
                                    {"LastRecalculatedAt", TrainyardPlay::Iso(now)},
                                    {"NextCollectAvailableAt", TrainyardPlay::Iso(now + std::chrono::seconds(*travel))}});
    return std::nullopt;
}

Reason UnlockSlot(Player& player, const Json& parameters, const Lookup& definitions) {
    const std::string id = parameters.value("CargoAutomationLineDefinitionId", "");
    const std::string slot = parameters.value("CargoAutomationLineSlotDefinitionId", "");
    Json* line = LineOf(player, id);
    if (line == nullptr) return "cargo line " + id + " is not unlocked";
    // An unknown slot yields none, which is unequal to any id, so this one comparison refuses both
    // a slot that does not exist and a slot of another line.
    if (Text(definitions, "SELECT line_id FROM cargo_automation_line_slot WHERE id = ?", slot) != id)
        return "no slot " + slot + " of cargo line " + id;
    for (const Json& held : (*line)["Slots"]) {
        if (held.value("Definition", "") == slot) return "slot " + slot + " is bought already";
    }
    // Payment comes after the other checks. The new slot is written without a Locomotive, which
    // SyncLocomotives reads as empty.
    if (Reason unpaid = Pay(player, Text(definitions, "SELECT unlock_price FROM cargo_automation_line_slot WHERE id = ?", slot)))
        return unpaid;
    (*line)["Slots"].push_back(Json{{"Definition", slot}});
    return std::nullopt;
}

// The number sits at Stats.Power.Power; a missing step on the way falls back to an empty object or
// 0, so a locomotive without stats adds no power.
std::int64_t PowerOf(const Json& locomotive) {
    return locomotive.value("Stats", Json::object()).value("Power", Json::object()).value("Power", std::int64_t{0});
}

// SlotsConfiguration is the complete wanted filling of the line, not a change to it: a slot it
// does not name is emptied. Power is summed over the filled slots and decides the milestone.
Reason SyncLocomotives(Player& player, const Json& parameters, const Lookup& definitions, Clock::time_point now) {
    const std::string id = parameters.value("CargoAutomationLineDefinitionId", "");
    Json* line = LineOf(player, id);
    if (line == nullptr) return "cargo line " + id + " is not unlocked";
    const Json configuration = parameters.value("SlotsConfiguration", Json::array());
    // Every reference is checked before anything changes. The slot loop below dereferences
    // player.Locomotive(reference) without a test and relies on this.
    for (const Json& entry : configuration) {
        const std::string reference = entry.value("LocomotiveReference", "");
        if (player.Locomotive(reference) == nullptr) return "no locomotive " + reference;
    }
    bool firstFill = true;
    // Has to be worked out before the loop below rewrites the slots: it tells whether all of them
    // were empty when the command came.
    for (const Json& slot : (*line)["Slots"]) firstFill = firstFill && !slot.value("Locomotive", Json()).is_object();
    const auto release = [&](const Json& held) {
        if (Json* locomotive = player.Locomotive(held.value("Reference", ""))) {
            (*locomotive)["Durability"] = 0;
            (*locomotive)["CargoAutomationLineDefinitionId"] = nullptr;
        }
    };
    std::int64_t power = 0;
    for (Json& slot : (*line)["Slots"]) {
        const std::optional<std::int64_t> order = Number(
            definitions, "SELECT slot_id FROM cargo_automation_line_slot WHERE id = ?", slot.value("Definition", ""));
        const Json held = slot.value("Locomotive", Json());
        // The command names a slot by its number, the line by its definition id, hence the lookup
        // of slot_id. A slot without a number matches no entry, and of two entries for one slot
        // the first is used.
        const auto entry = std::find_if(configuration.begin(), configuration.end(), [&](const Json& wanted) {
            return order && wanted.value("SlotId", std::int64_t{-1}) == *order;
        });
        if (entry == configuration.end()) {
            if (held.is_object()) release(held);
            slot["Locomotive"] = nullptr;
            continue;
        }
        const std::string reference = entry->value("LocomotiveReference", "");
        // A locomotive that stays in its slot is not released and so keeps its durability; only
        // its Power and AssignedFrom are written anew.
        if (held.is_object() && held.value("Reference", "") != reference) release(held);
        Json& locomotive = *player.Locomotive(reference);
        locomotive["CargoAutomationLineDefinitionId"] = id;
        slot["Locomotive"] = Json{{"Reference", reference}, {"Power", PowerOf(locomotive)}, {"AssignedFrom", TrainyardPlay::Iso(now)}};
        power += PowerOf(locomotive);
    }
    // Picks the highest min_power that the sum reaches: with milestones at 100, 250 and 500, a
    // power of 300 gives the one at 250. Below 100 there is none, and the line's milestone becomes
    // null.
    const std::string milestone = "SELECT id FROM cargo_automation_line_milestone WHERE line_id = ? AND min_power <= " +
                                  std::to_string(power) + " ORDER BY min_power DESC, rowid DESC LIMIT 1";
    const std::optional<std::string> reached = Text(definitions, milestone.c_str(), id);
    (*line)["CurrentMilestoneDefinitionId"] = reached ? Json(*reached) : Json();
    // Equal times leave the line standing with its income ready, so the next collect starts a
    // cycle. When a slot was already filled, the sync leaves the times and the waiting income as
    // they are.
    if (firstFill) {
        (*line)["UncollectedIncome"] = Income(MilestoneIncome(definitions, *line));
        (*line)["LastRecalculatedAt"] = TrainyardPlay::Iso(now);
        (*line)["NextCollectAvailableAt"] = TrainyardPlay::Iso(now);
        for (const auto& [material, amount] : PlayerState::Materials(
                 Text(definitions, "SELECT first_time_reward FROM cargo_automation_line WHERE id = ?", id)))
            player.Add(material, amount);
    }
    return std::nullopt;
}

Reason CollectIncome(Player& player, const Json& parameters, const Lookup& definitions, Clock::time_point now) {
    const std::string id = parameters.value("CargoAutomationLineDefinitionId", "");
    Json* line = LineOf(player, id);
    if (line == nullptr) return "cargo line " + id + " is not unlocked";
    // Settling comes first so that a cycle ended since the last command counts as waiting;
    // otherwise a claim for its income would be refused.
    Settle(*line, definitions, now);
    const Json claims = parameters.value("MaterialAmounts", Json::object()).value("Items", Json::array());
    if (!claims.is_array() || claims.empty()) return "nothing to collect named";
    const std::string material = claims[0].value("DefinitionId", "");
    const std::int64_t amount = claims[0].value("Amount", std::int64_t{0});
    Json& waiting = (*line)["UncollectedIncome"]["Items"];
    // An absent or emptied income counts as 0, so any claim above 0 is then refused.
    const std::int64_t held = waiting.is_array() && !waiting.empty() ? waiting[0].value("Amount", std::int64_t{0}) : 0;
    // The test for a negative amount is needed on its own: such an amount is always below what is
    // held and would pass the second test.
    if (amount < 0 || held < amount)
        return "You cant claim more amount in CargoAutomation than you have! You want claim: " + std::to_string(amount) +
               ", you have: " + std::to_string(held);
    player.Add(material, amount);
    if (amount == held) {
        waiting = Json::array();
    } else {
        for (Json& item : waiting) {
            if (item.value("DefinitionId", "") != material) continue;
            item["Amount"] = item.value("Amount", std::int64_t{0}) - amount;
            break;
        }
    }
    // An accepted claim restarts a standing line even if it is partial or 0: with 100 waiting and
    // 40 claimed, 60 stay and a new cycle begins at now. On a running line the times are left
    // alone, so collecting does not lengthen its cycle.
    if (Standing(*line)) {
        const std::int64_t travel =
            Number(definitions, "SELECT travel_time FROM cargo_automation_line WHERE id = ?", id).value_or(0);
        (*line)["LastRecalculatedAt"] = TrainyardPlay::Iso(now);
        (*line)["NextCollectAvailableAt"] = TrainyardPlay::Iso(now + std::chrono::seconds(travel));
    }
    return std::nullopt;
}

// The fuel of a speed-up: the line's base cost scaled by the era, by the square root of the share
// of the cycle left, never below the settings' share of the base.
std::int64_t SpeedUpFuel(Player& player, const Json& line, const Lookup& definitions, Clock::time_point now) {
    const std::string id = line.value("DefinitionId", "");
    const Json* era = player.Block("era");
    const double coefficient =
        Real(definitions, "SELECT fuel_cost_coefficient FROM era WHERE id = ?", era != nullptr ? era->value("DefinitionId", "") : "")
            .value_or(1.0);
    const double baseCost =
        Real(definitions, "SELECT base_speed_up_fuel_cost FROM cargo_automation_line WHERE id = ?", id).value_or(0.0);
    const double travel = Real(definitions, "SELECT travel_time FROM cargo_automation_line WHERE id = ?", id).value_or(1.0);
    // The full price before the share is applied: a base cost of 40 in an era with coefficient 1.5
    // gives 60.
    const std::int64_t base = std::llround(std::nearbyint(static_cast<float>(coefficient) * static_cast<float>(baseCost)));
    const std::optional<Clock::time_point> next = TimeOf(line.value("NextCollectAvailableAt", Json()));
    const double left = next ? static_cast<double>(SecondsBetween(now, *next)) : 0.0;
    // The clamp keeps the share between 0 and 1 even if more time is left than travel_time, so the
    // root never raises the price above the base.
    const float share = std::clamp(static_cast<float>(left) / static_cast<float>(travel), 0.0F, 1.0F);
    // The root makes the price fall slowly at first: with a base of 60 and 900 of 3600 seconds
    // left, the share is 0.25, its root 0.5 and the price 30.
    const std::int64_t scaled = std::llround(std::nearbyint(std::sqrt(static_cast<double>(share)) * static_cast<double>(base)));
    const std::int64_t least =
        Number(definitions, "SELECT value FROM game_settings WHERE module = 'cargo_automation_line' AND name = ?",
               "min_speed_up_price_coefficient")
            .value_or(0);
    // The setting is a whole percentage, rounded up: 10 with a base of 60 gives a floor of 6. With
    // 9 of 3600 seconds left the root is 0.05 and the scaled price 3, so 6 is charged.
    const auto floor = static_cast<std::int64_t>(std::ceil(static_cast<float>(least * base) / 100.0F));
    return std::max(scaled, floor);
}

Reason SpeedUpLine(Player& player, const Json& parameters, const Lookup& definitions, Clock::time_point now) {
    const std::string id = parameters.value("CargoAutomationLineDefinitionId", "");
    Json* line = LineOf(player, id);
    if (line == nullptr) return "cargo line " + id + " is not unlocked";
    // Without settling first, a cycle that has already ended would still look like a running one
    // and cost fuel.
    Settle(*line, definitions, now);
    if (Standing(*line) || !(*line).value("CurrentMilestoneDefinitionId", Json()).is_string())
        return "cargo line " + id + " runs no cycle";
    if (!player.Take("train_fuel", SpeedUpFuel(player, *line, definitions, now))) return "not enough train_fuel";
    (*line)["CurrentIncome"] = Json{{"Items", Json::array()}};
    (*line)["UncollectedIncome"] = Income(MilestoneIncome(definitions, *line));
    (*line)["LastRecalculatedAt"] = TrainyardPlay::Iso(now);
    (*line)["NextCollectAvailableAt"] = TrainyardPlay::Iso(now);
    return std::nullopt;
}

// Pays straight into the warehouse and leaves the waiting income and the cycle's times untouched,
// so it works on a running and on a standing line.
Reason ClaimAdBonus(Player& player, const Json& parameters, const Lookup& definitions) {
    const std::string id = parameters.value("CargoAutomationLineDefinitionId", "");
    Json* line = LineOf(player, id);
    if (line == nullptr) return "cargo line " + id + " is not unlocked";
    if (!line->value("CurrentMilestoneDefinitionId", Json()).is_string()) return "cargo line " + id + " has no milestone";
    const double coefficient =
        Real(definitions, "SELECT value FROM game_settings WHERE module = 'cargo_automation_line' AND name = ?",
             "reward_coefficient_for_ad")
            .value_or(0.0);
    // The amounts of all income items are rounded one by one and summed into the line's single
    // income material: a coefficient of 0.5 on an income of 120 adds 60.
    std::int64_t amount = 0;
    for (const auto& [material, each] : PlayerState::Materials(MilestoneIncome(definitions, *line)))
        amount += std::llround(static_cast<float>(coefficient) * static_cast<float>(each));
    const std::optional<std::string> material =
        Text(definitions, "SELECT income_material_id FROM cargo_automation_line WHERE id = ?", id);
    if (!material) return "cargo line " + id + " has no income material";
    player.Add(*material, amount);
    return std::nullopt;
}

} // namespace

// Each rule gets only the arguments it needs. Time comes in through now, so a caller decides the
// moment at which a cycle or an upgrade counts as ended.
std::optional<std::string> SupplyDepotPlay::Apply(const std::string& command, PlayerState::Player& player,
                                                  const Json& parameters, const PlayerState::Lookup& definitions,
                                                  Clock::time_point now) {
    if (command == "SupplyDepot:Unlock") return UnlockDepot(player, definitions);
    if (command == "SupplyDepot:Upgrade") return UpgradeDepot(player, definitions, now, false);
    if (command == "SupplyDepot:UpgradeForGems") return UpgradeDepot(player, definitions, now, true);
    if (command == "SupplyDepot:SpeedUpUpgrade") return SpeedUpDepot(player, definitions, now);
    if (command == "SupplyDepot:FinishUpgrade") return FinishDepot(player, definitions, now);
    if (command == "CargoAutomationLine:Unlock") return UnlockLine(player, parameters, definitions, now);
    if (command == "CargoAutomationLine:UnlockSlot") return UnlockSlot(player, parameters, definitions);
    if (command == "CargoAutomationLine:SyncLocomotiveToSlots") return SyncLocomotives(player, parameters, definitions, now);
    if (command == "CargoAutomationLine:CollectIncome") return CollectIncome(player, parameters, definitions, now);
    if (command == "CargoAutomationLine:SpeedUp") return SpeedUpLine(player, parameters, definitions, now);
    if (command == "CargoAutomationLine:ClaimAdBonus") return ClaimAdBonus(player, parameters, definitions);
    return "no command of the supply depot: " + command;
}

// Commands and Apply are handed over together, so a new command needs both its name in the list
// and its branch in Apply.
void SupplyDepotPlay::Install(Server& server, PlayerState& players, PlayerState::Lookup definitions) {
    InstallTimedRules(server, players, definitions, Commands, &Apply);
}

} // namespace TestBackend
