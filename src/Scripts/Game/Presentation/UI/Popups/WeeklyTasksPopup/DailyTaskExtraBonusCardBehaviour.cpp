/*
 * Drives the bonus card for finishing enough tasks of the current daily set, moving it between in
 * progress, claimable and claimed. Init reads the model, shows the first reward item and picks the
 * state, attaching the click listener only when the reward can be claimed. A click then plays the
 * collect effects, sends the claim command, notifies the owner and locks the card as claimed. The
 * model and set row found by Init are kept in members, and the click handler relies on that stored
 * row for its effects.
 */
#include "Scripts/Game/Presentation/UI/Popups/WeeklyTasksPopup/DailyTaskExtraBonusCardBehaviour.h"

#include <utility>

#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Scripts/Definitions/ItemCategoryEnum.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/DailyTask/DailyTaskCommands.h"
#include "Scripts/Game/Model/DailyTask/IDailyTaskModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/ItemVisualData.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"

namespace Game::Presentation::UI::Popups {

using Quarrowe::Common::Utils::SceneObjectUtils;

// Returns true only when the reward was already claimed; a claimable card returns false, just like
// one in progress or one whose context or model is missing. In those last two cases the state is
// left as it was.
bool DailyTaskExtraBonusCardBehaviour::Init(std::function<void(bool)> claimCallback, Engine::Transform*& checkMark) {
    _claimCallback = std::move(claimCallback);
    checkMark = _checkMarkImageTransform.Get();
    PresentationContext* context = Context();
    if (context == nullptr) return false;
    PresentationServices& services = context->Services();
    _dailyTaskModel = services.GameModel != nullptr
                          ? services.GameModel->GetReadOnly<Game::Model::DailyTask::IDailyTaskModel>()
                          : nullptr;
    if (_dailyTaskModel == nullptr) return false;
    _setDefinition = services.Definitions != nullptr ? services.Definitions->Find<::Definitions::DailyTaskSetDefinition>(
                                                           _dailyTaskModel->CurrentSetId().Id())
                                                     : nullptr;
    if (_setDefinition != nullptr) {
        const auto& items = _setDefinition->Reward().Items();
        // Only the first reward item is pictured, even when the set grants several.
        if (items && !items->empty() && _rewardImageText && _rewardImageText->Image && context->HasAssets()) {
            const auto& first = items->front();
            const auto scaled = services.WarehouseModel != nullptr ? services.WarehouseModel->ScaleItem(first, false) : first;
            // The reward's picture and, where the component writes one, its amount.
            if (_rewardImageText->Text && context->AssetManager() != nullptr) {
                context->AssetManager()->LoadItem(_rewardImageText.Get(), scaled, true);
            } else {
                // Without a text component or an asset manager only the picture is loaded, and no
                // amount is written.
                ItemVisualData visual;
                context->Assets().LoadSprite(_rewardImageText->Image.Get(), scaled, visual);
            }
        }
    }
    if (_dailyTaskModel->IsRewardClaimed()) {
        ChangeState(_claimedState);
        return true;
    }
    const std::int32_t completed = _dailyTaskModel->CompletedDailyTasksAmount();
    // With 3 tasks required, 2 completed shows the bar at 2 of 3, and 3 completed makes the card
    // claimable.
    const std::int32_t required = _setDefinition != nullptr ? _setDefinition->MinCompletedTasks : 0;
    if (completed < required) {
        ChangeState(_inProgressState);
        if (auto* bar = _taskProgressBar.Get()) bar->SetProgress(completed, required);
    } else {
        ChangeState(_claimState);
        if (_claimButton) {
            SceneObjectUtils::SetOnClickListener(
                _claimButton, System::Delegate<void()>::Bind<&DailyTaskExtraBonusCardBehaviour::OnClaimClicked>(this));
        }
    }
    return false;
}

void DailyTaskExtraBonusCardBehaviour::OnClaimClicked() {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    PresentationServices& services = context->Services();
    if (_setDefinition != nullptr && services.CollectManager != nullptr) {
        // The effects start at the reward picture, or at the card itself when no picture is set.
        Engine::Transform* source = _rewardImage ? _rewardImage->Transform() : Transform();
        if (const auto& items = _setDefinition->Reward().Items()) {
            for (const auto& item : *items) {
                // Other item categories get no collect effect here. The claim command below is
                // sent regardless of what this loop plays.
                if (item.Id != ::Definitions::ItemCategoryEnum::material) continue;
                services.CollectManager->Play(Game::Model::Identifiers::MaterialId(item.Value), source, nullptr,
                                              item.Amount, 0.0F);
            }
        }
    }
    if (services.CommandProcessor != nullptr) {
        services.CommandProcessor->Process(Game::Model::DailyTask::DailyTasksClaimRewardsInput{});
    }
    if (services.GamePopups.PlayUISound) {
        services.GamePopups.PlayUISound(Game::Model::ValueObjects::UISoundEffects::ui_reward_claim);
    }
    // The copy keeps the callable alive while it runs, even if the owner reacts by calling Init
    // again, which reassigns _claimCallback. The claimed state is set after the call, so it has
    // the last word over any state chosen during it.
    const std::function<void(bool)> callback = _claimCallback;
    if (callback) callback(false);
    ChangeState(_claimedState);
    if (_claimButton) SceneObjectUtils::RemoveOnClickListener(_claimButton);
}

void DailyTaskExtraBonusCardBehaviour::CleanUp() {
    // The listener is bound to this instance, so it has to be detached before the card goes away.
    // After a claim it has already been removed, and this repeats the removal.
    if (_claimButton) SceneObjectUtils::RemoveOnClickListener(_claimButton);
}

void DailyTaskExtraBonusCardBehaviour::ChangeState(const char* state) {
    // Without a state manager the change is silently skipped, while the rest of the claim flow
    // still runs.
    if (auto* manager = _stateManager.Get()) manager->ChangeStateTo(state);
}

} // namespace Game::Presentation::UI::Popups
