/*
 * Books a gift claim in the player's "gifts" block. Claim finds the gift by reference, compares
 * its version, pays its material rewards and removes it; the responder set beside it only notes
 * the command and adds no commands to the answer.
 */
#include "TestBackend/GiftPlay.h"

#include <cstdint>
#include <vector>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/TestBackend.h"

namespace TestBackend {

namespace {

constexpr const char* ClaimCommand = "Gift:Claim";

} // namespace

void GiftPlay::Install(Server& server, PlayerState& players) {
    players.SetRule(ClaimCommand, &Claim);
    server.Commands().Respond(ClaimCommand, [](const CommandEndpoints::Json& parameters) {
        CommandNotes::Command(ClaimCommand, parameters);
        return std::vector<CommandEndpoints::Json>();
    });
}

std::optional<std::string> GiftPlay::Claim(PlayerState::Player& player, const Json& parameters) {
    const std::string reference = parameters.value("Reference", "");
    const std::int64_t version = parameters.value("Version", std::int64_t{-1});
    Json* block = player.Block("gifts");
    if (block == nullptr || !block->contains("Gifts") || !(*block)["Gifts"].is_array()) return "the player has no gifts";
    Json& gifts = (*block)["Gifts"];
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        if (gifts[i].value("Reference", "") != reference) continue;
        // The defaults differ on purpose of the check: a request without a version reads as -1, a
        // gift without one as 0, so the two never match.
        if (gifts[i].value("Version", std::int64_t{0}) != version)
            return "gift " + reference + " is at version " + std::to_string(gifts[i].value("Version", std::int64_t{0}));
        const Json rewards = gifts[i].value("Rewards", Json::object()).value("Items", Json::array());
        for (const Json& item : rewards) {
            // Rewards of other kinds are not booked, and leave with the gift.
            if (PlayerState::IsMaterial(item)) player.Add(item.value("Value", ""), item.value("Amount", std::int64_t{0}));
        }
        // Later gifts move down one place, so the loop can't go on with this index and ends here.
        gifts.erase(gifts.begin() + static_cast<std::ptrdiff_t>(i));
        return std::nullopt;
    }
    return "no gift " + reference;
}

} // namespace TestBackend
