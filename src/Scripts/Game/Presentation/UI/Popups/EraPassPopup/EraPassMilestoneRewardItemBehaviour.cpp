/*
 * Fills one threshold of the era pass and turns claims on it into commands for the model.
 * SetupRewards stores the two milestones and hands the cells to the base class, for which the
 * overrides here draw a reward, supply the row data, send the claims and start the year overlay.
 * The items as drawn are kept per cell in _setupRewards, so that their texts can be rebuilt when
 * debug texts are toggled. SetEraPasses belongs before SetupRewards, because Row compares the
 * model's rows with the ones stored there.
 */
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

using Game::Model::ValueObjects::Item;

// Prefers the model's row, so a purchase made after setup is seen, but only while its definition
// id equals the stored one. If the item was built for one pass and the model has moved on to
// another, the stored copy answers and the item stays tied to its own pass. The stored copy also
// serves when there is no context or model.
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

// The milestones are stored before the cells and the badge are set up, since SetupBadge and the
// claim methods read these fields and not the entry. Either milestone may be null; its cell is
// then set up as having no reward.
void EraPassMilestoneRewardItemBehaviour::SetupRewards(const Game::Model::EraPass::EraPassRewardEntry& entry) {
    _rewardEntry = entry;
    _isFirstFreeReward = entry.IsFirstFreeReward;
    _isFirstPremiumReward = entry.FirstPremiumReward;
    _freeRewardDef = entry.FreeMilestone;
    _premiumRewardDef = entry.PremiumMilestone;
    SetupCell(_freeRewardItem.Get(), _freeRewardDef != nullptr, FirstReward(_freeRewardDef.get()), false, true);
    SetupCell(_premiumRewardItem.Get(), _premiumRewardDef != nullptr, FirstReward(_premiumRewardDef.get()), true, true);
    SetupBadge();
    // The flag keeps a repeated setup from registering the listener twice. It stays false while
    // there is no aggregator, so a later setup tries again.
    if (!_listensToDebugTexts && SubscriptionEventAggregator() != nullptr) {
        RegisterEvent<&EraPassMilestoneRewardItemBehaviour::OnDebugTextsToggled>();
        _listensToDebugTexts = true;
    }
}

// A reward that is a known material goes to the tile as an item; other values are drawn by
// ShowRewardIcon. The tile is optional, and the cell's availability is reset in either case.
void EraPassMilestoneRewardItemBehaviour::SetupRewardItem(MilestoneRewardItemBehaviour& cell, const Item& reward) {
    MarkRewardCell(cell, reward);
    PresentationContext* context = Context();
    PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    SharedWidgets::MaterialItemComponentBehaviour* tile = cell.MaterialItemComponent();
    const auto material = services != nullptr && services->Definitions != nullptr
                              ? services->Definitions->Find<::Definitions::MaterialDefinition>(reward.Value)
                              : nullptr;
    Item shown = reward;
    if (material != nullptr) {
        // Only consumables are scaled, and only for display: the milestone's own reward stays as
        // it is. A material can be found only through services, so services needs no null check of
        // its own here.
        if (material->MaterialType() == ::Definitions::MaterialTypeEnum::consumable && services->WarehouseModel != nullptr) {
            shown = services->WarehouseModel->ScaleItem(reward, false);
        }
        if (tile != nullptr) tile->SetItem(shown);
    } else if (tile != nullptr) {
        ShowRewardIcon(*tile, reward);
    }
    // The debug text is appended to what the tile already shows, so this step has to follow the
    // drawing above.
    if (tile != nullptr && tile->AmountText() != nullptr && context != nullptr) {
        tile->AmountText()->SetText(tile->AmountText()->Text() + context->AddDebugText(reward.Value, true));
    }
    cell.RefreshAvailabilityState(false, false);
    // Keyed by the cell's address: setting up the same cell again replaces its item instead of
    // adding another.
    _setupRewards[&cell] = shown;
}

// Rebuilds each amount text from the remembered item instead of appending to the label, which
// would add one more debug text with each toggle.
void EraPassMilestoneRewardItemBehaviour::OnDebugTextsToggled(
    const Game::Model::Player::PlayerEvents::DebugTextsToggledEvent&) {
    PresentationContext* context = Context();
    if (context == nullptr || context->Services().Definitions == nullptr || !context->HasLocalization()) return;
    for (MilestoneRewardItemBehaviour* cell : {_freeRewardItem.Get(), _premiumRewardItem.Get()}) {
        if (cell == nullptr) continue;
        const auto found = _setupRewards.find(cell);
        // A cell that never went through SetupRewardItem has no entry, and its text is left alone.
        if (found == _setupRewards.end()) continue;
        SharedWidgets::MaterialItemComponentBehaviour* tile = cell->MaterialItemComponent();
        if (tile == nullptr || tile->AmountText() == nullptr) continue;
        tile->AmountText()->SetText(::Definitions::DefinitionExtensions::GetRewardTextValue(
                                       *context->Services().Definitions, found->second, context->Localization()) +
                                   context->AddDebugText(found->second.Value, true));
    }
}

// Starts from the default state, so an item set up again with an ordinary milestone loses its
// earlier badge. What marks a new era is the number of items in the free reward: one item keeps
// the default badge, two or more show the era badge.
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

// The year id is made from the milestone's name key. Without a milestone, or with an empty key, it
// is built from "0".
Game::Model::Identifiers::EraYearId EraPassMilestoneRewardItemBehaviour::YearOfFreeMilestone() const {
    const std::string key = _freeRewardDef != nullptr ? _freeRewardDef->NameLocaKey : std::string();
    return Game::Model::Identifiers::EraYearId(key.empty() ? std::string("0") : key);
}

// A milestone that does not exist counts as claimed, while one whose cell is missing does not. The
// premium side matters only once its row is purchased: with the free reward claimed and the
// premium one open, the result is true before the purchase and false after it, until the premium
// cell is claimed too.
bool EraPassMilestoneRewardItemBehaviour::HasClaimedRewards() const {
    const MilestoneRewardItemBehaviour* free = _freeRewardItem.Get();
    const bool freeDone = _freeRewardDef == nullptr || (free != nullptr && free->RewardClaimed);
    if (!freeDone) return false;
    if (!Row(true).Purchased || _premiumRewardDef == nullptr) return true;
    const MilestoneRewardItemBehaviour* premium = _premiumRewardItem.Get();
    return premium != nullptr && premium->RewardClaimed;
}

std::optional<Item> EraPassMilestoneRewardItemBehaviour::ClaimedItem(bool, const Item& first) const { return first; }

// The command carries the milestone's id and the row as Row returns it now, not the item shown, so
// an amount scaled for display does not travel with the claim.
void EraPassMilestoneRewardItemBehaviour::SendClaim(bool isPremium, bool isDoubled) {
    const MilestoneDefinition* milestone = isPremium ? _premiumRewardDef.get() : _freeRewardDef.get();
    PresentationContext* context = Context();
    if (milestone == nullptr || context == nullptr || context->Services().CommandProcessor == nullptr) return;
    context->Services().CommandProcessor->Process(
        Game::Model::EraPass::EraPassClaimMilestoneRewardsInput{milestone->Id(), Row(isPremium), isDoubled});
}

// A video claim exists for the free milestone only, which is why the free row is fixed here.
void EraPassMilestoneRewardItemBehaviour::SendVideoClaim() {
    PresentationContext* context = Context();
    if (_freeRewardDef == nullptr || context == nullptr || context->Services().CommandProcessor == nullptr) return;
    context->Services().CommandProcessor->Process(
        Game::Model::EraPass::EraPassClaimMilestoneRewardsWithVideoAdInput{_freeRewardDef->Id(), Row(false)});
}

// The overlay waits 2.0 after a video and 1.4 after a plain claim.
void EraPassMilestoneRewardItemBehaviour::OnFreeRewardCollecting(bool byVideo) {
    RequestYearAnimation(byVideo ? YearDelayAfterVideo : YearDelayAfterClaim);
}

// SetupBadge has settled _isNewEra, so the overlay plays for the same milestones that show the era
// badge.
void EraPassMilestoneRewardItemBehaviour::RequestYearAnimation(float showDelay) {
    if (!_isNewEra) return;
    if (auto* overlay = YearAnimBehaviour.Get()) overlay->ShowAndPlay(YearOfFreeMilestone(), showDelay);
}

// Without an era model, a default era id goes into the parameters and the details are still shown.
void EraPassMilestoneRewardItemBehaviour::SeeOffer(const Item& reward, MilestoneRewardItemBehaviour& cell) {
    PresentationContext* context = Context();
    const auto* eras = context != nullptr ? context->Services().EraModel : nullptr;
    const Game::Model::Identifiers::EraId era = eras != nullptr ? eras->GetCurrentEra() : Game::Model::Identifiers::EraId();
    // Once the showcase closes, the pass of the era current at the tap comes back.
    ShowRewardDetails(reward, cell, -1, OpenLater(EraPassPopupParameters{era}));
}

// The flag is cleared even if the aggregator is already gone, since there is then nothing left to
// unregister from.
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
