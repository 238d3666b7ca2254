/*
 * Keeps the stored event passes and, for each event run, tables derived from them: thresholds,
 * reward entries, current steps, progress and purchase type. RefreshEventDataProgress builds a
 * run's tables from the pass record and the definitions, at PostInit and again whenever a method
 * here changes a pass. The getters take a run id and mostly answer from these tables, while rows
 * are read live from the session data. Methods that change a pass keep one order: write the
 * record, refresh the tables, then trigger the event, so listeners read current values.
 */
#include "Scripts/Game/Model/EventPass/EventPassModel.h"

#include <algorithm>

#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/Event/EventModel.h"
#include "Scripts/Game/Model/EventPass/EventPassEvents.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Pass/PassMilestoneTables.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"

namespace Game::Model::EventPass {

using namespace Identifiers;
using ::Definitions::EventPassDefinition;
using ::Definitions::EventPassMilestoneDefinition;
using ::Definitions::EventPassRowDefinition;
using ::Definitions::ItemCategoryEnum;
using ::Definitions::PassRowIds;
using ValueObjects::MaterialItems;

namespace {

bool HoldsCategory(const EventPassMilestoneDefinition& milestone, ItemCategoryEnum category) {
    return !milestone.Reward().IsEmpty() && milestone.Reward().HasItems(category);
}

// The first item of that category of the milestone's reward.
const ValueObjects::Item* FirstOf(const EventPassMilestoneDefinition& milestone, ItemCategoryEnum category) {
    // The list behind Items() is dereferenced next, so an empty reward has to leave here.
    if (milestone.Reward().IsEmpty()) return nullptr;
    for (const ValueObjects::Item& item : *milestone.Reward().Items()) {
        // Returns the address of the item inside the reward's list; no copy is made.
        if (item.Id == category) return &item;
    }
    return nullptr;
}

} // namespace

// The tables are derived data, so they are built here from the events already held, after the base
// class has finished its own step. Without an event model no run gets tables here.
void EventPassModel::PostInit() {
    ModelBase<EventPassSessionData>::PostInit();
    const auto* events = Context()->GetReadOnly<Event::IEventModel>();
    if (events == nullptr) return;
    for (const Event::EventData& eventData : events->GetData().Events) RefreshEventDataProgress(eventData);
}

EventPassData* EventPassModel::GetEventPassData(const EventPassId& eventPassId) {
    return Pass::FindPass(Data().EventPasses, eventPassId);
}

const EventPassData* EventPassModel::GetEventPassData(const EventPassId& eventPassId) const {
    // Reuses the non-const lookup; the cast is acceptable because that lookup changes nothing, and
    // the result becomes const again on return.
    return const_cast<EventPassModel*>(this)->GetEventPassData(eventPassId);
}

EventPassRowData* EventPassModel::FindRowData(const EventPassId& eventPassId, const EventPassRowId& rowId) {
    return Pass::FindRow(Data().EventPasses, GetEventPassData(eventPassId), rowId);
}

const EventPassModel::RunTables* EventPassModel::Tables(const EventRunId& eventRunId) const {
    // Uses find rather than operator[], which would add empty tables for an unknown run and could
    // not be called in a const method.
    const auto found = _runs.find(eventRunId);
    return found == _runs.end() ? nullptr : &found->second;
}

const EventPassRowData* EventPassModel::Row(const RunTables& tables, const std::optional<std::size_t>& row) const {
    if (!row) return nullptr;
    // Goes through positions instead of stored pointers, so the tables survive Activate appending
    // a pass. Passes or rows that are removed or reordered would need a refresh first, or a
    // position would point at another record.
    return &Data().EventPasses[tables.Pass].Rows[*row];
}

// Builds into a local RunTables and stores it at the end, so a run's old tables stay whole until
// the new ones are ready. The run definition tells which pass belongs to the event.
void EventPassModel::RefreshEventDataProgress(const Event::EventData& eventData) {
    auto& definitions = Context()->RequireDefinitions();
    const auto run = definitions.Get<::Definitions::EventRunDefinition>(eventData.EventRunDefinitionId.Id());
    const EventPassId& passId = run->EventPassId();
    std::optional<std::size_t> passIndex;
    const auto& passes = Data().EventPasses;
    for (std::size_t i = 0; i < passes.size(); ++i) {
        // The first record with the id wins, should the list hold the same pass twice.
        if (passes[i].DefinitionId == passId) {
            passIndex = i;
            break;
        }
    }
    // The event can be known before its pass is activated. Nothing is stored then, and the run
    // keeps whatever tables it had.
    if (!passIndex) return;

    const EventPassData& pass = passes[*passIndex];
    RunTables tables;
    tables.Pass = *passIndex;
    const auto rowDefinitions = definitions.Get<EventPassRowDefinition>();
    for (std::size_t i = 0; i < pass.Rows.size(); ++i) {
        const EventPassRowData& row = pass.Rows[i];
        for (const auto& rowDefinition : *rowDefinitions) {
            if (rowDefinition->Id() != row.DefinitionId) continue;
            if (rowDefinition->Type == PassRowIds::Free) {
                tables.FreeRow = i;
            } else if (rowDefinition->Type == PassRowIds::Premium) {
                tables.PremiumRow = i;
                // The purchase type is raised only for a purchased premium row. A booster flag on
                // a pass whose premium row is not purchased leaves the type at its default.
                if (row.Purchased) {
                    tables.PremiumPassType = pass.BoosterPackWasPurchased
                                                 ? EventPassRowPurchaseType::SuperPremiumPurchased
                                                 : EventPassRowPurchaseType::PremiumPurchased;
                }
            }
        }
    }
    // Progress and both row positions must be set before the two calls below, which work out the
    // current steps and the milestones from them.
    tables.Progress = pass.Progress;
    CreateMilestonesData(tables);
    CreateEndMilestonesData(tables);
    _runs[eventData.EventRunDefinitionId] = std::move(tables);
}

// A pass record without one of its rows builds its tables from the row it has.
void EventPassModel::CreateMilestonesData(RunTables& tables) {
    const EventPassRowData* free = Row(tables, tables.FreeRow);
    const EventPassRowData* premium = Row(tables, tables.PremiumRow);
    // A missing row is passed as an empty row id. The first lambda tells which row a milestone
    // belongs to, the second keeps endless milestones out of this table; they go to
    // CreateEndMilestonesData.
    auto table = Pass::BuildMilestoneTable<EventPassRewardEntry>(
        ::Definitions::EventPassExtension::GetSortedEventPassMilestones(
            Context()->RequireDefinitions(), free ? free->DefinitionId : EventPassRowId(),
            premium ? premium->DefinitionId : EventPassRowId()),
        free, premium, [](const EventPassMilestoneDefinition& milestone) { return milestone.EventPassRowId(); },
        [](const EventPassMilestoneDefinition& milestone) { return !milestone.IsEndless; });
    // Must come before the moves below, since it reads the thresholds that are then moved out of
    // the table.
    tables.CurrentMilestoneIndex = Pass::CurrentMilestoneIndex(table.Thresholds, tables.Progress);
    tables.MilestoneEntries = std::move(table.Entries);
    tables.Milestones = std::move(table.Thresholds);
}

void EventPassModel::CreateEndMilestonesData(RunTables& tables) {
    const EventPassRowData* free = Row(tables, tables.FreeRow);
    const EventPassRowData* premium = Row(tables, tables.PremiumRow);
    // With neither row the end tables stay unset, and the getters answer with an empty list or
    // null.
    if (free == nullptr && premium == nullptr) return;
    std::vector<std::int32_t> thresholds;
    EventPassRewardEntries entries;
    for (const auto& milestone : ::Definitions::EventPassExtension::GetSortedEventPassMilestones(
             Context()->RequireDefinitions(), free ? free->DefinitionId : EventPassRowId(),
             premium ? premium->DefinitionId : EventPassRowId())) {
        if (!milestone->IsEndless) continue;
        // Free and premium milestones may share a progress value, and it must count as one step:
        // values 100, 100, 200 give the thresholds 100 and 200.
        if (std::find(thresholds.begin(), thresholds.end(), milestone->Progress) == thresholds.end())
            thresholds.push_back(milestone->Progress);
        // Only the free row's milestones are entered. An endless premium milestone can add a
        // threshold, but no entry of its own.
        if (free && milestone->EventPassRowId() == free->DefinitionId)
            entries[milestone->Progress].FreeMilestone = milestone;
    }
    // Read before the thresholds are moved away two lines down.
    tables.CurrentEndMilestoneIndex = Pass::CurrentMilestoneIndex(thresholds, tables.Progress);
    tables.EndMilestoneEntries = std::move(entries);
    tables.EndMilestones = std::move(thresholds);
}

// The first of the pair is the free row, the second the premium row. Either may be null on its own
// if the pass record lacks that row.
std::pair<const EventPassRowData*, const EventPassRowData*> EventPassModel::GetEventPasses(
    const EventRunId& eventRunId) const {
    const RunTables* tables = Tables(eventRunId);
    if (tables == nullptr) return {nullptr, nullptr};
    return {Row(*tables, tables->FreeRow), Row(*tables, tables->PremiumRow)};
}

// Returns a copy, so the caller's list is not affected by a later refresh.
std::vector<std::int32_t> EventPassModel::GetMilestones(const EventRunId& eventRunId) const {
    const RunTables* tables = Tables(eventRunId);
    return tables && tables->Milestones ? *tables->Milestones : std::vector<std::int32_t>();
}

// The pointer leads into the stored tables. A refresh of the same run replaces them, so callers
// should fetch it again rather than keep it.
const EventPassRewardEntries* EventPassModel::GetMilestoneEntries(const EventRunId& eventRunId) const {
    const RunTables* tables = Tables(eventRunId);
    return tables && tables->MilestoneEntries ? &*tables->MilestoneEntries : nullptr;
}

std::int32_t EventPassModel::GetProgress(const EventRunId& eventRunId) const {
    const RunTables* tables = Tables(eventRunId);
    return tables ? tables->Progress : 0;
}

std::int32_t EventPassModel::GetCurrentMilestoneIndex(const EventRunId& eventRunId) const {
    const RunTables* tables = Tables(eventRunId);
    return tables ? tables->CurrentMilestoneIndex : 0;
}

std::vector<std::int32_t> EventPassModel::GetEndMilestones(const EventRunId& eventRunId) const {
    const RunTables* tables = Tables(eventRunId);
    return tables && tables->EndMilestones ? *tables->EndMilestones : std::vector<std::int32_t>();
}

const EventPassRewardEntries* EventPassModel::GetEndMilestoneEntries(const EventRunId& eventRunId) const {
    const RunTables* tables = Tables(eventRunId);
    return tables && tables->EndMilestoneEntries ? &*tables->EndMilestoneEntries : nullptr;
}

std::int32_t EventPassModel::GetCurrentEndMilestoneIndex(const EventRunId& eventRunId) const {
    const RunTables* tables = Tables(eventRunId);
    return tables ? tables->CurrentEndMilestoneIndex : 0;
}

// A pass without end milestones keeps its last regular step, full, once the progress reaches it.
std::pair<std::int32_t, std::int32_t> EventPassModel::GetProgressBarValues(const EventRunId& eventRunId) const {
    const std::vector<std::int32_t> thresholds = GetMilestones(eventRunId);
    const std::int32_t progress = GetProgress(eventRunId);
    // With thresholds 10, 20, 30 and end milestones present, progress 25 shows a regular step and
    // progress 30 moves on to the end bar. Without end milestones 30 stays on the regular steps. A
    // run with no regular thresholds goes straight to the end bar.
    if (!thresholds.empty() && (progress < thresholds.back() || !HasEndRewards(eventRunId))) {
        return Pass::StepProgress(thresholds, static_cast<std::size_t>(GetCurrentMilestoneIndex(eventRunId)), progress);
    }
    return GetEndProgressBarValues(eventRunId);
}

std::pair<std::int32_t, std::int32_t> EventPassModel::GetEndProgressBarValues(const EventRunId& eventRunId) const {
    const std::vector<std::int32_t> ends = GetEndMilestones(eventRunId);
    // Also guards the step calculation below, which is given an index into this list.
    if (ends.empty()) return {0, 0};
    const std::vector<std::int32_t> thresholds = GetMilestones(eventRunId);
    const std::int32_t progress = GetProgress(eventRunId);
    // The end steps follow the regular ones, so the last regular threshold is handed over too, or
    // 0 where there is none.
    return Pass::StepProgress(ends, static_cast<std::size_t>(GetCurrentEndMilestoneIndex(eventRunId)), progress,
                              thresholds.empty() ? 0 : thresholds.back());
}

std::pair<MaterialItems, MaterialItems> EventPassModel::GetNextMilestoneReward(const EventRunId& eventRunId) const {
    // The switch to end rewards follows what the free row has claimed, not the progress reached,
    // so it can come later than the switch of the progress bar.
    if (HasUnlockedEndRewards(eventRunId)) return GetNextEndMilestoneRewards(eventRunId);
    return GetNextDefaultMilestoneRewards(eventRunId);
}

// Every end milestone is shown as one EventEndlessChest; the milestone's own reward is not read.
// The premium half is always empty, as end entries hold free milestones only.
std::pair<MaterialItems, MaterialItems> EventPassModel::GetNextEndMilestoneRewards(const EventRunId& eventRunId) const {
    MaterialItems free;
    const std::vector<std::int32_t> ends = GetEndMilestones(eventRunId);
    const EventPassRewardEntries* entries = GetEndMilestoneEntries(eventRunId);
    if (!ends.empty() && entries != nullptr) {
        const auto entry = entries->find(ends[static_cast<std::size_t>(GetCurrentEndMilestoneIndex(eventRunId))]);
        if (entry != entries->end() && entry->second.FreeMilestone)
            free = MaterialItems(ValueObjects::Material(Warehouse::MaterialIds::EventEndlessChest, 1));
    }
    return {free, MaterialItems()};
}

std::pair<MaterialItems, MaterialItems> EventPassModel::GetNextDefaultMilestoneRewards(
    const EventRunId& eventRunId) const {
    MaterialItems free;
    MaterialItems premium;
    const std::vector<std::int32_t> thresholds = GetMilestones(eventRunId);
    const EventPassRewardEntries* entries = GetMilestoneEntries(eventRunId);
    // The threshold list is indexed next, so it must not be empty.
    if (thresholds.empty() || entries == nullptr) return {free, premium};
    const auto entry = entries->find(thresholds[static_cast<std::size_t>(GetCurrentMilestoneIndex(eventRunId))]);
    if (entry == entries->end()) return {free, premium};
    const auto& warehouse = Context()->Require<Warehouse::IWarehouseModel>();
    // Returns the items by value, because the scaled collection lives only inside the lambda.
    const auto scaled = [&](const EventPassMilestoneDefinition& milestone) {
        const ValueObjects::ItemCollectionVO items = warehouse.ScaleItems(milestone.Reward(), false);
        return items.IsEmpty() ? std::vector<ValueObjects::Item>() : *items.Items();
    };
    if (entry->second.FreeMilestone) {
        const std::vector<ValueObjects::Item> items = scaled(*entry->second.FreeMilestone);
        free = free.AddItems(items);
        // An owned premium pass adds the free items a second time: a free reward of 5 is added as
        // 5 and 5. The premium items below are added once, and whether or not the pass is owned.
        if (HasPremiumPass(eventRunId)) free = free.AddItems(items);
    }
    if (entry->second.PremiumMilestone) premium = premium.AddItems(scaled(*entry->second.PremiumMilestone));
    return {free, premium};
}

std::shared_ptr<const EventPassMilestoneDefinition> EventPassModel::LastClaimed(const EventPassRowData* row) const {
    // A row on which nothing has been claimed yet is treated like a missing row.
    if (row == nullptr || !row->LastClaimedMilestone) return nullptr;
    return Context()->RequireDefinitions().Get<EventPassMilestoneDefinition>(row->LastClaimedMilestone.Id());
}

// Looks at the milestone that follows the free row's last claim. The answer is true if that one is
// an end milestone, or if the chain has no next milestone at all; it is false while nothing has
// been claimed.
bool EventPassModel::HasUnlockedEndRewards(const EventRunId& eventRunId) const {
    const auto last = LastClaimed(GetEventPasses(eventRunId).first);
    if (last == nullptr) return false;
    const std::optional<EventPassMilestoneId> next = last->NextMilestoneId();
    if (!next) return true;
    const EventPassRewardEntries* entries = GetEndMilestoneEntries(eventRunId);
    if (entries == nullptr) return false;
    return std::any_of(entries->begin(), entries->end(), [&](const auto& entry) {
        return entry.second.FreeMilestone && entry.second.FreeMilestone->Id() == *next;
    });
}

// Finds the last claimed end milestone through its successor: the one before the next milestone is
// the last claimed. With ends 100, 200, 300 and the next milestone at 300, k is 2 and the result
// 1. If the next one is at 100 the result is -1, meaning no end milestone is claimed yet.
std::int32_t EventPassModel::GetLastClaimedEndMilestoneIndex(const EventRunId& eventRunId) const {
    const auto last = LastClaimed(GetEventPasses(eventRunId).first);
    if (last == nullptr) return -1;
    const std::vector<std::int32_t> ends = GetEndMilestones(eventRunId);
    const std::optional<EventPassMilestoneId> next = last->NextMilestoneId();
    // The end of the chain means that all end milestones are claimed: 3 of them give 2, and an
    // empty list gives -1.
    if (!next) return static_cast<std::int32_t>(ends.size()) - 1;
    const EventPassRewardEntries* entries = GetEndMilestoneEntries(eventRunId);
    if (ends.empty() || entries == nullptr) return -1;
    for (std::size_t k = 0; k < ends.size(); ++k) {
        const auto entry = entries->find(ends[k]);
        if (entry != entries->end() && entry->second.FreeMilestone && entry->second.FreeMilestone->Id() == *next)
            return static_cast<std::int32_t>(k) - 1;
    }
    return -1;
}

std::int32_t EventPassModel::GetUncollectedEndRewards(const EventRunId& eventRunId) const {
    const std::int32_t last = GetLastClaimedEndMilestoneIndex(eventRunId);
    const std::int32_t current = GetCurrentEndMilestoneIndex(eventRunId);
    // The current step itself is not counted. With current 3 and nothing claimed the result is 3;
    // with last claimed 0 it is 3 - 0 - 1 = 2, for the indices 1 and 2.
    if (last == -1) return current;
    // Without this case the formula below would give -1.
    if (current == last) return 0;
    return current - last - 1;
}

bool EventPassModel::HasEndRewardsToClaim(const EventRunId& eventRunId) const {
    // Both tests are needed: the first is also true once the chain has ended, when nothing may be
    // left to collect.
    return HasUnlockedEndRewards(eventRunId) && GetUncollectedEndRewards(eventRunId) > 0;
}

bool EventPassModel::HasEndRewards(const EventRunId& eventRunId) const { return !GetEndMilestones(eventRunId).empty(); }

bool EventPassModel::HasClaimedAllRegularRewards(const EventRunId& eventRunId) const {
    // Compares positions: with 3 thresholds the current index has to be 2. The rows' claim records
    // play no part. An unknown run has index 0 and no thresholds, so 1 is compared with 0 and the
    // answer is false.
    return GetCurrentMilestoneIndex(eventRunId) + 1 == static_cast<std::int32_t>(GetMilestones(eventRunId).size());
}

bool EventPassModel::HasClaimedAllRewards(const EventRunId& eventRunId) const {
    // Where end milestones exist they alone decide, and here by claims: 3 of them need a last
    // claimed index of 2.
    if (HasEndRewards(eventRunId))
        return GetLastClaimedEndMilestoneIndex(eventRunId) + 1 ==
               static_cast<std::int32_t>(GetEndMilestones(eventRunId).size());
    return HasClaimedAllRegularRewards(eventRunId);
}

bool EventPassModel::HasPremiumPass(const EventRunId& eventRunId) const {
    // Either kind of purchase counts, with or without the booster.
    return GetPremiumPassPurchaseType(eventRunId) != EventPassRowPurchaseType::NotPurchased;
}

EventPassRowPurchaseType EventPassModel::GetPremiumPassPurchaseType(const EventRunId& eventRunId) const {
    const RunTables* tables = Tables(eventRunId);
    return tables ? tables->PremiumPassType : EventPassRowPurchaseType::NotPurchased;
}

// The result is a position in the entries' iteration order, not a threshold. Entries without a
// premium milestone are counted too: a match in the third entry gives 2. Without a match it is -1.
std::int32_t EventPassModel::GetIndexOfRewardWithType(const EventPassRewardEntries& entries,
                                                      ItemCategoryEnum itemCategoryEnum) {
    std::int32_t index = 0;
    for (const auto& [threshold, entry] : entries) {
        if (entry.PremiumMilestone && HoldsCategory(*entry.PremiumMilestone, itemCategoryEnum)) return index;
        ++index;
    }
    return -1;
}

// The locomotive or wagon named is the reward's first item of that category.
std::pair<std::optional<std::string>, std::int32_t> EventPassModel::GetBestRewardFromPremiumPass(
    const EventRunId& eventRunId) const {
    const EventPassRewardEntries* entries = GetMilestoneEntries(eventRunId);
    if (entries == nullptr || entries->empty()) return {std::nullopt, 0};
    auto& definitions = Context()->RequireDefinitions();
    // Each category gets its own pass over all entries, so a locomotive in a late milestone still
    // comes before a wagon in an early one.
    for (const auto& [threshold, entry] : *entries) {
        if (!entry.PremiumMilestone) continue;
        if (const ValueObjects::Item* item = FirstOf(*entry.PremiumMilestone, ItemCategoryEnum::locomotive))
            return {definitions.Get<::Definitions::LocomotiveDefinition>(item->Value)->AssetName, 1};
    }
    for (const auto& [threshold, entry] : *entries) {
        if (!entry.PremiumMilestone) continue;
        if (const ValueObjects::Item* item = FirstOf(*entry.PremiumMilestone, ItemCategoryEnum::wagon))
            return {definitions.Get<::Definitions::WagonDefinition>(item->Value)->AssetName, 1};
    }
    const bool hasBuilding = std::any_of(entries->begin(), entries->end(), [](const auto& entry) {
        return entry.second.PremiumMilestone &&
               HoldsCategory(*entry.second.PremiumMilestone, ItemCategoryEnum::residential_building);
    });
    // A building is reported without a name, and the amount of -1 tells it apart from the 0 that
    // stands for no reward.
    if (hasBuilding) return {std::nullopt, -1};
    // Decided by the first entry that has a premium milestone: each path after the check returns.
    // Only the first item of its reward is looked at, scaled by the warehouse.
    for (const auto& [threshold, entry] : *entries) {
        if (!entry.PremiumMilestone) continue;
        if (entry.PremiumMilestone->Reward().IsEmpty()) return {std::nullopt, 0};
        const ValueObjects::Item scaled = Context()->Require<Warehouse::IWarehouseModel>().ScaleItem(
            entry.PremiumMilestone->Reward().Items()->front(), false);
        // The scaled item need not be a material; then the name is left out and the amount is
        // still returned.
        const auto material = definitions.Find<::Definitions::MaterialDefinition>(scaled.Value);
        return {material ? std::optional<std::string>(material->SpriteId) : std::nullopt, scaled.Amount};
    }
    return {std::nullopt, 0};
}

std::int32_t EventPassModel::GetNumberOfUnclaimedRewards(const EventRunId& eventRunId) const {
    const auto* events = Context()->GetReadOnly<Event::IEventModel>();
    // Rewards of an event the player has not joined are not counted.
    if (events == nullptr || !events->HasJoinedEvent(eventRunId)) return 0;
    const EventPassRewardEntries* entries = GetMilestoneEntries(eventRunId);
    // Without regular entries the answer is 0, and the end entries are not looked at either.
    if (entries == nullptr || entries->empty()) return 0;
    const auto [free, premium] = GetEventPasses(eventRunId);
    const std::int32_t progress = GetProgress(eventRunId);
    // One counter goes through the regular entries first and then the end entries, so its result
    // covers both.
    Pass::UnclaimedRewardCount<EventPassRowData> count(free, premium);
    count.Walk(*entries, progress);
    if (const EventPassRewardEntries* ends = GetEndMilestoneEntries(eventRunId)) count.Walk(*ends, progress);
    return count.Count();
}

EventPassId EventPassModel::GetEventPassOfRow(const EventPassRowId& rowId) const {
    return Context()->RequireDefinitions().Get<EventPassRowDefinition>(rowId.Id())->EventPassId();
}

// Finds the event that uses the pass and rebuilds that run's tables. Without such an event there
// is nothing to rebuild; the changed record stays stored for a later refresh.
void EventPassModel::RefreshRunOfPass(const EventPassId& eventPassId) {
    const auto* events = Context()->Get<Event::EventModel>();
    if (events == nullptr) return;
    if (const Event::EventData* eventData = events->GetEventDataFromEventPass(eventPassId))
        RefreshEventDataProgress(*eventData);
}

void EventPassModel::UnlockPremiumPass(const EventPassId& eventPassId, const EventPassRowId& eventPassRowId) {
    EventPassData* pass = GetEventPassData(eventPassId);
    // An unknown pass ends here, with no refresh and no event.
    if (pass == nullptr) return;
    Pass::MarkPurchased(*pass, eventPassRowId);
    RefreshRunOfPass(eventPassId);
    TriggerEvent(EventPassEvents::EventPassBoughtEvent{eventPassId});
}

void EventPassModel::UnlockBooster(const SpecialOfferPackId& boosterPackId) {
    auto& definitions = Context()->RequireDefinitions();
    for (std::size_t i = 0; i < Data().EventPasses.size(); ++i) {
        // The id is copied, so it does not depend on the record while the refresh and the event
        // run.
        const EventPassId passId = Data().EventPasses[i].DefinitionId;
        const auto definition = definitions.Find<EventPassDefinition>(passId.Id());
        if (definition == nullptr) continue;
        // A pass matches through either of its two pack ids. The loop does not stop at the first
        // match, so all passes that share the pack are unlocked.
        if (definition->PassRowBoosterPackId() != boosterPackId &&
            definition->PassRowBoosterOnlyPackId() != boosterPackId)
            continue;
        // Set before the refresh, which turns this flag and the purchased premium row into the
        // purchase type.
        Data().EventPasses[i].BoosterPackWasPurchased = true;
        RefreshRunOfPass(passId);
        TriggerEvent(EventPassEvents::EventPassUpgradeBoughtEvent{passId});
    }
}

void EventPassModel::Activate(const EventPassData& eventPass) {
    // The record has to be in the list before the refresh, which looks the pass up there by its id
    // and would otherwise build no tables.
    Data().EventPasses.push_back(eventPass);
    RefreshRunOfPass(eventPass.DefinitionId);
    TriggerEvent(EventPassEvents::EventPassChangedEvent{eventPass.DefinitionId});
}

void EventPassModel::IncreaseProgress(const EventPassId& eventPassId, std::int32_t progressBy) {
    // An unknown pass changes no progress. The addition goes through WrappingAdd because overflow
    // with a plain signed + is undefined in C++.
    if (EventPassData* pass = GetEventPassData(eventPassId))
        pass->Progress = ValueObjects::Detail::WrappingAdd(pass->Progress, progressBy);
    // The tables hold a copy of the progress and the current steps worked out from it, so both
    // would be out of date without this call.
    RefreshRunOfPass(eventPassId);
    // Triggered even when no pass record matched the id.
    TriggerEvent(EventPassEvents::EventPassChangedEvent{eventPassId});
}

} // namespace Game::Model::EventPass
