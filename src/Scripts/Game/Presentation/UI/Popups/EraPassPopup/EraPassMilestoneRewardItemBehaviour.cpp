#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassMilestoneRewardItemBehaviour.h"

#include <utility>

#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/ItemCategoryEnum.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/EraPass/EraPassCommands.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Managers/IAdManager.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/Managers/ItemVisualData.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/VisualFeedbackManager.h"
#include "Scripts/Game/Presentation/PresentationExtensions.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/InfoTooltipType02Behaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassPopupParameters.h"
#include "System/Enum.h"

namespace Game::Presentation::UI::Popups {

namespace {

using ::Definitions::ItemCategoryEnum;
using Game::Model::ValueObjects::Item;
using Quarrowe::Common::UxLibrary::UXLibButton;

bool HasDetails(ItemCategoryEnum category) {
    return category == ItemCategoryEnum::locomotive || category == ItemCategoryEnum::wagon ||
           category == ItemCategoryEnum::residential_building || category == ItemCategoryEnum::service_building;
}

void SetAction(const Engine::Ref<UXLibButton>& button, UXLibButton::ClickAction action) {
    if (auto* target = button.Get()) target->SetOnClickAction(std::move(action));
}

} // namespace

EraPassMilestoneRewardItemBehaviour::EraPassRowData EraPassMilestoneRewardItemBehaviour::Row(bool isPremium) const {
    const EraPassRowData& stored = isPremium ? _premiumRow : _freeRow;
    PresentationContext* context = Context();
    const Game::Model::IGameModelContext* models = context != nullptr ? context->Services().GameModel : nullptr;
    const auto* passes = models != nullptr ? models->GetReadOnly<Game::Model::EraPass::IEraPassModel>() : nullptr;
    if (passes == nullptr) return stored;
    const auto [free, premium] = passes->GetEraPasses();
    const EraPassRowData* current = isPremium ? premium : free;
    return current != nullptr && current->DefinitionId == stored.DefinitionId ? *current : stored;
}

void EraPassMilestoneRewardItemBehaviour::SetupRewards(const Game::Model::EraPass::EraPassRewardEntry& entry) {
    _rewardEntry = entry;
    _isFirstFreeReward = entry.IsFirstFreeReward;
    _isFirstPremiumReward = entry.FirstPremiumReward;
    _freeRewardDef = entry.FreeMilestone;
    _premiumRewardDef = entry.PremiumMilestone;
    SetupCell(_freeRewardItem.Get(), _freeRewardDef, false);
    SetupCell(_premiumRewardItem.Get(), _premiumRewardDef, true);
    SetupBadge();
    if (!_listensToDebugTexts && SubscriptionEventAggregator() != nullptr) {
        RegisterEvent<&EraPassMilestoneRewardItemBehaviour::OnDebugTextsToggled>();
        _listensToDebugTexts = true;
    }
}

void EraPassMilestoneRewardItemBehaviour::SetupCell(MilestoneRewardItemBehaviour* cell,
                                                    const std::shared_ptr<const MilestoneDefinition>& definition,
                                                    bool isPremium) {
    if (cell == nullptr) return;
    if (definition == nullptr) {
        cell->SceneObject()->SetActive(false);
        return;
    }
    cell->Init(true, isPremium);
    if (const auto reward = FirstReward(definition.get())) SetupRewardItem(*cell, *reward);
    const Engine::Ref<EraPassMilestoneRewardItemBehaviour> self(this);
    if (isPremium) {
        SetAction(cell->ClaimButton, [self](bool isEnabled) {
            if (auto* item = self.Get()) item->ClaimPremium(isEnabled);
        });
    } else {
        SetAction(cell->ClaimButton, [self](bool isEnabled) {
            if (auto* item = self.Get()) item->ClaimFree(isEnabled);
        });
        SetAction(cell->ClaimDoubleVideoRewardButton, [self](bool isEnabled) {
            if (auto* item = self.Get()) item->ClaimWithVideoReward(isEnabled);
        });
    }
    SetAction(cell->OfferButton, [self, isPremium](bool isEnabled) {
        EraPassMilestoneRewardItemBehaviour* item = self.Get();
        if (item == nullptr || !isEnabled) return;
        MilestoneRewardItemBehaviour* target = isPremium ? item->_premiumRewardItem.Get() : item->_freeRewardItem.Get();
        const auto reward = FirstReward(isPremium ? item->_premiumRewardDef.get() : item->_freeRewardDef.get());
        if (target != nullptr && reward) item->SeeOffer(*reward, *target);
    });
}

void EraPassMilestoneRewardItemBehaviour::SetupRewardItem(MilestoneRewardItemBehaviour& cell, const Item& reward) {
    cell.IsDoubleable = reward.IsDoubleable;
    if (auto* dot = cell.BlueCircleInfoIndicator.Get()) dot->SceneObject()->SetActive(HasDetails(reward.Id));
    PresentationContext* context = Context();
    PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    SharedWidgets::MaterialItemComponentBehaviour* tile = cell.MaterialItemComponent();
    const auto material = services != nullptr && services->Definitions != nullptr
                              ? services->Definitions->Find<::Definitions::MaterialDefinition>(reward.Value)
                              : nullptr;
    Item shown = reward;
    if (material != nullptr) {
        if (material->MaterialType() == ::Definitions::MaterialTypeEnum::consumable && services->WarehouseModel != nullptr) {
            shown = services->WarehouseModel->ScaleItem(reward, false);
        }
        if (tile != nullptr) tile->SetItem(shown);
    } else if (tile != nullptr) {
        if (context != nullptr && context->HasAssets() && tile->_image) {
            ItemVisualData visual;
            context->Assets().LoadSprite(tile->_image.Get(), reward, visual);
        }
        tile->SetConsumableDescriptorActive(false);
    }
    if (tile != nullptr && tile->_amountText && context != nullptr) {
        tile->_amountText->SetText(tile->_amountText->Text() + context->AddDebugText(reward.Value, true));
    }
    cell.RefreshAvailabilityState(false, false);
    _setupRewards[&cell] = shown;
}

void EraPassMilestoneRewardItemBehaviour::OnDebugTextsToggled(
    const Game::Model::Player::PlayerEvents::DebugTextsToggledEvent&) {
    PresentationContext* context = Context();
    if (context == nullptr || context->Services().Definitions == nullptr || !context->HasLocalization()) return;
    for (MilestoneRewardItemBehaviour* cell : {_freeRewardItem.Get(), _premiumRewardItem.Get()}) {
        if (cell == nullptr) continue;
        const auto found = _setupRewards.find(cell);
        if (found == _setupRewards.end()) continue;
        SharedWidgets::MaterialItemComponentBehaviour* tile = cell->MaterialItemComponent();
        if (tile == nullptr || !tile->_amountText) continue;
        tile->_amountText->SetText(::Definitions::DefinitionExtensions::GetRewardTextValue(
                                       *context->Services().Definitions, found->second, context->Localization()) +
                                   context->AddDebugText(found->second.Value, true));
    }
}

void EraPassMilestoneRewardItemBehaviour::SetupBadge() {
    if (auto* badge = _badgeStateManager.Get()) badge->ChangeStateTo(_defaultState);
    _isNewEra = false;
    if (_freeRewardDef == nullptr) return;
    const auto& items = _freeRewardDef->Reward().Items();
    if (!items || items->size() <= 1) return;
    _isNewEra = true;
    if (auto* badge = _badgeStateManager.Get()) badge->ChangeStateTo(_newEraState);
    if (auto* era = _eraBadge.Get()) era->SetBadge(YearOfFreeMilestone());
}

Game::Model::Identifiers::EraYearId EraPassMilestoneRewardItemBehaviour::YearOfFreeMilestone() const {
    const std::string key = _freeRewardDef != nullptr ? _freeRewardDef->NameLocaKey : std::string();
    return Game::Model::Identifiers::EraYearId(key.empty() ? std::string("0") : key);
}

bool EraPassMilestoneRewardItemBehaviour::HasClaimedRewards() const {
    const MilestoneRewardItemBehaviour* free = _freeRewardItem.Get();
    const bool freeDone = _freeRewardDef == nullptr || (free != nullptr && free->RewardClaimed);
    if (!freeDone) return false;
    if (!Row(true).Purchased || _premiumRewardDef == nullptr) return true;
    const MilestoneRewardItemBehaviour* premium = _premiumRewardItem.Get();
    return premium != nullptr && premium->RewardClaimed;
}

void EraPassMilestoneRewardItemBehaviour::ClaimFree(bool isEnabled) {
    if (!isEnabled) return;
    const auto reward = FirstReward(_freeRewardDef.get());
    Claim(false, Row(true).Purchased && reward && reward->IsDoubleable);
}

void EraPassMilestoneRewardItemBehaviour::ClaimPremium(bool isEnabled) {
    if (!isEnabled) return;
    Claim(true, false);
}

void EraPassMilestoneRewardItemBehaviour::Claim(bool isPremium, bool isDoubled) {
    const MilestoneDefinition* milestone = isPremium ? _premiumRewardDef.get() : _freeRewardDef.get();
    MilestoneRewardItemBehaviour* cell = isPremium ? _premiumRewardItem.Get() : _freeRewardItem.Get();
    const auto reward = FirstReward(milestone);
    if (!reward) {
        Log::Warning(NoRewardWarning);
        return;
    }
    PresentationContext* context = Context();
    if (context == nullptr || cell == nullptr) return;
    // Only what the cell shows as claimable is sent: a claim out of row order, of an unreached
    // milestone or a second time would be shown as granted without being granted.
    const EraPassRowData row = Row(isPremium);
    if (cell->RewardClaimed || !cell->MilestoneReached || (isPremium && !row.Purchased) ||
        !CanClaimReward(row, milestone, isPremium ? _isFirstPremiumReward : _isFirstFreeReward)) {
        return;
    }
    PresentationServices& services = context->Services();
    const Game::Model::Warehouse::IWarehouseModel* warehouse = services.WarehouseModel;
    if (warehouse != nullptr && warehouse->IsMaterialThatFillsWarehouse(*reward) &&
        !warehouse->CanAdd(reward->ToMaterial(), isDoubled)) {
        ShowFloatingKey(WarehouseFullKey);
        return;
    }
    SetClaimButtonsInteractable(*cell, false);
    if (isDoubled) {
        StartDoubleRewardProcess(DoubleRewardManager.Get(), *reward, *cell);
    } else {
        StartCollectRewardProcess(*reward, *cell);
    }
    if (!isPremium) RequestYearAnimation(YearDelayAfterClaim);
    cell->RewardClaimed = true;
    cell->RefreshAvailabilityState(false, false);
    if (services.CommandProcessor != nullptr) {
        services.CommandProcessor->Process(
            Game::Model::EraPass::EraPassClaimMilestoneRewardsInput{milestone->Id(), row, isDoubled});
    }
    if (services.GamePopups.PlayUISound) {
        services.GamePopups.PlayUISound(Game::Model::ValueObjects::UISoundEffects::ui_reward_claim);
    }
}

void EraPassMilestoneRewardItemBehaviour::ClaimWithVideoReward(bool isEnabled) {
    if (!isEnabled) return;
    const auto reward = FirstReward(_freeRewardDef.get());
    if (!reward) {
        Log::Warning(NoRewardWarning);
        return;
    }
    PresentationContext* context = Context();
    MilestoneRewardItemBehaviour* cell = _freeRewardItem.Get();
    if (context == nullptr || cell == nullptr) return;
    if (cell->RewardClaimed || !cell->MilestoneReached ||
        !CanClaimReward(Row(false), _freeRewardDef.get(), _isFirstFreeReward)) {
        return;
    }
    PresentationServices& services = context->Services();
    const Game::Model::Warehouse::IWarehouseModel* warehouse = services.WarehouseModel;
    if (warehouse != nullptr && warehouse->IsMaterialThatFillsWarehouse(*reward) &&
        !warehouse->CanAdd(reward->ToMaterial(), reward->IsDoubleable)) {
        OnVideoAdFailed(services.Localization != nullptr ? services.Localization->Translate(WarehouseFullKey)
                                                         : std::string(WarehouseFullKey));
        return;
    }
    RequestDoublingVideo(Managers::AdPlacementId::EraPassDoubleReward);
}

void EraPassMilestoneRewardItemBehaviour::OnVideoAdSuccessful() {
    const auto reward = FirstReward(_freeRewardDef.get());
    PresentationContext* context = Context();
    MilestoneRewardItemBehaviour* cell = _freeRewardItem.Get();
    if (!reward || context == nullptr || cell == nullptr) return;
    if (Managers::HUDManager* hud = context->HUDManager()) {
        hud->TryAddToUniversalPanel(Game::Model::Identifiers::MaterialId(reward->Value));
    }
    StartDoubleRewardProcess(DoubleRewardManager.Get(), *reward, *cell);
    RequestYearAnimation(YearDelayAfterVideo);
    cell->RewardClaimed = true;
    cell->RefreshAvailabilityState(false, false);
    if (context->Services().CommandProcessor != nullptr) {
        context->Services().CommandProcessor->Process(
            Game::Model::EraPass::EraPassClaimMilestoneRewardsWithVideoAdInput{_freeRewardDef->Id(), Row(false)});
    }
}

void EraPassMilestoneRewardItemBehaviour::RequestYearAnimation(float showDelay) {
    if (!_isNewEra) return;
    if (auto* overlay = YearAnimBehaviour.Get()) overlay->ShowAndPlay(YearOfFreeMilestone(), showDelay);
}

void EraPassMilestoneRewardItemBehaviour::SeeOffer(const Item& reward, MilestoneRewardItemBehaviour& cell) {
    PresentationContext* context = Context();
    const auto* eras = context != nullptr ? context->Services().EraModel : nullptr;
    const Game::Model::Identifiers::EraId era = eras != nullptr ? eras->GetCurrentEra() : Game::Model::Identifiers::EraId();
    // Once the showcase closes, the pass of the era current at the tap comes back.
    ShowRewardDetails(reward, cell, -1, OpenLater(EraPassPopupParameters{era}));
}

void EraPassMilestoneRewardItemBehaviour::OnDestroy() {
    if (_listensToDebugTexts && SubscriptionEventAggregator() != nullptr) {
        UnregisterEvent<&EraPassMilestoneRewardItemBehaviour::OnDebugTextsToggled>();
    }
    _listensToDebugTexts = false;
    RemoveButtonListeners({_freeRewardItem.Get(), _premiumRewardItem.Get()});
}

void EraPassMilestoneRewardItemBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_freeRewardItem);
    map(_premiumRewardItem);
    map(_eraBadge);
    map(_badgeStateManager);
    map(YearAnimBehaviour);
    map(DoubleRewardManager);
}

} // namespace Game::Presentation::UI::Popups
