/*
 * Turns a description into linked rail objects in a fixed order: graph, position check, rail
 * points, links between points, station lists, semaphore groups. The two public builders differ
 * only in the parent they pass to the private Build; a null parent means the layout owns what it
 * makes. The id map filled while the points are created serves every later lookup, so nothing may
 * be resolved by id until all the points exist.
 */
#include "Scripts/Game/Model/Trainyard/Data/TrainyardLayout.h"

#include "Engine/SceneObject.h"
#include "System/Exception.h"

namespace Game::Model::Trainyard {

std::unique_ptr<TrainyardLayout> TrainyardLayout::Build(const TrainyardDescription& description,
                                                        TrainyardPathfindingManager::Mode mode) {
    return Build(description, mode, nullptr);
}

std::unique_ptr<TrainyardLayout> TrainyardLayout::BuildInScene(const TrainyardDescription& description,
                                                               Engine::Transform& parent,
                                                               TrainyardPathfindingManager::Mode mode) {
    return Build(description, mode, &parent);
}

std::unique_ptr<TrainyardLayout> TrainyardLayout::Build(const TrainyardDescription& description,
                                                        TrainyardPathfindingManager::Mode mode,
                                                        Engine::Transform* parent) {
    // The constructor is private, so std::make_unique cannot call it; a member function with a
    // plain new can.
    std::unique_ptr<TrainyardLayout> layout(new TrainyardLayout());
    // The graph is built unattached first, so that a description off the rails leaves no objects.
    auto pathfinding = std::make_unique<TrainyardPathfindingManager>(mode);
    if (!description.RailroadScenePaths.empty()) {
        pathfinding->SetupPoints(description.RailroadScenePaths);
        pathfinding->RefreshPathfinding();
    }
    layout->_ownedPathfinding = std::move(pathfinding);
    layout->_pathfinding = layout->_ownedPathfinding.get();

    // Failures gather in one string, so a single exception reports them all. Semaphores have no id
    // here and are named by zero-based indexes: the second one of the first group reads "semaphore
    // 1 of group 0".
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

    // In a scene each point's object stays inactive until its fields are set, so that the engine's
    // Awake sees them; the objects are woken once every point is linked.
    std::vector<Engine::SceneObject*> pointObjects;
    if (parent != nullptr) {
        const Engine::Ref<Engine::Transform> parentRef(parent);
        Engine::SceneObject* holder = Engine::SceneObject::Create("PathfindingManager", parentRef);
        // The order matters: AddComponent takes the owned finder by reference, so that finder must
        // live until the call returns, and _pathfinding must point at the component before reset()
        // destroys the finder it pointed at until now.
        layout->_pathfinding = holder->AddComponent<TrainyardPathfindingManager>(*layout->_ownedPathfinding);
        layout->_ownedPathfinding.reset();
    }
    for (const RailPointDescription& point : description.RailPoints) {
        RailPoint* railPoint = nullptr;
        if (parent != nullptr) {
            Engine::SceneObject* object = Engine::SceneObject::Create(point.Id, Engine::Ref<Engine::Transform>(parent));
            object->SetActive(false);
            object->Transform()->SetPosition(point.Position);
            railPoint = object->AddComponent<RailPoint>();
            pointObjects.push_back(object);
        } else {
            // Each point has its own heap allocation, so growth of this vector moves only the
            // owning pointers. The raw pointers kept in _byId and _railPoints stay valid.
            layout->_ownedRailPoints.push_back(std::make_unique<RailPoint>());
            railPoint = layout->_ownedRailPoints.back().get();
        }
        railPoint->RailPointType = point.RailPointType;
        railPoint->RailPointCategory = point.RailPointCategory;
        railPoint->RailId = point.RailId;
        railPoint->Position = point.Position;
        railPoint->UIForceDisable = point.UIForceDisable;
        // emplace keeps the first entry when an id repeats, so a lookup finds the earlier point,
        // while _railPoints still receives both.
        layout->_byId.emplace(point.Id, railPoint);
        layout->_railPoints.push_back(railPoint);
    }
    // Links need a second pass because a point may name one that comes later in the list. Index i
    // fits both lists, since the first pass added exactly one rail point for each description, in
    // the same order.
    for (std::size_t i = 0; i < description.RailPoints.size(); ++i) {
        const std::string& connected = description.RailPoints[i].ConnectedActionRailPoint;
        if (!connected.empty()) {
            layout->_railPoints[i]->ConnectedActionRailPoint = Engine::Ref<RailPoint>(layout->GetRailPoint(connected));
        }
        // Outside a scene no engine wakes the points, so Awake is called by hand, after the
        // point's own fields and link are set.
        if (parent == nullptr) layout->_railPoints[i]->Awake();
    }
    for (Engine::SceneObject* object : pointObjects) object->SetActive(true);
    // Keeps the order and length of the id list. An unknown id leaves a null entry rather than
    // being dropped: {"a", "x"} with only "a" known gives {a, nullptr}.
    auto resolve = [&](const std::vector<std::string>& ids) {
        std::vector<RailPoint*> points;
        for (const std::string& id : ids) points.push_back(layout->GetRailPoint(id));
        return points;
    };
    layout->StartPoints = resolve(description.StartPoints);
    layout->UnloadPoints = resolve(description.UnloadPoints);
    layout->EndPoints = resolve(description.EndPoints);
    // Null when the description's id is empty or unknown.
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
        // Init runs once the group holds all its semaphores with their dependencies resolved. The
        // list does not grow afterwards, so the references taken in the loop below stay valid.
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
    // An empty id stands for no point and never reaches the map. The map is keyed by std::string
    // and has no lookup by view, hence the temporary string.
    if (id.empty()) return nullptr;
    auto it = _byId.find(std::string(id));
    return it == _byId.end() ? nullptr : it->second;
}

} // namespace Game::Model::Trainyard
