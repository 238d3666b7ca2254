/*
 * Fills one milestone's pair of reward cells, free and premium, and sends the claims made on them.
 * SetEventPassData has to run before SetupRewards, because building the cells already uses the
 * stored joined flag. Both sides go through SetupSide, which remembers the milestone that the
 * later claim refers to. When a claim is sent, Row prefers the model's present row over the stored
 * copy. What a tile shows depends on the reward: materials are scaled by the warehouse, other
 * rewards appear as an icon.
 */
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

using Game::Model::ValueObjects::Item;

// Stores copies only and redraws nothing; new data becomes visible with the next SetupRewards.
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
    // The stored copy supplies the definition id to search by and is also the answer when the
    // context, the model, the pass or a matching row is missing.
    const EventPassRowData& stored = isPremium ? _premiumEventPassRow : _freeEventPassRow;
    PresentationContext* context = Context();
    const Game::Model::IGameModelContext* models = context != nullptr ? context->Services().GameModel : nullptr;
    const auto* passes = models != nullptr ? models->GetReadOnly<Game::Model::EventPass::IEventPassModel>() : nullptr;
    const auto* pass = passes != nullptr ? passes->GetEventPassData(_eventPassId) : nullptr;
    if (pass == nullptr) return stored;
    for (const auto& row : pass->Rows) {
        // Returned by value, so the caller's row does not depend on the lifetime of the model's
        // list. The match is by definition id, as the list order says nothing about which row is
        // free or premium.
        if (row.DefinitionId == stored.DefinitionId) return row;
    }
    return stored;
}

void EventPassMilestoneRewardItemBehaviour::SetupRewards(const Game::Model::EventPass::EventPassRewardEntry& rewardEntry,
                                                         int rewardIndex) {
    _rewardEntry = rewardEntry;
    // Set before the two sides are built, so that the flags belong to the same entry as the cells.
    _isFirstFreeReward = rewardEntry.IsFirstFreeReward;
    _isFirstPremiumReward = rewardEntry.FirstPremiumReward;
    SetupFreeMilestoneReward(rewardEntry.FreeMilestone);
    SetupPremiumMilestoneReward(rewardEntry.PremiumMilestone);
    SetupMilestoneBadge(rewardIndex);
}

void EventPassMilestoneRewardItemBehaviour::SetupFreeMilestoneReward(
    std::shared_ptr<const MilestoneDefinition> freeMilestoneItem) {
    SetupSide(std::move(freeMilestoneItem), false);
}

void EventPassMilestoneRewardItemBehaviour::SetupPremiumMilestoneReward(
    std::shared_ptr<const MilestoneDefinition> premiumMilestoneItem) {
    SetupSide(std::move(premiumMilestoneItem), true);
}

// A side without a milestone hides its cell and its line and keeps the milestone it had.
void EventPassMilestoneRewardItemBehaviour::SetupSide(std::shared_ptr<const MilestoneDefinition> milestone,
                                                      bool isPremium) {
    if (milestone == nullptr) {
        if (auto* line = (isPremium ? _premiumMilestoneLine : _freeMilestoneLine).Get()) line->SetActive(false);
    } else {
        (isPremium ? _premiumRewardDef : _freeRewardDef) = milestone;
    }
    // Runs for a missing milestone too, with false as its second argument, so that the cell is
    // updated in both cases. The test uses the parameter and not the stored milestone, which may
    // still be that of an earlier entry.
    SetupCell(isPremium ? _rewardItemPremium.Get() : _rewardItemFree.Get(), milestone != nullptr,
              FirstReward(milestone.get()), isPremium, _hasJoinedEvent);
}

void EventPassMilestoneRewardItemBehaviour::SetupMilestoneBadge(int index) {
    if (auto* badge = _badgeStateManager.Get()) badge->ChangeStateTo(_defaultBadgeState);
    // The index counts from zero and the label from one: index 0 shows "1" and index 9 shows "10".
    if (auto* text = _milestoneNumberText.Get()) text->SetText(System::String::Format("{0}", index + 1));
}

void EventPassMilestoneRewardItemBehaviour::SetupRewardItem(MilestoneRewardItemBehaviour& itemObject,
                                                            const Item& reward) {
    MarkRewardCell(itemObject, reward);
    PresentationContext* context = Context();
    PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    SharedWidgets::MaterialItemComponentBehaviour* tile = itemObject.MaterialItemComponent();
    // Whether a reward is a material is decided by looking its value up among the material
    // definitions. Without definitions a reward is therefore shown as an icon.
    const bool isMaterial = services != nullptr && services->Definitions != nullptr &&
                            services->Definitions->Find<::Definitions::MaterialDefinition>(reward.Value) != nullptr;
    if (isMaterial) {
        // Only the shown amount is scaled; the reward passed in stays as it is. Without a
        // warehouse the unscaled item is shown.
        const Item shown = services->WarehouseModel != nullptr ? services->WarehouseModel->ScaleItem(reward, false) : reward;
        if (tile != nullptr) tile->SetItem(shown);
    } else if (tile != nullptr) {
        ShowRewardIcon(*tile, reward);
    }
    itemObject.RefreshAvailabilityState(false, false);
}

// Works out which item a claim on this side yields, in scaled form. There are three outcomes: the
// given item unchanged when there is no warehouse or milestone to work from, no item when scaling
// leaves the list empty, and otherwise the first scaled item.
std::optional<Item> EventPassMilestoneRewardItemBehaviour::ClaimedItem(bool isPremium, const Item& first) const {
    const MilestoneDefinition* milestone = isPremium ? _premiumRewardDef.get() : _freeRewardDef.get();
    PresentationContext* context = Context();
    const Game::Model::Warehouse::IWarehouseModel* warehouse =
        context != nullptr ? context->Services().WarehouseModel : nullptr;
    if (warehouse == nullptr || milestone == nullptr) return first;
    const std::vector<Item> scaled = warehouse->ScaleItems(*milestone->Reward().Items(), false);
    if (scaled.empty()) return std::nullopt;
    return scaled.front();
}

void EventPassMilestoneRewardItemBehaviour::SendClaim(bool isPremium, bool isDoubled) {
    // The milestone comes from what SetupSide last stored for this side; a side that never had one
    // sends nothing.
    const MilestoneDefinition* milestone = isPremium ? _premiumRewardDef.get() : _freeRewardDef.get();
    PresentationContext* context = Context();
    if (milestone == nullptr || context == nullptr || context->Services().CommandProcessor == nullptr) return;
    // Row is asked at this moment, so a row that changed in the model after the cells were set up
    // goes into the command in its present state. Rewards are not part of the command: it names
    // the milestone, the row, the doubling and the pass.
    context->Services().CommandProcessor->Process(Game::Model::EventPass::EventPassClaimMilestoneRewardsInput{
        milestone->Id(), Row(isPremium), isDoubled, _eventPassId});
}

// Concerns the free side alone, hence the fixed false for Row. It uses its own command, which has
// no doubled flag.
void EventPassMilestoneRewardItemBehaviour::SendVideoClaim() {
    PresentationContext* context = Context();
    if (_freeRewardDef == nullptr || context == nullptr || context->Services().CommandProcessor == nullptr) return;
    context->Services().CommandProcessor->Process(Game::Model::EventPass::EventPassClaimMilestoneRewardsWithVideoAdInput{
        _freeRewardDef->Id(), Row(false), _eventPassId});
}

void EventPassMilestoneRewardItemBehaviour::SeeOffer(const Item& reward, MilestoneRewardItemBehaviour& rewardItemObject) {
    // Once the depot is left the pass of this run comes back.
    ShowRewardDetails(reward, rewardItemObject, reward.Amount, OpenLater(EventPassPopupParameters{_eventRunId}));
}

void EventPassMilestoneRewardItemBehaviour::OnDestroy() {
    // Covers both cells, since either may have been given listeners while it was set up.
    RemoveButtonListeners({_rewardItemFree.Get(), _rewardItemPremium.Get()});
}

// References missing from this list are not passed to the map, so a new reference field of this
// class needs its own line here.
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
