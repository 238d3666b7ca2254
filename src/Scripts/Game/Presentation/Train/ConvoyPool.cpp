/*
 * Keeps idle vehicle objects in per-name stacks and fills a convoy's slots from them, or from
 * assets instantiated once their handles complete. Init has to come first, since it sets the asset
 * source and the object that vehicles are parked under. LoadAsync gives each load one shared
 * record whose counter falls as slots fill; at zero, Finish drops the load's handle entry and
 * hands over the vehicles in list order. Handles in progress are kept by the parent's instance id,
 * so a newer load into the same parent can find and release them.
 */
#include "Scripts/Game/Presentation/Train/ConvoyPool.h"

#include "Engine/Instantiate.h"
#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Quarrowe.Common.AssetProvider/CatalogFailedHandleRetryerBehaviour.h"
#include "Scripts/Game/Presentation/Train/Articulation/RailroadArticulation.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicTrain.h"
#include "System/String.h"

namespace Game::Presentation::Train {

using Model::Train::RailroadVehicleTypeEnum;

namespace {

// A reused vehicle starts from its template's poses: bogies, body and linkage as they were made.
void ResetVehiclePoses(Engine::SceneObject& vehicle) {
    for (auto* articulation : vehicle.GetComponentsInChildren<Articulation::RailroadArticulation>(true)) {
        articulation->ResetPositionsRotations();
    }
    for (auto* rig : vehicle.GetComponentsInChildren<Kinematics::KinematicTrain>(true)) {
        rig->ResetComponentPositionsRotations();
    }
}

} // namespace

// The state of one LoadAsync call. The asset callbacks share ownership of it, so it outlives the
// call itself for as long as one of them may still run.
struct ConvoyPool::Load {
    ConvoyPool* Pool = nullptr;
    // Expires when the pool is destroyed; a late callback must test it before following Pool,
    // which would dangle by then.
    std::weak_ptr<const bool> PoolAlive;
    VehicleList Vehicles;
    Engine::Ref<Engine::Transform> Parent;
    // Kept as a plain number so that Finish can find the handle entry even when the parent has
    // gone.
    std::int32_t ParentId = 0;
    OnComplete Completion;
    // Slots still to be filled: with three vehicles, two parked ones take it from 3 to 1 and the
    // last asset callback to 0.
    std::size_t Left = 0;
    // One place per list entry, so vehicles that arrive in a different order still come out in the
    // order of the list.
    std::vector<Engine::Ref<Engine::SceneObject>> Slots;
    bool Finished = false;
};

namespace {
void LogLine(Engine::LogType type, const std::string& message) { Engine::Debug::DefaultLogger().Log(type, message); }
} // namespace

ConvoyPool::~ConvoyPool() {
    if (Engine::Transform* parent = _poolParent.Get()) Engine::Object::Destroy(parent->SceneObject());
}

// The stacks are emptied along with the earlier pool object because the vehicles they refer to are
// its children and go with it.
void ConvoyPool::Init(IVehicleAssets* assetManager) {
    _assetManager = assetManager;
    _vehicles.clear();
    _loadingHandles.clear();
    if (Engine::Transform* earlier = _poolParent.Get()) Engine::Object::Destroy(earlier->SceneObject());
    Engine::SceneObject* parent = Engine::SceneObject::Create(PoolObjectName);
    // Parking leaves a vehicle's own active flag alone: the inactive parent is what hides it.
    parent->SetActive(false);
    Engine::Object::DontDestroyOnLoad(parent);
    _poolParent = Engine::Ref<Engine::Transform>(parent->Transform());
}

// Gives a vehicle back, despite the name; TryRetrieve is what takes one out. A null instance is
// ignored, and the first vehicle of a name creates its stack. Give an instance back once only, as
// each call pushes another reference to it.
void ConvoyPool::Retrieve(const std::string& vehicleName, Engine::SceneObject* vehicleInstance) {
    if (vehicleInstance == nullptr) return;
    vehicleInstance->Transform()->SetParent(_poolParent);
    vehicleInstance->Transform()->SetPosition(Engine::Vector3::zero);
    GetVehicleStack(vehicleName).emplace_back(vehicleInstance);
}

// Pops until a reference still resolves: a stack of A and B with B destroyed yields A and ends up
// empty. The lookup uses find, so asking for an unknown name adds no stack. The object returned is
// still a child of the pool's object.
Engine::SceneObject* ConvoyPool::TryRetrieve(const std::string& name) {
    const auto found = _vehicles.find(name);
    if (found == _vehicles.end()) return nullptr;
    auto& stack = found->second;
    while (!stack.empty()) {
        Engine::Ref<Engine::SceneObject> top = stack.back();
        stack.pop_back();
        if (Engine::SceneObject* object = top.Get()) return object;
    }
    return nullptr;
}

Engine::SceneObject* ConvoyPool::GetFallbackInstance(RailroadVehicleTypeEnum type,
                                                     const Engine::Ref<Engine::Transform>& parent) {
    if (_assetManager == nullptr) return nullptr;
    switch (type) {
    case RailroadVehicleTypeEnum::Locomotive: return _assetManager->InstantiateLocomotiveFallback(parent);
    case RailroadVehicleTypeEnum::CargoWagon: return _assetManager->InstantiateCargoWagonFallback(parent);
    case RailroadVehicleTypeEnum::PassengerWagon: return _assetManager->InstantiatePassengerWagonFallback(parent);
    case RailroadVehicleTypeEnum::None: break;
    }
    return nullptr;
}

// The entry goes as a whole, when its load finishes or a newer one replaces it, so the count does
// not fall handle by handle.
std::size_t ConvoyPool::LoadingHandleCount(const Engine::Transform* parent) const {
    if (parent == nullptr) return 0;
    const auto found = _loadingHandles.find(parent->InstanceId());
    return found == _loadingHandles.end() ? 0 : found->second.Handles.size();
}

// Ends a load once; the flag is set before anything else, so a repeated call does nothing.
// Vehicles destroyed since their slot was filled are left out, which can make the ordered list
// shorter than the vehicle list passed with it.
void ConvoyPool::Finish(Load& load) {
    if (load.Finished) return;
    load.Finished = true;
    std::vector<Engine::SceneObject*> ordered;
    ordered.reserve(load.Slots.size());
    for (const auto& slot : load.Slots) {
        if (Engine::SceneObject* object = slot.Get()) ordered.push_back(object);
    }
    if (!load.PoolAlive.expired()) {
        // A later load into the same parent owns the entry by now: leave its handles alone.
        const auto found = load.Pool->_loadingHandles.find(load.ParentId);
        if (found != load.Pool->_loadingHandles.end() && found->second.Owner == &load) {
            load.Pool->_loadingHandles.erase(found);
        }
    }
    // Runs after the entry is erased, so a completion that starts another load into the same
    // parent does not meet this load's handles or lose its own.
    if (load.Completion) load.Completion(ordered, load.Vehicles);
}

void ConvoyPool::LoadAsync(const VehicleList& vehiclesToLoad, const Engine::Ref<Engine::Transform>& parent,
                           OnComplete onComplete) {
    Engine::Transform* parentTransform = parent.Get();
    if (parentTransform == nullptr) {
        LogLine(Engine::LogType::Error, "Parent for convoy was destroyed!");
        return;
    }
    const std::int32_t parentId = parentTransform->InstanceId();
    if (const auto earlier = _loadingHandles.find(parentId); earlier != _loadingHandles.end()) {
        for (const auto& handle : earlier->second.Handles) {
            // A handle that loaded was passed by the callback to a component on its instance, so
            // it is left alone here.
            if (handle && (!handle->IsLoaded() || handle->IsFailed())) handle->Release();
        }
        _loadingHandles.erase(earlier);
    }

    auto load = std::make_shared<Load>();
    load->Pool = this;
    load->PoolAlive = _alive;
    load->Vehicles = vehiclesToLoad;
    load->Parent = parent;
    load->ParentId = parentId;
    load->Completion = std::move(onComplete);
    // The full count is set before the loop because parked vehicles, and callbacks that run at
    // once, already count it down there; counting up along the way could reach zero too early.
    load->Left = vehiclesToLoad.size();
    load->Slots.resize(vehiclesToLoad.size());

    for (std::size_t i = 0; i < vehiclesToLoad.size(); ++i) {
        const auto& record = vehiclesToLoad[i];
        if (!record) continue;
        if (Engine::SceneObject* pooled = TryRetrieve(record->Id)) {
            ResetVehiclePoses(*pooled);
            load->Slots[i] = Engine::Ref<Engine::SceneObject>(pooled);
            if (--load->Left == 0) {
                for (const auto& slot : load->Slots) {
                    if (Engine::SceneObject* object = slot.Get()) object->Transform()->SetParent(parent, false);
                }
                Finish(*load);
            }
            continue;
        }
        if (_assetManager == nullptr) continue;
        // The callback holds the load and the index, not the pool, so it can run after the pool
        // has gone. The index picks both the record and the slot.
        auto handle = _assetManager->InstantiateVehicleAsset(
            record->AssetName, [load, i](const IVehicleAssets::InstanceHandlePtr& done) {
                // Tested again here because the parent may have been destroyed while the asset was
                // loading.
                if (!load->Parent) {
                    LogLine(Engine::LogType::Error, "Parent for convoy was destroyed!");
                    return;
                }
                if (!done) return;
                done->AllowRetry(true);
                Engine::SceneObject* carried = nullptr;
                // An instance the handle already carries is destroyed first, since SetInstance
                // below puts another in its place.
                if (done->TryGetInstance(carried) && carried != nullptr) Engine::Object::Destroy(carried);
                const auto& asset = load->Vehicles[i];
                Engine::SceneObject* instance = nullptr;
                if (done->IsLoaded() && done->Asset() != nullptr) {
                    instance = Engine::Instantiate(done->Asset(), load->Parent);
                    instance->SetName(asset->AssetName);
                    instance->AddComponent<Quarrowe::Common::AssetProvider::AutoReleaseAssetHandleOnDestroyBehaviour>()
                        ->Init(done);
                } else {
                    LogLine(Engine::LogType::Error, "AssetManager Failed to load asset: " + asset->AssetName);
                    // The fallback comes through the pool's asset manager, so it needs a living
                    // pool; a loaded asset does not. With the pool gone the instance stays null
                    // and the load remains unfinished.
                    if (!load->PoolAlive.expired())
                        instance = load->Pool->GetFallbackInstance(asset->Type, load->Parent);
                    // A vehicle of no kind has no fallback: the load stays unfinished.
                    if (instance == nullptr) return;
                }
                done->SetInstance(instance);
                // The slot is filled before the counter falls, because Finish reads the slots as
                // soon as it reaches zero.
                load->Slots[i] = Engine::Ref<Engine::SceneObject>(instance);
                if (--load->Left == 0) Finish(*load);
            });
        if (!handle) continue;
        if (!handle->IsLoading() && handle->IsFailed()) {
            LogLine(Engine::LogType::Warning,
                    System::String::Format("LoadAsync Asset {0} loading warning: IsLoaded = {1} | IsFailed = {2}",
                                           record->AssetName, handle->IsLoaded(), handle->IsFailed()));
        }
        // A handle that is already done is not stored: its callback may have run Finish by now,
        // and an entry added after that would have no load left to erase it.
        if (handle->IsLoading()) {
            auto& entry = _loadingHandles[parentId];
            // Only marks which load made the entry: Finish compares the address and does not
            // follow it.
            entry.Owner = load.get();
            entry.Handles.push_back(std::move(handle));
        }
    }
}

} // namespace Game::Presentation::Train
