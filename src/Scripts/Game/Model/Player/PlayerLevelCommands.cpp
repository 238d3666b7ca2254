/*
 * Runs the level-up, the payment of a level's material rewards and the survey answer against the
 * player model and the warehouse. A level-up checks everything first, then takes the points,
 * raises the level, pays the rewards and announces the result. Both reward paths share one helper,
 * so a change to what counts as payable affects the two alike.
 */
#include "Scripts/Game/Model/Player/PlayerLevelCommands.h"

#include <memory>

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Definitions/PlayerLevelDefinition.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "System/Exception.h"

namespace Game::Model::Player {

namespace {

// Straight into the warehouse: a level's other reward categories are not paid here.
void AddMaterialRewards(GameModelContext& context, const ValueObjects::ItemCollectionVO& rewards) {
    // With no rewards the warehouse is not even looked up.
    if (rewards.IsEmpty()) return;
    auto& warehouse = context.Require<Rewards::IWarehouseRewardTarget>();
    for (const ValueObjects::Item& item : *rewards.Items()) {
        if (item.Id != ::Definitions::ItemCategoryEnum::material) continue;
        warehouse.Add(Identifiers::MaterialId(item.Value), item.Amount);
    }
}

} // namespace

const Quarrowe::Common::ICommandOutputData* PlayerLevelUpCommand::Execute(PlayerLevelUpInput) {
    GameModelContext& context = *Context();
    PlayerModel& player = context.Require<PlayerModel>();
    // A copy: LevelUp re-reads the model's rows.
    const auto next = player.NextLevelDefinition();
    // No row above the level: there is no cost to pay and no level to reach.
    if (next == nullptr) return nullptr;
    // Level points are a warehouse material, so the cost is checked and removed like any other. It
    // comes from the row being reached: going from level 4 to 5 costs row 5's points.
    const ValueObjects::Material cost(Warehouse::MaterialIds::LevelPoint, next->LevelPoints);
    // Both checks come before the first change, so a refusal leaves points and level untouched.
    // With the default maximum of 999, a player at 998 can still rise and one at 999 cannot.
    if (!context.Require<Warehouse::IWarehouseModel>().HasEnough(cost) || player.GetLevel() >= player.MaxLevel())
        return nullptr;

    context.Require<Rewards::IWarehouseRewardTarget>().Remove(cost.DefinitionId, cost.Amount);
    player.LevelUp();
    // Read from the copied row: after LevelUp the model's own next row is already one level
    // higher.
    const ValueObjects::ItemCollectionVO rewards = next->Reward();
    AddMaterialRewards(context, rewards);
    // The level is read after the raise, so a rise from 4 to 5 reports 5. The shared copy of the
    // rewards keeps them alive for handlers that run after this method returns.
    context.EventAggregator()->TriggerAsync(PlayerEvents::PlayerLeveledUpEvent{
        player.GetLevel(), std::make_shared<const ValueObjects::ItemCollectionVO>(rewards)});
    return CommandOutput::Server();
}

// The level comes from the input, and the player's own level is neither compared nor changed.
const Quarrowe::Common::ICommandOutputData* PlayerLevelUpAddRewardsCommand::Execute(PlayerLevelUpAddRewardsInput data) {
    GameModelContext& context = *Context();
    const auto level = context.RequireDefinitions().Get<::Definitions::PlayerLevelDefinition>(data.Level);
    AddMaterialRewards(context, level->Reward());
    return CommandOutput::Client();
}

// The answers themselves are not read here; this side only records the time, pays the gems and
// raises the event.
const Quarrowe::Common::ICommandOutputData* PlayerAnswerDemographicSurveyCommand::Execute(
    PlayerAnswerDemographicSurveyInput) {
    GameModelContext& context = *Context();
    PlayerModel& player = context.Require<PlayerModel>();
    // Read before the survey is marked, so a lookup that throws leaves the player unchanged.
    const std::int32_t gems =
        ::Definitions::DefinitionExtensions::GetSetting(context.RequireDefinitions(),
                                                        ::Definitions::GameSettingModule::Player, GemRewardSetting)
            ->Get(0);
    player.SetDemographicSurveyAnswered();
    context.Require<Rewards::IWarehouseRewardTarget>().Add(Warehouse::MaterialIds::Gems, gems);
    context.EventAggregator()->Trigger(PlayerEvents::PlayerDemographicSurveyCompleteEvent{});
    return CommandOutput::Server();
}

QUARROWE_COMMAND_INPUT_DEFINE(PlayerLevelUpInput);
QUARROWE_COMMAND_INPUT_DEFINE(PlayerLevelUpAddRewardsInput, Level);
QUARROWE_BACKEND_JSON_DEFINE(DemoSurveyAnswers, Age, Gender)
QUARROWE_COMMAND_INPUT_DEFINE(PlayerAnswerDemographicSurveyInput, Answers);

} // namespace Game::Model::Player
