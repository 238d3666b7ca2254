#pragma once
// The pool of train vehicle objects: idle instances parked under an inactive object
// "[ConvoyPool]" that survives scene loads, one stack per name, and loads of a train's vehicles
// that take a parked instance by the vehicle's id where there is one and instantiate the vehicle's
// asset otherwise. An asset that fails to load is replaced by the fallback vehicle of its kind.
//
// Instances are taken by a record's Id but given back under the object's name, and a loaded
// instance bears its asset's name: an instance is reused only where the two agree.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Model/Train/RailroadVehicleAssetData.h"
#include "Scripts/Game/Presentation/Train/IVehicleAssets.h"

namespace Game::Presentation::Train {

class ConvoyPool {
public:
    static constexpr const char* PoolObjectName = "[ConvoyPool]";
    using VehicleList = std::vector<std::shared_ptr<Model::Train::RailroadVehicleAssetData>>;
    // The vehicle objects in the order of the list, and the list.
    using OnComplete = std::function<void(const std::vector<Engine::SceneObject*>&, const VehicleList&)>;

    ConvoyPool() = default;
    // The pool's object (with the vehicles parked under it) goes with the pool: it is kept across
    // scene loads, so nothing else would end it.
    ~ConvoyPool();
    ConvoyPool(const ConvoyPool&) = delete;
    ConvoyPool& operator=(const ConvoyPool&) = delete;

    // The asset manager may be null (no vehicle can then be loaded); it must outlive the pool. A
    // second Init replaces the pool's object.
    void Init(IVehicleAssets* assetManager);

    IVehicleAssets* AssetManager() const noexcept { return _assetManager; }
    const Engine::Ref<Engine::Transform>& PoolParent() const noexcept { return _poolParent; }
    // Parked vehicle objects by name.
    const std::unordered_map<std::string, std::vector<Engine::Ref<Engine::SceneObject>>>& Vehicles() const noexcept {
        return _vehicles;
    }

    // Parks the instance under the pool's object at the world origin.
    void Retrieve(const std::string& vehicleName, Engine::SceneObject* vehicleInstance);
    // The instance parked last under the name; null when none is (destroyed ones are dropped).
    Engine::SceneObject* TryRetrieve(const std::string& name);
    std::vector<Engine::Ref<Engine::SceneObject>>& GetVehicleStack(const std::string& key) { return _vehicles[key]; }

    // Loads the vehicles under parent; onComplete runs once every one of them is in place, never
    // for an empty list or for a load whose parent is destroyed meanwhile. A new load into the same
    // parent releases the handles of the earlier one that are still loading.
    void LoadAsync(const VehicleList& vehiclesToLoad, const Engine::Ref<Engine::Transform>& parent,
                   OnComplete onComplete);
    // Null for type None (or without a fallback template).
    Engine::SceneObject* GetFallbackInstance(Model::Train::RailroadVehicleTypeEnum type,
                                             const Engine::Ref<Engine::Transform>& parent);
    // The handles still loading into a parent; empty when none are.
    std::size_t LoadingHandleCount(const Engine::Transform* parent) const;

private:
    struct Load;
    static void Finish(Load& load);

    IVehicleAssets* _assetManager = nullptr;
    std::unordered_map<std::string, std::vector<Engine::Ref<Engine::SceneObject>>> _vehicles;
    Engine::Ref<Engine::Transform> _poolParent;
    struct LoadingHandles {
        const Load* Owner = nullptr;
        std::vector<IVehicleAssets::InstanceHandlePtr> Handles;
    };
    // By the parent's instance id.
    std::unordered_map<std::int32_t, LoadingHandles> _loadingHandles;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

} // namespace Game::Presentation::Train
