#pragma once
// What the test backend plays of the player's company and profile for each player (PlayerState.h):
// the logo saved with "Player:ChangeHeadquartersLogo" is kept in the player's block
// ("HeadquartersLogo"), so a client started again shows it. A logo that is not six whole numbers
// joined by ';' (the logo's text form: symbol, its colour, decoration, its colour, background, its
// colour) is refused. The demographic survey answered with "Player:AnswerDemographicSurvey" (an
// age and a gender) is stamped in the block ("DemographicSurveyAnsweredAt") and pays the gems of
// the player settings' "demographic_survey_gem_reward_amount"; a second answer is refused.
#include <chrono>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class Server;

class CompanyPlay {
public:
    using Json = nlohmann::ordered_json;

    static void Install(Server& server, PlayerState& players, PlayerState::Lookup definitions);
    // The rule of "Player:ChangeHeadquartersLogo": the reason it is refused, or none once it is kept.
    static std::optional<std::string> ChangeLogo(PlayerState::Player& player, const Json& parameters);
    // The rule of "Player:ChangeName": a name that is not empty becomes the profile's "Name" (the
    // words and names refused are the player endpoints', PlayerRoutes.h).
    static std::optional<std::string> ChangeName(PlayerState::Player& player, const Json& parameters);
    // The rule of "Player:AnswerDemographicSurvey" at that time.
    static std::optional<std::string> AnswerSurvey(PlayerState::Player& player, const Json& parameters,
                                                   const PlayerState::Lookup& definitions,
                                                   std::chrono::system_clock::time_point now);
};

} // namespace TestBackend
