/*
 * Parses the two crane-level settings into maps in one pass over the text, dropping malformed
 * entries.
 */
#include "Scripts/Game/Presentation/TrainAI/Management/RailUnlockMaps.h"

#include <algorithm>
#include <charconv>

namespace Game::Presentation::TrainAI {

void RailUnlockMaps::ApplySettings(std::string_view startPointsSetting, std::string_view endPointsSetting) {
    // A non-empty setting replaces the whole default map; levels are not merged.
    if (!startPointsSetting.empty()) UnlockStartPointsOnCargoUpgrade = ParseSetting(startPointsSetting);
    if (!endPointsSetting.empty()) UnlockEndPointsOnCargoUpgrade = ParseSetting(endPointsSetting);
}

std::map<int, std::string> RailUnlockMaps::ParseSetting(std::string_view text) {
    std::map<int, std::string> map;
    std::size_t start = 0;
    // For "1->1_1;4->2_" start runs 0, 7, 13; 13 is past the size of 12 and ends the loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string_view entry = text.substr(start, end - start);
        const std::size_t arrow = entry.find("->");
        if (arrow != std::string_view::npos) {
            const std::string_view level = entry.substr(0, arrow);
            int value = 0;
            auto [ptr, ec] = std::from_chars(level.data(), level.data() + level.size(), value);
            // The whole text before the arrow must be a number: "4x" is skipped.
            if (ec == std::errc() && ptr == level.data() + level.size()) {
                std::string ids(entry.substr(arrow + 2));
                std::replace(ids.begin(), ids.end(), '_', ';');
                // A level given twice keeps its last ids.
                map[value] = ids;
            }
        }
        start = end + 1;
    }
    return map;
}

} // namespace Game::Presentation::TrainAI
