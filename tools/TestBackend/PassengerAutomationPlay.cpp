/*
 * Runs a player's passenger depot as a cycle of travel_time seconds in which lines with a
 * milestone earn income. Income gathers in CurrentIncome, moves to UncollectedIncome when the
 * cycle ends, and reaches the warehouse through Collect. No timer drives this: each command calls
 * Settle to bring the depot up to the given time before it relies on the depot's income or times.
 * Two stored times hold the state, and the depot stands still when they are equal. Apply picks the
 * rule by command name, and a rule returns a reason when it refuses.
 */
#include "TestBackend/PassengerAutomationPlay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <utility>
#include <vector>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/RewardItems.h"
#include "TestBackend/TestBackend.h"
#include "TestBackend/TimedRules.h"
#include "TestBackend/TrainyardPlay.h"

namespace TestBackend {

namespace {

using Json = PassengerAutomationPlay::Json;
using Clock = PassengerAutomationPlay::Clock;
using Player = PlayerState::Player;
using Lookup = PlayerState::Lookup;
using Reason = std::optional<std::string>;

constexpr const char* DepotBlock = "passenger_automation_depot";
// A name added here also needs a branch in Apply, which refuses the names it doesn't know.
constexpr const char* Commands[] = {"PassengerAutomationDepot:UnlockLine", "PassengerAutomationDepot:UnlockLineSlot",
                                    "PassengerAutomationDepot:SyncPassengerTrainsOnLineSlots",
                                    "PassengerAutomationDepot:CollectIncome"};

// An unset lookup gives no value, just as a missing row does, so the callers handle both in one
// way.
std::optional<std::string> Text(const Lookup& definitions, const char* query, const std::string& key) {
    return definitions ? definitions(query, key) : std::nullopt;
}

std::optional<std::int64_t> Number(const Lookup& definitions, const char* query, const std::string& key) {
    return PlayerState::Integer(Text(definitions, query, key));
}

// A missing or unreadable setting gives 0. Accrue then adds nothing, and StartCycle writes two
// equal times, which is a standing depot.
std::int64_t TravelTime(const Lookup& definitions) {
    return Number(definitions,
                  "SELECT value FROM game_settings WHERE module = 'passenger_automation_depot' AND name = ?",
                  "travel_time")
        .value_or(0);
}

Json NoItems() { return Json{{"Items", Json::array()}}; }

// Repairs the collection in place as well as reading it: null or a wrong kind becomes an object
// with an empty list. The reference returned leads into the collection and ends when that is
// replaced.
Json& Items(Json& collection) {
    if (!collection.is_object()) collection = NoItems();
    if (!collection.contains("Items") || !collection["Items"].is_array()) collection["Items"] = Json::array();
    return collection["Items"];
}

// Keeps one entry for a material by adding to the one that is there: 5 held and 3 more become a
// single entry of 8.
void AddTo(Json& collection, const std::string& material, std::int64_t amount) {
    Json& items = Items(collection);
    for (Json& item : items) {
        if (item.is_object() && item.value("DefinitionId", "") == material) {
            item["Amount"] = item.value("Amount", std::int64_t{0}) + amount;
            return;
        }
    }
    items.push_back(Json{{"DefinitionId", material}, {"Amount", amount}});
}

// Creates the block on first use and makes sure Lines is an array, so the rules can index it
// directly. Adding a block may move the others, so take this reference before pointers into other
// blocks.
Json& Depot(Player& player) {
    Json* block = player.Block(DepotBlock);
    if (block == nullptr) {
        player.Blocks.push_back(Json{{"Type", DepotBlock}, {"Data", Json::object()}});
        block = &player.Blocks.back()["Data"];
    }
    if (!block->contains("Lines") || !(*block)["Lines"].is_array()) (*block)["Lines"] = Json::array();
    return *block;
}

// The pointer leads into Lines, so adding a line or sorting them makes it invalid.
Json* LineOf(Json& depot, const std::string& id) {
    for (Json& line : depot["Lines"]) {
        if (line.value("DefinitionId", "") == id) return &line;
    }
    return nullptr;
}

Json* TrainOf(Player& player, const std::string& reference) {
    Json* block = player.Block("passenger_train");
    if (block == nullptr || !block->contains("PassengerTrains") || !(*block)["PassengerTrains"].is_array())
        return nullptr;
    for (Json& train : (*block)["PassengerTrains"]) {
        if (train.is_object() && train.value("Reference", "") == reference) return &train;
    }
    return nullptr;
}

// A missing object or one of the wrong kind at either level gives a capacity of 0, so such a train
// can stand in a slot without helping to reach a milestone.
std::int64_t CapacityOf(const Json& train) {
    const Json stats = train.value("Stats", Json::object());
    const Json capacity = stats.is_object() ? stats.value("PassengerCapacity", Json::object()) : Json();
    return capacity.is_object() ? capacity.value("Capacity", std::int64_t{0}) : 0;
}

// Compares the stored values as they are, without parsing them. A new depot has neither time, and
// two nulls are equal, so it isn't running.
bool Running(const Json& depot) {
    return depot.value("LastRecalculatedAt", Json()) != depot.value("NextCollectAvailableAt", Json());
}

// Adds the share of a cycle of every line with a milestone to the running cycle's income.
void Accrue(Json& depot, const Lookup& definitions, Clock::time_point from, Clock::time_point to) {
    const std::int64_t travel = TravelTime(definitions);
    if (travel <= 0) return;
    // The clamp makes time running backwards count as nothing and a longer span as one full cycle
    // at most.
    const float share =
        std::clamp(static_cast<float>(std::chrono::duration_cast<std::chrono::seconds>(to - from).count()) /
                       static_cast<float>(travel),
                   0.0F, 1.0F);
    // Income follows the milestone each line has at this moment, so a change of milestone must
    // come after the time before it has been accrued.
    for (const Json& line : depot["Lines"]) {
        const Json milestone = line.value("CurrentMilestoneDefinitionId", Json());
        if (!milestone.is_string()) continue;
        // The rounding takes halves to the even number in the default mode: half a cycle of a
        // reward of 25 is 12.5 and adds 12, while 27 gives 13.5 and adds 14.
        for (const auto& [material, amount] : PlayerState::Materials(
                 Text(definitions, "SELECT income_reward FROM passenger_automation_line_milestone WHERE id = ?",
                      milestone.get<std::string>())))
            AddTo(depot["CurrentIncome"], material, std::llround(std::nearbyint(share * static_cast<float>(amount))));
    }
}

// A running cycle that has ended by now leaves its income waiting, in place of what was left, and
// the depot standing; a standing depot with nothing waiting lets what it had accrued wait.
void Settle(Json& depot, const Lookup& definitions, Clock::time_point now) {
    const std::optional<Clock::time_point> next = TrainyardPlay::TimeOf(depot.value("NextCollectAvailableAt", Json()));
    // Does nothing before the end of the cycle, or for a depot that has no cycle yet.
    if (!next || *next > now) return;
    const bool running = Running(depot);
    if (running) {
        // Accrues up to the end of the cycle and not up to now, so the time a finished cycle waits
        // for its collect earns nothing.
        if (const auto last = TrainyardPlay::TimeOf(depot.value("LastRecalculatedAt", Json())))
            Accrue(depot, definitions, *last, *next);
    }
    // It is the list that must be empty, so entries whose Amount is 0 still count as waiting.
    if (running || Items(depot["UncollectedIncome"]).empty()) {
        depot["UncollectedIncome"] = Json{{"Items", Items(depot["CurrentIncome"])}};
        depot["CurrentIncome"] = NoItems();
    }
    // Equal times mark the depot as standing, which keeps the next Settle from accruing the same
    // cycle again.
    depot["LastRecalculatedAt"] = depot["NextCollectAvailableAt"];
}

void StartCycle(Json& depot, const Lookup& definitions, Clock::time_point now) {
    depot["LastRecalculatedAt"] = TrainyardPlay::Iso(now);
    depot["NextCollectAvailableAt"] = TrainyardPlay::Iso(now + std::chrono::seconds(TravelTime(definitions)));
}

Reason UnlockLine(Player& player, const Json& parameters, const Lookup& definitions, Clock::time_point now) {
    const std::string id = parameters.value("PassengerAutomationLineDefinitionId", "");
    if (!Text(definitions, "SELECT id FROM passenger_automation_line WHERE id = ?", id))
        return "no passenger line " + id;
    Json& depot = Depot(player);
    Settle(depot, definitions, now);
    if (LineOf(depot, id) != nullptr) return "passenger line " + id + " is unlocked already";
    // Tested before the new line is added: only the first line starts the cycle, and later ones
    // join the cycle as it is.
    if (depot["Lines"].empty()) {
        StartCycle(depot, definitions, now);
        depot["CreatedAt"] = TrainyardPlay::Iso(now);
    }
    Json slots = Json::array();
    // The lookup gives a single text, so the slot ids are joined with commas in row order and
    // split again below.
    std::istringstream ids(Text(definitions,
                                "SELECT group_concat(id, ',') FROM (SELECT id FROM passenger_automation_line_slot "
                                "WHERE line_id = ? ORDER BY rowid)",
                                id)
                               .value_or(""));
    for (std::string slot; std::getline(ids, slot, ',');) {
        // Slots without an unlock price come with the line; those with a price are left out here
        // and bought through UnlockSlot.
        if (PlayerState::Materials(
                Text(definitions, "SELECT unlock_price FROM passenger_automation_line_slot WHERE id = ?", slot))
                .empty())
            slots.push_back(Json{{"Definition", slot}, {"Train", nullptr}});
    }
    depot["Lines"].push_back(Json{{"DefinitionId", id},
                                  {"CurrentMilestoneDefinitionId", nullptr},
                                  {"Slots", std::move(slots)},
                                  {"Active", false},
                                  {"UnlockedAt", TrainyardPlay::Iso(now)}});
    // By the rows' sort, the earlier line first on a tie.
    const auto sortOf = [&](const Json& line) {
        return Number(definitions, "SELECT sort FROM passenger_automation_line WHERE id = ?",
                      line.value("DefinitionId", ""))
            .value_or(0);
    };
    // With lines of sort 1 and 3 held, a new one of sort 2 moves between them. A line without a
    // sort value counts as 0 and goes to the front. The sort moves the elements, so no pointer to
    // a line may be kept across it.
    std::stable_sort(depot["Lines"].begin(), depot["Lines"].end(),
                     [&](const Json& a, const Json& b) { return sortOf(a) < sortOf(b); });
    return std::nullopt;
}

Reason UnlockSlot(Player& player, const Json& parameters, const Lookup& definitions, Clock::time_point now) {
    const std::string slot = parameters.value("PassengerAutomationLineSlotDefinitionId", "");
    const std::optional<std::string> lineId =
        Text(definitions, "SELECT line_id FROM passenger_automation_line_slot WHERE id = ?", slot);
    if (!lineId) return "no passenger line slot " + slot;
    Json& depot = Depot(player);
    Settle(depot, definitions, now);
    Json* line = LineOf(depot, *lineId);
    if (line == nullptr) return "passenger line " + *lineId + " is not unlocked";
    // Checked before the price is taken, so a second purchase of the same slot costs nothing. This
    // also refuses the slots that came with the line.
    for (const Json& held : (*line)["Slots"]) {
        if (held.value("Definition", "") == slot) return "slot " + slot + " is bought already";
    }
    // A refused command's changes are dropped with the player's copy (PlayerState.h).
    for (const auto& [material, amount] : PlayerState::Materials(
             Text(definitions, "SELECT unlock_price FROM passenger_automation_line_slot WHERE id = ?", slot))) {
        if (!player.Take(material, amount)) return "not enough " + material;
    }
    (*line)["Slots"].push_back(Json{{"Definition", slot}, {"Train", nullptr}});
    return std::nullopt;
}

Reason Sync(Player& player, const Json& parameters, const Lookup& definitions, Clock::time_point now) {
    const std::string id = parameters.value("PassengerAutomationLineDefinitionId", "");
    Json& depot = Depot(player);
    Json* line = LineOf(depot, id);
    if (line == nullptr) return "passenger line " + id + " is not unlocked";
    const Json configuration = parameters.value("SlotsConfiguration", Json::array());
    if (!configuration.is_array()) return "no slots configuration";
    // The trains are all checked before the depot or a train is changed, and the loop that fills
    // the slots relies on this when it looks them up again.
    for (const Json& entry : configuration) {
        const std::string reference = entry.is_object() ? entry.value("PassengerTrainReference", "") : "";
        const Json* train = TrainOf(player, reference);
        if (train == nullptr) return "no passenger train " + reference;
        // A train may already stand in this line, which lets a command repeat the current
        // placement. Null or empty text means that it stands in no line.
        const Json standsIn = train->value("PassengerAutomationLineDefinitionId", Json());
        if (standsIn.is_string() && !standsIn.get<std::string>().empty() && standsIn != id)
            return "passenger train " + reference + " stands in line " + standsIn.get<std::string>();
    }
    Settle(depot, definitions, now);
    // The time so far is accrued under the old milestones before the trains change, and the start
    // moves to now so that it isn't counted twice. With a travel time of 3600, a sync 900 seconds
    // in gives a quarter of the old income, and the rest of the cycle pays three quarters of the
    // new.
    if (Running(depot)) {
        if (const auto last = TrainyardPlay::TimeOf(depot.value("LastRecalculatedAt", Json())))
            Accrue(depot, definitions, *last, now);
        depot["LastRecalculatedAt"] = TrainyardPlay::Iso(now);
    }
    // A train that leaves its slot loses all its durability and is free for another line. Its
    // regeneration time is set only when another train takes its place, not when the slot is just
    // emptied.
    const auto release = [&](const Json& held, bool replaced) {
        if (Json* train = TrainOf(player, held.value("Reference", ""))) {
            (*train)["Durability"] = 0;
            if (replaced) (*train)["DurabilityRegeneratedAt"] = TrainyardPlay::Iso(now);
            (*train)["PassengerAutomationLineDefinitionId"] = nullptr;
        }
    };
    bool firstFill = true;
    std::int64_t capacity = 0;
    // Walks the slots the line owns and not the ones asked for, so an entry for a slot that isn't
    // bought fills nothing.
    for (Json& slot : (*line)["Slots"]) {
        const std::optional<std::int64_t> order =
            Number(definitions, "SELECT slot_id FROM passenger_automation_line_slot WHERE id = ?",
                   slot.value("Definition", ""));
        const Json held = slot.value("Train", Json());
        // The command names slots by the row's slot_id number, while the depot stores the row's
        // id, so the number is looked up first. A slot without that number matches no entry and is
        // emptied.
        const auto entry = std::find_if(configuration.begin(), configuration.end(), [&](const Json& wanted) {
            return order && wanted.value("SlotId", std::int64_t{-1}) == *order;
        });
        if (entry == configuration.end()) {
            if (held.is_object()) release(held, false);
            slot["Train"] = nullptr;
            continue;
        }
        const std::string reference = entry->value("PassengerTrainReference", "");
        if (held.is_object()) {
            firstFill = false;
            // A train that keeps its slot isn't released, so its durability stays, though its
            // AssignedFrom below is set to now again.
            if (held.value("Reference", "") != reference) release(held, true);
        }
        // Can be dereferenced because the check at the top refused references without a train.
        Json& train = *TrainOf(player, reference);
        train["PassengerAutomationLineDefinitionId"] = id;
        slot["Train"] =
            Json{{"Reference", reference}, {"Capacity", CapacityOf(train)}, {"AssignedFrom", TrainyardPlay::Iso(now)}};
        capacity += CapacityOf(train);
    }
    // This restarts the cycle of the whole depot, not of one line. What was accrued above stays in
    // CurrentIncome.
    if (firstFill) StartCycle(depot, definitions, now);
    // Picks the highest milestone the capacity reaches: 250 with steps at 100, 200 and 300 gives
    // the one at 200. The lookup binds one key, the line, so the number is written into the query.
    // Below the lowest step there is no milestone and the line becomes inactive.
    const std::string milestone =
        "SELECT id FROM passenger_automation_line_milestone WHERE line_id = ? AND min_capacity <= " +
        std::to_string(capacity) + " ORDER BY min_capacity DESC, rowid DESC LIMIT 1";
    const std::optional<std::string> reached = Text(definitions, milestone.c_str(), id);
    (*line)["CurrentMilestoneDefinitionId"] = reached ? Json(*reached) : Json();
    (*line)["Active"] = reached.has_value();
    // Summed afresh over the active lines and not adjusted by a difference, so the total follows
    // from the milestones alone.
    std::int64_t used = 0;
    for (const Json& each : depot["Lines"]) {
        const Json reachedBy = each.value("CurrentMilestoneDefinitionId", Json());
        if (each.value("Active", false) && reachedBy.is_string())
            used += Number(definitions, "SELECT use_passengers FROM passenger_automation_line_milestone WHERE id = ?",
                           reachedBy.get<std::string>())
                        .value_or(0);
    }
    depot["UsedPassengersAmount"] = used;
    Settle(depot, definitions, now);
    // Last: a reward may add a block, which moves the others.
    if (firstFill)
        RewardItems::Give(
            player,
            Json::parse(Text(definitions, "SELECT first_time_reward FROM passenger_automation_line WHERE id = ?", id)
                            .value_or(""),
                        nullptr, false));
    return std::nullopt;
}

// The money a collect pays: the era's reduction of the highest milestone the warehouse's money
// has reached, rounded as the client rounds it.
std::int64_t ReducedMoney(Player& player, const Lookup& definitions, std::int64_t amount) {
    const Json* era = player.Block("era");
    const std::string eraId = era != nullptr && era->value("DefinitionId", Json()).is_string()
                                  ? era->value("DefinitionId", "")
                                  : std::string();
    // With 500 money held and milestones at 0, 100 and 1000, the row at 100 applies. The result
    // depends on the warehouse, so it must be asked before the collect is paid.
    const std::string query = "SELECT reduction FROM money_reduction WHERE era_id = ? AND milestone <= " +
                              std::to_string(player.Amount("money")) + " ORDER BY milestone DESC, rowid DESC LIMIT 1";
    const std::optional<std::string> reduction = Text(definitions, query.c_str(), eraId);
    if (!reduction) return amount;
    float share = 1.0F;
    try {
        // The clamp keeps the share between nothing and the full amount, and text that isn't a
        // number leaves the amount unreduced.
        share = std::clamp(1.0F - std::stof(*reduction), 0.0F, 1.0F);
    } catch (const std::exception&) {
        return amount;
    }
    // A reduction of 0.25 on 10 gives 7.5, and adding 0.51 before the floor makes it 8.
    return static_cast<std::int64_t>(std::floor(share * static_cast<float>(amount) + 0.51F));
}

Reason Collect(Player& player, const Json& parameters, const Lookup& definitions, Clock::time_point now) {
    Json& depot = Depot(player);
    // Settling first moves the income of a cycle that has just ended into the waiting list, so
    // this same command can claim it.
    Settle(depot, definitions, now);
    const Json claims = parameters.value("MaterialAmounts", Json::object());
    const Json entries = claims.is_object() ? claims.value("Items", Json::array()) : Json::array();
    if (!entries.is_array()) return "nothing to collect named";
    // Leads into UncollectedIncome, which the second Settle below may replace, so it is used only
    // in the loop that follows.
    Json& waiting = Items(depot["UncollectedIncome"]);
    for (const Json& claim : entries) {
        if (!claim.is_object()) return "nothing to collect named";
        const std::string material = claim.value("DefinitionId", "");
        const std::int64_t amount = claim.value("Amount", std::int64_t{0});
        const auto held = std::find_if(waiting.begin(), waiting.end(),
                                       [&](const Json& item) { return item.value("DefinitionId", "") == material; });
        // Claims are taken off one after another, so repeated materials add up: with 10 waiting,
        // two claims of 6 leave 4 and then -2, and the command is refused. A material that isn't
        // waiting counts as 0.
        const std::int64_t left = (held != waiting.end() ? held->value("Amount", std::int64_t{0}) : 0) - amount;
        if (amount < 0 || left < 0) return "ItemCollectionVO, YOU CANT HAVE AMOUNT LESS THAN 0!";
        if (held != waiting.end()) (*held)["Amount"] = left;
    }
    // A standing depot gets a new cycle that ends one travel time from now, while a running one
    // keeps its end. This must come before LastRecalculatedAt is written, since Running compares
    // the two times.
    if (!Running(depot))
        depot["NextCollectAvailableAt"] = TrainyardPlay::Iso(now + std::chrono::seconds(TravelTime(definitions)));
    depot["LastRecalculatedAt"] = TrainyardPlay::Iso(now);
    Settle(depot, definitions, now);
    // Last: the warehouse may be a new block, which moves the others. The money is reduced by what
    // the warehouse held before the collect.
    std::vector<std::pair<std::string, std::int64_t>> paid;
    for (const Json& claim : entries) {
        const std::string material = claim.value("DefinitionId", "");
        const std::int64_t amount = claim.value("Amount", std::int64_t{0});
        paid.emplace_back(material, material == "money" ? ReducedMoney(player, definitions, amount) : amount);
    }
    // Paid in a second pass, so that money from one claim can't lift the milestone used for
    // another.
    for (const auto& [material, amount] : paid) player.Add(material, amount);
    return std::nullopt;
}

} // namespace

// The time comes from the caller and one value serves the whole command, so the times it writes
// agree with each other.
std::optional<std::string> PassengerAutomationPlay::Apply(const std::string& command, PlayerState::Player& player,
                                                          const Json& parameters, const Lookup& definitions,
                                                          Clock::time_point now) {
    if (command == "PassengerAutomationDepot:UnlockLine") return UnlockLine(player, parameters, definitions, now);
    if (command == "PassengerAutomationDepot:UnlockLineSlot") return UnlockSlot(player, parameters, definitions, now);
    if (command == "PassengerAutomationDepot:SyncPassengerTrainsOnLineSlots")
        return Sync(player, parameters, definitions, now);
    if (command == "PassengerAutomationDepot:CollectIncome") return Collect(player, parameters, definitions, now);
    return "no passenger depot command " + command;
}

void PassengerAutomationPlay::Install(Server& server, PlayerState& players, Lookup definitions) {
    // Apply serves the whole list of commands, with the name telling it which rule to run.
    InstallTimedRules(server, players, definitions, Commands, &Apply);
}

} // namespace TestBackend
