#pragma once
// The rail network of one trainyard built from its description: the path finder over the baked
// paths, the rail points with the station's lists, and the semaphore groups set up on their graph
// points. Every rail point and semaphore must stand on a rail vertex (by the vertex lookup's rule);
// Build checks them all first and reports each one that does not, with its position.
//
// Built outside a scene, the layout owns its path finder and rail points (unattached components,
// given their Awake here). Built into a scene, they are components of child objects of the given
// parent: the path finder on "PathfindingManager", each rail point on an object named after its id
// at its position, which the engine wakes; the scene owns them, so the layout must not outlive the
// parent object.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Transform.h"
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
    // The same, into the scene under parent (which must be alive); the same errors, before any
    // object is made.
    static std::unique_ptr<TrainyardLayout> BuildInScene(
        const TrainyardDescription& description, Engine::Transform& parent,
        TrainyardPathfindingManager::Mode mode = TrainyardPathfindingManager::Mode::Indexed);

    TrainyardLayout(const TrainyardLayout&) = delete;
    TrainyardLayout& operator=(const TrainyardLayout&) = delete;

    TrainyardPathfindingManager& PathfindingManager() { return *_pathfinding; }
    // Null for an unknown id.
    RailPoint* GetRailPoint(std::string_view id) const;
    const std::vector<RailPoint*>& RailPoints() const { return _railPoints; }
    // Takes every rail point off its semaphore group, so that an occupancy change after this
    // reaches no group: called while the points are alive, before the groups go.
    void DetachRailPointsFromSemaphoreGroups() {
        for (const auto& point : _railPoints) point->SetupCallbacks(nullptr, nullptr);
    }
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
    static std::unique_ptr<TrainyardLayout> Build(const TrainyardDescription& description,
                                                  TrainyardPathfindingManager::Mode mode, Engine::Transform* parent);

    // Only outside a scene.
    std::unique_ptr<TrainyardPathfindingManager> _ownedPathfinding;
    std::vector<std::unique_ptr<RailPoint>> _ownedRailPoints;
    TrainyardPathfindingManager* _pathfinding = nullptr;
    std::vector<RailPoint*> _railPoints;
    std::unordered_map<std::string, RailPoint*> _byId;
};

} // namespace Game::Model::Trainyard
