/*
 * Keeps cached tables for the pass of the current era and answers questions about progress, claims
 * and rewards from them. RefreshEraPassData picks the pass and rebuilds the tables from the
 * session data and the definitions; PostInit, IncreaseProgress and Unlock all end up there. The
 * stored rows are not copied: Row finds them again by position on each query, so a purchase or a
 * claim shows at once. Progress is copied, so whoever changes it in the data, or changes the
 * current era, needs a refresh before the queries reflect it.
 */
#include "Scripts/Game/Model/EraPass/EraPassModel.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/EraPass/EraPassEvents.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Pass/PassMilestoneTables.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "System/String.h"

namespace Game::Model::EraPass {

using namespace Identifiers;
using ::Definitions::EraPassDefinition;
using ::Definitions::EraPassMilestoneDefinition;
using ::Definitions::EraPassRowDefinition;
using ::Definitions::PassRowIds;

// The refresh asks the context for the era target and the definitions, so both must be available
// by the time this runs.
void EraPassModel::PostInit() {
    ModelBase<EraPassSessionData>::PostInit();
    RefreshEraPassData();
}

std::optional<EraPassId> EraPassModel::GetEraPassIdForEra(const EraId& eraId) const {
    for (const auto& row : *Context()->RequireDefinitions().Get<EraPassDefinition>()) {
        if (row->EraId() == eraId) return row->Id();
    }
    return std::nullopt;
}

EraPassData* EraPassModel::GetEraPassData(const EraPassId& eraPassId) {
    return Pass::FindPass(Data().EraPasses, eraPassId);
}

const EraPassData* EraPassModel::GetEraPassData(const EraPassId& eraPassId) const {
    // The cast only lets both overloads share one search. Const callers reach the other overload
    // through it, so that one must stay free of writes.
    return const_cast<EraPassModel*>(this)->GetEraPassData(eraPassId);
}

// Built from a position on each call, because a pointer kept across Unlock could dangle once the
// vector grows.
const EraPassData* EraPassModel::CurrentEraPassData() const { return _pass ? &Data().EraPasses[*_pass] : nullptr; }

const EraPassRowData* EraPassModel::Row(const std::optional<std::size_t>& index) const {
    // Row positions belong to _rowsPass, not to _pass. After a refresh without a current pass,
    // CurrentEraPassData gives null while the row queries still answer for the earlier pass, in
    // step with the tables kept from it.
    if (!_rowsPass || !index) return nullptr;
    return &Data().EraPasses[*_rowsPass].Rows[*index];
}

EraPassRowData* EraPassModel::FindRowData(const EraPassRowId& rowId) {
    return Pass::FindRow(Data().EraPasses, _pass ? &Data().EraPasses[*_pass] : nullptr, rowId);
}

EraPassId EraPassModel::GetEraPassOfRow(const EraPassRowId& rowId) const {
    return Context()->RequireDefinitions().Get<EraPassRowDefinition>(rowId.Id())->EraPassId();
}

void EraPassModel::UnlockPremiumPass(const EraPassId& eraPassId, const EraPassRowId& eraPassRowId) {
    // Raised even when the player lacks the pass.
    if (EraPassData* pass = GetEraPassData(eraPassId)) Pass::MarkPurchased(*pass, eraPassRowId);
    // No refresh is made here: HasPurchasePremiumPass and the claim checks read Purchased from the
    // stored row on each call.
    TriggerEvent(EraPassEvents::EraPassBoughtEvent{eraPassId});
}

void EraPassModel::RefreshEraPassData() {
    const auto& eras = Context()->Require<Rewards::IEraRewardTarget>();
    const std::optional<EraPassId> passId = GetEraPassIdForEra(eras.GetCurrentEra());
    // Cleared before the search, so that an era without a pass, or one whose pass the player
    // lacks, leaves no current pass behind.
    _pass.reset();
    if (passId) {
        const auto& passes = Data().EraPasses;
        for (std::size_t i = 0; i < passes.size(); ++i) {
            // The first entry of that id wins. Unlock appends without looking for an existing one,
            // so a second entry of the same id would not become the current pass.
            if (passes[i].DefinitionId == *passId) {
                _pass = i;
                break;
            }
        }
    }
    // Progress, rows and tables are left as they were, and no unclaimed reward event is raised.
    if (!_pass) return;

    auto& definitions = Context()->RequireDefinitions();
    const EraPassData& pass = Data().EraPasses[*_pass];
    _progress = pass.Progress;
    _rowsPass = _pass;
    // A pass may lack either row. Without the reset, a position from the former pass would be
    // applied to the rows of this one.
    _freeRow.reset();
    _premiumRow.reset();
    for (std::size_t i = 0; i < pass.Rows.size(); ++i) {
        const auto row = definitions.Get<EraPassRowDefinition>(pass.Rows[i].DefinitionId.Id());
        // Rows of any other type are passed over, and of two rows with the same type the later one
        // is kept.
        if (row->Type == PassRowIds::Free) {
            _freeRow = i;
        } else if (row->Type == PassRowIds::Premium) {
            _premiumRow = i;
        }
    }

    const EraPassRowData* free = Row(_freeRow);
    const EraPassRowData* premium = Row(_premiumRow);
    // A missing row goes in as a null record with a default id. The first lambda names the row a
    // milestone belongs to; the second accepts every milestone.
    auto table = Pass::BuildMilestoneTable<EraPassRewardEntry>(
        ::Definitions::EraPassExtensions::GetSortedEventPassMilestones(
            definitions, free ? free->DefinitionId : EraPassRowId(), premium ? premium->DefinitionId : EraPassRowId()),
        free, premium, [](const EraPassMilestoneDefinition& milestone) { return milestone.EraPassRowId(); },
        [](const EraPassMilestoneDefinition&) { return true; });
    _milestones = std::move(table.Thresholds);
    _entries = std::move(table.Entries);

    // A pass without milestones keeps the index it had.
    if (!_milestones.empty()) _currentMilestoneIndex = Pass::CurrentMilestoneIndex(_milestones, _progress);
    // Raised by each refresh that finds something to claim, not only when the count changes, so
    // listeners must accept repeats. In IncreaseProgress and Unlock it comes before their own
    // event.
    if (GetNumberOfUnclaimedRewards() >= 1) TriggerEvent(EraPassEvents::EraPassHasUnClaimedRewards{});
}

bool EraPassModel::HasPurchasePremiumPass() const {
    const EraPassRowData* premium = Row(_premiumRow);
    return premium != nullptr && premium->Purchased;
}

std::pair<const EraPassRowData*, const EraPassRowData*> EraPassModel::GetEraPasses() const {
    return {Row(_freeRow), Row(_premiumRow)};
}

bool EraPassModel::HasClaimedAll(const EraPassRowData* row) const {
    // The row must not be null; both callers check that. Only the last claimed milestone is looked
    // at: if it has a successor the row is unfinished, so claims are taken to run in order. A row
    // with nothing claimed is unfinished too.
    if (!row->LastClaimedMilestone) return false;
    return !Context()
                ->RequireDefinitions()
                .Get<EraPassMilestoneDefinition>(row->LastClaimedMilestone.Id())
                ->HasNextMilestone();
}

bool EraPassModel::HasClaimedAllFreeRewards() const {
    const EraPassRowData* free = Row(_freeRow);
    // A missing row has nothing to claim and so cannot hold back the next era.
    return free == nullptr || HasClaimedAll(free);
}

bool EraPassModel::HasClaimedAllPremiumRewards() const {
    const EraPassRowData* premium = Row(_premiumRow);
    // A premium row that was not bought counts as done, so players without it can still move on.
    // Buying it makes its open rewards count again.
    return premium == nullptr || !premium->Purchased || HasClaimedAll(premium);
}

bool EraPassModel::HasCollectedAllRewards() const {
    return HasClaimedAllFreeRewards() && HasClaimedAllPremiumRewards();
}

// With thresholds 10, 25 and 40, a progress of 40 is maxed and 39 is not. A pass without
// milestones is never maxed, which also keeps CanEnterNewEra false.
bool EraPassModel::HasMaxedProgress() const { return !_milestones.empty() && _progress >= _milestones.back(); }

bool EraPassModel::CanEnterNewEra() const { return HasMaxedProgress() && HasCollectedAllRewards(); }

std::pair<std::int32_t, std::int32_t> EraPassModel::GetMilestoneProgressBarValues() const {
    if (_milestones.empty()) return {0, 0};
    // With thresholds present, the index comes from the same refresh that stored them, so the two
    // match.
    return Pass::StepProgress(_milestones, static_cast<std::size_t>(_currentMilestoneIndex), _progress);
}

std::pair<std::int32_t, std::int32_t> EraPassModel::GetTotalProgressBarValues() const {
    // Progress is not capped: 55 points against a last threshold of 40 give (55, 40).
    return {_progress, _milestones.empty() ? 0 : _milestones.back()};
}

std::int32_t EraPassModel::GetNumberOfUnclaimedRewards() const {
    Pass::UnclaimedRewardCount<EraPassRowData> count(Row(_freeRow), Row(_premiumRow));
    count.Walk(_entries, _progress);
    return count.Count();
}

bool EraPassModel::HasLocomotive(const EraPassRowData* row, const LocomotiveId& locomotiveId) const {
    if (row == nullptr) return false;
    for (const auto& [threshold, entry] : _entries) {
        // The side is chosen by comparing record addresses, so the row has to come from Row; any
        // record other than the free one is read as premium.
        const auto& milestone = row == Row(_freeRow) ? entry.FreeMilestone : entry.PremiumMilestone;
        if (milestone == nullptr || milestone->Reward().IsEmpty()) continue;
        for (const auto& item : *milestone->Reward().Items()) {
            // The category is compared as well, since the value alone does not tell what kind of
            // item it names.
            if (item.Id == ::Definitions::ItemCategoryEnum::locomotive && item.Value == locomotiveId.Id()) return true;
        }
    }
    return false;
}

bool EraPassModel::IsLocomotiveFree(const LocomotiveId& locomotiveId) const {
    return HasLocomotive(Row(_freeRow), locomotiveId);
}

bool EraPassModel::IsLocomotivePremium(const LocomotiveId& locomotiveId) const {
    return HasLocomotive(Row(_premiumRow), locomotiveId);
}

void EraPassModel::IncreaseProgress(const EraPassId& eraPassId, std::int32_t increasedBy) {
    // For a pass the player lacks nothing is added, yet the refresh and the event still follow.
    // For a pass other than the current one the stored progress changes, while GetProgress keeps
    // reporting the current pass.
    if (EraPassData* pass = GetEraPassData(eraPassId))
        pass->Progress = ValueObjects::Detail::WrappingAdd(pass->Progress, increasedBy);
    RefreshEraPassData();
    TriggerEvent(EraPassEvents::EraPassChangedEvent{eraPassId});
}

void EraPassModel::Unlock(const EraPassData& eraPass) {
    Log::Debug(System::String::Format("Unlocking era pass {0}",
                                      eraPass.DefinitionId ? eraPass.DefinitionId.Id() : std::string()));
    // The refresh reads every row of the pass: a row missing from the definitions refuses the pass
    // before it is stored, so that no later refresh fails on it.
    auto& definitions = Context()->RequireDefinitions();
    for (const EraPassRowData& row : eraPass.Rows) definitions.Get<EraPassRowDefinition>(row.DefinitionId.Id());
    // Growing the vector may move the passes, so row and pass pointers handed out earlier must be
    // fetched again. The kept positions stay valid because entries are only appended.
    Data().EraPasses.push_back(eraPass);
    RefreshEraPassData();
    TriggerEvent(EraPassEvents::EraPassUnlockedEvent{eraPass.DefinitionId});
}

} // namespace Game::Model::EraPass
