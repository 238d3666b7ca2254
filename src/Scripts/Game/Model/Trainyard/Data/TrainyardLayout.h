#pragma once
// The rail network of one trainyard built from its description: the path finder over the baked
// paths, the rail points with the station's lists, and the semaphore groups set up on their graph
// points. Every rail point and semaphore must stand on a rail vertex (by the vertex lookup's rule);
// Build checks them all first and reports each one that does not, with its position.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Scripts/Game/Model/Trainyard/Data/TrainyardDescription.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardPathfindingManager.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardSemaphore.h"

namespace Game::Model::Trainyard {

class TrainyardLayout {
public:
    // Throws System::FormatException listing every rail point and semaphore off the rails.
    static std::unique_ptr<TrainyardLayout> Build(
        const TrainyardDescription& description,
        TrainyardPathfindingManager::Mode mode = TrainyardPathfindingManager::Mode::Indexed);

    TrainyardLayout(const TrainyardLayout&) = delete;
    TrainyardLayout& operator=(const TrainyardLayout&) = delete;

    TrainyardPathfindingManager& PathfindingManager() { return *_pathfinding; }
    // Null for an unknown id.
    RailPoint* GetRailPoint(std::string_view id) const;
    const std::vector<std::unique_ptr<RailPoint>>& RailPoints() const { return _railPoints; }
    // Gives every rail point the bus its occupancy event goes to.
    void SetEventAggregator(Quarrowe::Common::EventAggregator* eventAggregator) {
        for (const auto& point : _railPoints) point->SetEventAggregator(eventAggregator);
    }

    std::vector<RailPoint*> StartPoints;
    std::vector<RailPoint*> UnloadPoints;
    std::vector<RailPoint*> EndPoints;
    RailPoint* LocomotiveDespawnPoint = nullptr;
    std::vector<std::unique_ptr<SemaphoreManager>> SemaphoreGroups;
    std::vector<CratePlatformDescription> CratePlatforms;

private:
    TrainyardLayout() = default;

    std::unique_ptr<TrainyardPathfindingManager> _pathfinding;
    std::vector<std::unique_ptr<RailPoint>> _railPoints;
    std::unordered_map<std::string, RailPoint*> _byId;
};

} // namespace Game::Model::Trainyard
