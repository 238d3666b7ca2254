/*
 * Claims milestone rewards of event passes and era passes, with or without a video ad. Both kinds
 * go through ClaimPassMilestone, and a PassKind tells it which block, list, queries and parameter
 * to use. Install ties four commands to the two public rules and gives each a responder that notes
 * the claim and sends nothing back. A claim must name the next milestone of its row, so the row's
 * "LastClaimedMilestone" is what keeps a reward from being paid twice.
 */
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
constexpr const char* EraClaim = "EraPass:ClaimMilestoneRewards";
constexpr const char* EraClaimWithVideo = "EraPass:ClaimMilestoneRewardsWithVideoAd";

// Gives none without a lookup; the checks below rely on none being unequal to any text.
std::optional<std::string> Text(const PlayerState::Lookup& definitions, const char* query, const std::string& key) {
    return definitions ? definitions(query, key) : std::nullopt;
}

// Returns a pointer into the list itself, so changes made through it land in the player's block.
// It is null when the list is no array or has no such entry.
Json* Find(Json& list, const char* field, const std::string& id) {
    if (!list.is_array()) return nullptr;
    for (Json& entry : list) {
        if (entry.value(field, "") == id) return &entry;
    }
    return nullptr;
}

} // namespace

namespace {

// Where a pass of its kind keeps its milestones: the player's block and list, the pass a row is of
// (from the claim, or from the definitions), and the milestone table's columns.
struct PassKind {
    const char* Name;
    const char* Block;
    const char* List;
    const char* PassOfRowQuery; // null: the claim names its pass ("EventPassId")
    // Gives the row a milestone belongs to, which is compared with the row named in the claim.
    const char* RowOfMilestoneQuery;
    const char* RowTypeQuery;
    // The progress a milestone needs; the two tables name this column differently.
    const char* ProgressQuery;
    // Milestones form a chain: this query gives the one after the last claimed, and FirstQuery
    // gives the start of a row that has none claimed.
    const char* NextQuery;
    const char* FirstQuery;
    const char* RewardsQuery;
    // The member of the claim's parameters that holds the row and its "DefinitionId".
    const char* RowMember;
};

constexpr PassKind EventPasses{"event pass",
                               "event_pass",
                               "EventPasses",
                               nullptr,
                               "SELECT event_pass_row_id FROM event_pass_milestone WHERE id = ?",
                               "SELECT type FROM event_pass_row WHERE id = ?",
                               "SELECT min_progress FROM event_pass_milestone WHERE id = ?",
                               "SELECT next_id FROM event_pass_milestone WHERE id = ?",
                               "SELECT id FROM event_pass_milestone WHERE event_pass_row_id = ? ORDER BY min_progress, rowid "
                               "LIMIT 1",
                               "SELECT rewards FROM event_pass_milestone WHERE id = ?",
                               "EventPassRowData"};
constexpr PassKind EraPasses{"era pass",
                             "era_pass",
                             "EraPasses",
                             "SELECT era_pass_id FROM era_pass_row WHERE id = ?",
                             "SELECT era_pass_row_id FROM era_pass_milestone WHERE id = ?",
                             "SELECT type FROM era_pass_row WHERE id = ?",
                             "SELECT progress FROM era_pass_milestone WHERE id = ?",
                             "SELECT next_id FROM era_pass_milestone WHERE id = ?",
                             "SELECT id FROM era_pass_milestone WHERE era_pass_row_id = ? ORDER BY progress, rowid LIMIT 1",
                             "SELECT rewards FROM era_pass_milestone WHERE id = ?",
                             "EraPassRowData"};

// Checks the claim from the outside in: the pass, its row, the milestone's row, the purchase, the
// progress and the order. Rewards and the new last milestone are written after all of these pass,
// so a refusal changes nothing.
std::optional<std::string> ClaimPassMilestone(const PassKind& kind, PlayerState::Player& player, const Json& parameters,
                                              const PlayerState::Lookup& definitions, bool withVideo) {
    const std::string rowId = parameters.value(kind.RowMember, Json::object()).value("DefinitionId", "");
    // An era claim names just the row, so its pass comes from the definitions. An unknown row
    // gives an empty id, which the refusal below then shows.
    const std::string passId = kind.PassOfRowQuery != nullptr
                                   ? Text(definitions, kind.PassOfRowQuery, rowId).value_or("")
                                   : parameters.value("EventPassId", "");
    const std::string milestone = parameters.value("DefinitionId", "");
    // Either the video command or the flag in the parameters is enough to double the rewards.
    const bool doubled = withVideo || parameters.value("IsRewardDoubled", false);
    Json* passes = player.Block(kind.Block);
    // The contains test comes first because operator[] on a missing key would add a null list to
    // the player's block.
    Json* pass = passes != nullptr && passes->contains(kind.List) ? Find((*passes)[kind.List], "DefinitionId", passId)
                                                                   : nullptr;
    if (pass == nullptr) return std::string("no ") + kind.Name + " " + passId;
    Json* row = pass->contains("Rows") ? Find((*pass)["Rows"], "DefinitionId", rowId) : nullptr;
    if (row == nullptr) return "no row " + rowId + " in " + kind.Name + " " + passId;
    // An unknown milestone gives none, which differs from every row id, so it is refused here too.
    if (Text(definitions, kind.RowOfMilestoneQuery, milestone) != rowId) return "no milestone " + milestone + " of row " + rowId;
    // A row whose type is unknown is treated like a paid one and needs "Purchased".
    if (Text(definitions, kind.RowTypeQuery, rowId) != "free" && !row->value("Purchased", false))
        return "row " + rowId + " is not bought";
    // A milestone without a stated progress needs 0. With 40 needed, a progress of 40 is enough
    // and 39 is refused.
    const std::int64_t needed = PlayerState::Integer(Text(definitions, kind.ProgressQuery, milestone)).value_or(0);
    const std::int64_t progress = pass->value("Progress", std::int64_t{0});
    if (progress < needed) return "progress " + std::to_string(progress) + " of the milestone's " + std::to_string(needed);
    const Json last = row->value("LastClaimedMilestone", Json());
    // In a chain m1, m2, m3 a fresh row expects m1, and after m1 it expects m2. Claiming m1 again
    // or skipping to m3 is therefore refused. A missing, null or empty last milestone counts as a
    // fresh row.
    const std::optional<std::string> expected = last.is_string() && !last.get<std::string>().empty()
                                                    ? Text(definitions, kind.NextQuery, last.get<std::string>())
                                                    : Text(definitions, kind.FirstQuery, rowId);
    if (expected != milestone) return "milestone " + milestone + " is not the next of row " + rowId;
    // Parsing without exceptions turns bad or missing text into a discarded value, which is not an
    // object. Such a milestone pays nothing but is still marked as claimed.
    const Json rewards = Json::parse(Text(definitions, kind.RewardsQuery, milestone).value_or(""), nullptr, false);
    if (rewards.is_object() && rewards.contains("Items") && rewards["Items"].is_array()) {
        for (const Json& item : rewards["Items"]) {
            // Entries that are not materials are passed over, and the rest of the list is still
            // paid.
            if (!PlayerState::IsMaterial(item)) continue;
            const std::int64_t amount = item.value("Amount", std::int64_t{0});
            // Doubling needs both the claim and the item to allow it: 50 of a doubleable item pay
            // 100, while 50 of another stay 50.
            player.Add(item.value("Value", ""), doubled && item.value("IsDoubleable", false) ? 2 * amount : amount);
        }
    }
    (*row)["LastClaimedMilestone"] = milestone;
    return std::nullopt;
}

} // namespace

std::optional<std::string> EventPlay::ClaimMilestone(PlayerState::Player& player, const Json& parameters,
                                                     const PlayerState::Lookup& definitions, bool withVideo) {
    return ClaimPassMilestone(EventPasses, player, parameters, definitions, withVideo);
}

std::optional<std::string> EventPlay::ClaimEraMilestone(PlayerState::Player& player, const Json& parameters,
                                                        const PlayerState::Lookup& definitions, bool withVideo) {
    return ClaimPassMilestone(EraPasses, player, parameters, definitions, withVideo);
}

void EventPlay::Install(Server& server, PlayerState& players, PlayerState::Lookup definitions) {
    for (const char* claim : {Claim, ClaimWithVideo, EraClaim, EraClaimWithVideo}) {
        // These compare pointers, not text. That works because the loop runs over the very
        // constants it compares with; a claim name from elsewhere would need a string comparison.
        const bool withVideo = claim == ClaimWithVideo || claim == EraClaimWithVideo;
        const bool era = claim == EraClaim || claim == EraClaimWithVideo;
        // The lookup and both flags are captured by value, so each rule keeps the settings of its
        // own command after the loop.
        players.SetRule(claim, [definitions, withVideo, era](PlayerState::Player& player, const Json& parameters) {
            return era ? ClaimEraMilestone(player, parameters, definitions, withVideo)
                       : ClaimMilestone(player, parameters, definitions, withVideo);
        });
        server.Commands().Respond(claim, [claim](const CommandEndpoints::Json& parameters) {
            CommandNotes::Command(claim, parameters);
            return std::vector<CommandEndpoints::Json>();
        });
    }
}

} // namespace TestBackend
