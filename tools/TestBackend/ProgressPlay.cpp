/*
 * Applies the progress commands, such as unlocks, messages, fuel, task rewards and crates, to a
 * player's blocks. Install books one rule per name in Commands; each rule calls Apply with the
 * current time, and Apply picks the function by name. Those functions return a reason to refuse or
 * nullopt to pass, and take their facts from the blocks, the parameters and the definitions
 * lookup. A refused command may leave a newly made empty list in the blocks it was given;
 * PlayerState drops it with its working copy.
 */
#include "TestBackend/ProgressPlay.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/JsonFields.h"
#include "TestBackend/RewardItems.h"
#include "TestBackend/TestBackend.h"
#include "TestBackend/TrainyardPlay.h"

namespace TestBackend {

namespace {

using Json = ProgressPlay::Json;
using Lookup = PlayerState::Lookup;

using Fields::Number;
using Fields::Text;

// The array member of the player's block, the block and the member made when missing.
Json& ListOf(PlayerState::Player& player, const char* type, const char* key) {
    // The block is looked up again below because it may just have been added, and callers change
    // the list through the returned reference. A member of another type is replaced by an empty
    // array, so what it held is lost.
    if (player.Block(type) == nullptr) player.Blocks.push_back(InitialDataEndpoints::Block(type, Json::object()));
    Json& block = *player.Block(type);
    if (!block.contains(key) || !block[key].is_array()) block[key] = Json::array();
    return block[key];
}

Json* Entry(Json& list, const char* key, const std::string& value) {
    for (Json& entry : list) {
        if (Text(entry, key) == value) return &entry;
    }
    return nullptr;
}

// An empty lookup means no definitions file. Calling an empty std::function throws, so the test
// turns that case into none.
std::optional<std::string> Column(const Lookup& definitions, const char* query, const std::string& key) {
    return definitions ? definitions(query, key) : std::nullopt;
}

void GiveText(PlayerState::Player& player, const std::optional<std::string>& collection) {
    if (collection) RewardItems::Give(player, Json::parse(*collection, nullptr, false));
}

// A time the blocks write for "none".
bool IsUnset(const std::string& time) { return time.empty() || time.rfind("0001-", 0) == 0 || time.rfind("1970-", 0) == 0; }

std::optional<std::string> UnlockRegion(PlayerState::Player& player, const Json& parameters, const Lookup& definitions,
                                        const std::string& now) {
    const std::string id = Text(parameters, "RegionDefinitionId");
    if (!Column(definitions, "SELECT id FROM region WHERE id = ?", id)) return "no region " + id;
    Json& regions = ListOf(player, "region", "Regions");
    // This check is what keeps the rewards below from being given twice for one region.
    if (Entry(regions, "DefinitionId", id) != nullptr) return "region " + id + " is unlocked already";
    GiveText(player, Column(definitions, "SELECT rewards FROM region WHERE id = ?", id));
    regions.push_back(Json{{"DefinitionId", id}, {"UnlockedAt", now}, {"CompletedStoryJobCount", 0}});
    return std::nullopt;
}

std::optional<std::string> UnlockLocation(PlayerState::Player& player, const Json& parameters, const Lookup& definitions,
                                          const std::string& now) {
    const std::string id = Text(parameters, "LocationDefinitionId");
    if (!Column(definitions, "SELECT id FROM location WHERE id = ?", id)) return "no location " + id;
    Json& locations = ListOf(player, "location", "Locations");
    if (Entry(locations, "DefinitionId", id) != nullptr) return "location " + id + " is unlocked already";
    locations.push_back(Json{{"DefinitionId", id}, {"UnlockedAt", now}, {"Enabled", true}, {"VisualIndex", 0}});
    return std::nullopt;
}

// The entry stays in the list with Enabled off, so UnlockLocation still refuses the location as
// unlocked already; disabling it again passes and changes nothing.
std::optional<std::string> DisableLocation(PlayerState::Player& player, const Json& parameters) {
    const std::string id = Text(parameters, "LocationDefinitionId");
    Json* location = Entry(ListOf(player, "location", "Locations"), "DefinitionId", id);
    if (location == nullptr) return "location " + id + " is not unlocked";
    (*location)["Enabled"] = false;
    return std::nullopt;
}

std::optional<std::string> UpgradeLocationVisual(PlayerState::Player& player, const Json& parameters) {
    const std::string id = Text(parameters, "LocationDefinitionId");
    Json* location = Entry(ListOf(player, "location", "Locations"), "DefinitionId", id);
    if (location == nullptr) return "location " + id + " is not unlocked";
    Json* waiting = Entry(ListOf(player, "location_visual_upgrade", "Upgrades"), "DefinitionId", id);
    // Each step up uses one waiting upgrade. With Count 2 and VisualIndex 0, one command leaves 1
    // and 1, a second 0 and 2, and a third is refused.
    if (waiting == nullptr || Number(*waiting, "Count") < 1) return "no visual upgrade of location " + id + " waits";
    (*waiting)["Count"] = Number(*waiting, "Count") - 1;
    (*location)["VisualIndex"] = Number(*location, "VisualIndex") + 1;
    return std::nullopt;
}

std::optional<std::string> ReadMessage(PlayerState::Player& player, const Json& parameters, const std::string& now) {
    const std::string id = Text(parameters, "MessageDefinitionId");
    Json* message = Entry(ListOf(player, "message", "Messages"), "DefinitionId", id);
    if (message == nullptr) return "no message " + id;
    (*message)["ReadAt"] = now;
    return std::nullopt;
}

std::optional<std::string> ReadSurvey(PlayerState::Player& player, const Json& parameters, const Lookup& definitions) {
    const std::string id = Text(parameters, "DefinitionId");
    Json& surveys = ListOf(player, "survey", "Surveys");
    Json* held = Entry(surveys, "DefinitionId", id);
    // A survey the player does not hold passes without a reward, so a repeated read is accepted
    // but pays only once, since the entry is erased below.
    if (held == nullptr) return std::nullopt;
    GiveText(player, Column(definitions, "SELECT rewards FROM survey WHERE id = ?", id));
    // erase needs an iterator, so the entry is searched again by value. Entry gave the first one
    // with this id, and an equal entry has the same id, so the search stops at that very one.
    surveys.erase(std::find(surveys.begin(), surveys.end(), *held));
    return std::nullopt;
}

std::optional<std::string> MakeAvailable(PlayerState::Player& player, const Json& parameters) {
    const std::string id = Text(parameters, "MaterialDefinitionId");
    if (id.empty()) return "no material";
    Json& materials = ListOf(player, "material_availability", "Materials");
    // The list holds plain ids, not objects, so the comparison is with the id as JSON. A new id
    // goes to the front; one already there keeps its place.
    if (std::find(materials.begin(), materials.end(), Json(id)) == materials.end()) materials.insert(materials.begin(), id);
    return std::nullopt;
}

std::optional<std::string> RemoveMaterial(PlayerState::Player& player, const Json& parameters) {
    const std::string id = Text(parameters, "MaterialDefinitionId");
    // Take also refuses a negative amount, so this command cannot be used to add stock.
    if (!player.Take(id, Number(parameters, "Amount"))) return "not enough " + id;
    return std::nullopt;
}

std::optional<std::string> ForceAddMaterials(PlayerState::Player& player, const Json& parameters) {
    const Json amounts = parameters.value("MaterialAmounts", Json::object());
    if (!amounts.contains("Items") || !amounts["Items"].is_array()) return std::nullopt;
    for (const Json& item : amounts["Items"]) player.Add(Text(item, "DefinitionId"), Number(item, "Amount"));
    return std::nullopt;
}

std::optional<std::string> CollectFuel(PlayerState::Player& player, const Lookup& definitions) {
    Json* station = player.Block("fuel_station");
    if (station == nullptr) return "the player has no fuel station";
    // An unknown level, or no definitions, gives a limit of 0, so with a stock of 0 or more the
    // command passes at the next check and moves nothing.
    const std::int64_t limit = PlayerState::Integer(Column(definitions, "SELECT warehouse_limit FROM fuel_station_level WHERE level = ?",
                                                           std::to_string(Number(*station, "LevelDefinitionId"))))
                                   .value_or(0);
    const std::int64_t stored = player.Amount("train_fuel");
    if (stored >= limit) return std::nullopt;
    const std::int64_t overflow = Number(*station, "CapacityOverflow");
    const std::int64_t capacity = Number(*station, "Capacity");
    // What moves is the smaller of the fuel waiting and the room left, and it is drawn from the
    // overflow first. With limit 100, 70 stored, overflow 10 and capacity 50, amount is 30: the
    // overflow gives 10 and falls to 0, the capacity gives 20 and falls to 30, and the warehouse
    // reaches 100.
    const std::int64_t amount = std::min(overflow + capacity, limit - stored);
    const std::int64_t fromOverflow = std::min(overflow, amount);
    (*station)["CapacityOverflow"] = overflow - fromOverflow;
    (*station)["Capacity"] = capacity - (amount - fromOverflow);
    player.Add("train_fuel", amount);
    return std::nullopt;
}

std::optional<std::string> ClaimWeeklyMilestone(PlayerState::Player& player, const Lookup& definitions) {
    Json* task = player.Block("weekly_task");
    if (task == nullptr || !definitions) return "the player has no weekly task";
    const std::string week = Text(*task, "DefinitionId");
    const std::int64_t progress = Number(*task, "Progress");
    const std::string last = Text(*task, "LastClaimedMilestoneDefinitionId");
    // The week's milestones in the order of their progress, as the definitions give them.
    bool passed = last.empty();
    // Walks the milestones one row at a time and gives the first reached one after the last
    // claimed. With milestones at 10, 20 and 30, progress 25 and the first claimed, rank 0 sets
    // passed and rank 1 is given. On the next claim rank 2 needs 30 and is skipped, and rank 3 has
    // no row, which ends the loop with a refusal.
    for (int rank = 0;; ++rank) {
        // The lookup binds just one key, so the offset is written into the query text; rowid
        // settles equal progress, which keeps the ranks in a fixed order. The temporary string
        // behind c_str lives until the whole call has returned.
        const std::optional<std::string> id = definitions(
            ("SELECT id FROM weekly_task_milestone WHERE weekly_task_id = ? ORDER BY progress, rowid LIMIT 1 OFFSET " +
             std::to_string(rank))
                .c_str(),
            week);
        if (!id) return "no weekly milestone is claimable";
        const std::int64_t needed =
            PlayerState::Integer(definitions("SELECT progress FROM weekly_task_milestone WHERE id = ?", *id)).value_or(0);
        if (needed > progress) continue;
        if (!passed) {
            passed = *id == last;
            continue;
        }
        GiveText(player, definitions("SELECT rewards FROM weekly_task_milestone WHERE id = ?", *id));
        (*task)["LastClaimedMilestoneDefinitionId"] = *id;
        return std::nullopt;
    }
}

std::optional<std::string> ClaimDailyTasks(PlayerState::Player& player, const Lookup& definitions, const std::string& now) {
    Json* tasks = player.Block("daily_task");
    if (tasks == nullptr) return "the player has no daily tasks";
    if (!IsUnset(Text(*tasks, "ClaimedAt"))) return "the day's reward is claimed already";
    const std::string set = Text(*tasks, "DailyTaskSetDefinitionId");
    const std::int64_t needed =
        PlayerState::Integer(Column(definitions, "SELECT min_completed_tasks FROM daily_task_set WHERE id = ?", set)).value_or(0);
    std::int64_t done = 0;
    if (tasks->contains("Tasks") && (*tasks)["Tasks"].is_array()) {
        for (const Json& task : (*tasks)["Tasks"]) {
            const std::int64_t goal = PlayerState::Integer(Column(definitions, "SELECT total_progress FROM daily_task WHERE id = ?",
                                                                  Text(task, "DailyTaskDefinitionId")))
                                          .value_or(0);
            // Progress equal to the goal counts as done. With 3 tasks needed and goals 5, 5, 1 and
            // 10 against progress 5, 4, 1 and 10, three count and the reward is given.
            if (Number(task, "Progress") >= goal) ++done;
        }
    }
    if (done < needed) return "only " + std::to_string(done) + " of the set's " + std::to_string(needed) + " tasks are done";
    GiveText(player, Column(definitions, "SELECT rewards FROM daily_task_set WHERE id = ?", set));
    (*tasks)["ClaimedAt"] = now;
    return std::nullopt;
}

// The crates that fell for the player are kept in its "crate" block ("Spawned"), which the client
// does not read, until claimed.
std::optional<std::string> SpawnCrate(PlayerState::Player& player, const Json& parameters) {
    const std::string id = Text(parameters, "CrateId");
    if (id.empty()) return "no crate";
    Json& spawned = ListOf(player, "crate", "Spawned");
    if (Entry(spawned, "CrateId", id) != nullptr) return "crate " + id + " fell already";
    // The reward is fixed when the crate falls and kept beside its id, so the claim gives what was
    // stored and needs no definitions.
    spawned.push_back(Json{{"CrateId", id}, {"Rewards", TrainyardPlay::CrateReward()}});
    return std::nullopt;
}

std::optional<std::string> ClaimCrate(PlayerState::Player& player, const Json& parameters) {
    const std::string id = Text(parameters, "CrateId");
    Json& spawned = ListOf(player, "crate", "Spawned");
    Json* crate = Entry(spawned, "CrateId", id);
    if (crate == nullptr) return "no crate " + id;
    RewardItems::Give(player, crate->value("Rewards", Json::object()));
    spawned.erase(std::find(spawned.begin(), spawned.end(), *crate));
    return std::nullopt;
}

// The ad crate's claim counts, and the next one may fall after the settings' interval of that many
// claims (the last interval past the list's end). What it held is the backend's answer to its
// spawn, which this backend does not give.
std::optional<std::string> ClaimAdCrate(PlayerState::Player& player, const Lookup& definitions, ProgressPlay::Clock::time_point now) {
    if (player.Block("ad_crate") == nullptr) player.Blocks.push_back(InitialDataEndpoints::Block("ad_crate", Json::object()));
    Json& crate = *player.Block("ad_crate");
    const std::int64_t claims = Number(crate, "Claims") + 1;
    const Json intervals = Json::parse(
        Column(definitions, "SELECT value FROM game_settings WHERE module = 'ad_crate' AND name = ?", "spawn_durations")
            .value_or(""),
        nullptr, false);
    // Missing settings become an empty text, which does not parse, so they are refused here
    // together with a value that is no array. Claims has not been raised yet at this point.
    if (!intervals.is_array() || intervals.empty() || !intervals.back().is_number_integer())
        return "no spawn intervals of the ad crate";
    // claims already counts this one, so the first claim reads index 1. With intervals 60, 120 and
    // 300, claim 1 waits 120 seconds, claim 2 waits 300, and claim 5 is held to the last index and
    // also waits 300.
    const Json& interval = intervals[static_cast<std::size_t>(std::min<std::int64_t>(claims, std::int64_t(intervals.size()) - 1))];
    crate["Claims"] = claims;
    crate["NextSpawnAvailableAt"] = TrainyardPlay::Iso(now + std::chrono::seconds(interval.get<std::int64_t>()));
    return std::nullopt;
}

} // namespace

// Install loops over this list and Apply compares names on its own, so a new command has to be
// added in both. One listed only here would be refused on each use; one only in Apply would get no
// rule from Install.
const std::vector<std::string>& ProgressPlay::Commands() {
    static const std::vector<std::string> commands = {
        "Region:Unlock",       "Location:Unlock",          "Location:Disable",          "Location:IncrementVisualIndex",
        "Message:Read",        "Survey:Read",              "MaterialAvailability:Unlock", "Warehouse:RemoveMaterial",
        "Warehouse:ForceAddMaterials", "FuelStation:Collect", "WeeklyTask:ClaimMilestoneRewards", "DailyTasks:ClaimRewards",
        "Crate:Spawn",         "Crate:Claim",              "AdCrate:Claim"};
    return commands;
}

std::optional<std::string> ProgressPlay::Apply(const std::string& command, PlayerState::Player& player,
                                               const Json& parameters, const Lookup& definitions, Clock::time_point now) {
    const std::string at = TrainyardPlay::Iso(now);
    if (command == "Region:Unlock") return UnlockRegion(player, parameters, definitions, at);
    if (command == "Location:Unlock") return UnlockLocation(player, parameters, definitions, at);
    if (command == "Location:Disable") return DisableLocation(player, parameters);
    if (command == "Location:IncrementVisualIndex") return UpgradeLocationVisual(player, parameters);
    if (command == "Message:Read") return ReadMessage(player, parameters, at);
    if (command == "Survey:Read") return ReadSurvey(player, parameters, definitions);
    if (command == "MaterialAvailability:Unlock") return MakeAvailable(player, parameters);
    if (command == "Warehouse:RemoveMaterial") return RemoveMaterial(player, parameters);
    if (command == "Warehouse:ForceAddMaterials") return ForceAddMaterials(player, parameters);
    if (command == "FuelStation:Collect") return CollectFuel(player, definitions);
    if (command == "WeeklyTask:ClaimMilestoneRewards") return ClaimWeeklyMilestone(player, definitions);
    if (command == "DailyTasks:ClaimRewards") return ClaimDailyTasks(player, definitions, at);
    if (command == "Crate:Spawn") return SpawnCrate(player, parameters);
    if (command == "Crate:Claim") return ClaimCrate(player, parameters);
    if (command == "AdCrate:Claim") return ClaimAdCrate(player, definitions, now);
    return "no command of the player's progress: " + command;
}

void ProgressPlay::Install(Server& server, PlayerState& players, Lookup definitions) {
    for (const std::string& command : Commands()) {
        // The lambda keeps its own copies of the name and the lookup, since the stored rule
        // outlives this call, and reads the clock when the command runs, not when it is booked.
        players.SetRule(command, [command, definitions](PlayerState::Player& player, const Json& parameters) {
            return Apply(command, player, parameters, definitions, Clock::now());
        });
        // The crate's own answer is the trainyard's (TrainyardPlay.h).
        if (command == "Crate:Spawn") continue;
        // The answer only notes the command and returns an empty list; the change to the player is
        // already made by the rule, which runs first.
        server.Commands().Respond(command, [command](const Json& parameters) {
            CommandNotes::Command(command, parameters);
            return std::vector<Json>();
        });
    }
}

} // namespace TestBackend
