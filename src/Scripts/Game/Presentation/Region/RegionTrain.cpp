/*
 * Takes one region train from setup through movement and a timed wagon animation to its departure.
 * CreateTrain has to come first, because the navigation manager it makes also holds the convoy
 * that the other methods read through ConvoyData. AddPathToTrain then gives the route, and
 * SpawnTrain occupies rails and requests the vehicles. StartCargoAction starts a chain of tweens
 * and, apart from it, a scheduler entry that sends the train on; the two stay in step only because
 * both use the same seconds.
 */
#include "Scripts/Game/Presentation/Region/RegionTrain.h"

#include "Engine/Random.h"
#include "Engine/Time.h"
#include "Engine/Tween/Tween.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameSettingDefinition.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Region/RegionNavigationManager.h"
#include "Scripts/Game/Presentation/Train/TrainBehaviour.h"
#include "Scripts/Game/Presentation/Train/TrainInstanceBehaviour.h"
#include "System/Exception.h"

namespace Game::Presentation::Region {

using Model::Train::AIConvoyData;
using Model::Train::IRailroadVehicle;
using Model::Train::VehicleState;

RegionTrain::RegionTrain() = default;

// Only the base part is copied; the fields declared in this class keep their default initializers,
// so a clone needs its own CreateTrain.
RegionTrain::RegionTrain(const RegionTrain& other) : Cloneable(other) {}

RegionTrain::~RegionTrain() = default;

void RegionTrain::Bind(const PresentationServices* services, Managers::TrainyardManager* trainyardManager) {
    _services = services;
    _trainyardManager = trainyardManager;
}

// Bound services win over the context's. With neither present it throws, so callers may use the
// reference unchecked, though the services inside it can still be null.
const PresentationServices& RegionTrain::Services() const {
    if (_services != nullptr) return *_services;
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    return context->Services();
}

// Unlike Services, a missing context gives null here instead of an exception, and SpawnTrain then
// skips the vehicle request.
Managers::TrainyardManager* RegionTrain::TrainyardManager() const {
    if (_trainyardManager != nullptr) return _trainyardManager;
    PresentationContext* context = Context();
    return context != nullptr ? context->TrainyardManager() : nullptr;
}

void RegionTrain::CreateTrain(RegionRailsManager* railsManager,
                              Model::Trainyard::TrainPathfindingManager* pathfindingManager,
                              std::shared_ptr<AIConvoyData> convoyData) {
    _railsManager = railsManager;
    _pathFinder = pathfindingManager;
    // Stays 0 without definitions, so a train can still be created when no settings are available.
    int flatDistance = 0;
    if (::Definitions::GameDefinitions* definitions = Services().Definitions) {
        flatDistance = ::Definitions::DefinitionExtensions::GetSetting(
                           *definitions, ::Definitions::GameSettingModule::Train,
                           ::Definitions::GameSettingKey::UnoccupyRailDistanceFlat)
                           ->ToInt();
    }
    _navigationManager = std::make_unique<RegionNavigationManager>(this, railsManager, pathfindingManager, flatDistance);
    // Done before the handover, since the next line moves the pointer away and it can't be relied
    // on afterwards.
    if (convoyData) convoyData->SetSmokesStatus(true);
    _navigationManager->SetConvoyData(std::move(convoyData));
}

void RegionTrain::AddPathToTrain(const std::vector<RailPoint*>& railPoints,
                                 std::shared_ptr<Model::Train::NavigationPath::PointList> overridePath) {
    if (railPoints.empty() || !_navigationManager) return;
    // The points go in before the path is made: CreateRailPathFromRailPoints takes no arguments
    // and works from what was set here.
    _navigationManager->SetTrainsRailPoints(railPoints);
    AIConvoyData* convoy = ConvoyData();
    if (convoy == nullptr) return;
    if (!overridePath) {
        _navigationManager->CreateRailPathFromRailPoints();
    } else if (convoy->Path) {
        convoy->Path->SetNavigationPath(convoy->ConvoyHash, std::move(overridePath), 0.5f);
        // A path given as it is ties no rail point to its navigation point: without it the train
        // could not tell when it reaches its stop.
        for (RailPoint* point : railPoints) {
            // A point that already has a navigation point keeps it.
            if (point != nullptr && point->AssignedNavigationPoint == nullptr) {
                point->AssignedNavigationPoint = convoy->Path->GetPointAt(point->Position);
            }
        }
    }
}

// The loaded flag later decides the direction of the wagon animation. A train that never gets this
// call keeps false, so StartCargoAnimation would fill its wagons.
void RegionTrain::SetLocationData(Model::Identifiers::LocationId locationId,
                                  std::optional<Model::TrainRoute::TrainRouteData> trainRouteData,
                                  bool isTrainLoaded) {
    _locationId = std::move(locationId);
    _trainRouteData = std::move(trainRouteData);
    _isTrainLoaded = isTrainLoaded;
}

void RegionTrain::SpawnTrain() {
    if (_navigationManager) _navigationManager->OccupyFromStartToUnloadPoints();
    // Runs before the vehicle request, so the scene object already carries its behaviour and tap
    // components when the trainyard manager receives it.
    CreateTrainBehaviour();
    if (Managers::TrainyardManager* trainyard = TrainyardManager()) {
        trainyard->CreateTrainWithVehicles(SceneObject(), VehicleState::WaitingForInstantiation, nullptr);
    }
}

// Components already on the scene object are reused, so a repeated call adds no second one.
void RegionTrain::CreateTrainBehaviour() {
    auto* behaviour = SceneObject()->GetComponent<Train::TrainBehaviour>();
    if (behaviour == nullptr) behaviour = SceneObject()->AddComponent<Train::TrainBehaviour>();
    _trainBehaviour = Engine::Ref<Train::TrainBehaviour>(behaviour);
    if (AIConvoyData* convoy = ConvoyData()) behaviour->Init(convoy);
    auto* tap = SceneObject()->GetComponent<Train::TrainInstanceBehaviour>();
    if (tap == nullptr) tap = SceneObject()->AddComponent<Train::TrainInstanceBehaviour>();
    tap->Init(System::Delegate<void()>::Bind<&RegionTrain::OnClick>(this));
}

AIConvoyData* RegionTrain::ConvoyData() const {
    return _navigationManager ? _navigationManager->ConvoyData() : nullptr;
}

const std::vector<Engine::Ref<Engine::SceneObject>>* RegionTrain::GetTrainVehicleObjects() const {
    const AIConvoyData* convoy = ConvoyData();
    return convoy != nullptr ? &convoy->VehiclesSceneObjects : nullptr;
}

void RegionTrain::Update() {
    if (!_navigationManager) return;
    // There is no behaviour until CreateTrainBehaviour has run; the position update below doesn't
    // depend on it.
    if (Train::TrainBehaviour* behaviour = _trainBehaviour.Get()) behaviour->TrainUpdate(Engine::Time::DeltaTime());
    _navigationManager->UpdatePosition();
}

void RegionTrain::OnClick() {
    const AIConvoyData* convoy = ConvoyData();
    // A train standing at its station ignores the click. Without a convoy the event is still sent,
    // just with no follow object or train id filled in.
    if (convoy != nullptr && convoy->State() == VehicleState::OnStation) return;
    Camera::WorldCameraEvents::CameraStartFollowEvent follow;
    if (convoy != nullptr) {
        if (const IRailroadVehicle* leading = convoy->LeadingVehicle()) {
            follow.FollowObject = Engine::Ref<Engine::Transform>(leading->Transform());
        }
        if (!convoy->VehiclesAssetData.empty() && convoy->VehiclesAssetData.front()) {
            follow.TrainId = convoy->VehiclesAssetData.front()->Id;
        }
    }
    follow.LockPan = false;
    follow.ShouldCloseAllPopups = true;
    follow.IsCargoTrain = true;
    follow.IsRegionTrain = true;
    if (Quarrowe::Common::EventAggregator* bus = Services().EventAggregator)
        bus->Trigger(std::make_shared<Camera::WorldCameraEvents::CameraStartFollowEvent>(std::move(follow)));
}

void RegionTrain::StartCargoAction() {
    AIConvoyData* convoy = ConvoyData();
    if (!_navigationManager || convoy == nullptr) return;
    // The upper bound is exclusive, so the step is 1 or 2 seconds, drawn once for all wagons.
    // Three cargo wagons at 2 seconds each give a total of 6.
    const float step = static_cast<float>(Engine::Random::Range(1, 3));
    std::vector<WagonStep> list;
    float total = 0.0f;
    for (IRailroadVehicle* vehicle : convoy->Vehicles()) {
        if (vehicle == nullptr || !vehicle->IsCargoWagon()) continue;
        list.push_back(WagonStep{step, vehicle});
        total += step;
    }
    // With no cargo wagons the list is empty and total stays 0, so the train is still sent on,
    // after a zero delay.
    StartCargoAnimation(std::move(list));
    auto& scheduler = Require(Services().Scheduler);
    // A repeated call replaces the pending entry; otherwise both would fire and move the train on
    // twice.
    if (_loadingEndEntry) _loadingEndEntry->Dispose();
    _loadingEndEntry = scheduler.ScheduleOnce(
        Quarrowe::Common::UpdateScheduler::ScheduledUpdate::FromCallable(this,
                                                                         [this] {
                                                                             // Cleared first, because OnDestroy and
                                                                             // StartCargoAction take a set entry for one still
                                                                             // pending.
                                                                             _loadingEndEntry.reset();
                                                                             OnTrainLoadingAnimationEnded();
                                                                         }),
        static_cast<double>(total));
}

// Handles one wagon per call: it takes the first step off the list, animates that wagon and passes
// the rest to itself on completion. The empty list ends the chain and clears the tween that
// IsCargoAnimationRunning looks at.
void RegionTrain::StartCargoAnimation(std::vector<WagonStep> list) {
    if (list.empty()) {
        _manipulationWagonTween.reset();
        return;
    }
    const WagonStep first = list.front();
    list.erase(list.begin());
    IRailroadVehicle* wagon = first.Wagon;
    const float target = _isTrainLoaded ? 0.0f : 1.0f;
    // The lambdas hold a plain wagon pointer, so the vehicle must stay alive until the tween has
    // ended or been killed.
    _manipulationWagonTween =
        Engine::Tweens::To([wagon] { return wagon->RelativeLoad(); },
                           [wagon](float value) { wagon->SetRelativeLoad(value); }, target, first.Seconds)
            .SetLink(this)
            .OnComplete([this, rest = std::move(list)]() mutable { StartCargoAnimation(std::move(rest)); });
}

void RegionTrain::OnTrainLoadingAnimationEnded() {
    AIConvoyData* convoy = ConvoyData();
    // Time has passed since scheduling, so the convoy is looked up again rather than captured by
    // the callback.
    if (convoy == nullptr || !_navigationManager) return;
    convoy->SqueezeAtEnd = Model::Train::SqueezeAtEnd::Yes;
    _navigationManager->MoveToNextRailPoint(false);
}

void RegionTrain::KillWagonTween() {
    if (_manipulationWagonTween) {
        _manipulationWagonTween->Kill();
        _manipulationWagonTween.reset();
    }
}

// Stops the wagon animation only; the scheduled departure is left to OnDestroy.
void RegionTrain::OnDisable() { KillWagonTween(); }

// The scheduled callback captures this, so a pending entry must be disposed before the train is
// gone.
void RegionTrain::OnDestroy() {
    if (_loadingEndEntry) {
        _loadingEndEntry->Dispose();
        _loadingEndEntry.reset();
    }
}

} // namespace Game::Presentation::Region
