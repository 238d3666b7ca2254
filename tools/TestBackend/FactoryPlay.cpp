/*
 * Plays four factory commands on one player's stored blocks. Apply picks a rule by command name;
 * the rule checks the request against the definition rows and the "factory" block, changes the
 * block in place and gives a refusal text, or nothing once booked. The current time is passed in,
 * so slot ends and worker counts follow from the arguments alone. FactoryOf and SlotOf hand out
 * pointers into the stored JSON, which hold only until the array they point into grows or loses an
 * entry.
 */
#include "TestBackend/FactoryPlay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <utility>
#include <vector>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/TestBackend.h"
#include "TestBackend/TimedRules.h"
#include "TestBackend/TrainyardPlay.h"

namespace TestBackend {

namespace {

using Json = FactoryPlay::Json;
using Clock = FactoryPlay::Clock;
using Player = PlayerState::Player;
using Lookup = PlayerState::Lookup;
using Reason = std::optional<std::string>;

// The names registered with the server. Apply compares against the same texts, so a name added
// here without a branch there is refused.
constexpr const char* Commands[] = {"Factory:Unlock", "Factory:ScheduleProductProduction", "Factory:CollectProduct",
                                    "Factory:PurchaseSlot"};
// The time of a factory with no upgrade begun, as the client writes it.
constexpr const char* NoUpgrade = "0001-01-01T00:00:00Z";

// An unset lookup reads like a missing row, so callers have one case to handle.
std::optional<std::string> Text(const Lookup& definitions, const char* query, const std::string& key) {
    return definitions ? definitions(query, key) : std::nullopt;
}

// None lets a caller choose: Unlock refuses without a slot count, while worker counts and
// durations fall back to 0.
std::optional<std::int64_t> Number(const Lookup& definitions, const char* query, const std::string& key) {
    return PlayerState::Integer(Text(definitions, query, key));
}

// Empty parts are dropped: "a;;b;" gives a and b, and an empty text gives no parts at all.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

// Gives the stored list itself, so changes through the reference are booked. A missing block, or a
// "Factories" that is no array, is replaced by an empty one first, which spares the callers any
// check of its shape.
Json& FactoryList(Player& player) {
    Json* block = player.Block("factory");
    if (block == nullptr) {
        player.Blocks.push_back(Json{{"Type", "factory"}, {"Data", Json::object()}});
        block = &player.Blocks.back()["Data"];
    }
    if (!block->contains("Factories") || !(*block)["Factories"].is_array()) (*block)["Factories"] = Json::array();
    return (*block)["Factories"];
}

// Null means the player does not own the factory. Even then the search leaves an empty list
// behind, through FactoryList.
Json* FactoryOf(Player& player, const std::string& id) {
    for (Json& factory : FactoryList(player)) {
        if (factory.value("DefinitionId", "") == id) return &factory;
    }
    return nullptr;
}

// Makes "Slots" an array before searching, so Schedule can count and append to it afterwards
// without looking at its type.
Json* SlotOf(Json& factory, const std::string& id) {
    if (!factory.contains("Slots") || !factory["Slots"].is_array()) factory["Slots"] = Json::array();
    for (Json& slot : factory["Slots"]) {
        if (slot.value("Id", "") == id) return &slot;
    }
    return nullptr;
}

// The first item of a collection ({"Items": [...]}); null for no item.
Json FirstItem(const Json& collection) {
    // Each level is checked before the next is read. A text that failed to parse is no object
    // either, so Schedule can pass its parse result straight in.
    if (!collection.is_object() || !collection.contains("Items") || !collection["Items"].is_array() ||
        collection["Items"].empty() || !collection["Items"][0].is_object())
        return Json();
    return collection["Items"][0];
}

// Fetches the member as Json first, because asking value() for a number throws when the member is
// null or a text. Such a member counts as 0 here, as does a missing or fractional one.
std::int64_t Integer(const Json& record, const char* member) {
    const Json value = record.value(member, Json());
    return value.is_number_integer() ? value.get<std::int64_t>() : 0;
}

// Every check comes before the one append, so a refusal leaves no half-built factory.
Reason Unlock(Player& player, const Json& parameters, const Lookup& definitions, Clock::time_point now) {
    const std::string id = parameters.value("FactoryDefinitionId", "");
    // Also the check that the factory exists: without a slot count there is no such row.
    const std::optional<std::int64_t> slots =
        Number(definitions, "SELECT default_slot_count FROM factory WHERE id = ?", id);
    if (!slots) return "no factory " + id;
    if (FactoryOf(player, id) != nullptr) return "factory " + id + " is unlocked already";
    // Of several rows with the same level, the earliest stored one wins.
    const std::optional<std::string> first =
        Text(definitions, "SELECT id FROM factory_level WHERE factory_id = ? ORDER BY level, rowid LIMIT 1", id);
    if (!first) return "no level of factory " + id;
    // The worker clock starts at the unlock. The factory is full then, so nothing regenerates
    // until a production takes workers.
    FactoryList(player).push_back(
        Json{{"DefinitionId", id},
             {"Workers", Number(definitions, "SELECT max_workers FROM factory_level WHERE id = ?", *first).value_or(0)},
             {"LevelDefinitionId", *first},
             {"WorkersRegeneratedAt", TrainyardPlay::Iso(now)},
             {"SlotsCount", *slots},
             {"Slots", Json::array()},
             {"UpgradeFinishedAt", NoUpgrade}});
    return std::nullopt;
}

// The workers the factory holds by now: one more for each of the level's seconds per worker since
// they were last counted (half to even, as the level row's share), up to the level's maximum.
void RegenerateWorkers(Json& factory, const Lookup& definitions, Clock::time_point now) {
    const std::string level = factory.value("LevelDefinitionId", "");
    const std::int64_t most =
        Number(definitions, "SELECT max_workers FROM factory_level WHERE id = ?", level).value_or(0);
    const std::int64_t full =
        Number(definitions, "SELECT full_workers_regen FROM factory_level WHERE id = ?", level).value_or(0);
    const std::int64_t workers = Integer(factory, "Workers");
    // A full factory earns no credit: its clock moves to now, so the time for the next worker runs
    // from when workers are taken, not from when the factory filled up.
    if (workers >= most) {
        factory["WorkersRegeneratedAt"] = TrainyardPlay::Iso(now);
        return;
    }
    const std::optional<Clock::time_point> since = TrainyardPlay::TimeOf(factory.value("WorkersRegeneratedAt", Json()));
    // With no readable time there is nothing to count from, and a maximum of 0 would be a division
    // by zero below.
    if (!since || most <= 0) return;
    // For 100 seconds and 8 workers the share is 12.5, which rounds to 12; for 108 seconds it is
    // 13.5, which rounds to 14.
    const auto perWorker =
        static_cast<std::int64_t>(std::nearbyint(static_cast<float>(full) / static_cast<float>(most)));
    if (perWorker <= 0) return;
    const std::int64_t elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - *since).count();
    // A worker counts only once its time has been exceeded: at 12 seconds each, nothing changes
    // after 12 seconds, and one is added after 13. A start time in the future ends here too.
    if (elapsed <= perWorker) return;
    // Keeps the begun part of the next worker. At 12 seconds each, 30 elapsed seconds give 2
    // workers and set the time 6 seconds back, so the next one needs only the rest.
    factory["WorkersRegeneratedAt"] = TrainyardPlay::Iso(now - std::chrono::seconds(elapsed % perWorker));
    factory["Workers"] = std::min(most, workers + elapsed / perWorker);
}

// The player's latest available material with the tag (the first of "material_availability").
std::optional<std::string> LatestWithTag(Player& player, const Lookup& definitions, const std::string& tag) {
    // The order of "Materials" decides: the search stops at the first match and never compares
    // materials with each other.
    const Json* available = player.Block("material_availability");
    if (available == nullptr) return std::nullopt;
    for (const Json& material : available->value("Materials", Json::array())) {
        if (!material.is_string()) continue;
        // Splitting makes the tag match as a whole, so "ore" does not match a material tagged
        // "ore_rare".
        const std::vector<std::string> tags = Split(
            Text(definitions, "SELECT tags FROM material WHERE id = ?", material.get<std::string>()).value_or(""), ';');
        if (std::find(tags.begin(), tags.end(), tag) != tags.end()) return material.get<std::string>();
    }
    return std::nullopt;
}

// Runs in a fixed order: the checks of factory, recipe and slot, then the regeneration of workers,
// then the price, and the busy slot last, once everything is paid.
Reason Schedule(Player& player, const Json& parameters, const Lookup& definitions, Clock::time_point now) {
    const std::string id = parameters.value("FactoryDefinitionId", "");
    const std::string recipe = parameters.value("FactoryRecipeDefinitionId", "");
    const std::string slotId = parameters.value("FactorySlotId", "");
    Json* factory = FactoryOf(player, id);
    if (factory == nullptr) return "factory " + id + " is not unlocked";
    // The levels the recipe is made at, as ids separated by semicolons. A missing row means the
    // recipe is unknown.
    const std::optional<std::string> levels =
        Text(definitions, "SELECT levels FROM factory_recipe WHERE id = ?", recipe);
    if (!levels) return "no recipe " + recipe;
    const std::vector<std::string> made = Split(*levels, ';');
    if (std::find(made.begin(), made.end(), factory->value("LevelDefinitionId", "")) == made.end())
        return "recipe " + recipe + " is not made at the factory's level";
    // The client names the slot, and Collect later finds it by that name, so it must be neither
    // empty nor in use.
    if (slotId.empty() || SlotOf(*factory, slotId) != nullptr) return "slot " + slotId + " is busy already";
    // A finished slot still counts as busy until Collect has emptied it, since only that removes
    // it from the list.
    if (static_cast<std::int64_t>((*factory)["Slots"].size()) >= Integer(*factory, "SlotsCount"))
        return "every slot is busy";
    // Parsing without exceptions: a missing or malformed text gives a discarded value, which ends
    // as a refusal below rather than a throw.
    const Json product = Json::parse(
        Text(definitions, "SELECT product FROM factory_recipe WHERE id = ?", recipe).value_or(""), nullptr, false);
    const Json first = FirstItem(product);
    if (!first.is_object() || !first.value("Value", Json()).is_string())
        return "recipe " + recipe + " makes no product";

    // The workers are the client's to check: a boost may raise their maximum beyond the level's,
    // so the count here may fall short of the client's; it is booked as the client books it.
    RegenerateWorkers(*factory, definitions, now);
    const std::int64_t workers =
        Number(definitions, "SELECT workers FROM factory_recipe WHERE id = ?", recipe).value_or(0);
    const Json price = Json::parse(
        Text(definitions, "SELECT price FROM factory_recipe WHERE id = ?", recipe).value_or(""), nullptr, false);
    // A price that is missing or no object becomes an empty list, and the loop then takes nothing.
    const Json entries = price.is_object() ? price.value("Items", Json::array()) : Json::array();
    for (const Json& entry : entries.is_array() ? entries : Json::array()) {
        if (!entry.is_object()) continue;
        const std::string type = entry.value("Type", "");
        const std::string value = entry.value("Value", "");
        // Stays empty for an entry that is neither an id nor a tag, and such an entry takes
        // nothing.
        std::optional<std::string> material;
        if (type == "id") material = value;
        if (type == "tag") {
            material = LatestWithTag(player, definitions, value);
            if (!material) return "no available material of tag " + value;
        }
        // A refused command's changes are dropped with the player's copy (PlayerState.h).
        if (material && !player.Take(*material, entry.value("Amount", std::int64_t{0})))
            return "not enough " + *material;
    }
    (*factory)["Workers"] = Integer(*factory, "Workers") - workers;
    // Without a duration the slot ends at the moment it starts.
    const std::int64_t duration =
        Number(definitions, "SELECT duration FROM factory_recipe WHERE id = ?", recipe).value_or(0);
    (*factory)["Slots"].push_back(Json{
        {"Id", slotId},
        {"RecipeDefinitionId", recipe},
        {"StartedAt", TrainyardPlay::Iso(now)},
        {"FinishAt", TrainyardPlay::Iso(now + std::chrono::seconds(duration))},
        {"MaterialAmounts",
         {{"Items",
           Json::array({Json{{"DefinitionId", first["Value"]}, {"Amount", first.value("Amount", std::int64_t{0})}}})}}},
        {"IsProductionCompleted", false}});
    return std::nullopt;
}

// Needs no definitions: product, amount and end time were written into the slot by Schedule, so
// the slot alone decides what can be collected.
Reason Collect(Player& player, const Json& parameters, Clock::time_point now) {
    const std::string id = parameters.value("FactoryDefinitionId", "");
    const std::string slotId = parameters.value("FactorySlotId", "");
    Json* factory = FactoryOf(player, id);
    if (factory == nullptr) return "factory " + id + " is not unlocked";
    Json* slot = SlotOf(*factory, slotId);
    if (slot == nullptr) return "no busy slot " + slotId;
    const std::optional<Clock::time_point> finish = TrainyardPlay::TimeOf(slot->value("FinishAt", Json()));
    // An end time ahead of now by no more than the allowed skew counts as reached. One that can't
    // be read counts as still producing.
    if (!finish || *finish > now + std::chrono::seconds(TimedRuleClockSkewSeconds))
        return "slot " + slotId + " is still producing";
    // Only the first item asked for is looked at.
    const Json asked = FirstItem(parameters.value("MaterialAmounts", Json()));
    // Must come before the access below, which would add the missing members instead of failing.
    if (FirstItem(slot->value("MaterialAmounts", Json())).is_null()) return "slot " + slotId + " holds nothing";
    // A reference into the stored slot, so lowering its amount below is already the booking.
    Json& held = (*slot)["MaterialAmounts"]["Items"][0];
    if (!asked.is_object() || !asked.value("DefinitionId", Json()).is_string() ||
        asked.value("DefinitionId", "") != held.value("DefinitionId", ""))
        return "slot " + slotId + " makes no such product";
    const std::int64_t amount = asked.value("Amount", std::int64_t{0});
    const std::int64_t holds = held.value("Amount", std::int64_t{0});
    // Asking for 0 or less is refused, as a negative amount would raise what the slot holds.
    if (amount < 1 || amount > holds) return "slot " + slotId + " holds " + std::to_string(holds);
    const std::string material = asked["DefinitionId"].get<std::string>();
    // Of 10 held, asking for 4 leaves 6 and keeps the slot busy; asking for those 6 then removes
    // the slot.
    if (amount < holds) {
        held["Amount"] = holds - amount;
    } else {
        Json& slots = (*factory)["Slots"];
        // From here on slot and held no longer point to this slot, so neither may be used after
        // the erase.
        slots.erase(
            std::find_if(slots.begin(), slots.end(), [&](const Json& each) { return each.value("Id", "") == slotId; }));
    }
    // Last: the warehouse may be a new block, which moves the others.
    player.Add(material, amount);
    return std::nullopt;
}

// Prices belong to the slots beyond the default count, in the order they are bought.
Reason PurchaseSlot(Player& player, const Json& parameters, const Lookup& definitions) {
    const std::string id = parameters.value("FactoryDefinitionId", "");
    Json* factory = FactoryOf(player, id);
    if (factory == nullptr) return "factory " + id + " is not unlocked";
    const std::int64_t defaults =
        Number(definitions, "SELECT default_slot_count FROM factory WHERE id = ?", id).value_or(0);
    const std::vector<std::string> prices =
        Split(Text(definitions, "SELECT slot_gem_price_amount FROM factory WHERE id = ?", id).value_or(""), ';');
    // With 2 default slots and 3 owned, the index is 1, the second price. With two prices listed,
    // a factory of 4 slots has index 2 and sells no more.
    const std::int64_t index = Integer(*factory, "SlotsCount") - defaults;
    if (index < 0 || index >= static_cast<std::int64_t>(prices.size())) return "factory " + id + " sells no more slots";
    const std::optional<std::int64_t> gems = PlayerState::Integer(prices[static_cast<std::size_t>(index)]);
    if (!gems) return "no price of slot " + std::to_string(index);
    // Paying comes before the count is raised, so a player short of gems gets no slot.
    if (!player.Take("gem", *gems)) return "not enough gem";
    (*factory)["SlotsCount"] = Integer(*factory, "SlotsCount") + 1;
    return std::nullopt;
}

} // namespace

// Holds no state of its own, so the same player, parameters and time give the same result.
std::optional<std::string> FactoryPlay::Apply(const std::string& command, PlayerState::Player& player,
                                              const Json& parameters, const Lookup& definitions,
                                              Clock::time_point now) {
    if (command == "Factory:Unlock") return Unlock(player, parameters, definitions, now);
    if (command == "Factory:ScheduleProductProduction") return Schedule(player, parameters, definitions, now);
    if (command == "Factory:CollectProduct") return Collect(player, parameters, now);
    if (command == "Factory:PurchaseSlot") return PurchaseSlot(player, parameters, definitions);
    return "no factory command " + command;
}

void FactoryPlay::Install(Server& server, PlayerState& players, Lookup definitions) {
    InstallTimedRules(server, players, definitions, Commands, &Apply);
}

} // namespace TestBackend
