/*
 * Maintains a tile's aura sources as a short list searched from the front, matching a building by
 * pointer identity and not by its reference or contents.
 */
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"

namespace Game::Model::City::Grid::Data {

void CityAuraData::SetStrength(const std::shared_ptr<CityBuildingVisualData>& source, std::int32_t strength) {
    for (auto& [existing, value] : SourceToStrength) {
        if (existing == source) {
            value = strength;
            return;
        }
    }
    SourceToStrength.emplace_back(source, strength);
}

bool CityAuraData::RemoveSource(const CityBuildingVisualData* source) {
    for (auto it = SourceToStrength.begin(); it != SourceToStrength.end(); ++it) {
        if (it->first.get() == source) {
            // Erasing invalidates the iterator, so the loop must end here; with one entry per
            // source, nothing is left to find.
            SourceToStrength.erase(it);
            return true;
        }
    }
    return false;
}

std::int32_t CityAuraData::CalculateTotalStrength() const {
    // Unsigned addition wraps on overflow instead of being undefined, and negative strengths still
    // subtract: 5 and -2 give 3.
    std::uint32_t total = 0;
    for (const auto& [source, strength] : SourceToStrength) total += static_cast<std::uint32_t>(strength);
    return static_cast<std::int32_t>(total);
}

} // namespace Game::Model::City::Grid::Data
