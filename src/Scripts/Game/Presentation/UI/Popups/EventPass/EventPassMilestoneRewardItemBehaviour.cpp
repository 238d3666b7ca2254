#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassMilestoneRewardItemBehaviour.h"

#include <utility>

#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/ItemCategoryEnum.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/EventPass/EventPassCommands.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Managers/IAdManager.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/Managers/ItemVisualData.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/PresentationExtensions.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassPopupParameters.h"
#include "System/Enum.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

using ::Definitions::ItemCategoryEnum;
using Game::Model::ValueObjects::Item;
using Quarrowe::Common::UxLibrary::UXLibButton;

bool HasDetails(ItemCategoryEnum category) {
    return category == ItemCategoryEnum::locomotive || category == ItemCategoryEnum::wagon ||
           category == ItemCategoryEnum::residential_building || category == ItemCategoryEnum::service_building;
}

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (auto* target = object.Get()) target->SetActive(active);
}

void SetAction(const Engine::Ref<UXLibButton>& button, UXLibButton::ClickAction action) {
    if (auto* target = button.Get()) target->SetOnClickAction(std::move(action));
}

} // namespace

void EventPassMilestoneRewardItemBehaviour::SetEventPassData(const EventPassRowData& freeEventPassRow,
                                                             const EventPassRowData& premiumEventPassRow,
                                                             const Game::Model::Identifiers::EventPassId& eventPassId,
                                                             const Game::Model::Identifiers::EventRunId& eventRunId,
                                                             bool hasJoinedEvent) {
    _freeEventPassRow = freeEventPassRow;
    _premiumEventPassRow = premiumEventPassRow;
    _eventPassId = eventPassId;
    _eventRunId = eventRunId;
    _hasJoinedEvent = hasJoinedEvent;
}

EventPassMilestoneRewardItemBehaviour::EventPassRowData EventPassMilestoneRewardItemBehaviour::Row(
    bool isPremium) const {
    const EventPassRowData& stored = isPremium ? _premiumEventPassRow : _freeEventPassRow;
    PresentationContext* context = Context();
    const Game::Model::IGameModelContext* models = context != nullptr ? context->Services().GameModel : nullptr;
    const auto* passes = models != nullptr ? models->GetReadOnly<Game::Model::EventPass::IEventPassModel>() : nullptr;
    const auto* pass = passes != nullptr ? passes->GetEventPassData(_eventPassId) : nullptr;
    if (pass == nullptr) return stored;
    for (const auto& row : pass->Rows) {
        if (row.DefinitionId == stored.DefinitionId) return row;
    }
    return stored;
}

void EventPassMilestoneRewardItemBehaviour::SetupRewards(const Game::Model::EventPass::EventPassRewardEntry& rewardEntry,
                                                         int rewardIndex) {
    _rewardEntry = rewardEntry;
    _isFirstFreeReward = rewardEntry.IsFirstFreeReward;
    _isFirstPremiumReward = rewardEntry.FirstPremiumReward;
    SetupFreeMilestoneReward(rewardEntry.FreeMilestone);
    SetupPremiumMilestoneReward(rewardEntry.PremiumMilestone);
    SetupMilestoneBadge(rewardIndex);
}

void EventPassMilestoneRewardItemBehaviour::SetupFreeMilestoneReward(
    std::shared_ptr<const MilestoneDefinition> freeMilestoneItem) {
    MilestoneRewardItemBehaviour* cell = _rewardItemFree.Get();
    if (freeMilestoneItem == nullptr) {
        if (cell != nullptr) cell->SceneObject()->SetActive(false);
        SetActive(_freeMilestoneLine, false);
        return;
    }
    _freeRewardDef = std::move(freeMilestoneItem);
    if (cell == nullptr) return;
    cell->Init(_hasJoinedEvent, false);
    if (const auto reward = FirstReward(_freeRewardDef.get())) SetupRewardItem(*cell, *reward);
    SetAction(cell->ClaimButton, [self = Engine::Ref<EventPassMilestoneRewardItemBehaviour>(this)](bool isEnabled) {
        if (auto* item = self.Get()) item->ClaimFree(isEnabled);
    });
    SetAction(cell->ClaimDoubleVideoRewardButton,
              [self = Engine::Ref<EventPassMilestoneRewardItemBehaviour>(this)](bool isEnabled) {
                  if (auto* item = self.Get()) item->ClaimWithVideoReward(isEnabled);
              });
    SetAction(cell->OfferButton, [self = Engine::Ref<EventPassMilestoneRewardItemBehaviour>(this)](bool isEnabled) {
        if (auto* item = self.Get()) item->SeeFreeOffer(isEnabled);
    });
}

void EventPassMilestoneRewardItemBehaviour::SetupPremiumMilestoneReward(
    std::shared_ptr<const MilestoneDefinition> premiumMilestoneItem) {
    MilestoneRewardItemBehaviour* cell = _rewardItemPremium.Get();
    if (premiumMilestoneItem == nullptr) {
        if (cell != nullptr) cell->SceneObject()->SetActive(false);
        SetActive(_premiumMilestoneLine, false);
        return;
    }
    _premiumRewardDef = std::move(premiumMilestoneItem);
    if (cell == nullptr) return;
    cell->Init(_hasJoinedEvent, true);
    if (const auto reward = FirstReward(_premiumRewardDef.get())) SetupRewardItem(*cell, *reward);
    SetAction(cell->ClaimButton, [self = Engine::Ref<EventPassMilestoneRewardItemBehaviour>(this)](bool isEnabled) {
        if (auto* item = self.Get()) item->ClaimPremium(isEnabled);
    });
    SetAction(cell->OfferButton, [self = Engine::Ref<EventPassMilestoneRewardItemBehaviour>(this)](bool isEnabled) {
        if (auto* item = self.Get()) item->SeePremiumOffer(isEnabled);
    });
}

void EventPassMilestoneRewardItemBehaviour::SetupMilestoneBadge(int index) {
    if (auto* badge = _badgeStateManager.Get()) badge->ChangeStateTo(_defaultBadgeState);
    if (auto* text = _milestoneNumberText.Get()) text->SetText(System::String::Format("{0}", index + 1));
}

void EventPassMilestoneRewardItemBehaviour::SetupRewardItem(MilestoneRewardItemBehaviour& itemObject,
                                                            const Item& reward) {
    itemObject.IsDoubleable = reward.IsDoubleable;
    if (auto* dot = itemObject.BlueCircleInfoIndicator.Get()) dot->SceneObject()->SetActive(HasDetails(reward.Id));
    PresentationContext* context = Context();
    PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    SharedWidgets::MaterialItemComponentBehaviour* tile = itemObject.MaterialItemComponent();
    const bool isMaterial = services != nullptr && services->Definitions != nullptr &&
                            services->Definitions->Find<::Definitions::MaterialDefinition>(reward.Value) != nullptr;
    if (isMaterial) {
        const Item shown = services->WarehouseModel != nullptr ? services->WarehouseModel->ScaleItem(reward, false) : reward;
        if (tile != nullptr) tile->SetItem(shown);
    } else if (tile != nullptr) {
        if (context != nullptr && context->HasAssets() && tile->_image) {
            ItemVisualData visual;
            context->Assets().LoadSprite(tile->_image.Get(), reward, visual);
        }
        tile->SetConsumableDescriptorActive(false);
    }
    itemObject.RefreshAvailabilityState(false, false);
}

void EventPassMilestoneRewardItemBehaviour::ClaimFree(bool isEnabled) {
    if (!isEnabled) return;
    const auto reward = FirstReward(_freeRewardDef.get());
    Claim(false, Row(true).Purchased && reward && reward->IsDoubleable);
}

void EventPassMilestoneRewardItemBehaviour::ClaimPremium(bool isEnabled) {
    if (!isEnabled) return;
    Claim(true, false);
}

void EventPassMilestoneRewardItemBehaviour::Claim(bool isPremium, bool isDoubled) {
    const MilestoneDefinition* milestone = isPremium ? _premiumRewardDef.get() : _freeRewardDef.get();
    MilestoneRewardItemBehaviour* cell = isPremium ? _rewardItemPremium.Get() : _rewardItemFree.Get();
    if (!FirstReward(milestone)) {
        Log::Warning(NoRewardWarning);
        return;
    }
    PresentationContext* context = Context();
    if (context == nullptr || cell == nullptr) return;
    // Only what the cell shows as claimable is sent: a claim out of row order, of an unreached
    // milestone or a second time would be shown as granted without being granted.
    const EventPassRowData row = Row(isPremium);
    const bool isClaimable =
        CanClaimReward(row, milestone, isPremium ? _isFirstPremiumReward : _isFirstFreeReward);
    if (cell->RewardClaimed || !cell->MilestoneReached || !isClaimable || (isPremium && !row.Purchased)) return;
    PresentationServices& services = context->Services();
    const Game::Model::Warehouse::IWarehouseModel* warehouse = services.WarehouseModel;
    const std::vector<Item> scaled =
        warehouse != nullptr ? warehouse->ScaleItems(*milestone->Reward().Items(), false) : *milestone->Reward().Items();
    if (scaled.empty()) return;
    const Item& item = scaled.front();
    if (warehouse != nullptr && warehouse->IsMaterialThatFillsWarehouse(item) &&
        !warehouse->CanAdd(item.ToMaterial(), isDoubled)) {
        ShowFloatingKey(WarehouseFullKey);
        return;
    }
    SetClaimButtonsInteractable(*cell, false);
    if (isDoubled) {
        StartDoubleRewardProcess(_doubleRewardManager.Get(), item, *cell);
    } else {
        StartCollectRewardProcess(item, *cell);
    }
    cell->RewardClaimed = true;
    cell->RefreshAvailabilityState(false, false);
    if (services.CommandProcessor != nullptr) {
        services.CommandProcessor->Process(Game::Model::EventPass::EventPassClaimMilestoneRewardsInput{
            milestone->Id(), row, isDoubled, _eventPassId});
    }
    if (services.GamePopups.PlayUISound) {
        services.GamePopups.PlayUISound(Game::Model::ValueObjects::UISoundEffects::ui_reward_claim);
    }
}

void EventPassMilestoneRewardItemBehaviour::ClaimWithVideoReward(bool isEnabled) {
    if (!isEnabled) return;
    const auto reward = FirstReward(_freeRewardDef.get());
    if (!reward) {
        Log::Warning(NoRewardWarning);
        return;
    }
    PresentationContext* context = Context();
    MilestoneRewardItemBehaviour* cell = _rewardItemFree.Get();
    if (context == nullptr || cell == nullptr) return;
    const EventPassRowData row = Row(false);
    if (cell->RewardClaimed || !cell->MilestoneReached || !CanClaimReward(row, _freeRewardDef.get(), _isFirstFreeReward))
        return;
    PresentationServices& services = context->Services();
    const Game::Model::Warehouse::IWarehouseModel* warehouse = services.WarehouseModel;
    const Item item = warehouse != nullptr ? warehouse->ScaleItems(*_freeRewardDef->Reward().Items(), false).front()
                                           : *reward;
    if (warehouse != nullptr && warehouse->IsMaterialThatFillsWarehouse(item) &&
        !warehouse->CanAdd(item.ToMaterial(), item.IsDoubleable)) {
        OnVideoAdFailed(services.Localization != nullptr ? services.Localization->Translate(WarehouseFullKey)
                                                         : std::string(WarehouseFullKey));
        return;
    }
    RequestDoublingVideo(Managers::AdPlacementId::EventPassDoubleReward);
}

void EventPassMilestoneRewardItemBehaviour::OnVideoAdSuccessful() {
    const auto reward = FirstReward(_freeRewardDef.get());
    PresentationContext* context = Context();
    MilestoneRewardItemBehaviour* cell = _rewardItemFree.Get();
    if (!reward || context == nullptr || cell == nullptr) return;
    PresentationServices& services = context->Services();
    if (Managers::HUDManager* hud = context->HUDManager()) {
        hud->TryAddToUniversalPanel(Game::Model::Identifiers::MaterialId(reward->Value));
    }
    const Item item = services.WarehouseModel != nullptr
                          ? services.WarehouseModel->ScaleItems(*_freeRewardDef->Reward().Items(), false).front()
                          : *reward;
    StartDoubleRewardProcess(_doubleRewardManager.Get(), item, *cell);
    cell->RewardClaimed = true;
    cell->RefreshAvailabilityState(false, false);
    if (services.CommandProcessor != nullptr) {
        services.CommandProcessor->Process(Game::Model::EventPass::EventPassClaimMilestoneRewardsWithVideoAdInput{
            _freeRewardDef->Id(), Row(false), _eventPassId});
    }
}

void EventPassMilestoneRewardItemBehaviour::SeeFreeOffer(bool isEnabled) {
    if (!isEnabled) return;
    const auto reward = FirstReward(_freeRewardDef.get());
    if (reward && _rewardItemFree) SeeOffer(*reward, *_rewardItemFree);
}

void EventPassMilestoneRewardItemBehaviour::SeePremiumOffer(bool isEnabled) {
    if (!isEnabled) return;
    const auto reward = FirstReward(_premiumRewardDef.get());
    if (reward && _rewardItemPremium) SeeOffer(*reward, *_rewardItemPremium);
}

void EventPassMilestoneRewardItemBehaviour::SeeOffer(const Item& reward, MilestoneRewardItemBehaviour& rewardItemObject) {
    // Once the depot is left the pass of this run comes back.
    ShowRewardDetails(reward, rewardItemObject, reward.Amount, OpenLater(EventPassPopupParameters{_eventRunId}));
}

void EventPassMilestoneRewardItemBehaviour::OnDestroy() {
    RemoveButtonListeners({_rewardItemFree.Get(), _rewardItemPremium.Get()});
}

void EventPassMilestoneRewardItemBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_rewardItemFree);
    map(_rewardItemPremium);
    map(_milestoneNumberText);
    map(_freeMilestoneLine);
    map(_premiumMilestoneLine);
    map(_badgeStateManager);
    map(_progressPointStateManager);
    map(_doubleRewardManager);
}

} // namespace Game::Presentation::UI::Popups
