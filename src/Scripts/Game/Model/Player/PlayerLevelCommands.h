#pragma once
// The level-up, its reward payment, and the demographic survey's answer.
#include <cstdint>
#include <string>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/GameModelContext.h"

namespace Game::Model::Player {

struct PlayerLevelUpInput {
    QUARROWE_COMMAND_INPUT_DECLARE(PlayerLevelUpInput, "Game.Model.Player.PlayerLevelUpInput");
};

// Pays the next level's level points and the new level's material rewards. Without the points,
// at the maximum level, or with no row above the current level it yields no result, so nothing
// is sent.
class PlayerLevelUpCommand final : public Quarrowe::Common::CommandBase<GameModelContext, PlayerLevelUpInput> {
    QUARROWE_COMMAND(PlayerLevelUpCommand, "Game.Model.Player.PlayerLevelUpCommand",
                     Quarrowe::Common::CommandAttribute("Player:LevelUp"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(PlayerLevelUpInput data) override;
};

struct PlayerLevelUpAddRewardsInput {
    QUARROWE_COMMAND_INPUT_DECLARE(PlayerLevelUpAddRewardsInput, "Game.Model.Player.PlayerLevelUpAddRewardsInput");
    std::int32_t Level = 0;
};

// Pays the material rewards of a level's row; a level without a row fails with the not-found
// error before anything changes.
class PlayerLevelUpAddRewardsCommand final
    : public Quarrowe::Common::CommandBase<GameModelContext, PlayerLevelUpAddRewardsInput> {
    QUARROWE_COMMAND(PlayerLevelUpAddRewardsCommand, "Game.Model.Player.PlayerLevelUpAddRewardsCommand",
                     Quarrowe::Common::CommandAttribute());

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(PlayerLevelUpAddRewardsInput data) override;
};

struct DemoSurveyAnswers {
    std::string Age;
    std::string Gender;
    friend bool operator==(const DemoSurveyAnswers&, const DemoSurveyAnswers&) = default;
};
QUARROWE_BACKEND_JSON_DECLARE(DemoSurveyAnswers);

struct PlayerAnswerDemographicSurveyInput {
    QUARROWE_COMMAND_INPUT_DECLARE(PlayerAnswerDemographicSurveyInput,
                                   "Game.Model.Player.PlayerAnswerDemographicSurveyInput");
    DemoSurveyAnswers Answers;
};

class PlayerAnswerDemographicSurveyCommand final
    : public Quarrowe::Common::CommandBase<GameModelContext, PlayerAnswerDemographicSurveyInput> {
    QUARROWE_COMMAND(PlayerAnswerDemographicSurveyCommand, "Game.Model.Player.PlayerAnswerDemographicSurveyCommand",
                     Quarrowe::Common::CommandAttribute("Player:AnswerDemographicSurvey"));

public:
    static constexpr std::string_view GemRewardSetting = "demographic_survey_gem_reward_amount";

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(PlayerAnswerDemographicSurveyInput data) override;
};

} // namespace Game::Model::Player
