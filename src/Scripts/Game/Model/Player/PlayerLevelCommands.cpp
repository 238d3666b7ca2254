#include "Scripts/Game/Model/Player/PlayerLevelCommands.h"

#include <memory>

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

template <class T>
T& Require(const GameModelContext& context) {
    T* found = context.GetReadOnly<T>();
    if (found == nullptr) throw System::NullReferenceException();
    return *found;
}

PlayerModel& Player(const GameModelContext& context) {
    PlayerModel* model = context.Get<PlayerModel>();
    if (model == nullptr) throw System::NullReferenceException();
    return *model;
}

::Definitions::GameDefinitions& Definitions(const GameModelContext& context) {
    if (context.Definitions() == nullptr) throw System::NullReferenceException();
    return *context.Definitions();
}

// Straight into the warehouse: a level's other reward categories are not paid here.
void AddMaterialRewards(GameModelContext& context, const ValueObjects::ItemCollectionVO& rewards) {
    if (rewards.IsEmpty()) return;
    auto& warehouse = Require<Rewards::IWarehouseRewardTarget>(context);
    for (const ValueObjects::Item& item : *rewards.Items()) {
        if (item.Id != ::Definitions::ItemCategoryEnum::material) continue;
        warehouse.Add(Identifiers::MaterialId(item.Value), item.Amount);
    }
}

} // namespace

const Quarrowe::Common::ICommandOutputData* PlayerLevelUpCommand::Execute(PlayerLevelUpInput) {
    GameModelContext& context = *Context();
    PlayerModel& player = Player(context);
    // A copy: LevelUp re-reads the model's rows.
    const auto next = player.NextLevelDefinition();
    // No row above the level: there is no cost to pay and no level to reach.
    if (next == nullptr) return nullptr;
    const ValueObjects::Material cost(Warehouse::MaterialIds::LevelPoint, next->LevelPoints);
    if (!Require<Warehouse::IWarehouseModel>(context).HasEnough(cost) || player.GetLevel() >= player.MaxLevel()) return nullptr;

    Require<Rewards::IWarehouseRewardTarget>(context).Remove(cost.DefinitionId, cost.Amount);
    player.LevelUp();
    const ValueObjects::ItemCollectionVO rewards = next->Reward();
    AddMaterialRewards(context, rewards);
    context.EventAggregator()->TriggerAsync(
        PlayerEvents::PlayerLeveledUpEvent{player.GetLevel(), std::make_shared<const ValueObjects::ItemCollectionVO>(rewards)});
    return CommandOutput::Server();
}

const Quarrowe::Common::ICommandOutputData* PlayerLevelUpAddRewardsCommand::Execute(PlayerLevelUpAddRewardsInput data) {
    GameModelContext& context = *Context();
    const auto level = Definitions(context).Get<::Definitions::PlayerLevelDefinition>(data.Level);
    AddMaterialRewards(context, level->Reward());
    return CommandOutput::Client();
}

const Quarrowe::Common::ICommandOutputData* PlayerAnswerDemographicSurveyCommand::Execute(PlayerAnswerDemographicSurveyInput) {
    GameModelContext& context = *Context();
    PlayerModel& player = Player(context);
    const std::int32_t gems =
        ::Definitions::DefinitionExtensions::GetSetting(Definitions(context), ::Definitions::GameSettingModule::Player, GemRewardSetting)
            ->Get(0);
    player.SetDemographicSurveyAnswered();
    Require<Rewards::IWarehouseRewardTarget>(context).Add(Warehouse::MaterialIds::Gems, gems);
    context.EventAggregator()->Trigger(PlayerEvents::PlayerDemographicSurveyCompleteEvent{});
    return CommandOutput::Server();
}

} // namespace Game::Model::Player
