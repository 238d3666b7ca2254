/*
 * Keeps the tutorial groups that a client switches on and off in the player's "tutorial" block.
 * Install gives each of the two commands a rule, which changes the block through Groups or returns
 * why it refuses, and a route, which notes the command and sends nothing back. A separate hook
 * marks the block as used once the first session has been served.
 */
#include "TestBackend/TutorialPlay.h"

#include <algorithm>
#include <vector>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/TestBackend.h"

namespace TestBackend {

namespace {

constexpr const char* AddCommand = "Tutorial:Group:Add";
constexpr const char* RemoveCommand = "Tutorial:Group:Remove";

// The block's enabled groups; null, with the reason, when the player has no tutorial block or the
// command names no group.
Json* Groups(PlayerState::Player& player, const Json& parameters, std::string& group, std::string& reason) {
    group = parameters.value("Group", "");
    if (group.empty()) {
        reason = "the command names no group";
        return nullptr;
    }
    Json* block = player.Block("tutorial");
    if (block == nullptr || !block->is_object()) {
        reason = "the player has no tutorial";
        return nullptr;
    }
    // A missing or malformed list becomes an empty one here, so both rules can search and change
    // it without further checks; even a removal can therefore create the list.
    if (!block->contains("EnabledGroups") || !(*block)["EnabledGroups"].is_array())
        (*block)["EnabledGroups"] = Json::array();
    // The pointer leads into the player's own block, so what a rule changes through it is booked
    // at once.
    return &(*block)["EnabledGroups"];
}

} // namespace

void TutorialPlay::Install(Server& server, PlayerState& players) {
    players.SetRule(AddCommand, &AddGroup);
    players.SetRule(RemoveCommand, &RemoveGroup);
    players.OnServed(&FirstSessionServed);
    for (const char* name : {AddCommand, RemoveCommand}) {
        server.Commands().Respond(name, [name](const CommandEndpoints::Json& parameters) {
            CommandNotes::Command(name, parameters);
            return std::vector<CommandEndpoints::Json>();
        });
    }
}

std::optional<std::string> TutorialPlay::AddGroup(PlayerState::Player& player, const Json& parameters) {
    std::string group;
    std::string reason;
    Json* groups = Groups(player, parameters, group, reason);
    if (groups == nullptr) return reason;
    if (std::find(groups->begin(), groups->end(), Json(group)) == groups->end()) groups->push_back(group);
    return std::nullopt;
}

std::optional<std::string> TutorialPlay::RemoveGroup(PlayerState::Player& player, const Json& parameters) {
    std::string group;
    std::string reason;
    Json* groups = Groups(player, parameters, group, reason);
    if (groups == nullptr) return reason;
    // Every copy of the name goes, and a name that is not there still counts as success.
    groups->erase(std::remove(groups->begin(), groups->end(), Json(group)), groups->end());
    return std::nullopt;
}

void TutorialPlay::FirstSessionServed(PlayerState::Player& player) {
    if (Json* block = player.Block("tutorial"); block != nullptr && block->is_object()) (*block)["IsAlreadyUsed"] = true;
}

} // namespace TestBackend
