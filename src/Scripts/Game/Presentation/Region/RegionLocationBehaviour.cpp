#include "Scripts/Game/Presentation/Region/RegionLocationBehaviour.h"

#include <algorithm>

#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/World/MeshSwitchers/MeshSwitcherBehaviour.h"

namespace Game::Presentation::Region {

void RegionLocationBehaviour::SetRailPointLocation(int visualIndex) {
    if (LocationRailpoints.empty()) return;
    const int last = static_cast<int>(LocationRailpoints.size()) - 1;
    LocationRailpoint = LocationRailpoints[static_cast<std::size_t>(std::clamp(visualIndex, 0, last))];
}

void RegionLocationBehaviour::SetMarkerOrigin(int visualIndex) {
    if (MarkerOrigins.empty()) return;
    const int last = static_cast<int>(MarkerOrigins.size()) - 1;
    MarkerOrigin = MarkerOrigins[static_cast<std::size_t>(std::clamp(visualIndex, 0, last))];
}

void RegionLocationBehaviour::DEBUG_DestroyRegionMarker() {
    PresentationContext* context = Context();
    if (Managers::MarkerManager* markers = context != nullptr ? context->Markers() : nullptr) markers->Remove(Transform());
}

bool RegionLocationBehaviour::LocationHasUnlockedPoints() const {
    return std::none_of(BuildRailpoints.begin(), BuildRailpoints.end(), [](const Engine::Ref<RailPoint>& point) {
        return point && point->LockedByBuildingLevel();
    });
}

std::vector<RegionLocationBehaviour::RailPoint*> RegionLocationBehaviour::GetLockedRailPoints() const {
    std::vector<RailPoint*> locked;
    for (const auto& point : BuildRailpoints) {
        if (point && point->LockedByBuildingLevel()) locked.push_back(point.Get());
    }
    return locked;
}

bool RegionLocationBehaviour::IsBuildRailPoint(const RailPoint* railPoint) const {
    return std::any_of(BuildRailpoints.begin(), BuildRailpoints.end(),
                       [railPoint](const Engine::Ref<RailPoint>& point) { return point.Get() == railPoint; });
}

void RegionLocationBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(LocationRailpoint);
    for (auto& point : LocationRailpoints) map(point);
    for (auto& point : BuildRailpoints) map(point);
    for (auto& entry : VisualUpgradeData) map(entry.ViewTarget);
    for (auto& switcher : MeshSwitchers) map(switcher);
    map(MarkerOrigin);
    for (auto& origin : MarkerOrigins) map(origin);
}

} // namespace Game::Presentation::Region
