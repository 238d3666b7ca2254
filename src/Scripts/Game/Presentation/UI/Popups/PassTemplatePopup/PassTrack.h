#pragma once
// The two rules both pass popups apply to their track: the fill of the first-milestone bar and of
// the milestone track, and which milestone cell is shown when the popup opens.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game::Presentation::UI::Popups {

class PassMilestoneProgressBar;

// The free and premium milestone of one cell (each absent when the cell has none), by id text.
struct PassCellMilestones {
    std::optional<std::string> FreeId;
    std::optional<std::string> FreeNextId;
    std::optional<std::string> PremiumId;
    std::optional<std::string> PremiumNextId;
};

struct PassTrack {
    PassTrack() = delete;

    // Percent of the track filled at that progress over the ascending milestones: each gap takes
    // 100 / n, the last milestone fills it; negative below the first milestone.
    static float TrackValue(const std::vector<std::int32_t>& milestones, std::int32_t progress);
    // The first bar to the first milestone (full when it is 0) and the track bar, measured anew.
    // Nothing without milestones.
    static void SetTrackBars(PassMilestoneProgressBar* firstBar, PassMilestoneProgressBar* trackBar,
                             const std::vector<std::int32_t>& milestones, std::int32_t progress);
    // The index of the cell to scroll to on opening, within [0, cells - 1]; -1 without cells.
    static int MilestoneIndexShownOnOpening(const std::vector<PassCellMilestones>& cells,
                                            const std::optional<std::string>& lastClaimedFree,
                                            const std::optional<std::string>& lastClaimedPremium,
                                            bool isPremiumBought);
};

} // namespace Game::Presentation::UI::Popups
