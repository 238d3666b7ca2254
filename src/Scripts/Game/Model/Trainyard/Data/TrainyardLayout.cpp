#include "Scripts/Game/Model/Trainyard/Data/TrainyardLayout.h"

#include "System/Exception.h"

namespace Game::Model::Trainyard {

std::unique_ptr<TrainyardLayout> TrainyardLayout::Build(const TrainyardDescription& description,
                                                        TrainyardPathfindingManager::Mode mode) {
    std::unique_ptr<TrainyardLayout> layout(new TrainyardLayout());
    layout->_pathfinding = std::make_unique<TrainyardPathfindingManager>(mode);
    if (!description.RailroadScenePaths.empty()) {
        layout->_pathfinding->SetupPoints(description.RailroadScenePaths);
        layout->_pathfinding->RefreshPathfinding();
    }

    std::string offRails;
    for (const RailPointDescription& point : description.RailPoints) {
        if (layout->_pathfinding->FindVertex(point.Position) == nullptr) {
            offRails +=
                "\n  rail point '" + point.Id + "' at " + point.Position.ToString() + " is not on a rail vertex";
        }
    }
    for (std::size_t g = 0; g < description.SemaphoreGroups.size(); ++g) {
        const auto& semaphores = description.SemaphoreGroups[g].Semaphores;
        for (std::size_t s = 0; s < semaphores.size(); ++s) {
            if (layout->_pathfinding->FindVertex(semaphores[s].SemaphorePosition) == nullptr) {
                offRails += "\n  semaphore " + std::to_string(s) + " of group " + std::to_string(g) + " at " +
                            semaphores[s].SemaphorePosition.ToString() + " is not on a rail vertex";
            }
        }
    }
    if (!offRails.empty()) throw System::FormatException("Trainyard description: off the rails:" + offRails);

    for (const RailPointDescription& point : description.RailPoints) {
        auto railPoint = std::make_unique<RailPoint>();
        railPoint->RailPointType = point.RailPointType;
        railPoint->RailPointCategory = point.RailPointCategory;
        railPoint->RailId = point.RailId;
        railPoint->Position = point.Position;
        railPoint->UIForceDisable = point.UIForceDisable;
        layout->_byId.emplace(point.Id, railPoint.get());
        layout->_railPoints.push_back(std::move(railPoint));
    }
    for (std::size_t i = 0; i < description.RailPoints.size(); ++i) {
        const std::string& connected = description.RailPoints[i].ConnectedActionRailPoint;
        if (!connected.empty()) layout->_railPoints[i]->ConnectedActionRailPoint = layout->GetRailPoint(connected);
        layout->_railPoints[i]->Awake();
    }
    auto resolve = [&](const std::vector<std::string>& ids) {
        std::vector<RailPoint*> points;
        for (const std::string& id : ids) points.push_back(layout->GetRailPoint(id));
        return points;
    };
    layout->StartPoints = resolve(description.StartPoints);
    layout->UnloadPoints = resolve(description.UnloadPoints);
    layout->EndPoints = resolve(description.EndPoints);
    layout->LocomotiveDespawnPoint = layout->GetRailPoint(description.LocomotiveDespawnPoint);
    layout->CratePlatforms = description.CratePlatforms;

    // Semaphores: the group listens to its dependencies; a semaphore with dependencies becomes a
    // semaphore on its graph point, one without takes no part.
    for (const SemaphoreGroupDescription& groupDescription : description.SemaphoreGroups) {
        auto group = std::make_unique<SemaphoreManager>();
        for (const SemaphoreDescription& semaphoreDescription : groupDescription.Semaphores) {
            TrainyardSemaphore semaphore;
            semaphore.SemaphorePosition = semaphoreDescription.SemaphorePosition;
            semaphore.RailPointDependencies = resolve(semaphoreDescription.RailPointDependencies);
            group->Semaphores.push_back(std::move(semaphore));
        }
        group->Init();
        for (TrainyardSemaphore& semaphore : group->Semaphores) {
            if (semaphore.RailPointDependencies.empty()) continue;
            semaphore.GetSemaphoreAsNavPathPoint(*layout->_pathfinding)
                ->CreateSemaphore(semaphore.RailPointDependencies);
        }
        layout->SemaphoreGroups.push_back(std::move(group));
    }
    return layout;
}

RailPoint* TrainyardLayout::GetRailPoint(std::string_view id) const {
    if (id.empty()) return nullptr;
    auto it = _byId.find(std::string(id));
    return it == _byId.end() ? nullptr : it->second;
}

} // namespace Game::Model::Trainyard
