/*
 * Turns named marker nodes under a building into areas and has the scene behaviour place fences,
 * dust, workers, cranes and scaffolding there. A building's request first passes the Loaded check:
 * too early, it waits in a queue that OnTemplatesLoaded replays. After that, TryGetAreaElement
 * works out a box or an outline from the markers, and the behaviour does the spawning. Despawning
 * withdraws a waiting request or ends the running upgrade and shows the claim effect. The city and
 * dust calls skip the queue and do nothing without a behaviour.
 */
#include "Scripts/Game/Presentation/Managers/VisualUpgradeManager.h"

#include <algorithm>

#include "Engine/Physics.h"
#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/Managers/PoolManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Presentation::Managers {

using Engine::Bounds;
using Engine::Vector3;

namespace {

// Depth first, parents before children, through the nodes active in the scene.
void CollectActive(Engine::Transform* node, std::vector<Engine::Transform*>& nodes) {
    // An inactive node ends the walk for its whole subtree, so markers and colliders below it do
    // not count.
    if (!node->SceneObject()->ActiveInHierarchy()) return;
    nodes.push_back(node);
    for (int i = 0; i < node->ChildCount(); ++i) CollectActive(node->GetChild(i), nodes);
}

std::vector<Engine::Transform*> ActiveNodes(const Engine::Transform* building) {
    std::vector<Engine::Transform*> nodes;
    if (building != nullptr) CollectActive(const_cast<Engine::Transform*>(building), nodes);
    return nodes;
}

// Text order as a person reads it: case is looked at only between names that are otherwise
// equal, lower case first.
bool NameLess(const Engine::Transform* a, const Engine::Transform* b) {
    // Characters are compared by code, not as numbers: a name ending in 10 sorts before the same
    // name ending in 2. Numbered outline markers therefore need leading zeros to keep their order.
    const std::string& x = a->SceneObject()->Name();
    const std::string& y = b->SceneObject()->Name();
    const int folded = System::String::CompareOrdinalIgnoreCase(x, y);
    if (folded != 0) return folded < 0;
    // The arguments are swapped on purpose: by code "A" (65) comes before "a" (97), and swapping
    // puts "a" first.
    return System::String::CompareOrdinal(y, x) < 0;
}

Bounds BoxAround(const std::vector<Vector3>& points) {
    // Needs at least one point. Starting from the first point rather than an empty box keeps the
    // world origin from being drawn in.
    Bounds box(points.front(), Vector3::zero);
    for (std::size_t i = 1; i < points.size(); ++i) box.Encapsulate(points[i]);
    return box;
}

} // namespace

VisualUpgradeManagerBehaviour& VisualUpgradeManager::Behaviour() const {
    VisualUpgradeManagerBehaviour* behaviour = ActiveBehaviour();
    if (behaviour == nullptr) throw System::NullReferenceException();
    return *behaviour;
}

// False both without a behaviour and while its handles are still loading; either way building
// requests are queued.
bool VisualUpgradeManager::Loaded() const {
    const VisualUpgradeManagerBehaviour* behaviour = ActiveBehaviour();
    return behaviour != nullptr && behaviour->HandlesLoaded();
}

World::MeshSwitchAnimParameters VisualUpgradeManager::BuildingDefaultAnimation() const {
    return Behaviour().BuildingDefaultAnimation.AnimationData;
}

World::MeshSwitchAnimParameters VisualUpgradeManager::LocationDefaultAnimation() const {
    return Behaviour().LocationDefaultAnimation.AnimationData;
}

float VisualUpgradeManager::DustAddedArea() const { return Behaviour().DustAddedArea; }

Quarrowe::Common::Utils::SceneObjectPool& VisualUpgradeManager::Pool() const {
    PresentationContext* context = Context();
    PoolManager* pool = context != nullptr ? context->Pool() : nullptr;
    if (pool == nullptr) throw System::NullReferenceException();
    return pool->GetSceneObjectPool();
}

void VisualUpgradeManager::Register(ManagerBehaviourBase<>* behavior) {
    // The base registration comes first because it is what ActiveBehaviour is read from on the
    // next line. Pool() throws without a context or pool manager, so those have to exist before a
    // behaviour registers.
    ManagerBase<VisualUpgradeManagerBehaviour>::Register(behavior);
    if (VisualUpgradeManagerBehaviour* active = ActiveBehaviour()) active->SetupPooling(&Pool());
}

std::vector<Engine::Transform*> VisualUpgradeManager::QueuedRequests() const {
    std::vector<Engine::Transform*> queued;
    for (const auto& building : _spawnVisualUpgradeOnLoad) queued.push_back(building.Get());
    return queued;
}

// ---- Areas ----------------------------------------------------------------------------------

std::vector<Engine::Transform*> VisualUpgradeManager::GetActiveVisualUpgradeElements(const Engine::Transform* building,
                                                                                   std::string_view prefix) const {
    std::vector<Engine::Transform*> markers;
    // The building itself is part of the walk and counts as a marker if its name has the prefix.
    // The result keeps hierarchy order.
    for (Engine::Transform* node : ActiveNodes(building)) {
        if (node->SceneObject()->ActiveSelf() && System::String::StartsWith(node->SceneObject()->Name(), prefix)) {
            markers.push_back(node);
        }
    }
    return markers;
}

// The number of markers decides the form of the answer. Two give a box with the markers as
// opposite corners: (0,0,0) and (4,2,6) make centre (2,1,3) and size (4,2,6). Three or more give
// an outline and leave the box at its default. With fewer, the box comes from the colliders if
// allowed. On false the box is not an area to build on.
bool VisualUpgradeManager::TryGetAreaElement(const Engine::Transform* building, std::string_view id,
                                             bool useColliders, Bounds& box, std::vector<Vector3>& outline) const {
    outline.clear();
    box = Bounds();
    if (building == nullptr) return false;
    std::vector<Engine::Transform*> markers = GetActiveVisualUpgradeElements(building, id);
    if (markers.size() == 2) {
        box = Bounds(markers[0]->Position(), Vector3::zero);
        box.Encapsulate(markers[1]->Position());
        return true;
    }
    // A single marker is treated like none: one point spans no area.
    if (markers.size() < 2) {
        box = Bounds(building->Position(), Vector3::zero);
        if (!useColliders) return false;
        bool any = false;
        for (Engine::Transform* node : ActiveNodes(building)) {
            for (Engine::Collider* collider : node->SceneObject()->GetComponents<Engine::Collider>()) {
                if (!any) {
                    // The first collider replaces the point box set above; merging instead would
                    // stretch the area to the building's pivot.
                    box = collider->WorldBounds();
                    any = true;
                } else {
                    box.Encapsulate(collider->WorldBounds());
                }
            }
        }
        return any;
    }
    // The outline runs in name order, whatever the order in the hierarchy; markers with equal
    // names keep their hierarchy order.
    std::stable_sort(markers.begin(), markers.end(), NameLess);
    for (const Engine::Transform* marker : markers) outline.push_back(marker->Position());
    return true;
}

// ---- Requests -------------------------------------------------------------------------------

void VisualUpgradeManager::SpawnVisualUpgradeElements(Engine::Transform* building, float hideDelay) {
    if (building == nullptr) return;
    if (!Loaded()) {
        // The queue stores the building alone, not the delay; the replay passes -1. Repeated
        // requests are not filtered here but meet the BuildingInVisualUpgrade check on replay.
        _spawnVisualUpgradeOnLoad.emplace_back(building);
        return;
    }
    VisualUpgradeManagerBehaviour& behaviour = Behaviour();
    // A request for a building already in upgrade is ignored, including its new hideDelay.
    if (behaviour.BuildingInVisualUpgrade(building)) return;
    behaviour.InitVisualUpgrade(building, hideDelay);

    Bounds fenceBox;
    std::vector<Vector3> fenceOutline;
    const bool fenced = TryGetAreaElement(building, FencingId, true, fenceBox, fenceOutline);
    Bounds workerBox;
    std::vector<Vector3> workerOutline;
    // Colliders are not allowed here, so that missing worker markers report false and the workers
    // take over the fence's area, which may itself come from markers or colliders.
    bool workers = TryGetAreaElement(building, WorkerId, false, workerBox, workerOutline);
    if (!workers) {
        workerBox = fenceBox;
        workerOutline = fenceOutline;
        workers = fenced;
    }
    if (fenced) {
        behaviour.SpawnFencing(fenceBox, fenceOutline, building, false);
        behaviour.SpawnDustEffects(fenceBox, fenceOutline, building);
    }
    if (workers) behaviour.SpawnWorkers(workerBox, workerOutline, building);
    // Cranes, pedestals and corners are passed as marker lists rather than areas; a building
    // without such markers passes empty lists.
    behaviour.SpawnCranes(GetActiveVisualUpgradeElements(building, CraneId),
                          GetActiveVisualUpgradeElements(building, PedestalId), building);
    behaviour.SpawnScaffoldCorners(GetActiveVisualUpgradeElements(building, ScaffoldCornerId), building);
}

void VisualUpgradeManager::DespawnVisualUpgradeElements(Engine::Transform* building, bool force) {
    if (!Loaded()) {
        // Before loading there is nothing spawned to remove, so the first waiting request for this
        // building is withdrawn and no claim effect is shown.
        const auto queued = std::find_if(_spawnVisualUpgradeOnLoad.begin(), _spawnVisualUpgradeOnLoad.end(),
                                         [building](const auto& entry) { return entry.Get() == building; });
        if (queued != _spawnVisualUpgradeOnLoad.end()) _spawnVisualUpgradeOnLoad.erase(queued);
        return;
    }
    if (building == nullptr) return;
    VisualUpgradeManagerBehaviour& behaviour = Behaviour();
    if (behaviour.BuildingInVisualUpgrade(building)) behaviour.DespawnVisualUpgradeElements(building, force);
    // Runs even when the building was not in upgrade, and regardless of force.
    SpawnClaimUpgradeEffect(building);
}

void VisualUpgradeManager::SpawnClaimUpgradeEffect(Engine::Transform* building) {
    VisualUpgradeManagerBehaviour* behaviour = ActiveBehaviour();
    if (behaviour == nullptr || building == nullptr) return;
    Bounds box;
    std::vector<Vector3> outline;
    if (!TryGetAreaElement(building, FlareId, true, box, outline)) return;
    // With an outline the box is still at its default, so it is computed from the points; the
    // effect takes a box only.
    if (outline.size() > 2) box = BoxAround(outline);
    behaviour->SpawnClaimUpgradeEffect(box, building);
}

void VisualUpgradeManager::SpawnCityVisualUpgradeElements(Engine::Transform* parent, const Vector3& bottomMiddle,
                                                          const Vector3& size) {
    VisualUpgradeManagerBehaviour* behaviour = ActiveBehaviour();
    if (behaviour == nullptr) return;
    // The position given is the middle of the base, while a box needs its centre. For size
    // (10,6,8) at (0,0,0) the centre is (0,3,0) and the fence's extents are (5,3,4).
    const Vector3 centre = bottomMiddle + Vector3::up * (size.y / 2.0F);
    Bounds fence;
    fence.SetCenter(centre);
    fence.SetExtents(size / 2.0F);
    behaviour->SpawnFencing(fence, {}, parent, true);
    const float offset = behaviour->CityScaffoldingOffset;
    Bounds scaffolding;
    scaffolding.SetCenter(centre);
    // The offset is taken off the full width and depth, so half of it falls on each side: with an
    // offset of 2 the extents above become (4,3,3). The height stays that of the fence.
    scaffolding.SetExtents(Vector3((size.x - offset) / 2.0F, size.y / 2.0F, (size.z - offset) / 2.0F));
    behaviour->SpawnScaffolding(scaffolding, {}, parent, true);
}

void VisualUpgradeManager::SpawnInstantDustEffect(Engine::Transform* parent, const Vector3& position,
                                                  const Vector3& size) {
    if (VisualUpgradeManagerBehaviour* behaviour = ActiveBehaviour()) behaviour->SpawnInstantDustEffect(parent, position, size);
}

void VisualUpgradeManager::SpawnTimedDustEffect(const Vector3& position, const Vector3& size, Engine::Transform* parent,
                                                float duration, float spawnDelay) {
    if (VisualUpgradeManagerBehaviour* behaviour = ActiveBehaviour()) {
        behaviour->SpawnTimedDustEffect(position, size, parent, duration, spawnDelay);
    }
}

void VisualUpgradeManager::OnTemplatesLoaded() {
    // The queue is moved out before the loop because SpawnVisualUpgradeElements appends to the
    // member again if Loaded() is still false. The clear gives the moved-from vector a definite
    // empty state.
    const std::vector<Engine::Ref<Engine::Transform>> queued = std::move(_spawnVisualUpgradeOnLoad);
    _spawnVisualUpgradeOnLoad.clear();
    // A building destroyed while waiting yields null, which the spawn call ignores.
    for (const auto& building : queued) SpawnVisualUpgradeElements(building.Get(), -1.0F);
}

} // namespace Game::Presentation::Managers
