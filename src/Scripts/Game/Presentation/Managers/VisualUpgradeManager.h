#pragma once
// The single entry to the construction visuals: trainyard buildings under construction (fence,
// dust, workers, cranes on pedestals, scaffold corners, and the claim flares when done), the city
// buildings' short construction burst and dust puffs, and the mesh switchers' timed dust. It reads
// the building's area markers (child nodes named "VU_..."), decides what a request does and keeps
// the spawn requests that arrive before the scene behaviour's templates are loaded (also those
// before any behaviour has registered); the behaviour places the elements.
#include <string_view>
#include <vector>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/VisualUpgradeManagerBehaviour.h"
#include "Scripts/Game/Presentation/World/MeshSwitchers/MeshSwitchAnimParameters.h"

namespace Game::Presentation::Managers {

class VisualUpgradeManager final : public ManagerBase<VisualUpgradeManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(VisualUpgradeManager, "Game.Presentation.Managers.VisualUpgradeManager");

    // The prefixes of the marker nodes.
    static constexpr std::string_view FencingId = "VU_fencing";
    static constexpr std::string_view WorkerId = "VU_worker";
    static constexpr std::string_view CraneId = "VU_crane";
    static constexpr std::string_view PedestalId = "VU_pedestal";
    static constexpr std::string_view ScaffoldCornerId = "VU_scaffoldCorner";
    static constexpr std::string_view FlareId = "VU_flare";

    // Set while the tutorial forbids the region cinematic; the manager never reads it.
    bool CinematicsBlocked = false;

    // Read through to the registered behaviour (NullReferenceException without one).
    World::MeshSwitchAnimParameters BuildingDefaultAnimation() const;
    World::MeshSwitchAnimParameters LocationDefaultAnimation() const;
    float DustAddedArea() const;
    // The presentation's shared scene-object pool (NullReferenceException without it).
    Quarrowe::Common::Utils::SceneObjectPool& Pool() const;

    // The base registration, then the pool for the behaviour.
    void Register(ManagerBehaviourBase<>* behavior) override;

    // A hide delay above 0 removes the elements again after that many seconds, without flares.
    void SpawnVisualUpgradeElements(Engine::Transform* building, float hideDelay);
    // Ends the construction visuals and lights the claim flares, also for a building that was
    // not in visual upgrade. Before the templates are loaded it only drops one queued request.
    void DespawnVisualUpgradeElements(Engine::Transform* building, bool force);
    void SpawnClaimUpgradeEffect(Engine::Transform* building);
    // A fence and scaffolding that rise and retract at once around a city building.
    void SpawnCityVisualUpgradeElements(Engine::Transform* parent, const Engine::Vector3& bottomMiddle,
                                        const Engine::Vector3& size);
    void SpawnInstantDustEffect(Engine::Transform* parent, const Engine::Vector3& position,
                                const Engine::Vector3& size);
    void SpawnTimedDustEffect(const Engine::Vector3& position, const Engine::Vector3& size, Engine::Transform* parent,
                              float duration, float spawnDelay);
    // Called once by the behaviour: replays the queued requests without automatic hide.
    void OnTemplatesLoaded();

    // An area is either a box (outline empty) or an outline (box zero): two markers span a box,
    // three or more make an outline in name order, fewer stand for none, when the building's
    // collision volumes may stand in, their union.
    bool TryGetAreaElement(const Engine::Transform* building, std::string_view id, bool useColliders,
                           Engine::Bounds& box, std::vector<Engine::Vector3>& outline) const;
    // The building and its descendants active in the scene, in hierarchy order, whose names begin
    // with the prefix (case-sensitive).
    std::vector<Engine::Transform*> GetActiveVisualUpgradeElements(const Engine::Transform* building,
                                                                   std::string_view prefix) const;

    // Requests received before the templates were loaded, in arrival order, duplicates kept.
    std::vector<Engine::Transform*> QueuedRequests() const;

private:
    VisualUpgradeManagerBehaviour& Behaviour() const;
    bool Loaded() const;

    std::vector<Engine::Ref<Engine::Transform>> _spawnVisualUpgradeOnLoad;
};

} // namespace Game::Presentation::Managers
