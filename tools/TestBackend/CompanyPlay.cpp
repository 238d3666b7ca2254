#include "TestBackend/CompanyPlay.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/TestBackend.h"

namespace TestBackend {

namespace {

constexpr const char* ChangeLogoCommand = "Player:ChangeHeadquartersLogo";
constexpr int LogoParts = 6;

bool IsLogo(const std::string& text) {
    int parts = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        if (end == start) return false;
        for (std::size_t i = start; i < end; ++i) {
            if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) return false;
        }
        ++parts;
        start = end + 1;
    }
    return parts == LogoParts;
}

} // namespace

void CompanyPlay::Install(Server& server, PlayerState& players) {
    players.SetRule(ChangeLogoCommand, &ChangeLogo);
    server.Commands().Respond(ChangeLogoCommand, [](const CommandEndpoints::Json& parameters) {
        CommandNotes::Command(ChangeLogoCommand, parameters);
        return std::vector<CommandEndpoints::Json>();
    });
}

std::optional<std::string> CompanyPlay::ChangeLogo(PlayerState::Player& player, const Json& parameters) {
    const Json logo = parameters.value("Logo", Json());
    if (!logo.is_string() || !IsLogo(logo.get<std::string>())) return "no logo of six numbers: " + logo.dump();
    Json* profile = player.Block("player");
    if (profile == nullptr) return "the player has no profile";
    (*profile)["HeadquartersLogo"] = logo;
    return std::nullopt;
}

} // namespace TestBackend
