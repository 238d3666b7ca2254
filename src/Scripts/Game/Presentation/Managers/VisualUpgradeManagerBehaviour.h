#pragma once
// The scene component of the visual upgrade manager. Some seconds after it starts it loads the
// eleven element templates; it owns the registry of the elements spawned for each building (a
// building is in visual upgrade while it has an entry) and places every element: fence and
// scaffolding pieces stepped along the edges of an area, cranes, pedestals and scaffold corners
// on markers, workers and dust over an area, one-off and timed dust, and the claim flare grid.
// Every element comes from the shared scene-object pool and goes back to it through the callback
// it is given. The building argument is the building's scene node, also the parent of its
// elements; boxes are world boxes, outlines lists of world positions. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.AssetProvider/IAssetHandles.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/VisualUpgrade/VisualUpgradeCraneBehaviour.h"
#include "Scripts/Game/Presentation/VisualUpgrade/VisualUpgradeDustElements.h"
#include "Scripts/Game/Presentation/VisualUpgrade/VisualUpgradeFlareBehaviour.h"
#include "Scripts/Game/Presentation/VisualUpgrade/VisualUpgradeRisingElements.h"
#include "Scripts/Game/Presentation/World/MeshSwitchers/MeshSwitchAnimParameters.h"

namespace Game::Presentation::Managers {

class VisualUpgradeManager;

class VisualUpgradeManagerBehaviour final
    : public Engine::Cloneable<VisualUpgradeManagerBehaviour, ManagerBehaviourBase<VisualUpgradeManager>> {
public:
    using Element = VisualUpgrade::VisualUpgradeElement;
    using TemplateHandle = std::shared_ptr<Quarrowe::Common::AssetProvider::IAssetHandle<Engine::SceneObject>>;
    // Seconds the registry entry outlives a not-forced removal, while the elements hide.
    static constexpr float EntryRemovalDelay = 3.0F;

    // Catalog keys of the templates; each asset carries its element component at its root.
    std::string _fenceTemplate;
    std::string _craneTemplate;
    std::string _cranePedestalTemplate;
    std::string _scaffoldCornerTemplate;
    std::string _WorkerTemplate;
    std::string _dustEffectTemplate;
    std::string _flareTemplate;
    std::string _scaffoldingTemplate;
    std::string _smallInstantDust;
    std::string _mediumInstantDust;
    std::string _largeInstantDust;
    int _initialLoadDelaySeconds = 10;

    // Largest random lowering of a fence piece, in world units.
    float FencingHeightVariance = 1.0F;
    // Cell size of the claim flare grid.
    float FlareSize = 20.0F;
    // Margin the mesh switchers add to their dust.
    float DustAddedArea = 2.0F;
    World::MeshSwitchAnimConfig BuildingDefaultAnimation;
    World::MeshSwitchAnimConfig LocationDefaultAnimation;
    // How much narrower in x and z the city scaffolding box is than the building.
    float CityScaffoldingOffset = 3.8F;
    // Footprint areas from which instant dust is medium, then large.
    float UseMediumDustAreaThreshold = 300.0F;
    float UseLargeDustAreaThreshold = 900.0F;

    // The loaded templates; null until loaded, and when an asset lacks the element component.
    VisualUpgrade::VisualUpgradeFenceBehaviour* FenceTemplate() const noexcept { return _fence.Get(); }
    VisualUpgrade::VisualUpgradeCraneBehaviour* CraneTemplate() const noexcept { return _crane.Get(); }
    VisualUpgrade::VisualUpgradeCranePedestalBehaviour* CranePedestalTemplate() const noexcept {
        return _cranePedestal.Get();
    }
    VisualUpgrade::VisualUpgradeScaffoldCornerBehaviour* ScaffoldCornerTemplate() const noexcept {
        return _scaffoldCorner.Get();
    }
    VisualUpgrade::VisualUpgradeWorkerBehaviour* WorkerTemplate() const noexcept { return _worker.Get(); }
    VisualUpgrade::VisualUpgradeDustBehaviour* DustEffectTemplate() const noexcept { return _dustEffect.Get(); }
    VisualUpgrade::VisualUpgradeFlareBehaviour* FlareTemplate() const noexcept { return _flare.Get(); }
    VisualUpgrade::VisualUpgradeScaffoldingBehaviour* ScaffoldingTemplate() const noexcept { return _scaffolding.Get(); }
    VisualUpgrade::VisualUpgradeInstantDustBehaviour* SmallInstantDust() const noexcept { return _small.Get(); }
    VisualUpgrade::VisualUpgradeInstantDustBehaviour* MediumInstantDust() const noexcept { return _medium.Get(); }
    VisualUpgrade::VisualUpgradeInstantDustBehaviour* LargeInstantDust() const noexcept { return _large.Get(); }

    // True once the load check saw every load succeed; before that, false when no load has
    // started, else whether every handle reports loaded.
    bool HandlesLoaded() const;
    std::size_t HandleCount() const noexcept { return _handles.size(); }
    void SetupPooling(Quarrowe::Common::Utils::SceneObjectPool* pool) noexcept { _pool = pool; }

    // Opens the building's registry entry (replacing one); a positive hide delay removes the
    // elements again, not forced, after that many seconds.
    void InitVisualUpgrade(Engine::Transform* building, float hideDelay);
    bool BuildingInVisualUpgrade(const Engine::Transform* building) const;
    // The building's entry, in spawn order; empty without one.
    std::vector<Element*> SpawnedElements(const Engine::Transform* building) const;

    void SpawnFencing(const Engine::Bounds& box, const std::vector<Engine::Vector3>& outline,
                      Engine::Transform* building, bool hideOnShow);
    void SpawnScaffolding(const Engine::Bounds& box, const std::vector<Engine::Vector3>& outline,
                          Engine::Transform* building, bool hideOnShow);
    // The building's entry must exist (KeyNotFoundException otherwise), for these four.
    void SpawnDustEffects(const Engine::Bounds& box, const std::vector<Engine::Vector3>& outline,
                          Engine::Transform* building);
    void SpawnWorkers(const Engine::Bounds& box, const std::vector<Engine::Vector3>& outline,
                      Engine::Transform* building);
    void SpawnCranes(const std::vector<Engine::Transform*>& craneMarkers,
                     const std::vector<Engine::Transform*>& pedestalMarkers, Engine::Transform* building);
    void SpawnScaffoldCorners(const std::vector<Engine::Transform*>& cornerMarkers, Engine::Transform* building);
    // One puff whose size class follows the footprint area size.x * size.z.
    void SpawnInstantDustEffect(Engine::Transform* parent, const Engine::Vector3& position,
                                const Engine::Vector3& buildingSize);
    // Dust that stops after duration seconds; its set-up waits spawnDelay seconds when positive.
    void SpawnTimedDustEffect(const Engine::Vector3& position, const Engine::Vector3& size, Engine::Transform* parent,
                              float duration, float spawnDelay);
    // A grid of FlareSize cells centred on the box, at the height of its bottom.
    void SpawnClaimUpgradeEffect(const Engine::Bounds& box, Engine::Transform* building);
    // Forced: the entry goes at once and the elements back to the pool without hiding. Not
    // forced: the elements hide, and the entry goes EntryRemovalDelay seconds later.
    void DespawnVisualUpgradeElements(Engine::Transform* building, bool force);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Entry {
        Engine::Ref<Engine::Transform> Building;
        std::vector<Engine::Ref<Element>> Elements;
    };

    void DelayedStart();
    void CheckLoaded();
    template <class T>
    void Load(const std::string& key, Engine::Ref<T> VisualUpgradeManagerBehaviour::*slot);
    // The callback that returns an element of the template to the pool.
    template <class T>
    VisualUpgrade::VisualUpgradeHideCallback ReturnToPool(const Engine::Ref<T>& templ);
    template <class T>
    void SpawnAlongEdges(const Engine::Ref<T>& templ, const Engine::Bounds& box,
                         const std::vector<Engine::Vector3>& outline, Engine::Transform* building, bool hideOnShow,
                         bool fence);
    template <class T>
    void SpawnOverArea(const Engine::Ref<T>& templ, const Engine::Bounds& box,
                       const std::vector<Engine::Vector3>& outline, Engine::Transform* building);
    template <class T>
    std::vector<T*> SpawnOnMarkers(const Engine::Ref<T>& templ, const std::vector<Engine::Transform*>& markers,
                                   Engine::Transform* building);
    Entry& RequireEntry(const Engine::Transform* building);
    void RemoveEntry(std::int32_t buildingId);

    Engine::Ref<VisualUpgrade::VisualUpgradeFenceBehaviour> _fence;
    Engine::Ref<VisualUpgrade::VisualUpgradeCraneBehaviour> _crane;
    Engine::Ref<VisualUpgrade::VisualUpgradeCranePedestalBehaviour> _cranePedestal;
    Engine::Ref<VisualUpgrade::VisualUpgradeScaffoldCornerBehaviour> _scaffoldCorner;
    Engine::Ref<VisualUpgrade::VisualUpgradeWorkerBehaviour> _worker;
    Engine::Ref<VisualUpgrade::VisualUpgradeDustBehaviour> _dustEffect;
    Engine::Ref<VisualUpgrade::VisualUpgradeFlareBehaviour> _flare;
    Engine::Ref<VisualUpgrade::VisualUpgradeScaffoldingBehaviour> _scaffolding;
    Engine::Ref<VisualUpgrade::VisualUpgradeInstantDustBehaviour> _small;
    Engine::Ref<VisualUpgrade::VisualUpgradeInstantDustBehaviour> _medium;
    Engine::Ref<VisualUpgrade::VisualUpgradeInstantDustBehaviour> _large;

    bool _handlesLoaded = false;
    Quarrowe::Common::Utils::SceneObjectPool* _pool = nullptr;
    std::vector<TemplateHandle> _handles;
    // By the building's instance id.
    std::unordered_map<std::int32_t, Entry> _spawnedElements;
};

} // namespace Game::Presentation::Managers
