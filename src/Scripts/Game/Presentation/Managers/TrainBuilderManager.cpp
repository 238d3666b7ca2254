/*
 * Makes trainyard trains by copying the scene's template, and takes them apart in the reverse
 * sense: rail, vehicles, convoy data, then the object. The templates come from the registered
 * behaviour, while the pool and trainyard manager come from the constructor or, failing that, from
 * the context. Starting a build only raises an event on the bus.
 */
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"

#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Presentation/Managers/PoolManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Train/ConvoyPool.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/TrainBuilder/TrainBuilderEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"

namespace Game::Presentation::Managers {

using Model::Train::RailroadVehicleAssetData;
using Model::Train::RailroadVehicleTypeEnum;

// The services are taken from the context at once; the pool and trainyard manager stay null here
// and are looked up when needed.
TrainBuilderManager::TrainBuilderManager() : TrainBuilderManager(ContextServices()) {}

TrainBuilderManager::TrainBuilderManager(const PresentationServices& services, Train::ConvoyPool* convoyPool,
                                         TrainyardManager* trainyardManager)
    : _services(&services), _convoyPool(convoyPool), _trainyardManager(trainyardManager) {}

const PresentationServices* TrainBuilderManager::Services() const { return _services; }

// A pool given at construction wins. Otherwise the context is asked on every call and the answer
// is not stored, so a pool that appears later is still found; null means there is none yet.
Train::ConvoyPool* TrainBuilderManager::ConvoyPool() const {
    if (_convoyPool != nullptr) return _convoyPool;
    PresentationContext* context = Context();
    PoolManager* pools = context != nullptr ? context->Pool() : nullptr;
    return pools != nullptr ? &pools->GetConvoyPool() : nullptr;
}

TrainyardManager* TrainBuilderManager::Trainyard() const {
    if (_trainyardManager != nullptr) return _trainyardManager;
    PresentationContext* context = Context();
    return context != nullptr ? context->TrainyardManager() : nullptr;
}

// Without an active behaviour the station is dropped, not kept for one that registers later.
void TrainBuilderManager::SetTrainyardStation(TrainAI::TrainyardStation* station) {
    if (TrainBuilderManagerBehaviour* behaviour = ActiveBehaviour()) behaviour->SetTrainyardStation(station);
}

Engine::SceneObject* TrainBuilderManager::GetTrainTemplate() const {
    TrainBuilderManagerBehaviour* behaviour = ActiveBehaviour();
    return behaviour != nullptr ? behaviour->TrainyardTrainTemplate.Get() : nullptr;
}

Engine::SceneObject* TrainBuilderManager::GetRegionTrainTemplate() const {
    TrainBuilderManagerBehaviour* behaviour = ActiveBehaviour();
    return behaviour != nullptr ? behaviour->RegionTrainTemplate.Get() : nullptr;
}

Trainyard::TrainyardTrain* TrainBuilderManager::CreateTrainFromTemplate(const Engine::Ref<Engine::Transform>& parent,
                                                                        bool keepWorldPosition) {
    Engine::SceneObject* prototype = GetTrainTemplate();
    if (prototype == nullptr) return nullptr;
    Engine::SceneObject* copy = Engine::Instantiate(prototype, parent, keepWorldPosition);
    auto* train = copy->GetComponent<Trainyard::TrainyardTrain>();
    if (train == nullptr) return nullptr;
    train->SmokesEnabledAtStart = true;
    // The trainyard manager passed here is null when neither the constructor nor the context
    // supplies one.
    train->Bind(_services, Trainyard());
    return train;
}

// Builds nothing itself: the job, which may be absent, and the filter item id travel unchanged in
// the event to whoever handles it.
void TrainBuilderManager::StartBuildingTrain(const std::optional<Game::Model::Job::JobData>& jobData,
                                             const std::string& preselectedFilterItemId) {
    Require(Require(_services).EventAggregator)
        .Trigger(TrainBuilder::TrainBuilderEvents::OnTrainDispatchStartEvent{jobData, preselectedFilterItemId});
}

// Navigation, vehicle list and convoy data are all read from the train, so its object is destroyed
// last. The vehicles must be back in the pool by then, or those still under the train's object
// would go with it.
void TrainBuilderManager::DestroyTrain(Trainyard::TrainyardTrain* train) {
    if (train == nullptr) return;
    if (Trainyard::TrainyardNavigationManager* navigation = train->NavigationManager()) navigation->FreeRail();
    const auto* objects = train->GetTrainVehicleObjects();
    // A missing list is passed as an empty one, so the convoy data is still told of the release.
    ReleaseTrainVehicleAssets(objects != nullptr ? *objects : std::vector<Engine::Ref<Engine::SceneObject>>{},
                              train->ConvoyData());
    Engine::Object::Destroy(train->SceneObject());
}

void TrainBuilderManager::ReleaseTrainVehicleAssets(const std::vector<Engine::Ref<Engine::SceneObject>>& vehicleObjects,
                                                    Model::Train::AIConvoyData* convoyData) {
    if (!vehicleObjects.empty()) {
        // Copied first: handing an object back may change the convoy's own list.
        const std::vector<Engine::Ref<Engine::SceneObject>> objects = vehicleObjects;
        // Locomotive, wagon 1, wagon 2 go back as wagon 2, wagon 1, locomotive.
        for (auto it = objects.rbegin(); it != objects.rend(); ++it) ReleaseVehicleObject(it->Get());
    }
    // Comes after the hand-back and also runs for an empty list; null convoy data skips only this
    // step.
    if (convoyData != nullptr) convoyData->OnVehiclesReleased();
}

// Null entries, such as references whose object is gone, are skipped. Without a pool the object is
// left as it is.
void TrainBuilderManager::ReleaseVehicleObject(Engine::SceneObject* vehicleObject) {
    Train::ConvoyPool* pool = ConvoyPool();
    if (vehicleObject == nullptr || pool == nullptr) return;
    // The object's current name is the key given to the pool, so renaming a vehicle while it is in
    // use changes the key it is returned under.
    pool->Retrieve(vehicleObject->Name(), vehicleObject);
}

// Needs no pool or scene, as it only makes records. Locomotive "L" with wagons "A", "A" gives
// three records, L, A, A: duplicates are kept, and an empty wagon list leaves the locomotive
// alone.
TrainBuilderManager::VehicleList TrainBuilderManager::CreateTrainAssetData(
    const std::string& locomotiveAsset, RailroadVehicleTypeEnum wagonType,
    const std::vector<std::string>& wagonsAssets) {
    VehicleList list;
    list.push_back(std::make_shared<RailroadVehicleAssetData>(locomotiveAsset, RailroadVehicleTypeEnum::Locomotive,
                                                              locomotiveAsset));
    // Every wagon gets the same type, so one call cannot describe a train of mixed wagon types.
    for (const std::string& name : wagonsAssets)
        list.push_back(std::make_shared<RailroadVehicleAssetData>(name, wagonType, name));
    return list;
}

} // namespace Game::Presentation::Managers
