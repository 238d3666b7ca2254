#pragma once
// The steps the era pass and the event pass share over their free and premium rows: finding a
// pass and a row record, the milestone table by threshold, the current step and the count of
// reached rewards not yet claimed. Each pass keeps its own rows, milestone and entry types.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Game::Model::Pass {

// The first pass record of that id; null when the player has none.
template <class PassData, class PassId>
PassData* FindPass(std::vector<PassData>& passes, const PassId& passId) {
    for (PassData& pass : passes) {
        if (pass.DefinitionId == passId) return &pass;
    }
    return nullptr;
}

// The row record of that id in `preferred` first (when given), else in any pass; null when none.
template <class PassData, class RowId>
auto* FindRow(std::vector<PassData>& passes, PassData* preferred, const RowId& rowId) {
    using RowData = typename decltype(PassData::Rows)::value_type;
    if (preferred != nullptr) {
        for (RowData& row : preferred->Rows) {
            if (row.DefinitionId == rowId) return &row;
        }
    }
    for (PassData& pass : passes) {
        for (RowData& row : pass.Rows) {
            if (row.DefinitionId == rowId) return &row;
        }
    }
    return static_cast<RowData*>(nullptr);
}

// Marks every row of that id of the pass purchased.
template <class PassData, class RowId>
void MarkPurchased(PassData& pass, const RowId& rowId) {
    for (auto& row : pass.Rows) {
        if (row.DefinitionId == rowId) row.Purchased = true;
    }
}

// The first threshold above the progress; the last one once the progress reaches them all; 0 for none.
inline std::int32_t CurrentMilestoneIndex(const std::vector<std::int32_t>& thresholds, std::int32_t progress) {
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        if (thresholds[i] > progress) return static_cast<std::int32_t>(i);
    }
    return thresholds.empty() ? 0 : static_cast<std::int32_t>(thresholds.size()) - 1;
}

// (progress within the step of that index, size of the step); the first step starts at `start`.
// The index names a threshold of the list.
inline std::pair<std::int32_t, std::int32_t> StepProgress(const std::vector<std::int32_t>& thresholds,
                                                          std::size_t index, std::int32_t progress,
                                                          std::int32_t start = 0) {
    const std::int32_t previous = index == 0 ? start : thresholds[index - 1];
    const std::int32_t size = thresholds[index] - previous;
    return {std::min(progress - previous, size), size};
}

// The distinct thresholds, ascending, and per threshold the free and premium milestones.
template <class Entry>
struct MilestoneTable {
    std::vector<std::int32_t> Thresholds;
    std::map<std::int32_t, Entry> Entries;
};

// The table of the milestones kept, sorted by threshold: each has an entry at its threshold,
// holding it on the side of the row it belongs to, and the first of each row is marked. A null row
// takes no milestone.
template <class Entry, class Milestones, class RowData, class RowOf, class Keep>
MilestoneTable<Entry> BuildMilestoneTable(const Milestones& sorted, const RowData* free, const RowData* premium,
                                          RowOf rowOf, Keep keep) {
    MilestoneTable<Entry> table;
    bool firstFree = true;
    bool firstPremium = true;
    for (const auto& milestone : sorted) {
        if (!keep(*milestone)) continue;
        if (std::find(table.Thresholds.begin(), table.Thresholds.end(), milestone->Progress) == table.Thresholds.end())
            table.Thresholds.push_back(milestone->Progress);
        Entry& entry = table.Entries[milestone->Progress];
        if (free != nullptr && rowOf(*milestone) == free->DefinitionId) {
            entry.FreeMilestone = milestone;
            entry.IsFirstFreeReward = firstFree;
            firstFree = false;
        } else if (premium != nullptr && rowOf(*milestone) == premium->DefinitionId) {
            entry.PremiumMilestone = milestone;
            entry.FirstPremiumReward = firstPremium;
            firstPremium = false;
        }
    }
    return table;
}

// Counts the reached milestones after the last claimed one of each row, the premium row's only
// when it is bought. Tables walked one after the other continue one count.
template <class RowData>
class UnclaimedRewardCount {
public:
    UnclaimedRewardCount(const RowData* free, const RowData* premium)
        : _free(free), _premium(premium), _freeFlag(free == nullptr || !free->LastClaimedMilestone),
          _premiumFlag(premium == nullptr || !premium->LastClaimedMilestone),
          _premiumOwned(premium != nullptr && premium->Purchased) {}

    template <class Entries>
    void Walk(const Entries& entries, std::int32_t progress) {
        for (const auto& [threshold, entry] : entries) {
            if (threshold > progress) break;
            if (entry.FreeMilestone) {
                if (_free != nullptr && _free->LastClaimedMilestone == entry.FreeMilestone->Id()) {
                    _freeFlag = true;
                } else if (_freeFlag) {
                    ++_count;
                }
            }
            if (entry.PremiumMilestone && _premiumOwned) {
                if (_premium->LastClaimedMilestone == entry.PremiumMilestone->Id()) {
                    _premiumFlag = true;
                } else if (_premiumFlag) {
                    ++_count;
                }
            }
        }
    }

    std::int32_t Count() const { return _count; }

private:
    const RowData* _free;
    const RowData* _premium;
    bool _freeFlag;
    bool _premiumFlag;
    bool _premiumOwned;
    std::int32_t _count = 0;
};

} // namespace Game::Model::Pass
