#include "Scripts/Game/Model/EraPass/EraPassModel.h"

#include <algorithm>

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/EraPass/EraPassEvents.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "System/String.h"

namespace Game::Model::EraPass {

using namespace Identifiers;
using ::Definitions::EraPassDefinition;
using ::Definitions::EraPassMilestoneDefinition;
using ::Definitions::EraPassRowDefinition;
using ::Definitions::PassRowIds;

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
    for (EraPassData& pass : Data().EraPasses) {
        if (pass.DefinitionId == eraPassId) return &pass;
    }
    return nullptr;
}

const EraPassData* EraPassModel::GetEraPassData(const EraPassId& eraPassId) const {
    return const_cast<EraPassModel*>(this)->GetEraPassData(eraPassId);
}

const EraPassData* EraPassModel::CurrentEraPassData() const { return _pass ? &Data().EraPasses[*_pass] : nullptr; }

const EraPassRowData* EraPassModel::Row(const std::optional<std::size_t>& index) const {
    if (!_rowsPass || !index) return nullptr;
    return &Data().EraPasses[*_rowsPass].Rows[*index];
}

EraPassRowData* EraPassModel::FindRowData(const EraPassRowId& rowId) {
    if (_pass) {
        for (EraPassRowData& row : Data().EraPasses[*_pass].Rows) {
            if (row.DefinitionId == rowId) return &row;
        }
    }
    for (EraPassData& pass : Data().EraPasses) {
        for (EraPassRowData& row : pass.Rows) {
            if (row.DefinitionId == rowId) return &row;
        }
    }
    return nullptr;
}

EraPassId EraPassModel::GetEraPassOfRow(const EraPassRowId& rowId) const {
    return Context()->RequireDefinitions().Get<EraPassRowDefinition>(rowId.Id())->EraPassId();
}

void EraPassModel::UnlockPremiumPass(const EraPassId& eraPassId, const EraPassRowId& eraPassRowId) {
    if (EraPassData* pass = GetEraPassData(eraPassId)) {
        for (EraPassRowData& row : pass->Rows) {
            if (row.DefinitionId == eraPassRowId) row.Purchased = true;
        }
    }
    TriggerEvent(EraPassEvents::EraPassBoughtEvent{eraPassId});
}

void EraPassModel::RefreshEraPassData() {
    const auto& eras = Context()->Require<Rewards::IEraRewardTarget>();
    const std::optional<EraPassId> passId = GetEraPassIdForEra(eras.GetCurrentEra());
    _pass.reset();
    if (passId) {
        const auto& passes = Data().EraPasses;
        for (std::size_t i = 0; i < passes.size(); ++i) {
            if (passes[i].DefinitionId == *passId) {
                _pass = i;
                break;
            }
        }
    }
    if (!_pass) return;

    auto& definitions = Context()->RequireDefinitions();
    const EraPassData& pass = Data().EraPasses[*_pass];
    _progress = pass.Progress;
    _rowsPass = _pass;
    _freeRow.reset();
    _premiumRow.reset();
    for (std::size_t i = 0; i < pass.Rows.size(); ++i) {
        const auto row = definitions.Get<EraPassRowDefinition>(pass.Rows[i].DefinitionId.Id());
        if (row->Type == PassRowIds::Free) {
            _freeRow = i;
        } else if (row->Type == PassRowIds::Premium) {
            _premiumRow = i;
        }
    }

    _entries.clear();
    _milestones.clear();
    const EraPassRowData* free = Row(_freeRow);
    const EraPassRowData* premium = Row(_premiumRow);
    bool firstFree = true;
    bool firstPremium = true;
    for (const auto& milestone : ::Definitions::EraPassExtensions::GetSortedEventPassMilestones(
             definitions, free ? free->DefinitionId : EraPassRowId(),
             premium ? premium->DefinitionId : EraPassRowId())) {
        if (std::find(_milestones.begin(), _milestones.end(), milestone->Progress) == _milestones.end())
            _milestones.push_back(milestone->Progress);
        EraPassRewardEntry& entry = _entries[milestone->Progress];
        if (free && milestone->EraPassRowId() == free->DefinitionId) {
            entry.FreeMilestone = milestone;
            entry.IsFirstFreeReward = firstFree;
            firstFree = false;
        } else if (premium && milestone->EraPassRowId() == premium->DefinitionId) {
            entry.PremiumMilestone = milestone;
            entry.FirstPremiumReward = firstPremium;
            firstPremium = false;
        }
    }

    if (!_milestones.empty()) {
        _currentMilestoneIndex = static_cast<std::int32_t>(_milestones.size()) - 1;
        for (std::size_t i = 0; i < _milestones.size(); ++i) {
            if (_milestones[i] > _progress) {
                _currentMilestoneIndex = static_cast<std::int32_t>(i);
                break;
            }
        }
    }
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
    if (!row->LastClaimedMilestone) return false;
    return !Context()
                ->RequireDefinitions()
                .Get<EraPassMilestoneDefinition>(row->LastClaimedMilestone.Id())
                ->HasNextMilestone();
}

bool EraPassModel::HasClaimedAllFreeRewards() const {
    const EraPassRowData* free = Row(_freeRow);
    return free == nullptr || HasClaimedAll(free);
}

bool EraPassModel::HasClaimedAllPremiumRewards() const {
    const EraPassRowData* premium = Row(_premiumRow);
    return premium == nullptr || !premium->Purchased || HasClaimedAll(premium);
}

bool EraPassModel::HasCollectedAllRewards() const {
    return HasClaimedAllFreeRewards() && HasClaimedAllPremiumRewards();
}

bool EraPassModel::HasMaxedProgress() const { return !_milestones.empty() && _progress >= _milestones.back(); }

bool EraPassModel::CanEnterNewEra() const { return HasMaxedProgress() && HasCollectedAllRewards(); }

std::pair<std::int32_t, std::int32_t> EraPassModel::GetMilestoneProgressBarValues() const {
    if (_milestones.empty()) return {0, 0};
    const auto index = static_cast<std::size_t>(_currentMilestoneIndex);
    const std::int32_t previous = index == 0 ? 0 : _milestones[index - 1];
    const std::int32_t size = _milestones[index] - previous;
    return {std::min(_progress - previous, size), size};
}

std::pair<std::int32_t, std::int32_t> EraPassModel::GetTotalProgressBarValues() const {
    return {_progress, _milestones.empty() ? 0 : _milestones.back()};
}

std::int32_t EraPassModel::GetNumberOfUnclaimedRewards() const {
    const EraPassRowData* free = Row(_freeRow);
    const EraPassRowData* premium = Row(_premiumRow);
    bool freeFlag = free == nullptr || !free->LastClaimedMilestone;
    bool premiumFlag = premium == nullptr || !premium->LastClaimedMilestone;
    const bool premiumOwned = premium != nullptr && premium->Purchased;
    std::int32_t count = 0;
    for (const auto& [threshold, entry] : _entries) {
        if (threshold > _progress) break;
        if (entry.FreeMilestone) {
            if (free != nullptr && free->LastClaimedMilestone == entry.FreeMilestone->Id()) {
                freeFlag = true;
            } else if (freeFlag) {
                ++count;
            }
        }
        if (entry.PremiumMilestone && premiumOwned) {
            if (premium->LastClaimedMilestone == entry.PremiumMilestone->Id()) {
                premiumFlag = true;
            } else if (premiumFlag) {
                ++count;
            }
        }
    }
    return count;
}

bool EraPassModel::HasLocomotive(const EraPassRowData* row, const LocomotiveId& locomotiveId) const {
    if (row == nullptr) return false;
    for (const auto& [threshold, entry] : _entries) {
        const auto& milestone = row == Row(_freeRow) ? entry.FreeMilestone : entry.PremiumMilestone;
        if (milestone == nullptr || milestone->Reward().IsEmpty()) continue;
        for (const auto& item : *milestone->Reward().Items()) {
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
    Data().EraPasses.push_back(eraPass);
    RefreshEraPassData();
    TriggerEvent(EraPassEvents::EraPassUnlockedEvent{eraPass.DefinitionId});
}

} // namespace Game::Model::EraPass
