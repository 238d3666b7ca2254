/*
 * Moves a player on to the next released era and answers with that era's pass. The rule,
 * UnlockNext, edits the player's blocks, while the responder set in Install follows the era in its
 * own shared state and builds the "EraPass:Unlock" command from it. Both find the era through
 * NextEra and the pass through PassOf, so the pass stored and the pass sent have the same form.
 */
#include "TestBackend/EraPlay.h"

#include <memory>
#include <sstream>
#include <vector>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/TestBackend.h"
#include "TestBackend/TrainyardPlay.h"

namespace TestBackend {

namespace {

using Json = EraPlay::Json;
constexpr const char* UnlockNextCommand = "Era:UnlockNext";
constexpr const char* MapPoint = "map_point";

// Runs the query, or gives none when no lookup was set, so callers treat a missing lookup like a
// missing row.
std::optional<std::string> Text(const PlayerState::Lookup& definitions, const char* query, const std::string& key) {
    return definitions ? definitions(query, key) : std::nullopt;
}

// The released era after the given one; none at the last or before a release.
std::optional<std::string> NextEra(const PlayerState::Lookup& definitions, const std::string& era) {
    // The inner join drops an era whose next_era_id matches no row, and the is_available test
    // drops one not yet released; both cases come back as none.
    return Text(definitions,
                "SELECT next.id FROM era JOIN era AS next ON next.id = era.next_era_id WHERE era.id = ? AND next.is_available = 1",
                era);
}

} // namespace

Json EraPlay::PassOf(const PlayerState::Lookup& definitions, const std::string& era) {
    const std::optional<std::string> pass = Text(definitions, "SELECT id FROM era_pass WHERE era_id = ?", era);
    if (!pass) return nullptr;
    Json rows = Json::array();
    // The row ids arrive as one comma-joined text ordered by type: "a,b" gives two rows in that
    // order, and an empty text gives none.
    std::istringstream ids(Text(definitions,
                                "SELECT group_concat(id, ',') FROM (SELECT id FROM era_pass_row WHERE era_pass_id = ? ORDER BY type)",
                                *pass)
                               .value_or(""));
    for (std::string row; std::getline(ids, row, ',');) rows.push_back(Json{{"DefinitionId", row}, {"Purchased", false}});
    return Json{{"DefinitionId", *pass}, {"Progress", 0}, {"Rows", std::move(rows)}};
}

// All refusals come before the first write to the era block, so a refused change leaves the blocks
// as they were.
std::optional<std::string> EraPlay::UnlockNext(PlayerState::Player& player, const PlayerState::Lookup& definitions,
                                               Clock::time_point now) {
    Json* era = player.Block("era");
    if (era == nullptr) return "the player has no era";
    const std::string current = era->value("DefinitionId", "");
    const std::optional<std::string> next = NextEra(definitions, current);
    if (!next) return "no released era after " + current;
    // An era without a requirement in the definitions needs 0 points.
    const std::int64_t needed =
        PlayerState::Integer(Text(definitions, "SELECT req_map_point FROM era WHERE id = ?", current)).value_or(0);
    const std::int64_t points = player.Amount(MapPoint);
    if (points < needed) return std::to_string(points) + " of the era's " + std::to_string(needed) + " map points";
    (*era)["DefinitionId"] = *next;
    (*era)["UnlockedAt"] = TrainyardPlay::Iso(now);
    const std::optional<std::string> year =
        Text(definitions, "SELECT next_id FROM era_year WHERE id = ?", era->value("YearDefinitionId", ""));
    // Without a following year the player keeps the present one.
    if (year && !year->empty()) (*era)["YearDefinitionId"] = *year;
    // The whole balance is spent, not just the requirement: with 130 points and 100 needed, all
    // 130 go. This happens before the rewards are paid, so map points among the rewards stay with
    // the player.
    if (points != 0) player.Add(MapPoint, -points);
    for (const auto& [material, amount] : PlayerState::Materials(Text(definitions, "SELECT rewards FROM era WHERE id = ?", *next)))
        player.Add(material, amount);
    Json pass = PassOf(definitions, *next);
    if (!pass.is_null()) {
        Json* passes = player.Block("era_pass");
        // A player without the block gets one with an empty list, and it is looked up again
        // because the pointer from the first search is null.
        if (passes == nullptr) {
            player.Blocks.push_back(InitialDataEndpoints::Block("era_pass", Json{{"EraPasses", Json::array()}}));
            passes = player.Block("era_pass");
        }
        // A missing list or one of another type is replaced by an empty array, since push_back
        // needs an array.
        if (!passes->contains("EraPasses") || !(*passes)["EraPasses"].is_array()) (*passes)["EraPasses"] = Json::array();
        (*passes)["EraPasses"].push_back(std::move(pass));
    }
    return std::nullopt;
}

void EraPlay::Install(Server& server, PlayerState& players, PlayerState::Lookup definitions) {
    players.SetRule(UnlockNextCommand, [definitions](PlayerState::Player& player, const Json&) {
        return UnlockNext(player, definitions, Clock::now());
    });
    // The era the answers follow: the initial data's, moved on by each change that passed its rule.
    auto era = std::make_shared<std::string>();
    // The era and the serial are held by shared pointers so that their values outlive Install and
    // stay common to any copies of the responder.
    for (const auto& block : server.InitialData().Part("1")) {
        if (block.value("Type", std::string()) == "era") *era = block["Data"].value("DefinitionId", std::string());
    }
    auto serial = std::make_shared<int>(0);
    server.Commands().Respond(UnlockNextCommand, [definitions, era, serial](const Json& parameters) {
        CommandNotes::Command(UnlockNextCommand, parameters);
        std::vector<Json> commands;
        // At the last released era nothing moves and the answer is an empty list. An era without a
        // pass still moves on, but sends no command.
        if (const std::optional<std::string> next = NextEra(definitions, *era)) {
            *era = *next;
            Json pass = PassOf(definitions, *era);
            if (!pass.is_null()) {
                // The serial is raised before use, so the first id ends in 1 and later ones differ
                // within this installation.
                commands.push_back(CommandEndpoints::ServerCommand(
                    "EraPass:Unlock", "era-pass-unlock-" + std::to_string(++*serial), Json{{"EraPass", std::move(pass)}}));
            }
        }
        CommandNotes::ServerCommands(commands);
        return commands;
    });
}

} // namespace TestBackend
