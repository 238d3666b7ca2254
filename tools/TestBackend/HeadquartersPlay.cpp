/*
 * Books collected era goal levels and company level-ups, and keeps up the goals whose progress
 * counts levels collected in other categories. CollectLevel and LevelUp check the player's blocks
 * against the definition rows before changing anything. Measured goals take two heartbeats: one
 * measures them, the next books the result and reports it in its answer. The heartbeat's rule and
 * its responder share that state under a mutex, and the rule has to run first for the answer to
 * carry anything.
 */
#include "TestBackend/HeadquartersPlay.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <sstream>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/TestBackend.h"
#include "TestBackend/TrainyardPlay.h"

namespace TestBackend {

namespace {

using Json = HeadquartersPlay::Json;
constexpr const char* CollectLevelCommand = "EraGoal:CollectLevel";
constexpr const char* LevelUpCommand = "Company:LevelUp";
constexpr const char* HeartbeatCommand = "Game:Heartbeat";
// Goes the other way from the three above: the backend sends it to the client in a heartbeat's
// answer.
constexpr const char* UpdateProgressCommand = "EraGoal:UpdateProgress";
// The completion type the backend measures from the player's own goals.
constexpr const char* CollectedLevelsType = "era_goal_levels";

// An unset lookup gives the same none as a missing row.
std::optional<std::string> Text(const PlayerState::Lookup& definitions, const char* query, const std::string& key) {
    return definitions ? definitions(query, key) : std::nullopt;
}

// A null field reads as empty too, which value() with a text default would answer with a throw.
// BookProgress writes such a null for a goal with nothing collected.
std::string TextOr(const Json& record, const char* field) {
    const auto found = record.find(field);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The player's goal records; null when the block has none.
Json* Goals(PlayerState::Player& player) {
    Json* block = player.Block("era_goal");
    if (block == nullptr || !block->contains("EraGoals") || !(*block)["EraGoals"].is_array()) return nullptr;
    return &(*block)["EraGoals"];
}

// The pointer holds only until a record is added to the list.
Json* GoalRecord(Json& goals, const std::string& goal) {
    for (Json& record : goals) {
        if (TextOr(record, "DefinitionId") == goal) return &record;
    }
    return nullptr;
}

// Company value points given as materials raise the company's value too.
void AddCompanyValue(PlayerState::Player& player, const std::string& material, std::int64_t amount) {
    // Any other material leaves the company alone. The total is summed anew from both parts: with
    // 40 bonus and 100 era value, 10 bonus points give 50 and a total of 150.
    const char* part = material == "bonus_company_value_point" ? "BonusCompanyValue"
                       : material == "era_company_value_point" ? "EraCompanyValue"
                                                                : nullptr;
    Json* company = player.Block("company");
    if (part == nullptr || company == nullptr) return;
    (*company)[part] = company->value(part, std::int64_t{0}) + amount;
    (*company)["TotalCompanyValue"] =
        company->value("BonusCompanyValue", std::int64_t{0}) + company->value("EraCompanyValue", std::int64_t{0});
}

// For the ids joined by group_concat. No text means no ids, and empty items are dropped.
std::vector<std::string> Split(const std::optional<std::string>& list) {
    std::vector<std::string> items;
    if (!list) return items;
    std::stringstream stream(*list);
    for (std::string item; std::getline(stream, item, ',');) {
        if (!item.empty()) items.push_back(item);
    }
    return items;
}

} // namespace

// Levels of a goal are collected strictly one after another, so the request must name exactly the
// level that follows the last one collected. That also refuses a level claimed twice.
std::optional<std::string> HeadquartersPlay::CollectLevel(PlayerState::Player& player, const Json& parameters,
                                                          const PlayerState::Lookup& definitions) {
    const std::string level = parameters.value("EraGoalLevelDefinitionId", "");
    const std::optional<std::string> goal = Text(definitions, "SELECT goal_id FROM era_goal_level WHERE id = ?", level);
    if (!goal) return "no era goal level " + level;
    Json* goals = Goals(player);
    Json* record = goals != nullptr ? GoalRecord(*goals, *goal) : nullptr;
    if (record == nullptr) return "the player has no progress on " + *goal;
    // Empty means nothing is collected yet, and the goal begins at its level 1. Otherwise the last
    // level's own row names its successor.
    const std::string last = TextOr(*record, "LastCollectedLevelDefinitionId");
    const std::optional<std::string> next =
        last.empty() ? Text(definitions, "SELECT id FROM era_goal_level WHERE level = 1 AND goal_id = ?", *goal)
                     : Text(definitions, "SELECT next_id FROM era_goal_level WHERE id = ?", last);
    // An empty successor marks the end of the chain; a goal without a level 1 ends here as well.
    if (!next || next->empty()) return *goal + " has no level left to collect";
    if (*next != level) return *goal + " collects " + *next + " next, not " + level;
    const std::int64_t needed =
        PlayerState::Integer(Text(definitions, "SELECT min_completion_progress FROM era_goal_level WHERE id = ?", level)).value_or(0);
    const std::int64_t progress = record->value("Progress", std::int64_t{0});
    // Progress is compared and not used up, so one high progress can cover several levels, each
    // with its own command.
    if (progress < needed) return std::to_string(progress) + " of " + level + "'s " + std::to_string(needed);
    for (const auto& [material, amount] :
         PlayerState::Materials(Text(definitions, "SELECT reward FROM era_goal_level WHERE id = ?", level))) {
        player.Add(material, amount);
        AddCompanyValue(player, material, amount);
    }
    (*record)["LastCollectedLevelDefinitionId"] = level;
    return std::nullopt;
}

// Raises the company by a single level per command, however far its value reaches.
std::optional<std::string> HeadquartersPlay::LevelUp(PlayerState::Player& player, const PlayerState::Lookup& definitions) {
    Json* company = player.Block("company");
    if (company == nullptr) return "the player has no company";
    const std::int64_t level = company->value("Level", std::int64_t{1});
    // Finds the smallest threshold above that of the current level. With thresholds 0, 100 and
    // 250, a company at level 2 needs 250. At the top level, or at a level without a row, no
    // threshold qualifies and there is no next one.
    const std::optional<std::int64_t> next = PlayerState::Integer(
        Text(definitions,
             "SELECT min(min_company_value) FROM company_level WHERE min_company_value > "
             "(SELECT min_company_value FROM company_level WHERE level = ?)",
             std::to_string(level)));
    if (!next) return "level " + std::to_string(level) + " is the top company level";
    const std::int64_t value = company->value("TotalCompanyValue", std::int64_t{0});
    // The value is a threshold and stays as it is: 240 of 250 is refused, while 250 is enough.
    if (value < *next) return "a company value of " + std::to_string(value) + " of the next level's " + std::to_string(*next);
    (*company)["Level"] = level + 1;
    return std::nullopt;
}

// Changes nothing in the player: it returns only the goals whose booked progress differs from the
// count, for BookProgress to write later.
std::vector<Json> HeadquartersPlay::MeasureGoals(const PlayerState::Player& player, const PlayerState::Lookup& definitions) {
    std::vector<Json> updates;
    const Json* block = player.Block("era_goal");
    if (block == nullptr || !block->contains("EraGoals") || !(*block)["EraGoals"].is_array()) return updates;
    const Json& goals = (*block)["EraGoals"];
    // The lookup gives back one text per query, so the ids come joined in a single value and are
    // split here.
    const std::vector<std::string> measured = Split(Text(
        definitions, "SELECT group_concat(id, ',') FROM (SELECT id FROM era_goal WHERE completion_type_id = ? ORDER BY rowid)",
        CollectedLevelsType));
    for (const std::string& goal : measured) {
        const std::string category = Text(definitions, "SELECT category_id FROM era_goal WHERE id = ?", goal).value_or("");
        std::int64_t collected = 0;
        const Json* booked = nullptr;
        for (const Json& record : goals) {
            const std::string id = TextOr(record, "DefinitionId");
            if (id == goal) booked = &record;
            const std::string last = TextOr(record, "LastCollectedLevelDefinitionId");
            // Goals with nothing collected and goals of the measured goal's own category don't
            // count. A record whose goal has no row takes on that category through the default,
            // and so is skipped too.
            if (last.empty() || Text(definitions, "SELECT category_id FROM era_goal WHERE id = ?", id).value_or(category) == category)
                continue;
            // The last level's number stands for how many were collected: goals elsewhere at
            // levels 3 and 2 make 5.
            collected += PlayerState::Integer(Text(definitions, "SELECT level FROM era_goal_level WHERE id = ?", last)).value_or(0);
        }
        // A goal without a record is reported only once its count is above 0, so no empty records
        // arise. One with a record is reported on any difference, even a drop.
        if (booked != nullptr ? booked->value("Progress", std::int64_t{0}) == collected : collected == 0) continue;
        updates.push_back(Json{{"DefinitionId", goal}, {"Progress", collected}});
    }
    return updates;
}

// Also stamps the update itself, since the same object is later sent to the client. Progress is a
// total that replaces the old one, so booking an update twice does no harm.
void HeadquartersPlay::BookProgress(PlayerState::Player& player, Json& update, const std::string& now) {
    update["LastUpdatedAt"] = now;
    Json* block = player.Block("era_goal");
    if (block == nullptr) {
        player.Blocks.push_back(InitialDataEndpoints::Block("era_goal", Json{{"EraGoals", Json::array()}}));
        // Looked up again because the new entry wraps the data, and the code below needs the data
        // inside it.
        block = player.Block("era_goal");
    }
    if (!block->contains("EraGoals") || !(*block)["EraGoals"].is_array()) (*block)["EraGoals"] = Json::array();
    Json& goals = (*block)["EraGoals"];
    Json* record = GoalRecord(goals, TextOr(update, "DefinitionId"));
    if (record == nullptr) {
        // Only what a new record needs once; progress and update time are written below for old
        // and new records alike.
        goals.push_back(Json{{"DefinitionId", update["DefinitionId"]}, {"LastCollectedLevelDefinitionId", nullptr}, {"CreatedAt", now}});
        record = &goals.back();
    }
    (*record)["Progress"] = update["Progress"];
    (*record)["LastUpdatedAt"] = now;
}

void HeadquartersPlay::Install(Server& server, PlayerState& players, PlayerState::Lookup definitions) {
    players.SetRule(CollectLevelCommand, [definitions](PlayerState::Player& player, const Json& parameters) {
        return CollectLevel(player, parameters, definitions);
    });
    players.SetRule(LevelUpCommand, [definitions](PlayerState::Player& player, const Json&) { return LevelUp(player, definitions); });
    for (const char* command : {CollectLevelCommand, LevelUpCommand}) {
        server.Commands().Respond(command, [command](const Json& parameters) {
            CommandNotes::Command(command, parameters);
            return std::vector<Json>();
        });
    }
    // Each heartbeat's rule books what the last one measured and measures again; its answer carries
    // what it booked. A request refused after the rule ran is not answered, and what it booked is
    // measured again.
    struct Measured {
        std::mutex Mutex;
        // Measured by the last heartbeat and not booked yet.
        std::vector<Json> Next;
        // Booked by the latest rule and waiting for its answer.
        std::vector<Json> Updates;
        // Counts on across answers, so each progress command gets an id of its own.
        int Serial = 0;
    };
    // Owned by both functions below together, so it outlives this call for as long as either is
    // kept.
    auto measured = std::make_shared<Measured>();
    players.SetRule(HeartbeatCommand, [definitions, measured](PlayerState::Player& player, const Json&) {
        const std::string now = TrainyardPlay::Iso(std::chrono::system_clock::now());
        std::lock_guard lock(measured->Mutex);
        // Replaces updates no answer has picked up. Next is left moved-from, and is filled again
        // before the lock is released.
        measured->Updates = std::move(measured->Next);
        for (Json& update : measured->Updates) BookProgress(player, update, now);
        // Must follow the booking: measured earlier, the updates just booked would still look
        // different and be reported again.
        measured->Next = MeasureGoals(player, definitions);
        return std::optional<std::string>();
    });
    server.Commands().AlsoRespond(HeartbeatCommand, [measured](const Json&) {
        std::vector<Json> commands;
        std::lock_guard lock(measured->Mutex);
        for (Json& update : measured->Updates) {
            commands.push_back(CommandEndpoints::ServerCommand(
                UpdateProgressCommand, "era-goal-progress-" + std::to_string(++measured->Serial), std::move(update)));
        }
        // The updates were moved into the commands above; clearing them keeps a later answer from
        // sending the emptied ones.
        measured->Updates.clear();
        CommandNotes::ServerCommands(commands);
        return commands;
    });
}

} // namespace TestBackend
