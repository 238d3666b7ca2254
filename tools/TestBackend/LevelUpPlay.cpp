/*
 * Trades a player's level points for one more level, with the price and the rewards both read from
 * the definitions row of the level being reached. Install gives the command a rule that changes
 * the player, and a separate responder that notes the command and answers with an empty list.
 */
#include "TestBackend/LevelUpPlay.h"

#include <vector>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/TestBackend.h"

namespace TestBackend {

namespace {

constexpr const char* LevelUpCommand = "Player:LevelUp";
constexpr const char* LevelPoint = "level_point";

} // namespace

void LevelUpPlay::Install(Server& server, PlayerState& players, PlayerState::Lookup definitions) {
    players.SetRule(LevelUpCommand, [definitions](PlayerState::Player& player, const Json&) {
        return LevelUp(player, definitions);
    });
    server.Commands().Respond(LevelUpCommand, [](const CommandEndpoints::Json& parameters) {
        CommandNotes::Command(LevelUpCommand, parameters);
        return std::vector<CommandEndpoints::Json>();
    });
}

std::optional<std::string> LevelUpPlay::LevelUp(PlayerState::Player& player, const PlayerState::Lookup& definitions) {
    Json* block = player.Block("player");
    if (block == nullptr || !block->contains("Level") || !(*block)["Level"].is_number_integer())
        return "the player has no level";
    const std::int64_t level = (*block)["Level"].get<std::int64_t>();
    if (level >= MaxLevel) return "the player is at the top level";
    const std::string next = std::to_string(level + 1);
    // A player at level 4 pays the min_level_point of row 5. Without a lookup there is no cost and
    // the command is refused, so the reward query below can call definitions unchecked.
    const std::optional<std::int64_t> cost = definitions
        ? PlayerState::Integer(definitions("SELECT min_level_point FROM player_level WHERE level = ?", next))
        : std::nullopt;
    if (!cost) return "no level " + next;
    if (!player.Take(LevelPoint, *cost))
        return std::to_string(player.Amount(LevelPoint)) + " of level " + next + "'s " + std::to_string(*cost) +
               " level points";
    (*block)["Level"] = level + 1;
    // Paid after the level is written, because Add may create a block and move the one that block
    // points to.
    for (const auto& [material, amount] :
         PlayerState::Materials(definitions("SELECT reward FROM player_level WHERE level = ?", next)))
        player.Add(material, amount);
    return std::nullopt;
}

} // namespace TestBackend
