/*
 * Drives one train in the trainyard: what kind of train it is, the convoy it pulls, its spawn on a
 * route, its frame updates and its reactions to arrivals and game events. The kind is set first,
 * because the convoy is built from it; AddNavigationManagers must have run before a convoy can be
 * kept, since the convoy data lives in the navigation manager and ConvoyData() reads it from
 * there. Spawning lays the path, then waits for the vehicles and finishes in OnVehiclesReady.
 * After that OnFrameUpdate moves the train, the navigation calls back on arrival, and the train
 * passes the news on over the event bus.
 */
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"

#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingDefinition.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/CargoCrane/ICargoCraneModel.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveCommands.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainCommands.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/ValueObjects/Sounds.h"
#include "Scripts/Game/Model/Train/IRailroadVehicle.h"
#include "Scripts/Game/Presentation/Train/TrainConstants.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Model/Trainyard/Station/MainTrains/TrainyardMainRailEvents.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Train/TrainBehaviour.h"
#include "Scripts/Game/Presentation/Train/TrainEvents.h"
#include "Scripts/Game/Presentation/Train/TrainInstanceBehaviour.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardPassengerTrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainCargoManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainMarkerManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/WagonDepotTrainManagerEvents.h"
#include "System/Exception.h"

namespace Game::Presentation::Trainyard {

using Model::Train::AIConvoyData;
using Model::Train::VehicleState;
using Model::Trainyard::RailPointCategoryEnum;
using Model::Trainyard::RailPointTypeEnum;
using Model::Trainyard::TrainEngineTypeEnum;

namespace {
// Where a marker hangs above a train that is neither a station nor a main-rail train.
const Engine::Vector3 DefaultMarkerOffset(0.0f, 12.0f, 0.0f);
} // namespace

TrainyardTrain::TrainyardTrain() = default;

// A copy takes over just the base's state, the smoke setting and the fuel kind. Managers, convoy,
// bound services and event registrations are not carried over, so a copy needs its own
// AddNavigationManagers call before it can hold a convoy or move.
TrainyardTrain::TrainyardTrain(const TrainyardTrain& other)
    : Cloneable(other), SmokesEnabledAtStart(other.SmokesEnabledAtStart) {
    // Of the kinds, only the fuel train's is a field a template can set.
    if (other.IsFuelTrain()) _kind = FuelKind{};
}

TrainyardTrain::~TrainyardTrain() {
    // UnregisterHandlers can throw on its way to the bus, and an exception that leaves a
    // destructor ends the program. If OnDestroy has already unregistered, the flag is down and
    // this call does nothing.
    try {
        UnregisterHandlers();
    } catch (...) {
        // A bus that cannot be reached holds no handler of this train any more.
    }
}

// Both pointers are borrowed and take precedence over the context: Services() and
// TrainyardManager() fall back on the context just for the pointer that is null. What is bound
// here must therefore outlive the train's use of it.
void TrainyardTrain::Bind(const PresentationServices* services, Managers::TrainyardManager* trainyardManager) {
    _services = services;
    _trainyardManager = trainyardManager;
}

// For callers that cannot work without services: it throws when neither a bound pointer nor a
// context exists. FindServices is the variant for code that may run earlier or later than that,
// and returns null instead.
const PresentationServices& TrainyardTrain::Services() const {
    if (_services != nullptr) return *_services;
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    return context->Services();
}

Managers::TrainyardManager& TrainyardTrain::TrainyardManager() const {
    if (_trainyardManager != nullptr) return *_trainyardManager;
    PresentationContext* context = Context();
    return Require(context != nullptr ? context->TrainyardManager() : nullptr);
}

const PresentationServices* TrainyardTrain::FindServices() const {
    if (_services != nullptr) return _services;
    PresentationContext* context = Context();
    return context != nullptr ? &context->Services() : nullptr;
}

// Throws without services, as Services() does, but the aggregator itself may be null, which is why
// callers test the result before they trigger an event.
Quarrowe::Common::EventAggregator* TrainyardTrain::Bus() const { return Services().EventAggregator; }

// ---- Set-up ------------------------------------------------------------------------------------

void TrainyardTrain::AddNavigationManagers(TrainAI::TrainyardRailsManager* railsManager,
                                           Model::Trainyard::TrainPathfindingManager* pathfindingManager,
                                           std::shared_ptr<AIConvoyData> convoyData) {
    _railsManager = railsManager;
    _pathFinder = pathfindingManager;
    // The cargo and marker managers come before the convoy is added further down, because
    // AddConvoyData distributes cargo through the cargo manager and skips that step when there is
    // none.
    _cargoManager = std::make_unique<TrainCargoManager>(this);
    _markerManager = std::make_unique<TrainMarkerManager>(this, [this] { ClickOnTrain(); });
    // Stays 0 without definitions, and 0 is also the default handed to the setting, so in both
    // cases no extra margin is kept before rail points are freed.
    int flatDistance = 0;
    if (::Definitions::GameDefinitions* definitions = Services().Definitions) {
        flatDistance = ::Definitions::DefinitionExtensions::GetSetting(
                           *definitions, "train", ::Definitions::GameSettingKey::UnoccupyRailDistanceFlat)
                           ->Get(std::int32_t{0});
    }
    _navigationManager =
        std::make_unique<TrainyardNavigationManager>(this, railsManager, pathfindingManager, flatDistance);
    // Must follow the creation of the navigation manager, as AddConvoyData drops the data when
    // there is nowhere to keep it. Without data here the train has no convoy until
    // SetLocomotiveData or SetPassengerTrainData builds one.
    if (convoyData) AddConvoyData(std::move(convoyData));
    // On the game's bus, through the context, which knows when that bus has gone.
    if (Context() != nullptr && !_handlersRegistered) {
        // The flag keeps a second call of this method from registering the same handlers twice.
        // Each event registered here needs its counterpart in UnregisterHandlers.
        RegisterEvent<&TrainyardTrain::OnTrainRouteChanged>();
        RegisterEvent<&TrainyardTrain::OnMegaJobRouteChanged>();
        RegisterEvent<&TrainyardTrain::OnMaterialChanged>();
        RegisterEvent<&TrainyardTrain::OnGameGainedFocus>();
        _handlersRegistered = true;
    }
}

// May be called repeatedly: OnDestroy and the destructor both do so, and the flag lets just the
// first call through. Without a context there is no bus to reach, so it leaves the flag as it is.
void TrainyardTrain::UnregisterHandlers() {
    if (!_handlersRegistered || Context() == nullptr) return;
    UnregisterEvent<&TrainyardTrain::OnTrainRouteChanged>();
    UnregisterEvent<&TrainyardTrain::OnMegaJobRouteChanged>();
    UnregisterEvent<&TrainyardTrain::OnMaterialChanged>();
    UnregisterEvent<&TrainyardTrain::OnGameGainedFocus>();
    _handlersRegistered = false;
}

void TrainyardTrain::OnDestroy() {
    if (_cargoManager) _cargoManager->Dispose();
    UnregisterHandlers();
}

// ---- The train's kind ----------------------------------------------------------------------------

bool TrainyardTrain::SetKind(KindData kind) {
    // Index 0 means that no kind has been set yet. A train may get newer data of its own kind, but
    // not change kind: a cargo train accepts another CargoKind, while a FuelKind is refused with a
    // warning and the old data stays. Callers use the returned bool to skip work that depends on
    // the new data.
    if (_kind.index() != 0 && _kind.index() != kind.index()) {
        Log::Warning("A train keeps the kind it was made with", LogTag);
        return false;
    }
    _kind = std::move(kind);
    return true;
}

void TrainyardTrain::ClearKind(Kind kind) {
    // Clears on a match only, so passing null mega-job data or empty offer ids to a cargo train
    // leaves its locomotive data alone.
    if (TrainKind() == kind) _kind = std::monostate{};
}

void TrainyardTrain::SetLocomotiveData(const Model::Locomotive::LocomotiveData& locomotiveData) {
    // The null argument asks AddConvoyData to have a convoy built from the kind just stored, so
    // SetKind has to come first. A refused kind leaves the current convoy untouched.
    if (SetKind(CargoKind{locomotiveData})) AddConvoyData(nullptr);
}

void TrainyardTrain::SetPassengerTrainData(
    const Model::PassengerTrain::PassengerTrainSessionData::PassengerTrainData& passengerTrainData) {
    if (SetKind(passengerTrainData)) AddConvoyData(nullptr);
}

// Stores the kind without building a convoy, unlike SetLocomotiveData. A caller that needs a
// convoy for this train has to add it separately.
void TrainyardTrain::SetLocomotiveDataInDepot(const Model::Locomotive::LocomotiveData& locomotiveData) {
    SetKind(CargoKind{locomotiveData});
}

void TrainyardTrain::SetMegaJobData(
    std::shared_ptr<Model::MegaJob::LocomotiveMegaJobSessionData::LocomotiveMegaJobData> data) {
    if (data == nullptr) {
        ClearKind(Kind::MegaJob);
        return;
    }
    SetKind(std::move(data));
}

void TrainyardTrain::SetSpecialOfferIds(Model::Identifiers::SpecialOfferId specialOfferId,
                                        Model::Identifiers::SpecialOfferPackId specialOfferPackId) {
    // One of the two ids is enough to make a special-offer train; both must be empty for the kind
    // to be cleared.
    if (!specialOfferId.HasValue() && !specialOfferPackId.HasValue()) {
        ClearKind(Kind::SpecialOffer);
        return;
    }
    SetKind(SpecialOfferKind{std::move(specialOfferId), std::move(specialOfferPackId)});
}

void TrainyardTrain::SetFuelTrain() { SetKind(FuelKind{}); }

// Looks the locomotive up in the model on each call, so changes made there show at once; the copy
// given at set-up serves when the model or the entry is missing. The pointer leads into the model
// or into _kind, so use it right away rather than store it. Null for a train that is not a cargo
// train.
const Model::Locomotive::LocomotiveData* TrainyardTrain::LocomotiveData() const {
    const auto* cargo = std::get_if<CargoKind>(&_kind);
    if (cargo == nullptr) return nullptr;
    const PresentationServices* services = FindServices();
    if (services != nullptr && services->LocomotiveModel != nullptr) {
        if (const auto* live = services->LocomotiveModel->GetLocomotiveData(cargo->Given.Reference)) return live;
    }
    return &cargo->Given;
}

// Reads the reference from the stored copy, not from the model, so event handlers can compare
// trains even when no services can be found.
const Model::Identifiers::LocomotiveReferenceId* TrainyardTrain::LocomotiveReference() const {
    const auto* cargo = std::get_if<CargoKind>(&_kind);
    return cargo != nullptr ? &cargo->Given.Reference : nullptr;
}

const Model::PassengerTrain::PassengerTrainSessionData::PassengerTrainData* TrainyardTrain::PassengerTrainData() const {
    return std::get_if<Model::PassengerTrain::PassengerTrainSessionData::PassengerTrainData>(&_kind);
}

std::shared_ptr<Model::MegaJob::LocomotiveMegaJobSessionData::LocomotiveMegaJobData> TrainyardTrain::MegaJobData() const {
    const auto* megaJob =
        std::get_if<std::shared_ptr<Model::MegaJob::LocomotiveMegaJobSessionData::LocomotiveMegaJobData>>(&_kind);
    return megaJob != nullptr ? *megaJob : nullptr;
}

Model::Identifiers::SpecialOfferId TrainyardTrain::SpecialOfferId() const {
    const auto* offer = std::get_if<SpecialOfferKind>(&_kind);
    return offer != nullptr ? offer->Offer : Model::Identifiers::SpecialOfferId();
}

Model::Identifiers::SpecialOfferPackId TrainyardTrain::SpecialOfferPackId() const {
    const auto* offer = std::get_if<SpecialOfferKind>(&_kind);
    return offer != nullptr ? offer->Pack : Model::Identifiers::SpecialOfferPackId();
}

void TrainyardTrain::AddConvoyData(std::shared_ptr<AIConvoyData> convoyData) {
    // A null argument means that the trainyard manager builds the convoy from this train, which is
    // why the kind must be known by now.
    if (!convoyData) convoyData = TrainyardManager().CreateConvoyDataForTrain(*this);
    // A train with nothing to build its convoy from keeps none.
    if (!convoyData || !_navigationManager) return;
    convoyData->SetSmokesStatus(SmokesEnabledAtStart);
    // ConvoyData() goes through the navigation manager, so the convoy is handed over before the
    // steps below that work on the train's cargo.
    _navigationManager->SetConvoyData(convoyData);
    if (const Model::Locomotive::LocomotiveData* locomotive = LocomotiveData()) {
        const std::int32_t capacity = locomotive->WagonCapacity;
        auto [basicWagon, wagons] = GetCargoTrainWagons();
        if (_cargoManager) _cargoManager->DistributeCargoToWagons(basicWagon, wagons, capacity);
        // Comes after the distribution, so that for a train on a cargo job the forced 0 is the
        // value written last. Other jobs keep what the distribution gave.
        if (IsOnJobOfType(::Definitions::JobTypeEnum::cargo)) convoyData->ForceCargoToValue(0.0f);
    }
    convoyData->SetVehiclesParent(Transform());
    // The scene object carries the convoy's hash as its name, the same key under which
    // OnArrivedAtUnloadPoint occupies a rail point.
    SceneObject()->SetName(convoyData->ConvoyHash);
}

void TrainyardTrain::AddPathToTrain(const std::vector<Model::Trainyard::RailPoint*>& railPoints,
                                    std::shared_ptr<Model::Train::NavigationPath::PointList> overridePath) {
    // An empty route changes nothing, so an existing path survives. With an override path the rail
    // points are still recorded as the route, but the points to drive along come from the given
    // list, and a convoy without a Path ignores that list.
    if (railPoints.empty() || !_navigationManager) return;
    _navigationManager->SetTrainsRailPoints(railPoints);
    if (!overridePath) {
        _navigationManager->CreateRailPathFromRailPoints();
    } else if (AIConvoyData* convoy = ConvoyData(); convoy != nullptr && convoy->Path) {
        convoy->Path->SetNavigationPath(convoy->ConvoyHash, std::move(overridePath), 0.5f);
    }
}

void TrainyardTrain::CreateTrainBehaviour() {
    // Reuses the behaviour already on the object, so a second spawn initialises it again with the
    // current convoy instead of adding another one.
    auto* behaviour = SceneObject()->GetComponent<Train::TrainBehaviour>();
    if (behaviour == nullptr) behaviour = SceneObject()->AddComponent<Train::TrainBehaviour>();
    _trainBehaviour = Engine::Ref<Train::TrainBehaviour>(behaviour);
    if (AIConvoyData* convoy = ConvoyData()) behaviour->Init(convoy);
    // A tutorial train's vehicles take no tap; an object that has its tap component already keeps
    // it with its action.
    if (IsTutorialTrain() || SceneObject()->GetComponent<Train::TrainInstanceBehaviour>() != nullptr) return;
    SceneObject()->AddComponent<Train::TrainInstanceBehaviour>()->Init(
        System::Delegate<void()>::Bind<&TrainyardTrain::OnTrainVehiclesClicked>(this));
}

void TrainyardTrain::SpawnTrainOnRailPath(std::vector<Model::Trainyard::RailPoint*> railPoints,
                                          std::optional<VehicleState> stateOnSpawn, bool keepOccupied) {
    // A single point gives no stretch to drive along, so the start that leads to it is put in
    // front: {unload} becomes {start, unload}. If no start is found, the route stays at one point.
    if (railPoints.size() == 1 && _railsManager != nullptr) {
        if (Model::Trainyard::RailPoint* start = _railsManager->FindStartPointToUnloadPoint(railPoints.front())) {
            railPoints.insert(railPoints.begin(), start);
        }
    }
    AddPathToTrain(railPoints);
    CreateTrainBehaviour();
    AIConvoyData* convoy = ConvoyData();
    if (convoy == nullptr) return;
    // Kept in the train because the vehicles arrive through a callback; OnVehiclesReady then
    // decides from this value where the train stands. BuildTrain relies on it being read here,
    // after it has set the convoy's value.
    _startPositionPercentage = convoy->StartPositionPercentage;
    Engine::Ref<TrainyardTrain> self(this);
    TrainyardManager().CreateTrainWithVehicles(SceneObject(), stateOnSpawn, [self, keepOccupied] {
        // The train may be gone by the time its vehicles arrive.
        if (TrainyardTrain* train = self.Get()) train->OnVehiclesReady(keepOccupied);
    });
}

// Second half of the spawn, run once the vehicles exist. Route, placement and the record on the
// first rail point are settled before the event goes out at the end, so listeners meet a train
// that is already in position.
void TrainyardTrain::OnVehiclesReady(bool keepOccupied) {
    AIConvoyData* convoy = ConvoyData();
    if (convoy == nullptr || !_navigationManager) return;
    convoy->InitSounds(GetEngineType());
    _navigationManager->MoveToNextRailPoint(keepOccupied);
    const Model::Locomotive::LocomotiveData* locomotive = LocomotiveData();
    const auto* passengerTrain = PassengerTrainData();
    // Restores a speed-up stored in the train's data. It calls the movement variant directly, so
    // that loading is not sped up as SpeedUpTrain would do for a train that is being loaded.
    if ((locomotive != nullptr && locomotive->WasSpedUp) || (passengerTrain != nullptr && passengerTrain->WasSpedUp)) {
        SpeedUpTrainMovement();
    }
    // A share other than 0 places the train that far along its path: 1.0 on a path of length 200
    // gives a distance of 200, the very end. With a share of 0 the distance grows by the convoy's
    // length instead, so a convoy of length 30 that stood at 0 starts at 30. A convoy without a
    // Path counts as length 0.
    if (_startPositionPercentage != 0.0f) {
        const float length = convoy->Path ? convoy->Path->GetPathLength() : 0.0f;
        convoy->DistanceFromPathStart = _startPositionPercentage * length;
        _navigationManager->CheckIfUnoccupiedStart();
    } else {
        convoy->DistanceFromPathStart += convoy->ConvoyLength;
    }
    const auto& route = _navigationManager->RailPoints();
    if (!route.empty() && route.front() != nullptr)
        route.front()->SetLastSpawnedTrain(_navigationManager->SharedConvoyData());
    Quarrowe::Common::EventAggregator* bus = Bus();
    if (bus == nullptr) return;
    if (IsTutorialTrain()) {
        bus->Trigger(Train::TrainEvents::TutorialTrainSpawnedEvent{convoy->FakeTrainTrigger});
    } else {
        bus->Trigger(Train::TrainEvents::TrainLeadingVehicleSetEvent{convoy});
    }
}

void TrainyardTrain::BuildTrain() {
    if (!BuildingInstance) {
        Log::Warning("Trying to build train without BuildingInstance!", LogTag);
        return;
    }
    AIConvoyData* convoy = ConvoyData();
    if (convoy == nullptr) return;
    // Must be set before SpawnTrainOnRailPath, which copies it. The value 1 puts the finished
    // train at the end of its path, so it stands at its building's rail point instead of driving
    // there.
    convoy->StartPositionPercentage = 1.0f;
    std::vector<Model::Trainyard::RailPoint*> railPoints;
    // If the building's rail point is gone, the list stays empty and the spawn goes on without
    // laying a path.
    if (Model::Trainyard::RailPoint* point = BuildingInstance->RailPoint.Get()) railPoints.push_back(point);
    SpawnTrainOnRailPath(railPoints, VehicleState::WaitingForInstantiation, true);
    if (Train::TrainBehaviour* behaviour = _trainBehaviour.Get()) behaviour->Align();
}

// ---- Per frame and events -------------------------------------------------------------------------

void TrainyardTrain::OnFrameUpdate(float deltaTime, bool outOfFocus) {
    if (!_navigationManager) return;
    if (IsTutorialTrain() && outOfFocus) return;
    // The behaviour runs before the state is read, so a train that reaches its stop in this frame
    // is already treated as waiting below.
    if (Train::TrainBehaviour* behaviour = _trainBehaviour.Get()) behaviour->TrainUpdate(deltaTime);
    const AIConvoyData* convoy = ConvoyData();
    if (convoy != nullptr && convoy->State() == VehicleState::ArrivedToNextStop) {
        // A waiting train gathers frame time and asks the navigation again only when the interval
        // is full. With an interval of 1 and frames of 0.25, three frames return early and the
        // fourth updates. Trains in other states update on each frame, and the reset below makes
        // the next wait start from 0.
        _currentRefreshTime += deltaTime;
        if (_currentRefreshTime < _refreshTimeWhenWaiting) return;
    }
    _currentRefreshTime = 0.0f;
    _navigationManager->UpdatePosition();
}

// True when a frame step would leave the train where it is. A tutorial train counts as resting
// because OnFrameUpdate returns early for it while the game is out of focus.
bool TrainyardTrain::IsAtRestOutOfFocus() const {
    if (!_navigationManager || IsTutorialTrain()) return true;
    const AIConvoyData* convoy = ConvoyData();
    if (convoy == nullptr) return true;
    switch (convoy->State()) {
    case VehicleState::TrainInBuildingAnimation:
    case VehicleState::Disassembled:
    case VehicleState::Despawning:
    case VehicleState::OnStation:
    case VehicleState::TrainInLoadingAnimation:
    // Waiting for its way ahead, which only another train's move frees: it looks again once a
    // second, within the catch-up's settling steps.
    case VehicleState::ArrivedToNextStop: return true;
    // Its navigation is done: only the placement at the end is redone.
    case VehicleState::ArrivedToPathEnd: return _navigationManager->TrainIsAtTheEnd();
    // Sent on from a stop with nowhere further to go: standing, its reference point already at the
    // stop, its next step arrives there again without moving (as the step's clamp decides).
    case VehicleState::Running:
        // With the next stop at 100, a distance of 112 and an offset of 12, the reference point is
        // at 112 - 12 = 100, which is not short of the stop, so a standing train is at rest. At a
        // distance of 50 it would be at 38 and still have way to go. NoStop is ruled out first
        // because it is a marker and not a distance to compare with.
        return convoy->CurrentSpeed == 0.0f && convoy->VehiclesOffsetLength >= 0.0f &&
               convoy->NextStopFromPathStart() != AIConvoyData::NoStop &&
               convoy->DistanceFromPathStart - convoy->VehiclesOffsetLength >=
                   convoy->NextStopFromPathStart() - Train::TrainConstants::DistanceToPointThreshold;
    default: return false;
    }
}

void TrainyardTrain::OnTrainRouteChanged(const Model::TrainRoute::TrainRouteEvents::TrainRouteChangedEvent& evt) {
    const Model::Identifiers::TrainReference& reference = evt.TrainRouteData.TrainReference;
    bool matches = false;
    if (const Model::Identifiers::LocomotiveReferenceId* locomotive = LocomotiveReference()) {
        // Both references must hold a value before they are compared, so an empty one never counts
        // as a match. Trains that are neither cargo nor passenger trains leave matches false and
        // ignore the event.
        if (!reference.HasValue() || !locomotive->HasValue() || reference.Reference() != locomotive->Id()) return;
        matches = true;
    } else if (const auto* passengerTrain = PassengerTrainData()) {
        matches = reference.HasValue() && passengerTrain->Reference.HasValue() &&
                  reference.Reference() == passengerTrain->Reference.Id();
    }
    // Reacts only to a speed-up. A route change without one does not slow the train down; that
    // happens in CancelSpeedUp.
    if (!matches || !evt.WasSpedUp) return;
    _trainIsSpedUp = true;
    SpeedUpTrain();
}

void TrainyardTrain::OnMegaJobRouteChanged(
    const Model::MegaJob::LocomotiveMegaJobEvents::MegaJobLocomotiveRouteChangedEvent& evt) {
    const auto megaJob = MegaJobData();
    if (!megaJob || !evt.MegaJobData || megaJob->DefinitionId != evt.MegaJobData->DefinitionId) return;
    // Copies the flag in both directions, so unlike the route event above this one can also end a
    // speed-up.
    if (AIConvoyData* convoy = ConvoyData()) convoy->IsSpedUp = evt.WasSpedUp;
}

void TrainyardTrain::OnMaterialChanged(const Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt) {
    if (!IsFuelTrain() || evt.MaterialId != Model::Warehouse::MaterialIds::Fuel) return;
    const auto* station = Services().FuelStationModel;
    // The fuel train leaves only when the station has no room left. A delivery that leaves a free
    // capacity of 5 keeps it waiting; the one that brings it to 0 sends it off.
    if (station == nullptr || station->StationAvailableCapacity() > 0) return;
    // A train already on its way out is not sent again.
    Model::Trainyard::RailPoint* current = _navigationManager ? _navigationManager->CurrentRailPoint() : nullptr;
    if (current != nullptr && current->RailPointType == RailPointTypeEnum::End) return;
    SendFuelTrainFromLoadingPoint();
}

// ---- Movement ------------------------------------------------------------------------------------

void TrainyardTrain::SpeedUpTrain() {
    // Loading goes first: while the train loads, the speed-up is spent on the loading and the
    // movement flag stays as it was.
    if (_cargoManager && _cargoManager->IsTrainLoading()) {
        _cargoManager->SpeedUpLoading();
        return;
    }
    SpeedUpTrainMovement();
}

void TrainyardTrain::SpeedUpTrainMovement() {
    if (AIConvoyData* convoy = ConvoyData()) convoy->IsSpedUp = true;
}

// Clears the instant top speed along with the flag. OnArrivedAtUnloadPoint calls this, so a
// speed-up used on the way in does not carry over to the way out.
void TrainyardTrain::CancelSpeedUp() {
    if (AIConvoyData* convoy = ConvoyData()) {
        convoy->IsSpedUp = false;
        convoy->InstantMaxSpeed = false;
    }
}

void TrainyardTrain::SendTrainFromLoadingPoint() {
    AIConvoyData* convoy = ConvoyData();
    if (convoy == nullptr || !_navigationManager) return;
    convoy->SqueezeAtEnd = Model::Train::SqueezeAtEnd::Yes;
    if (_cargoManager) _cargoManager->OnLoadingEnded();
    // Without an end point the train is not sent, yet loading has been closed and the markers
    // below are still removed.
    if (Model::Trainyard::RailPoint* end = _navigationManager->FindEndRailPoint()) {
        _navigationManager->AddRailPointAndSendTrain(end, true);
    }
    if (_markerManager) {
        _markerManager->DestroyOnStationMarker();
        _markerManager->RemoveTimeMarker();
    }
}

void TrainyardTrain::SendFuelTrainFromLoadingPoint() {
    if (_markerManager) _markerManager->RemoveFuelMarker();
    // The station is told before a way out is looked up, so it counts the train as gone even if no
    // end point is found.
    if (auto* station = Services().FuelStationModel) station->SetTrainLeftFuelStation();
    if (!_navigationManager) return;
    if (Model::Trainyard::RailPoint* end = _navigationManager->FindEndRailPoint()) {
        _navigationManager->AddRailPointAndSendTrain(end, false);
    }
}

// ---- Told by the navigation --------------------------------------------------------------------------

void TrainyardTrain::SetMarkerOffset(const Engine::Vector3& offset) {
    if (_markerManager) _markerManager->SetMarkerOffset(offset);
}

void TrainyardTrain::SendOnArrivedAtUnloadPointEvent() {
    // The point may be null, with no navigation or no current rail point; the events are sent all
    // the same, so their listeners have to expect a null point.
    Model::Trainyard::RailPoint* point = _navigationManager ? _navigationManager->CurrentRailPoint() : nullptr;
    Quarrowe::Common::EventAggregator* bus = Bus();
    ::Definitions::GameDefinitions* definitions = Services().Definitions;
    const std::string railId = point != nullptr ? point->RailId : std::string();
    // A train has one kind at a time, so one branch runs. Each kind announces its arrival with its
    // own event and then sets the marker offset, which has to be in place before
    // OnArrivedAtUnloadPoint shows the marker.
    if (IsCargoTrain() || IsPassengerTrain()) {
        if (bus != nullptr) {
            if (IsCargoTrain()) {
                bus->Trigger(TrainyardCargoTrainEvents::TrainArrivedAtUnloadPointEvent{this, point});
            } else {
                bus->Trigger(TrainyardPassengerTrainEvents::TrainArrivedAtUnloadPointEvent{this, point});
            }
        }
        if (definitions != nullptr) {
            SetMarkerOffset(::Definitions::GameSettingDefinitionExtension::GetMarkerOffset(*definitions, railId));
        }
    } else if (IsMegaJobTrain() || IsSpecialOfferTrain()) {
        if (bus != nullptr) {
            bus->Trigger(Model::MegaJob::LocomotiveMegaJobEvents::MegaJobArrivedAtRailPointEvent{this, point});
            // Mega-job and special-offer trains also end the camera's following of their leading
            // vehicle on arrival.
            bus->Trigger(std::make_shared<Camera::WorldCameraEvents::CameraStopFollowEvent>(
                Engine::Ref<Engine::Transform>(LeadingVehicleTransform())));
        }
        if (definitions != nullptr) {
            SetMarkerOffset(
                ::Definitions::GameSettingDefinitionExtension::GetMainRailMarkerOffset(*definitions, railId));
        }
    } else if (IsFuelTrain()) {
        if (bus != nullptr) {
            bus->Trigger(
                Model::Trainyard::Station::MainTrains::TrainyardMainRailEvents::FuelTrainArrivedAtStationEvent{this});
        }
        SetMarkerOffset(DefaultMarkerOffset);
    } else {
        SetMarkerOffset(DefaultMarkerOffset);
    }
}

void TrainyardTrain::OnArrivedAtUnloadPoint(bool spawnedAtUnload) {
    SendOnArrivedAtUnloadPointEvent();
    CancelSpeedUp();
    // A fuel train shows no marker here and waits for OnMaterialChanged to send it off.
    if (IsFuelTrain()) return;
    if (IsCargoTrain() || IsPassengerTrain()) {
        // A train that was placed at its unload point did not drive in, so the last point of its
        // route is occupied here under the convoy's hash. Finding a convoy proves that the
        // navigation manager exists, as ConvoyData() reads it from there.
        if (spawnedAtUnload) {
            if (AIConvoyData* convoy = ConvoyData()) {
                convoy->HasSpawnedAtUnloadPoint = true;
                const auto& route = _navigationManager->RailPoints();
                if (!route.empty() && route.back() != nullptr) route.back()->OccupyBy(convoy->ConvoyHash);
            }
            // Cargo still being processed ends the arrival at this point: neither the automatic
            // tap nor the marker may come before it is finished.
            if (IsCargoTrain() && _cargoManager && !_cargoManager->IsTrainCargoProcessFinished()) return;
        }
        const auto* crane = Services().CargoCraneModel;
        // Auto-detach acts as if the player had tapped the train, so no marker is needed.
        // Raw-material jobs, and trains that finished a job whose requirement is complete, are
        // left out and get the marker to be tapped by hand.
        if (crane != nullptr && crane->IsAutoDetachEnabled() && !IsRawMaterialJob() &&
            !(CompletedJobRequirement() && DidThisTrainFinishJob())) {
            ClickOnTrain();
            return;
        }
    }
    if (_markerManager) _markerManager->ShowTrainMarker();
}

// ---- Taps ------------------------------------------------------------------------------------------------

void TrainyardTrain::OnGameGainedFocus(const Game::Other::GlobalGameEvents::GameGainedFocusEvent& evt) {
    if (_cargoManager) _cargoManager->OnGameGainedFocus(evt);
}

void TrainyardTrain::OnArrivedAtCargoTeleport() {
    if (Quarrowe::Common::EventAggregator* bus = Bus())
        bus->Trigger(WagonDepotTrainManagerEvents::WagonsArrivedAtCargoTeleport{this});
}

// Sends the locomotive's reference by value instead of the train, so listeners do not depend on
// this object. For a train without a locomotive reference the event carries an empty one.
void TrainyardTrain::OnArrivedAtLocomotiveDespawn() {
    Quarrowe::Common::EventAggregator* bus = Bus();
    if (bus == nullptr) return;
    Model::Identifiers::LocomotiveReferenceId reference;
    if (const Model::Identifiers::LocomotiveReferenceId* locomotive = LocomotiveReference()) reference = *locomotive;
    bus->Trigger(TrainyardCargoTrainEvents::LocomotiveArrivedAtDespawnPointEvent{reference});
}

void TrainyardTrain::OnArrivedAtWagonDepotSplit() {
    if (Quarrowe::Common::EventAggregator* bus = Bus()) {
        bus->Trigger(WagonDepotTrainManagerEvents::WagonsArrivedAtDepotSplit{
            this, _navigationManager ? _navigationManager->CurrentRailPoint() : nullptr});
    }
}

// ---- Queries -------------------------------------------------------------------------------------------

bool TrainyardTrain::IsTutorialTrain() const {
    // Without a convoy the answer is false, so a tutorial train is recognised as such only once
    // its convoy data has been added.
    const AIConvoyData* convoy = ConvoyData();
    return convoy != nullptr && convoy->IsFakeTrain;
}

// Null until the navigation manager exists and holds a convoy, so callers test it. The raw pointer
// is for use on the spot; code that keeps the convoy longer takes SharedConvoyData().
AIConvoyData* TrainyardTrain::ConvoyData() const {
    return _navigationManager ? _navigationManager->ConvoyData() : nullptr;
}

std::shared_ptr<AIConvoyData> TrainyardTrain::SharedConvoyData() const {
    return _navigationManager ? _navigationManager->SharedConvoyData() : nullptr;
}

// Null means that there is no convoy, while an empty list means a convoy whose vehicles are not
// there. The pointer leads into the convoy and must not outlive it.
const std::vector<Model::Train::IRailroadVehicle*>* TrainyardTrain::GetTrainVehicles() const {
    const AIConvoyData* convoy = ConvoyData();
    return convoy != nullptr ? &convoy->Vehicles() : nullptr;
}

const std::vector<Engine::Ref<Engine::SceneObject>>* TrainyardTrain::GetTrainVehicleObjects() const {
    const AIConvoyData* convoy = ConvoyData();
    return convoy != nullptr ? &convoy->VehiclesSceneObjects : nullptr;
}

Engine::Transform* TrainyardTrain::GetFrontVehicleAnchor() const {
    const AIConvoyData* convoy = ConvoyData();
    return convoy != nullptr ? convoy->TrainTransform.Get() : nullptr;
}

bool TrainyardTrain::ContainsLocomotive() const { return GetNumberOfLocomotives() > 0; }

int TrainyardTrain::GetNumberOfLocomotives() const {
    const AIConvoyData* convoy = ConvoyData();
    if (convoy == nullptr) return 0;
    int count = 0;
    // Counts from the asset data and not from the vehicles, so the result does not depend on their
    // having been spawned. Empty entries are skipped.
    for (const auto& asset : convoy->VehiclesAssetData) {
        if (asset && asset->Type == Model::Train::RailroadVehicleTypeEnum::Locomotive) ++count;
    }
    return count;
}

// Takes the definition id of the locomotive, then that of the passenger train, and last the id of
// the convoy's first vehicle, which serves kinds without a definition of their own. The text is
// empty if none of these is found.
std::string TrainyardTrain::GetTrainId() const {
    const Model::Locomotive::LocomotiveData* locomotive = LocomotiveData();
    if (locomotive != nullptr && locomotive->DefinitionId.HasValue()) return locomotive->DefinitionId.Id();
    const auto* passengerTrain = PassengerTrainData();
    if (passengerTrain != nullptr && passengerTrain->DefinitionId.HasValue()) return passengerTrain->DefinitionId.Id();
    const AIConvoyData* convoy = ConvoyData();
    if (convoy == nullptr || convoy->VehiclesAssetData.empty() || !convoy->VehiclesAssetData.front()) return "";
    return convoy->VehiclesAssetData.front()->Id;
}

// Follows the same order as GetTrainId, but ends at the convoy's first locomotive. The two
// fallbacks differ: steam when there are no definitions or no locomotive at all, diesel when there
// is a locomotive whose id has no definition.
TrainEngineTypeEnum TrainyardTrain::GetEngineType() const {
    ::Definitions::GameDefinitions* definitions = Services().Definitions;
    if (definitions == nullptr) return TrainEngineTypeEnum::steam;
    const Model::Locomotive::LocomotiveData* cargo = LocomotiveData();
    if (cargo != nullptr && cargo->DefinitionId.HasValue()) {
        return definitions->Get<::Definitions::LocomotiveDefinition>(cargo->DefinitionId.Id())->EngineType();
    }
    const auto* passengerTrain = PassengerTrainData();
    if (passengerTrain != nullptr && passengerTrain->DefinitionId.HasValue()) {
        return definitions->Get<::Definitions::PassengerTrainDefinition>(passengerTrain->DefinitionId.Id())
            ->EngineType();
    }
    const AIConvoyData* convoy = ConvoyData();
    const auto locomotive = convoy != nullptr ? convoy->GetFirstLocomotive() : nullptr;
    if (!locomotive) return TrainEngineTypeEnum::steam;
    const auto definition = definitions->Find<::Definitions::LocomotiveDefinition>(locomotive->Id);
    return definition ? definition->EngineType() : TrainEngineTypeEnum::diesel;
}

// Returns a copy, so the result stays valid when the model changes its routes, but it does not
// follow those changes. Only cargo and passenger trains can have a route here.
std::optional<Model::TrainRoute::TrainRouteData> TrainyardTrain::GetTrainRouteData() const {
    const auto* routes = Services().TrainRouteModel;
    if (routes == nullptr) return std::nullopt;
    const Model::TrainRoute::TrainRouteData* route = nullptr;
    if (const Model::Identifiers::LocomotiveReferenceId* locomotive = LocomotiveReference()) {
        route = routes->GetTrainRouteByTrainReference(*locomotive);
    } else if (const auto* passengerTrain = PassengerTrainData()) {
        route = routes->GetTrainRouteByTrainReference(passengerTrain->Reference);
    }
    if (route == nullptr) return std::nullopt;
    return *route;
}

std::optional<Model::Job::JobData> TrainyardTrain::GetTrainJobData() const {
    const auto* jobs = Services().JobModel;
    if (jobs == nullptr) return std::nullopt;
    Model::Identifiers::JobId jobId;
    if (const Model::Locomotive::LocomotiveData* locomotive = LocomotiveData()) {
        jobId = locomotive->JobDefinitionId;
    } else if (const auto* passengerTrain = PassengerTrainData()) {
        jobId = passengerTrain->JobDefinitionId;
    }
    // A train without a job has an empty id and is not looked up. As with the route, the caller
    // gets a copy that does not follow later changes.
    const Model::Job::JobData* job = jobId.HasValue() ? jobs->GetJobData(jobId) : nullptr;
    if (job == nullptr) return std::nullopt;
    return *job;
}

bool TrainyardTrain::IsOnJobOfType(::Definitions::JobTypeEnum jobType) const {
    const auto job = GetTrainJobData();
    ::Definitions::GameDefinitions* definitions = Services().Definitions;
    if (!job || definitions == nullptr || !job->DefinitionId.HasValue()) return false;
    const auto definition = definitions->Find<::Definitions::JobDefinition>(job->DefinitionId.Id());
    return definition != nullptr && definition->JobType() == jobType;
}

// Gives the basic wagon's level row and the advanced wagons that AddConvoyData spreads the cargo
// over. A building instance takes precedence over the locomotive's data, as its wagons are those
// chosen for the train being built. The row may be null when no depot, definitions or level id is
// available.
std::pair<std::shared_ptr<const ::Definitions::WagonDefaultLevelDefinition>, std::vector<Model::WagonDepot::WagonData>>
TrainyardTrain::GetCargoTrainWagons() const {
    if (BuildingInstance) {
        const auto* depot = Services().WagonDepotModel;
        return {depot != nullptr ? depot->GetActualDefaultWagonDefinition(BuildingInstance->WagonCategoryId) : nullptr,
                BuildingInstance->AdvancedWagons};
    }
    const Model::Locomotive::LocomotiveData* locomotive = LocomotiveData();
    if (locomotive == nullptr) return {};
    std::shared_ptr<const ::Definitions::WagonDefaultLevelDefinition> row;
    ::Definitions::GameDefinitions* definitions = Services().Definitions;
    if (definitions != nullptr && locomotive->BasicWagonLevelDefinitionId.HasValue()) {
        row = definitions->Find<::Definitions::WagonDefaultLevelDefinition>(
            locomotive->BasicWagonLevelDefinitionId.Id());
    }
    return {row, locomotive->Wagons};
}

bool TrainyardTrain::IsLocomotiveOnPoint(Model::Trainyard::RailPoint* unloadPoint) {
    if (unloadPoint == nullptr) return false;
    // Changes the train although it reads like a query: RailId and RailPoint are set to the given
    // point even when the answer turns out to be false.
    RailId = unloadPoint->GetAssignedRailId();
    RailPoint = Engine::Ref<Model::Trainyard::RailPoint>(unloadPoint);
    std::optional<System::DateTime> availableFrom;
    if (const Model::Identifiers::LocomotiveReferenceId* locomotive = LocomotiveReference()) {
        const auto& rail = unloadPoint->GetCargoCraneRailData();
        if (!rail || !rail->Train || rail->Train->LocomotiveReference != *locomotive) return false;
        availableFrom = rail->AvailableFrom;
    } else if (const auto* passengerTrain = PassengerTrainData()) {
        const auto& rail = unloadPoint->GetPassengerStationRailData();
        if (!rail || !rail->Train || rail->Train->PassengerTrainReference != passengerTrain->Reference) {
            return false;
        }
        availableFrom = rail->AvailableFrom;
    } else {
        return false;
    }
    // The rail must be reserved for this train and its time must still lie ahead. If it becomes
    // available in five minutes, the answer is true; from the moment the server time reaches it,
    // the answer is false.
    return *availableFrom > Services().ServerNow();
}

// ---- The presentation's view of a train -----------------------------------------------------------------

bool TrainyardTrain::IsDestroyed() const { return !Engine::Ref<TrainyardTrain>(const_cast<TrainyardTrain*>(this)); }

VehicleState TrainyardTrain::ConvoyState() const {
    const AIConvoyData* convoy = ConvoyData();
    // A train without a convoy reports WaitingForSpawn, so callers get a usable state before
    // anything is spawned.
    return convoy != nullptr ? convoy->State() : VehicleState::WaitingForSpawn;
}

bool TrainyardTrain::HasVehicles() const {
    const AIConvoyData* convoy = ConvoyData();
    return convoy != nullptr && !convoy->Vehicles().empty();
}

Engine::Transform* TrainyardTrain::LeadingVehicleTransform() const {
    const AIConvoyData* convoy = ConvoyData();
    Model::Train::IRailroadVehicle* leading = convoy != nullptr ? convoy->LeadingVehicle() : nullptr;
    return leading != nullptr ? leading->Transform() : nullptr;
}

std::string TrainyardTrain::TrainDefinitionId() const { return GetTrainId(); }

bool TrainyardTrain::IsLoadingTimerActive() const { return _cargoManager && _cargoManager->IsTrainLoading(); }

bool TrainyardTrain::IsTrainLeavingStation() const {
    return _navigationManager && _navigationManager->IsTrainLeavingStation();
}

} // namespace Game::Presentation::Trainyard
