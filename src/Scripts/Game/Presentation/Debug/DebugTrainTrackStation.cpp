/*
 * Moves test trains through two lists that live on the controller, so without a controller nothing
 * here spawns or leaves. SpawnTestTrain builds a train with its convoy and appends it to
 * TrainsToSpawn; CheckTrainsToSpawn later takes the front entry, sets it on the path and hands it
 * over to SpawnedTrains. CheckSpawnedTrains watches that second list and, for a train that has
 * finished, loops it or frees its rails and destroys it. A looping train that is destroyed goes
 * back to the first step as a list of vehicle ids.
 */
#include "Scripts/Game/Presentation/Debug/DebugTrainTrackStation.h"

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/Time.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Presentation/Debug/DebugTrainTrackController.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Train/TrainInstanceBehaviour.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"

namespace Game::Presentation::Debug {

using Model::Train::AIConvoyData;
using Model::Train::RailroadVehicleAssetData;
using Model::Train::RailroadVehicleTypeEnum;
using Model::Train::VehicleState;
using Model::Trainyard::RailPoint;
using Trainyard::TrainyardTrain;

// Both pointers are stored without ownership. SpawnTestTrain passes them on while it builds a
// train, so trains queued before this call do not get them.
void DebugTrainTrackStation::Bind(const PresentationServices* services, Managers::TrainyardManager* trainyardManager) {
    _services = services;
    _trainyardManager = trainyardManager;
}

// Bound services win over the context's. The result is null when neither exists, so callers test
// it before use.
const PresentationServices* DebugTrainTrackStation::Services() const {
    if (_services != nullptr) return _services;
    PresentationContext* context = Context();
    return context != nullptr ? &context->Services() : nullptr;
}

// Resolves TrainPath in order and leaves out references that no longer resolve. The result can be
// shorter than TrainPath, or empty, but holds no null, so callers may dereference its points.
std::vector<RailPoint*> DebugTrainTrackStation::Path() const {
    std::vector<RailPoint*> path;
    for (const auto& point : TrainPath) {
        if (RailPoint* found = point.Get()) path.push_back(found);
    }
    return path;
}

void DebugTrainTrackStation::Start() {
    UnlockAllRailPoints();
    CheckTrainsToSpawn();
}

void DebugTrainTrackStation::Update() {
    _sinceSpawnCheck += Engine::Time::DeltaTime();
    // The small tolerance lets a sum of frame times that ends a hair under the period count as
    // reached: 0.1999999999 passes.
    if (_sinceSpawnCheck + 1e-9 < SpawnCheckPeriod) return;
    // Starts again from zero and drops the overshoot, so the period is a minimum. With frames of
    // 0.15 s the checks come at 0.30 s and 0.60 s.
    _sinceSpawnCheck = 0.0;
    CheckTrainsToSpawn();
}

void DebugTrainTrackStation::UnlockAllRailPoints() {
    for (const auto* list : {&StartPoints, &UnloadPoints, &EndPoints}) {
        for (const auto& point : *list) {
            if (RailPoint* found = point.Get()) found->SetLockedByBuildingLevel(false);
        }
    }
}

// Position alone decides the type: the first name becomes the Locomotive, each later one a
// CargoWagon, so three names give one locomotive and two wagons. A name without a matching
// definition serves as both id and asset name, and an empty list gives no vehicles.
std::vector<std::shared_ptr<RailroadVehicleAssetData>> DebugTrainTrackStation::CreateVehicleAssetData(
    const std::vector<std::string>& assetNames) const {
    std::vector<std::shared_ptr<RailroadVehicleAssetData>> vehicles;
    const PresentationServices* services = Services();
    ::Definitions::GameDefinitions* definitions = services != nullptr ? services->Definitions : nullptr;
    for (std::size_t i = 0; i < assetNames.size(); ++i) {
        const std::string& name = assetNames[i];
        if (i == 0) {
            const auto locomotive =
                definitions != nullptr ? definitions->Find<::Definitions::LocomotiveDefinition>(name) : nullptr;
            vehicles.push_back(std::make_shared<RailroadVehicleAssetData>(
                locomotive ? locomotive->IdRaw : name, RailroadVehicleTypeEnum::Locomotive,
                locomotive ? locomotive->AssetName : name));
        } else {
            const auto wagon = definitions != nullptr ? definitions->Find<::Definitions::WagonDefinition>(name) : nullptr;
            vehicles.push_back(std::make_shared<RailroadVehicleAssetData>(wagon ? wagon->IdRaw : name,
                                                                          RailroadVehicleTypeEnum::CargoWagon,
                                                                          wagon ? wagon->AssetName : name));
        }
    }
    return vehicles;
}

void DebugTrainTrackStation::SpawnTestTrain(const std::vector<std::string>& assetNames) {
    DebugTrainTrackController* controller = TestTrackController.Get();
    Engine::SceneObject* prototype = TrainyardTrainTemplate.Get();
    // Tested before anything is instantiated, so a station that is not fully set up leaves no
    // object behind.
    if (controller == nullptr || prototype == nullptr || PathfindingManager == nullptr) return;
    Engine::SceneObject* object =
        TrainsHolder ? Engine::Instantiate(prototype, Engine::Ref<Engine::Transform>(TrainsHolder->Transform()))
                     : Engine::Instantiate(prototype);
    auto* train = object->GetComponent<TrainyardTrain>();
    if (train == nullptr) return;
    if (_services != nullptr) train->Bind(_services, _trainyardManager);
    auto convoy = std::make_shared<AIConvoyData>(CreateVehicleAssetData(assetNames), nullptr,
                                                 Model::Identifiers::MaterialId{}, 0.0F, DistanceFromBlockedPoint);
    const PresentationServices* services = Services();
    // Without definitions the top speed handed to the convoy is 0.
    const std::int32_t maxSpeed = services != nullptr && services->Definitions != nullptr
                                      ? ::Definitions::DefinitionExtensions::GetTrainMaxSpeed(*services->Definitions)
                                      : 0;
    convoy->SetConvoyMovementStats(static_cast<float>(maxSpeed), 5.0F, 5.0F);
    convoy->SqueezeAtEnd = Model::Train::SqueezeAtEnd::Yes;
    // No rails manager: the test rails have no buildings, so no upgrade locks them.
    train->AddNavigationManagers(nullptr, PathfindingManager, convoy);
    // The leading vehicle is read at the click: the vehicles load once the train is on the track.
    object->AddComponent<Train::TrainInstanceBehaviour>()->Init(System::Delegate<void()>::FromCallable(
        [self = Engine::Ref<DebugTrainTrackStation>(this), clicked = Engine::Ref<TrainyardTrain>(train)] {
            DebugTrainTrackStation* station = self.Get();
            TrainyardTrain* target = clicked.Get();
            if (station == nullptr || target == nullptr) return;
            Engine::Transform* leading = target->LeadingVehicleTransform();
            station->OnTrainClicked(leading != nullptr ? leading->SceneObject() : nullptr);
        }));
    // The train only waits here; CheckTrainsToSpawn puts it on the path at a later check.
    controller->TrainsToSpawn.emplace_back(train);
}

// Lets at most one train onto the track per call, so three waiting trains need at least three
// checks.
void DebugTrainTrackStation::CheckTrainsToSpawn() {
    DebugTrainTrackController* controller = TestTrackController.Get();
    if (controller == nullptr || controller->TrainsToSpawn.empty()) return;
    RailPoint* start = !StartPoints.empty() ? StartPoints.front().Get() : nullptr;
    // An occupied start point leaves the queue untouched for the next check. A missing start point
    // counts as free.
    if (start != nullptr && start->IsOccupied()) return;
    TrainyardTrain* train = controller->TrainsToSpawn.front().Get();
    // Taken off the queue before the null test, so a train destroyed while waiting costs one check
    // instead of blocking those behind it.
    controller->TrainsToSpawn.erase(controller->TrainsToSpawn.begin());
    if (train == nullptr) return;
    const std::vector<RailPoint*> path = Path();
    train->SpawnTrainOnRailPath(path, VehicleState::WaitingForInstantiation, false);
    AIConvoyData* convoy = train->ConvoyData();
    // Holds the path's first point under the convoy's hash. The occupancy test above sees this
    // when TrainPath begins at the first start point, which is what keeps the next train waiting.
    if (!path.empty() && convoy != nullptr) path.front()->OccupyBy(convoy->ConvoyHash);
    controller->AddNewSpawnedTrain(train);
}

void DebugTrainTrackStation::CheckSpawnedTrains() {
    DebugTrainTrackController* controller = TestTrackController.Get();
    if (controller == nullptr) return;
    // A copy, as looping or removing a train changes the list; kept, so that a frame allocates nothing.
    _checkedTrains.assign(controller->SpawnedTrains.begin(), controller->SpawnedTrains.end());
    for (const auto& entry : _checkedTrains) {
        TrainyardTrain* train = entry.Get();
        Trainyard::TrainyardNavigationManager* navigation = train != nullptr ? train->NavigationManager() : nullptr;
        // Trains that are gone, have no navigation or are still under way are passed over.
        if (navigation == nullptr || !navigation->TrainIsAtTheEnd()) continue;
        const auto& rails = navigation->GetRailPath();
        const RailPoint* last = rails.empty() ? nullptr : rails.back();
        // Looping in place needs both the point type and the switch. With LoopTrains on but
        // another type of last point, the train is replaced by a copy; with it off, the train
        // simply leaves.
        if (last != nullptr && last->RailPointType == Model::Trainyard::RailPointTypeEnum::LoopToStart &&
            controller->LoopTrains) {
            navigation->LoopTrainOnRails();
            continue;
        }
        OrbitalCamera::OrbitalCameraBehaviour* orbit = OrbitalCamera.Get();
        Engine::Transform* followed = orbit != nullptr ? orbit->GetTarget() : nullptr;
        // A tap makes the camera follow the leading vehicle rather than the train's root, hence
        // the child test beside the direct comparison.
        if (followed != nullptr && (followed == train->Transform() || followed->IsChildOf(train->Transform()))) {
            SwitchOffOrbitalCamera();
        }
        // Done while the navigation manager still exists, ahead of the Destroy below.
        navigation->FreeRail();
        if (controller->LoopTrains) {
            // The ids are read before the train is destroyed and keep the vehicle order, so the
            // leader is again at index 0 in CreateVehicleAssetData. The copy joins TrainsToSpawn,
            // not the list being walked.
            std::vector<std::string> ids;
            if (AIConvoyData* convoy = train->ConvoyData()) {
                for (const auto& vehicle : convoy->VehiclesAssetData) ids.push_back(vehicle->Id);
            }
            SpawnTestTrain(ids);
        }
        // Entries are matched by the pointer they resolve to, so the train is removed from the
        // list before it is destroyed.
        std::erase_if(controller->SpawnedTrains, [train](const auto& spawned) { return spawned.Get() == train; });
        Engine::Object::Destroy(train->SceneObject());
        // Whichever train it followed: a train leaving the track ends the orbit.
        SwitchOffOrbitalCamera();
    }
}

void DebugTrainTrackStation::OnTrainClicked(Engine::SceneObject* clickedObject) {
    OrbitalCamera::OrbitalCameraBehaviour* orbit = OrbitalCamera.Get();
    // A train whose vehicles have not loaded yet gives a null object, and the camera then keeps
    // its present state.
    if (orbit == nullptr || clickedObject == nullptr) return;
    // The target is set before the camera is enabled, so it does not start on the previous one.
    orbit->Init(clickedObject->Transform());
    orbit->SetEnabled(true);
}

void DebugTrainTrackStation::SwitchOffOrbitalCamera() {
    if (OrbitalCamera::OrbitalCameraBehaviour* orbit = OrbitalCamera.Get()) orbit->SetEnabled(false);
}

// Rewrites the object references through the map. The raw pointers to the path finding, services
// and trainyard manager are not visited and keep their values; _checkedTrains needs no mapping
// because it is refilled before each use.
void DebugTrainTrackStation::RemapReferences(const Engine::ReferenceMap& map) {
    map(TestTrackController);
    map(TrainsHolder);
    map(OrbitalCamera);
    map(TrainyardTrainTemplate);
    for (auto* list : {&StartPoints, &UnloadPoints, &EndPoints, &TrainPath}) {
        for (auto& point : *list) map(point);
    }
}

} // namespace Game::Presentation::Debug
