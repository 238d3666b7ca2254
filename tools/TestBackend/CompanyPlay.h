#pragma once
// What the test backend plays of the player's company for each player (PlayerState.h): the logo
// saved with "Player:ChangeHeadquartersLogo" is kept in the player's block ("HeadquartersLogo"),
// so a client started again shows it. A logo that is not six whole numbers joined by ';' (the
// logo's text form: symbol, its colour, decoration, its colour, background, its colour) is refused.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class Server;

class CompanyPlay {
public:
    using Json = nlohmann::ordered_json;

    static void Install(Server& server, PlayerState& players);
    // The rule of "Player:ChangeHeadquartersLogo": the reason it is refused, or none once it is kept.
    static std::optional<std::string> ChangeLogo(PlayerState::Player& player, const Json& parameters);
};

} // namespace TestBackend
