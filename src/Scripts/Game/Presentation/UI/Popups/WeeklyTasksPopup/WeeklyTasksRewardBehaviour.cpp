/*
 * Shows one milestone of the weekly task as a card and handles the click on it. Init stores the
 * milestone, draws its first reward item, collects its vehicles into _showcase and then picks the
 * state and the click action from the claimed and claimable flags. A claimable card claims on
 * click; one not yet available opens the showcase if it has vehicles; a claimed one does not
 * react. After a claim the callback makes the popup rebuild its cards, this one included.
 */
#include "Scripts/Game/Presentation/UI/Popups/WeeklyTasksPopup/WeeklyTasksRewardBehaviour.h"

#include <utility>

#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Scripts/Definitions/ItemCategoryEnum.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/LocomotiveStatDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/PassengerTrain/IPassengerTrainModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/WeeklyTask/IWeeklyTaskModel.h"
#include "Scripts/Game/Model/WeeklyTask/WeeklyTaskCommands.h"
#include "Scripts/Game/Presentation/Managers/ItemVisualData.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/Popups/WeeklyTasksPopup/WeeklyTasksPopupParameters.h"

namespace Game::Presentation::UI::Popups {

namespace {

using ::Definitions::ItemCategoryEnum;
using Quarrowe::Common::Utils::SceneObjectUtils;

// Locomotives and passenger trains share the picture widget, while materials use their own.
bool IsVehicle(const Game::Model::ValueObjects::Item& item) {
    return item.Id == ItemCategoryEnum::locomotive || item.Id == ItemCategoryEnum::passenger_train;
}

} // namespace

// Claimed wins over claimable when both are set. The reward may be missing or empty; the card then
// shows no new icon and takes a state without highlight.
bool WeeklyTasksRewardBehaviour::Init(std::shared_ptr<const ::Definitions::WeeklyTaskMilestone> milestone,
                                      bool claimed, bool claimable, std::function<void(bool)> claimCallback,
                                      Engine::Transform*& checkMark) {
    _milestoneDefinition = std::move(milestone);
    _claimCallback = std::move(claimCallback);
    // Handed out in every state; the popup uses it only for a claimed card.
    checkMark = _checkMarkImageTransform.Get();
    // Removes the listener of an earlier Init first, since the claimed state and the plain
    // unavailable state set none of their own.
    if (_claimButton) SceneObjectUtils::RemoveOnClickListener(_claimButton);
    const auto& items = _milestoneDefinition != nullptr ? _milestoneDefinition->Reward().Items() : nullptr;
    // Only the first item gets the icon, while the showcase below goes through all of them. A
    // reward of a material followed by a locomotive shows the material, yet the card is
    // highlighted.
    if (items && !items->empty()) ShowIcon(items->front());
    // Has to run before the state is chosen, because the highlight depends on whether _showcase
    // has entries.
    BuildShowcase();
    const bool highlight = !_showcase.empty();
    if (claimed) {
        ChangeState(highlight ? _claimedWithHighlightState : _claimedState);
    } else if (claimable) {
        ChangeState(highlight ? _claimableWithHighlightState : _claimableState);
        if (_claimButton) {
            SceneObjectUtils::SetOnClickListener(
                _claimButton, System::Delegate<void()>::Bind<&WeeklyTasksRewardBehaviour::OnClaimClicked>(this));
        }
    } else {
        ChangeState(highlight ? _unavailableWithHighlightState : _unavailableState);
        // With a vehicle in the reward, a card that cannot be claimed yet still takes clicks, to
        // show what is to be won.
        if (highlight && _claimButton) {
            SceneObjectUtils::SetOnClickListener(
                _claimButton, System::Delegate<void()>::Bind<&WeeklyTasksRewardBehaviour::OpenShowcase>(this));
        }
    }
    return claimed;
}

// Draws an item with its amount scaled by the warehouse model, or as it is when there is no such
// model.
void WeeklyTasksRewardBehaviour::ShowIcon(const Game::Model::ValueObjects::Item& item) {
    PresentationContext* context = Context();
    const Game::Model::Warehouse::IWarehouseModel* warehouse =
        context != nullptr ? context->Services().WarehouseModel : nullptr;
    const Game::Model::ValueObjects::Item scaled = warehouse != nullptr ? warehouse->ScaleItem(item, false) : item;
    // The vehicle reward's picture shows a vehicle alone; a material shows in its own widget.
    if (auto* reward = _rewardImageText.Get()) reward->SceneObject()->SetActive(IsVehicle(item));
    if (item.Id == ItemCategoryEnum::material) {
        if (auto* widget = _materialItemComponent.Get()) widget->SetItem(scaled);
    } else if (IsVehicle(item)) {
        if (auto* reward = _rewardImageText.Get(); reward != nullptr && reward->Image && context != nullptr &&
                                                   context->HasAssets()) {
            ItemVisualData visual;
            context->Assets().LoadSprite(reward->Image.Get(), scaled, visual);
        }
        // The material widget's consumable descriptor has no meaning for a vehicle, so it is
        // switched off.
        if (auto* widget = _materialItemComponent.Get()) widget->SetConsumableDescriptorActive(false);
    }
}

// Builds one detail entry for each vehicle in the reward, in the reward's order. Materials and
// vehicles whose definition is not found are left out, so the list can be shorter than the reward
// or empty.
void WeeklyTasksRewardBehaviour::BuildShowcase() {
    _showcase.clear();
    PresentationContext* context = Context();
    ::Definitions::GameDefinitions* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (_milestoneDefinition == nullptr || definitions == nullptr) return;
    const auto& items = _milestoneDefinition->Reward().Items();
    if (!items) return;
    for (const auto& item : *items) {
        Game::Presentation::Popups::LocomotiveDetailData data;
        data.IsShowcase = true;
        if (item.Id == ItemCategoryEnum::locomotive) {
            data.LocomotiveDefinition = definitions->Find<::Definitions::LocomotiveDefinition>(item.Value);
            if (data.LocomotiveDefinition == nullptr) continue;
            if (const auto* locomotives = context->Services().LocomotiveModel) {
                // The reference is filled in only for a locomotive the player owns; otherwise the
                // entry keeps its default.
                if (const auto* owned = locomotives->GetLocomotiveDataByLocomotiveId(data.LocomotiveDefinition->Id()))
                    data.LocomotiveReferenceId = owned->Reference;
            }
            const std::string era = data.LocomotiveDefinition->EraIdRaw;
            // For a vehicle the item's amount is read as its category, not as a count: an amount
            // of 2 selects the stat definition with Category 2.
            const std::int32_t category = item.Amount;
            data.LocomotiveStatDefinition = definitions->Find<::Definitions::LocomotiveStatDefinition>(
                ::Definitions::Where(&::Definitions::LocomotiveStatDefinition::EraIdRaw, era) &&
                ::Definitions::Where(&::Definitions::LocomotiveStatDefinition::Category, category));
        } else if (item.Id == ItemCategoryEnum::passenger_train) {
            data.PassengerTrainDefinition = definitions->Find<::Definitions::PassengerTrainDefinition>(item.Value);
            if (data.PassengerTrainDefinition == nullptr) continue;
            if (const auto* trains = context->Services().PassengerTrainModel) {
                for (const auto& owned : trains->GetPassengerTrains()) {
                    // The first owned train of this definition gives the reference; further ones
                    // of the same kind are not looked at.
                    if (owned.DefinitionId != data.PassengerTrainDefinition->Id()) continue;
                    data.PassengerTrainReferenceId = owned.Reference;
                    break;
                }
            }
            const Game::Model::Era::IEraModel* eras = context->Services().EraModel;
            // A passenger train takes its stats from the player's current era, whereas a
            // locomotive above takes them from the era in its own definition.
            const std::string era = eras != nullptr ? eras->GetCurrentEra().Id() : std::string();
            const std::int32_t category = item.Amount;
            data.PassengerTrainStatDefinition = definitions->Find<::Definitions::PassengerTrainStatDefinition>(
                ::Definitions::Where(&::Definitions::PassengerTrainStatDefinition::EraIdRaw, era) &&
                ::Definitions::Where(&::Definitions::PassengerTrainStatDefinition::Category, category));
        } else {
            continue;
        }
        _showcase.push_back(std::move(data));
    }
}

// Opens the depot with this card's vehicles, beginning at the first.
void WeeklyTasksRewardBehaviour::OpenShowcase() {
    PresentationContext* context = Context();
    Managers::IScreenNavigatorManager* navigator =
        context != nullptr ? context->Services().ScreenNavigatorManager : nullptr;
    if (navigator == nullptr || _showcase.empty()) return;
    Game::Presentation::Popups::LocomotiveDetailPopupParameters parameters;
    parameters.CurrentIndex = 0;
    // A copy, so the depot's list does not depend on this card, which the next refresh of the
    // popup destroys.
    parameters.List = _showcase;
    parameters.Showcase = true;
    parameters.TrainCinematicStart = false;
    // Once the depot is left the tasks popup comes back, opened by id as the HUD does.
    navigator->NavigateToDepot(
        std::move(parameters),
        [] {
            // The context is fetched anew and nothing is captured, because this card may be gone
            // by the time the depot is left.
            PresentationContext* current = Context();
            if (current != nullptr && current->Services().NewPopups != nullptr) {
                current->Services().NewPopups->Open(WeeklyTasksPopupParameters{});
            }
        },
        nullptr, false);
}

// Claims in a fixed order: check the block, start the collect animations, process the command,
// play the sound, and refresh the popup last. The animations start from this card's transform, so
// they have to be started before the callback rebuilds the cards.
void WeeklyTasksRewardBehaviour::OnClaimClicked() {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    PresentationServices& services = context->Services();
    auto* weekly = services.GameModel != nullptr
                       ? services.GameModel->GetReadOnly<Game::Model::WeeklyTask::IWeeklyTaskModel>()
                       : nullptr;
    // While the model blocks claiming, the click ends here with no animation, command or sound.
    if (weekly != nullptr && weekly->WeeklyTaskRewardClaimBlock()) {
        Log::Debug("***");
        return;
    }
    if (_milestoneDefinition != nullptr && services.CollectManager != nullptr) {
        // The animation starts at the material widget's image if there is one, and otherwise at
        // the card itself.
        Engine::Transform* source = _materialItemComponent && _materialItemComponent->Image() != nullptr
                                        ? _materialItemComponent->Image()->Transform()
                                        : Transform();
        if (const auto& items = _milestoneDefinition->Reward().Items()) {
            for (const auto& item : *items) {
                // Only materials get a collect animation; vehicles in the same reward are skipped
                // here.
                if (item.Id != ItemCategoryEnum::material) continue;
                services.CollectManager->Play(Game::Model::Identifiers::MaterialId(item.Value), source, nullptr,
                                              item.Amount, 0.0F);
            }
        }
    }
    if (services.CommandProcessor != nullptr) {
        // The command does not name a milestone. The popup offers only one card for claiming at a
        // time, the first reached one after the last claimed.
        services.CommandProcessor->Process(Game::Model::WeeklyTask::WeeklyTaskClaimMilestoneRewardsInput{});
    }
    // The sound hook can be unset, so it is tested before the call.
    if (services.GamePopups.PlayUISound) {
        services.GamePopups.PlayUISound(Game::Model::ValueObjects::UISoundEffects::ui_reward_claim);
    }
    // Copied: the callback rebuilds the cards, this one among them.
    const std::function<void(bool)> callback = _claimCallback;
    // False asks for a refresh of an open popup, so the check marks are not animated again.
    if (callback) callback(false);
}

void WeeklyTasksRewardBehaviour::ChangeState(const char* state) {
    if (auto* manager = _stateManager.Get()) manager->ChangeStateTo(state);
}

// The listener is bound to this object and must not outlive it.
void WeeklyTasksRewardBehaviour::OnDestroy() {
    if (_claimButton) SceneObjectUtils::RemoveOnClickListener(_claimButton);
}

} // namespace Game::Presentation::UI::Popups
