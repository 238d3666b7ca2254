#pragma once
// What the test backend plays of the player's era goals and company level for each player
// (PlayerState.h). "EraGoal:CollectLevel" collects the goal's next level once its progress has
// reached it: the level's reward materials are given (company value points raise the company's
// value as well) and the level is recorded in the goal's "LastCollectedLevelDefinitionId"; any
// other level is refused. The backend measures the goals whose completion type is
// "era_goal_levels" (the challenges of collecting achievements): their progress is the number of
// levels collected of the goals of the other categories. Like a backend that measures between the
// client's heartbeats, each heartbeat measures them, and the next heartbeat books what changed and
// answers with its "EraGoal:UpdateProgress" (a goal the player has no record of yet gets one). "Company:LevelUp" raises the company's level by one once its value has reached
// the next level's minimum; below it, or at the top level, it is refused.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class Server;

class HeadquartersPlay {
public:
    using Json = nlohmann::ordered_json;

    static void Install(Server& server, PlayerState& players, PlayerState::Lookup definitions);
    // The rule of "EraGoal:CollectLevel": the reason it is refused, or none once it is collected.
    static std::optional<std::string> CollectLevel(PlayerState::Player& player, const Json& parameters,
                                                   const PlayerState::Lookup& definitions);
    // The rule of "Company:LevelUp".
    static std::optional<std::string> LevelUp(PlayerState::Player& player, const PlayerState::Lookup& definitions);
    // The measured goals of the player whose progress differs from the one booked: the
    // "EraGoal:UpdateProgress" data of each ({"DefinitionId", "Progress"}), in the order of the
    // goals' definitions. Changes nothing.
    static std::vector<Json> MeasureGoals(const PlayerState::Player& player, const PlayerState::Lookup& definitions);
    // Books a measured progress at that time (an ISO date-time) and completes its data with it.
    static void BookProgress(PlayerState::Player& player, Json& update, const std::string& now);
};

} // namespace TestBackend
