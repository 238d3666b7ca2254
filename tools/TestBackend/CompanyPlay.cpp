/*
 * Plays three profile commands: a new logo, a new name and the one-time demographic survey.
 * Install gives each command a rule, which checks the parameters and edits the player's "player"
 * block, and a responder, which notes the command and sends no commands back. A rule returns the
 * reason for a refusal or nullopt once the change is made, and it makes its checks before it
 * touches the block.
 */
#include "TestBackend/CompanyPlay.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/TestBackend.h"
#include "TestBackend/TrainyardPlay.h"

namespace TestBackend {

namespace {

constexpr const char* ChangeLogoCommand = "Player:ChangeHeadquartersLogo";
constexpr const char* AnswerSurveyCommand = "Player:AnswerDemographicSurvey";
constexpr const char* ChangeNameCommand = "Player:ChangeName";
constexpr int LogoParts = 6;

// Accepts exactly LogoParts runs of digits joined by ';', so "1;20;3;4;5;6" passes while "1;2;3"
// has too few parts.
bool IsLogo(const std::string& text) {
    int parts = 0;
    std::size_t start = 0;
    // The bound is <= so that a trailing ';' gets one more pass: start then equals the size, the
    // part is empty and the text is refused. An empty text fails the same way on the first pass.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        if (end == start) return false;
        for (std::size_t i = start; i < end; ++i) {
            // The cast matters because isdigit is undefined for a negative char.
            if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) return false;
        }
        ++parts;
        start = end + 1;
    }
    return parts == LogoParts;
}

} // namespace

void CompanyPlay::Install(Server& server, PlayerState& players, PlayerState::Lookup definitions) {
    players.SetRule(ChangeLogoCommand, &ChangeLogo);
    // The lookup is captured by value because the rule outlives this call. The time is read when
    // the command runs, not when the rule is installed.
    players.SetRule(AnswerSurveyCommand, [definitions](PlayerState::Player& player, const Json& parameters) {
        return AnswerSurvey(player, parameters, definitions, std::chrono::system_clock::now());
    });
    players.SetRule(ChangeNameCommand, &ChangeName);
    for (const char* command : {ChangeLogoCommand, AnswerSurveyCommand, ChangeNameCommand}) {
        server.Commands().Respond(command, [command](const CommandEndpoints::Json& parameters) {
            CommandNotes::Command(command, parameters);
            return std::vector<CommandEndpoints::Json>();
        });
    }
}

std::optional<std::string> CompanyPlay::AnswerSurvey(PlayerState::Player& player, const Json& parameters,
                                                     const PlayerState::Lookup& definitions,
                                                     std::chrono::system_clock::time_point now) {
    const Json answers = parameters.value("Answers", Json::object());
    if (answers.value("Age", "").empty() || answers.value("Gender", "").empty()) return "the survey needs an age and a gender";
    Json* profile = player.Block("player");
    if (profile == nullptr) return "the player has no profile";
    // A missing stamp and a null one both count as not answered yet.
    if (!profile->value("DemographicSurveyAnsweredAt", Json()).is_null()) return "the survey is answered already";
    (*profile)["DemographicSurveyAnsweredAt"] = TrainyardPlay::Iso(now);
    // Without a lookup or a whole number in the settings the reward is 0 gems, and the survey
    // still counts as answered.
    const std::optional<std::int64_t> gems =
        definitions ? PlayerState::Integer(definitions(
                          "SELECT value FROM game_settings WHERE module = 'player' AND name = ?",
                          "demographic_survey_gem_reward_amount"))
                    : std::nullopt;
    player.Add("gem", gems.value_or(0));
    return std::nullopt;
}

std::optional<std::string> CompanyPlay::ChangeLogo(PlayerState::Player& player, const Json& parameters) {
    const Json logo = parameters.value("Logo", Json());
    if (!logo.is_string() || !IsLogo(logo.get<std::string>())) return "no logo of six numbers: " + logo.dump();
    Json* profile = player.Block("player");
    if (profile == nullptr) return "the player has no profile";
    (*profile)["HeadquartersLogo"] = logo;
    return std::nullopt;
}

std::optional<std::string> CompanyPlay::ChangeName(PlayerState::Player& player, const Json& parameters) {
    const Json name = parameters.value("Name", Json());
    if (!name.is_string() || name.get<std::string>().empty()) return "no name: " + name.dump();
    Json* profile = player.Block("player");
    if (profile == nullptr) return "the player has no profile";
    (*profile)["Name"] = name;
    return std::nullopt;
}

} // namespace TestBackend
