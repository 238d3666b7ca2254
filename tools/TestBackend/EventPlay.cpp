#include "TestBackend/EventPlay.h"

#include <vector>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/TestBackend.h"

namespace TestBackend {

namespace {

using Json = EventPlay::Json;
constexpr const char* Claim = "EventPass:ClaimMilestoneRewards";
constexpr const char* ClaimWithVideo = "EventPass:ClaimMilestoneRewardsWithVideoAd";

std::optional<std::string> Text(const PlayerState::Lookup& definitions, const char* query, const std::string& key) {
    return definitions ? definitions(query, key) : std::nullopt;
}

Json* Find(Json& list, const char* field, const std::string& id) {
    if (!list.is_array()) return nullptr;
    for (Json& entry : list) {
        if (entry.value(field, "") == id) return &entry;
    }
    return nullptr;
}

} // namespace

std::optional<std::string> EventPlay::ClaimMilestone(PlayerState::Player& player, const Json& parameters,
                                                     const PlayerState::Lookup& definitions, bool withVideo) {
    const std::string passId = parameters.value("EventPassId", "");
    const std::string rowId = parameters.value("EventPassRowData", Json::object()).value("DefinitionId", "");
    const std::string milestone = parameters.value("DefinitionId", "");
    const bool doubled = withVideo || parameters.value("IsRewardDoubled", false);
    Json* passes = player.Block("event_pass");
    Json* pass = passes != nullptr && passes->contains("EventPasses") ? Find((*passes)["EventPasses"], "DefinitionId", passId)
                                                                       : nullptr;
    if (pass == nullptr) return "no event pass " + passId;
    Json* row = pass->contains("Rows") ? Find((*pass)["Rows"], "DefinitionId", rowId) : nullptr;
    if (row == nullptr) return "no row " + rowId + " in event pass " + passId;
    if (Text(definitions, "SELECT event_pass_row_id FROM event_pass_milestone WHERE id = ?", milestone) != rowId)
        return "no milestone " + milestone + " of row " + rowId;
    if (Text(definitions, "SELECT type FROM event_pass_row WHERE id = ?", rowId) != "free" && !row->value("Purchased", false))
        return "row " + rowId + " is not bought";
    const std::int64_t needed = PlayerState::Integer(
        Text(definitions, "SELECT min_progress FROM event_pass_milestone WHERE id = ?", milestone)).value_or(0);
    const std::int64_t progress = pass->value("Progress", std::int64_t{0});
    if (progress < needed) return "progress " + std::to_string(progress) + " of the milestone's " + std::to_string(needed);
    const Json last = row->value("LastClaimedMilestone", Json());
    const std::optional<std::string> expected =
        last.is_string() && !last.get<std::string>().empty()
            ? Text(definitions, "SELECT next_id FROM event_pass_milestone WHERE id = ?", last.get<std::string>())
            : Text(definitions,
                   "SELECT id FROM event_pass_milestone WHERE event_pass_row_id = ? ORDER BY min_progress, rowid LIMIT 1",
                   rowId);
    if (expected != milestone) return "milestone " + milestone + " is not the next of row " + rowId;
    const Json rewards =
        Json::parse(Text(definitions, "SELECT rewards FROM event_pass_milestone WHERE id = ?", milestone).value_or(""),
                    nullptr, false);
    if (rewards.is_object() && rewards.contains("Items") && rewards["Items"].is_array()) {
        for (const Json& item : rewards["Items"]) {
            if (!PlayerState::IsMaterial(item)) continue;
            const std::int64_t amount = item.value("Amount", std::int64_t{0});
            player.Add(item.value("Value", ""), doubled && item.value("IsDoubleable", false) ? 2 * amount : amount);
        }
    }
    (*row)["LastClaimedMilestone"] = milestone;
    return std::nullopt;
}

void EventPlay::Install(Server& server, PlayerState& players, PlayerState::Lookup definitions) {
    for (const char* claim : {Claim, ClaimWithVideo}) {
        const bool withVideo = claim == ClaimWithVideo;
        players.SetRule(claim, [definitions, withVideo](PlayerState::Player& player, const Json& parameters) {
            return ClaimMilestone(player, parameters, definitions, withVideo);
        });
        server.Commands().Respond(claim, [claim](const CommandEndpoints::Json& parameters) {
            CommandNotes::Command(claim, parameters);
            return std::vector<CommandEndpoints::Json>();
        });
    }
}

} // namespace TestBackend
