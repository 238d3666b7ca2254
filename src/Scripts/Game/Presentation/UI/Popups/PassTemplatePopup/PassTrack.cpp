/*
 * Turns claimed milestones and progress into what a pass track displays. The opening index comes
 * in two steps: the id each row claims next is found from the cells, then the cell holding that
 * id, with fallbacks when either is absent. The bar fill is computed apart from that, from the
 * milestone values alone. No state is kept between calls.
 */
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/PassTrack.h"

#include <algorithm>

#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/PassMilestoneProgressBar.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Id = std::optional<std::string>;

// The id the row claims next, as the cells know it.
Id NextMilestone(const std::vector<PassCellMilestones>& cells, const Id& lastClaimed, Id PassCellMilestones::*id,
                 Id PassCellMilestones::*next) {
    // The caller has already ruled out an empty list, which front() and back() need.
    if (!lastClaimed) return cells.front().*id;
    for (const auto& cell : cells) {
        if (cell.*id == lastClaimed) {
            if (cell.*next) return cell.*next;
            break;
        }
    }
    // Reached when the claimed id has no successor or is on no cell; a finished row thus points at
    // the last cell.
    return cells.back().*id;
}

int IndexOf(const std::vector<PassCellMilestones>& cells, const Id& milestone, Id PassCellMilestones::*id) {
    // Without this test an absent id would equal the first cell that has no milestone in this row.
    if (!milestone) return -1;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].*id == milestone) return static_cast<int>(i);
    }
    return -1;
}

} // namespace

float PassTrack::TrackValue(const std::vector<std::int32_t>& milestones, std::int32_t progress) {
    const std::size_t n = milestones.size();
    float value = 0.0F;
    if (n < 2) return value;
    const float step = 100.0F / static_cast<float>(n);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (progress < milestones[i + 1]) {
            // For {0, 10, 20, 30} at 15 the step is 25: one full gap gives 25, half the next adds
            // 12.5, so 37.5.
            value += step * static_cast<float>(progress - milestones[i]) /
                     static_cast<float>(milestones[i + 1] - milestones[i]);
            break;
        }
        if (i + 2 == n) {
            // The n - 1 gaps add up to less than 100, so reaching the last milestone sets the full
            // value: at 29 the example gives 72.5, at 30 it gives 100.
            value = 100.0F;
            break;
        }
        value += step;
    }
    return value;
}

void PassTrack::SetTrackBars(PassMilestoneProgressBar* firstBar, PassMilestoneProgressBar* trackBar,
                             const std::vector<std::int32_t>& milestones, std::int32_t progress) {
    if (milestones.empty()) return;
    if (firstBar != nullptr) {
        if (milestones.front() == 0) {
            // One of one shows a full bar without passing a maximum of zero.
            firstBar->SetProgressImmediately(1.0F, 1.0F);
        } else {
            firstBar->SetProgressImmediately(static_cast<float>(progress), static_cast<float>(milestones.front()));
        }
    }
    if (trackBar != nullptr) {
        trackBar->CleanUp();
        trackBar->SetProgressImmediately(TrackValue(milestones, progress), 100.0F);
    }
}

int PassTrack::MilestoneIndexShownOnOpening(const std::vector<PassCellMilestones>& cells, const Id& lastClaimedFree,
                                            const Id& lastClaimedPremium, bool isPremiumBought) {
    if (cells.empty()) return -1;
    const Id nextFree = NextMilestone(cells, lastClaimedFree, &PassCellMilestones::FreeId,
                                      &PassCellMilestones::FreeNextId);
    const Id nextPremium = NextMilestone(cells, lastClaimedPremium, &PassCellMilestones::PremiumId,
                                         &PassCellMilestones::PremiumNextId);
    const int freeIndex = IndexOf(cells, nextFree, &PassCellMilestones::FreeId);
    const int premiumIndex = IndexOf(cells, nextPremium, &PassCellMilestones::PremiumId);
    const int last = static_cast<int>(cells.size()) - 1;
    if (isPremiumBought) {
        if (freeIndex == -1 && premiumIndex == -1 && lastClaimedFree && lastClaimedPremium) return last;
        // The row that is further behind decides: free at 4 and premium at 2 open at 2.
        return std::clamp(std::min(freeIndex, premiumIndex), 0, last);
    }
    // Without the purchase the premium claims have no say in the index.
    if (freeIndex == -1 && lastClaimedFree) return last;
    return std::clamp(freeIndex, 0, last);
}

} // namespace Game::Presentation::UI::Popups
