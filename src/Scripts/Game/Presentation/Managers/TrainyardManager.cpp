/*
 * Decides when awaited trains and mega jobs have arrived, and makes the convoys and vehicles that
 * trains run with. In each frame it compares two waiting lists with the server time, announces on
 * the event bus what is due, and then updates the station. The lists are filled from the models
 * once the trainyard reports that it is initialized, and change events keep them current
 * afterwards. Vehicles are loaded from the convoy pool with a callback, so whatever they belong to
 * is checked again when they arrive. Init connects the events, Register connects the frame
 * updates, and Dispose undoes both.
 */
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Model/PassengerTrain/IPassengerTrainModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/PoolManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Train/ConvoyPool.h"
#include "Scripts/Game/Presentation/Train/TrainBehaviour.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardPassengerTrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "System/String.h"

namespace Game::Presentation::Managers {

using Model::Train::AIConvoyData;
using Model::Train::RailroadVehicleAssetData;
using Model::Train::RailroadVehicleTypeEnum;
using Model::Train::VehicleState;
using Quarrowe::Common::MakeHandler;
using Trainyard::TrainyardCargoTrainEvents;

namespace {

// Every trainyard convoy sets up its sound sources whenever its vehicles change.
class TrainyardAudioSources final : public Model::Train::ITrainAudioSources {
public:
    void SetupAudioSources(AIConvoyData& convoy) override { TrainyardManager::InitAudioSources(convoy); }
};
// One object without state serves every convoy. It lives as long as the program, so convoys can
// keep a plain pointer to it.
TrainyardAudioSources AudioSourcesSetup;

// Finishing a vehicle load: the train object may be gone by then.
void OnVehiclesLoaded(const Engine::Ref<Engine::SceneObject>& trainObjectRef,
                      const Engine::Ref<Train::TrainBehaviour>& behaviourRef,
                      const std::vector<Engine::SceneObject*>& objects, const TrainyardManager::VehicleList& vehicles,
                      std::optional<int> insertIndex, std::optional<VehicleState> spawnState,
                      const std::function<void()>& onVehiclesLoaded) {
    Engine::SceneObject* trainObject = trainObjectRef.Get();
    if (trainObject == nullptr) return;
    // An empty result means that the load failed. The train object is destroyed, since it would
    // have no vehicles, and the caller's callback is not run.
    if (objects.empty()) {
        Engine::Debug::DefaultLogger().Log(Engine::LogType::Log,
                                           "load and add vehicles failed for train " + trainObject->Name());
        Engine::Object::Destroy(trainObject);
        return;
    }
    Train::TrainBehaviour* behaviour = behaviourRef.Get();
    AIConvoyData* convoy = behaviour != nullptr ? behaviour->ConvoyData() : nullptr;
    // The train object can still exist while its behaviour or convoy is missing. Nothing is
    // attached then and the callback is not run either.
    if (convoy == nullptr) return;
    // Without an index the convoy is created from the loaded objects, and an update with zero
    // elapsed time follows. With an index the objects are added to the existing convoy at that
    // place, and the train is aligned again.
    if (!insertIndex) {
        convoy->CreateVehiclesInConvoy(objects, trainObject, spawnState);
        behaviour->TrainUpdate(0.0f);
    } else {
        convoy->AddVehiclesToConvoy(objects, vehicles, trainObject, *insertIndex, spawnState);
        behaviour->Align();
    }
    // Called last, so the caller finds the vehicles already in the convoy.
    if (onVehiclesLoaded) onVehiclesLoaded();
}

} // namespace

TrainyardManager::TrainyardManager() : TrainyardManager(ContextServices()) {}

// The services are kept by address and have to outlive the manager. The pool and the train builder
// may be null, in which case they are looked up through the context when needed.
TrainyardManager::TrainyardManager(const PresentationServices& services, Train::ConvoyPool* convoyPool,
                                   TrainBuilderManager* trainBuilder)
    : _services(&services), _convoyPool(convoyPool), _trainBuilder(trainBuilder) {}

// The frame delegates and the event handlers point to this object, so they have to be removed
// before it goes.
TrainyardManager::~TrainyardManager() { Dispose(); }

const PresentationServices& TrainyardManager::Services() const { return *_services; }

// A pool given at construction wins. Otherwise the pool is looked up through the context at each
// call and not stored, so the manager can be made before the context has one.
Train::ConvoyPool& TrainyardManager::ConvoyPool() const {
    if (_convoyPool != nullptr) return *_convoyPool;
    PresentationContext* context = Context();
    PoolManager* pools = context != nullptr ? context->Pool() : nullptr;
    return Require(pools).GetConvoyPool();
}

TrainBuilderManager& TrainyardManager::TrainBuilder() const {
    if (_trainBuilder != nullptr) return *_trainBuilder;
    PresentationContext* context = Context();
    return Require(context != nullptr ? context->TrainBuildingManager() : nullptr);
}

System::DateTime TrainyardManager::ServerNow() const { return Services().ServerNow(); }

// A second call changes nothing: the stored bus shows that the handlers are in place, and without
// this test each event would be handled twice. Dispose clears the bus, after which Init can
// subscribe again.
void TrainyardManager::Init() {
    Quarrowe::Common::EventAggregator& bus = Require(Services().EventAggregator);
    if (_registeredBus != nullptr) return;
    _subscriptions.Add<&TrainyardManager::OnTrainyardInitialized>(bus, this);
    _subscriptions.Add<&TrainyardManager::OnTrainRouteChanged>(bus, this);
    _subscriptions.Add<&TrainyardManager::OnMegaJobRouteChanged>(bus, this);
    _registeredBus = &bus;
}

// Connects the frame update and the rest question to the active behaviour. The delegates are taken
// off the behaviour that had them before, whether it is the same one or another, so that one
// behaviour at a time drives the manager.
void TrainyardManager::Register(ManagerBehaviourBase<>* behaviour) {
    ManagerBase<TrainyardManagerBehaviour>::Register(behaviour);
    TrainyardManagerBehaviour* active = ActiveBehaviour();
    if (active == nullptr) return;
    // Removal works by comparing delegates, so Dispose has to build them from the same methods and
    // the same object as here.
    const auto tick = System::Delegate<void(float, bool)>::Bind<&TrainyardManager::OnFrameUpdate>(this);
    // A behaviour registering again is ticked once a frame all the same.
    const auto rest = System::Delegate<bool()>::Bind<&TrainyardManager::IsAtRestOutOfFocus>(this);
    if (TrainyardManagerBehaviour* earlier = _tickedBehaviour.Get()) {
        earlier->FrameUpdate -= tick;
        earlier->RemoveRestAnswer(rest);
    }
    active->FrameUpdate += tick;
    active->AddRestAnswer(rest);
    _tickedBehaviour = Engine::Ref<TrainyardManagerBehaviour>(active);
}

// Can run more than once, first by hand and then from the destructor: after the first run the
// behaviour reference is empty and there are no subscriptions left.
void TrainyardManager::Dispose() {
    if (TrainyardManagerBehaviour* behaviour = _tickedBehaviour.Get()) {
        behaviour->FrameUpdate -= System::Delegate<void(float, bool)>::Bind<&TrainyardManager::OnFrameUpdate>(this);
        behaviour->RemoveRestAnswer(System::Delegate<bool()>::Bind<&TrainyardManager::IsAtRestOutOfFocus>(this));
    }
    _tickedBehaviour = nullptr;
    _subscriptions.Clear();
    _registeredBus = nullptr;
}

// ---- Per frame and arrivals -----------------------------------------------------------------------

void TrainyardManager::OnFrameUpdate(float deltaTime, bool outOfFocus) {
    // Nothing is announced without a station, so due arrivals stay in their lists until there is
    // one.
    TrainAI::TrainyardStation* station = _trainyardStation.Get();
    if (station == nullptr) return;
    // The waiting lists are filled by OnTrainyardInitialized, so until then just the station is
    // updated. Arrivals come first, which lets the station's update in the same frame work with
    // trains that have just been announced.
    if (_trainyardStationInitialized) {
        CheckIfJobTrainArrivedAtStation();
        CheckIfMegaJobTrainArrivedAtStation();
    }
    // An arrival handler may have taken the station down.
    if ((station = _trainyardStation.Get()) != nullptr) station->OnFrameUpdate(deltaTime, outOfFocus);
}

// Tells whether frames could be left out while the game is out of focus. A due arrival means no,
// because the next frame has to announce it; after that the station decides. The time test is the
// counterpart of the one in the arrival checks: an arrival at exactly the current time is due in
// both.
bool TrainyardManager::IsAtRestOutOfFocus() const {
    const TrainAI::TrainyardStation* station = _trainyardStation.Get();
    if (station == nullptr) return true;
    if (_trainyardStationInitialized) {
        const System::DateTime now = ServerNow();
        for (const auto& route : _trainRoutesToArrive) {
            if (!(route.Schedule.ArrivalAt > now)) return false;
        }
        for (const auto& megaJob : _megaJobsToArrive) {
            if (megaJob && !(megaJob->FinishedAt > now)) return false;
        }
    }
    return station->IsAtRestOutOfFocus();
}

// Builds both lists anew, so a repeated event leaves no duplicates. What arrived before this
// moment is left out and is not announced by this manager. With the time at 100, a route due at 99
// is dropped, while one due at 100 is kept and announced at the next check.
void TrainyardManager::OnTrainyardInitialized(const TrainyardCargoTrainEvents::TrainyardInitializedEvent&) {
    _trainyardStationInitialized = true;
    // Read once, so that both lists are cut at the same moment.
    const System::DateTime now = ServerNow();
    _trainRoutesToArrive.clear();
    if (const auto* routes = Services().TrainRouteModel) {
        for (const auto& route : routes->GetTrainRoutes()) {
            if (route.Schedule.ArrivalAt >= now) _trainRoutesToArrive.push_back(route);
        }
    }
    _megaJobsToArrive.clear();
    if (const auto* megaJobs = Services().MegaJobModel) {
        for (const auto& megaJob : megaJobs->GetMegaJobs()) {
            if (megaJob && megaJob->FinishedAt >= now) _megaJobsToArrive.push_back(megaJob);
        }
    }
}

// Announces each route whose time has come, cargo and passenger trains by different events. The
// walk goes from the back, so that erasing an entry does not move those still to be visited: with
// A, B and C listed and B and C due, C goes at index 2, B at index 1, and A is then looked at in
// its old place.
void TrainyardManager::CheckIfJobTrainArrivedAtStation() {
    Quarrowe::Common::EventAggregator* bus = Services().EventAggregator;
    const System::DateTime now = ServerNow();
    for (int i = static_cast<int>(_trainRoutesToArrive.size()) - 1; i >= 0; --i) {
        // A handler may change the list: stay within it.
        if (i >= static_cast<int>(_trainRoutesToArrive.size())) continue;
        if (_trainRoutesToArrive[static_cast<std::size_t>(i)].Schedule.ArrivalAt > now) continue;
        // Taken off before it is announced, so that a handler sees it no longer awaited.
        const Model::TrainRoute::TrainRouteData route = _trainRoutesToArrive[static_cast<std::size_t>(i)];
        // The route was copied just before, because erasing destroys the entry and the event still
        // needs it.
        _trainRoutesToArrive.erase(_trainRoutesToArrive.begin() + i);
        // Without a bus the route is taken off the list all the same and is not tried again.
        if (bus == nullptr) continue;
        // Every type other than cargo is announced as a passenger train.
        if (route.TrainReference.TrainTypeEnum() == Model::Identifiers::TrainTypeEnum::Cargo) {
            bus->Trigger(TrainyardCargoTrainEvents::TrainArrivedAtStationEvent{route});
        } else {
            bus->Trigger(Trainyard::TrainyardPassengerTrainEvents::TrainArrivedAtStationEvent{route});
        }
    }
}

// Works like CheckIfJobTrainArrivedAtStation, with the time at which the mega job finishes in
// place of the arrival time.
void TrainyardManager::CheckIfMegaJobTrainArrivedAtStation() {
    Quarrowe::Common::EventAggregator* bus = Services().EventAggregator;
    const System::DateTime now = ServerNow();
    for (int i = static_cast<int>(_megaJobsToArrive.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(_megaJobsToArrive.size())) continue;
        // A copy of the record, so that it can still be announced after its entry has been erased.
        const MegaJobRecord megaJob = _megaJobsToArrive[static_cast<std::size_t>(i)];
        // The test for null guards the time comparison after it; an empty entry would be passed
        // over and left in the list.
        if (!megaJob || megaJob->FinishedAt > now) continue;
        _megaJobsToArrive.erase(_megaJobsToArrive.begin() + i);
        if (bus != nullptr) {
            bus->Trigger(Model::MegaJob::LocomotiveMegaJobEvents::MegaJobLocomotiveArrivedAtStationEvent{megaJob});
        }
    }
}

void TrainyardManager::OnTrainRouteChanged(const Model::TrainRoute::TrainRouteEvents::TrainRouteChangedEvent& evt) {
    UpdateTrainRoutes(evt.TrainRouteData, evt.WasSpedUp);
}

// Replaces the awaited entry of the same train, so that a train is listed once with its latest
// times. The time is not checked here: a route already due is added too and gets announced at the
// next check.
void TrainyardManager::UpdateTrainRoutes(const Model::TrainRoute::TrainRouteData& route, bool wasSpedUp) {
    const auto found = std::find_if(_trainRoutesToArrive.begin(), _trainRoutesToArrive.end(), [&](const auto& awaited) {
        // Both the reference and the type of train have to match, so that a cargo and a passenger
        // train are not taken for each other.
        return awaited.TrainReference == route.TrainReference &&
               awaited.TrainReference.TrainTypeEnum() == route.TrainReference.TrainTypeEnum();
    });
    // A speed-up for a train that is not awaited is ignored. Adding it would announce an arrival
    // for a train that may already have been taken off the list.
    if (wasSpedUp && found == _trainRoutesToArrive.end()) return;
    if (found != _trainRoutesToArrive.end()) _trainRoutesToArrive.erase(found);
    _trainRoutesToArrive.push_back(route);
}

void TrainyardManager::OnMegaJobRouteChanged(
    const Model::MegaJob::LocomotiveMegaJobEvents::MegaJobLocomotiveRouteChangedEvent& evt) {
    UpdateMegaJobRoutes(evt.MegaJobData);
}

// A record already listed is moved to the end rather than listed twice. Unlike in
// UpdateTrainRoutes, a record that was not awaited is added in every case.
void TrainyardManager::UpdateMegaJobRoutes(const MegaJobRecord& megaJob) {
    if (!megaJob) return;
    const auto found = std::find(_megaJobsToArrive.begin(), _megaJobsToArrive.end(), megaJob);
    if (found != _megaJobsToArrive.end()) _megaJobsToArrive.erase(found);
    _megaJobsToArrive.push_back(megaJob);
}

// ---- The station -----------------------------------------------------------------------------------

TrainAI::ITrainyardStation* TrainyardManager::Station() const { return _trainyardStation.Get(); }

// The same object that Station() returns through its interface, here as the full type for callers
// that need its rails, pathfinding or trains holder.
TrainAI::TrainyardStation* TrainyardManager::GetTrainyardStation() const { return _trainyardStation.Get(); }

void TrainyardManager::SetTrainyardStation(TrainAI::TrainyardStation* station) {
    _trainyardStation = Engine::Ref<TrainAI::TrainyardStation>(station);
}

// Gives null without a station, just as the passenger lookup below does, so a null result does not
// prove that the train does not exist.
TrainAI::ITrainyardTrain* TrainyardManager::GetCargoTrainByLocomotiveReferenceId(
    const Model::Identifiers::LocomotiveReferenceId& locomotiveReference) const {
    TrainAI::TrainyardStation* station = _trainyardStation.Get();
    return station != nullptr ? station->GetCargoTrainByLocomotiveReferenceId(locomotiveReference) : nullptr;
}

TrainAI::ITrainyardTrain* TrainyardManager::GetPassengerTrainByLocomotiveReferenceId(
    const Model::Identifiers::PassengerTrainReferenceId& passengerTrainReference) const {
    TrainAI::TrainyardStation* station = _trainyardStation.Get();
    return station != nullptr ? station->GetPassengerTrainByLocomotiveReferenceId(passengerTrainReference) : nullptr;
}

// ---- Convoy data -------------------------------------------------------------------------------------

TrainyardManager::ConvoyPtr TrainyardManager::CreateConvoyDataForTrain(const Trainyard::TrainyardTrain& train) {
    // Three kinds of train are tried in turn, and a later match replaces an earlier one: passenger
    // data wins over a locomotive, and a fuel train wins over both. If none fits, or the matching
    // kind cannot be made, the result is null.
    ConvoyPtr result;
    ::Definitions::GameDefinitions& definitions = Require(Services().Definitions);
    if (const Model::Locomotive::LocomotiveData* found = train.LocomotiveData()) {
        const Model::Locomotive::LocomotiveData& locomotive = *found;
        Model::Identifiers::MaterialId material;
        // A train still linked to the builder takes the material chosen there. For others the
        // material is searched for step by step: through the job, then through the basic wagons.
        if (train.BuildingInstance) {
            material = train.BuildingInstance->MaterialId;
        } else {
            Model::Identifiers::JobId jobId = locomotive.JobDefinitionId;
            // The locomotive's own job comes first. If it has none, the job is taken from the
            // route that this locomotive is on.
            if (!jobId.HasValue() && Services().TrainRouteModel != nullptr) {
                if (const auto* route =
                        Services().TrainRouteModel->GetTrainRouteByTrainReference(locomotive.Reference)) {
                    jobId = route->JobDefinitionId;
                }
            }
            // A job id is no guarantee of job data. When the data is missing, the search goes on
            // with the basic wagons, just as if there were no job.
            const Model::Job::JobData* job =
                jobId.HasValue() && Services().JobModel != nullptr ? Services().JobModel->GetJobData(jobId) : nullptr;
            if (job != nullptr) {
                material = job->MaterialProgress.DefinitionId;
            } else if (locomotive.BasicWagonLevelDefinitionId.HasValue()) {
                // Without a job, the locomotive carries what its basic wagons are made for.
                const auto row = definitions.Find<::Definitions::WagonDefaultLevelDefinition>(
                    locomotive.BasicWagonLevelDefinitionId.Id());
                const auto category =
                    row != nullptr && row->CategoryId().HasValue()
                        ? definitions.Find<::Definitions::WagonCategoryDefinition>(row->CategoryId().Id())
                        : nullptr;
                // The first material listed for the category is taken. If the row, the category or
                // its materials are missing, the material stays unset and the convoy is made
                // without one.
                if (category != nullptr && !category->MaterialIds().empty()) material = category->MaterialIds().front();
            }
        }
        result = CreateCargoConvoyData(locomotive.DefinitionId, material);
    }
    if (const auto* passengerTrain = train.PassengerTrainData()) result = CreatePassengerConvoyData(passengerTrain->Reference);
    if (train.IsFuelTrain()) result = CreateFuelConvoyData();
    return result;
}

TrainyardManager::ConvoyPtr TrainyardManager::CreateCargoConvoyData(
    const Model::Identifiers::LocomotiveId& locomotiveId, const Model::Identifiers::MaterialId& materialId,
    bool smokesEnabled) {
    (void)smokesEnabled;
    const auto definition = Require(Services().Definitions).Get<::Definitions::LocomotiveDefinition>(locomotiveId.Id());
    // No wagon list is passed, unlike for passenger and fuel trains. In the train builder the
    // wagons are set later, as part of the whole vehicle list.
    return CreateConvoyData(locomotiveId.Id(), definition->AssetName, materialId, definition->AccelerateTime,
                            definition->BrakeTime);
}

TrainyardManager::ConvoyPtr TrainyardManager::CreatePassengerConvoyData(
    const Model::Identifiers::PassengerTrainReferenceId& passengerTrainReference) {
    const auto* trains = Services().PassengerTrainModel;
    const auto data = trains != nullptr ? trains->GetPassengerTrainData(passengerTrainReference) : std::nullopt;
    // A passenger train the player does not own has no convoy.
    if (!data || !data->DefinitionId.HasValue()) return nullptr;
    const auto definition =
        Require(Services().Definitions).Get<::Definitions::PassengerTrainDefinition>(data->DefinitionId.Id());
    std::vector<WagonPart> wagons;
    // Asks for as many wagons as the definition allows. Each name serves as both the id and the
    // asset name of its wagon, and each wagon has a fill of 1.
    for (const std::string& name : definition->GetWagonNames(definition->MaxWagonsCount)) {
        wagons.push_back({name, name, 1.0f});
    }
    return CreateConvoyData(definition->Id().Id(), definition->AssetName, Model::Warehouse::MaterialIds::Passenger,
                            definition->AccelerateTime, definition->BreakTime, wagons);
}

TrainyardManager::ConvoyPtr TrainyardManager::CreateFuelConvoyData() {
    // Without a fuel station model or a level there is no fuel train, and the caller gets null.
    const auto* station = Services().FuelStationModel;
    const auto level = station != nullptr ? station->LevelDefinition() : nullptr;
    if (!level) return nullptr;
    auto& definitions = Require(Services().Definitions);
    const auto locomotive = definitions.Find<::Definitions::LocomotiveDefinition>(level->FuelLocomotiveId);
    const auto wagon = definitions.Find<::Definitions::WagonDefinition>(level->FuelWagonId);
    // A level naming vehicles the definitions lack gives no fuel train rather than a broken one.
    if (!locomotive || !wagon) return nullptr;
    std::vector<WagonPart> wagons;
    // The number of wagons comes from the station model. A count of 0 gives a locomotive with an
    // empty wagon list, which is still a valid convoy.
    for (int i = 0; i < station->GetWagonCount(); ++i) wagons.push_back({wagon->Id().Id(), wagon->AssetName, 1.0f});
    return CreateConvoyData(level->FuelLocomotiveId, locomotive->AssetName, Model::Warehouse::MaterialIds::Fuel,
                            locomotive->AccelerateTime, locomotive->BrakeTime, wagons);
}

// Puts a convoy together from a locomotive and optional wagons. The fill list has one entry per
// wagon and none for the locomotive, so it is one shorter than the vehicle list: two wagons give
// three vehicles and two fills, and fill 0 belongs to vehicle 1.
TrainyardManager::ConvoyPtr TrainyardManager::CreateConvoyData(const std::string& locomotiveId,
                                                               const std::string& locomotiveAssetName,
                                                               const Model::Identifiers::MaterialId& materialId,
                                                               float accelTime, float brakeTime,
                                                               const std::optional<std::vector<WagonPart>>& wagons) {
    VehicleList vehicles{std::make_shared<RailroadVehicleAssetData>(locomotiveId, RailroadVehicleTypeEnum::Locomotive,
                                                                    locomotiveAssetName)};
    std::shared_ptr<std::vector<float>> cargo;
    // No list and an empty list differ: the first leaves the fill pointer null, the second gives a
    // list without entries.
    if (wagons) {
        cargo = std::make_shared<std::vector<float>>();
        // The material decides the wagon type, so a convoy has either passenger wagons or cargo
        // wagons, not a mixture.
        const RailroadVehicleTypeEnum type = materialId == Model::Warehouse::MaterialIds::Passenger
                                                 ? RailroadVehicleTypeEnum::PassengerWagon
                                                 : RailroadVehicleTypeEnum::CargoWagon;
        for (const WagonPart& wagon : *wagons) {
            vehicles.push_back(std::make_shared<RailroadVehicleAssetData>(wagon.Id, type, wagon.AssetName));
            cargo->push_back(wagon.Fill);
        }
    }
    auto convoy = std::make_shared<AIConvoyData>(std::move(vehicles), cargo, materialId, 0.0f, BlockedPointDistance);
    SetMovementStats(*convoy, accelTime, brakeTime);
    return convoy;
}

// Every convoy made here goes through this method, which also gives it its sound setup. The top
// speed comes from the shared definitions and is the same for each train, while the acceleration
// and brake times are the caller's. Without definitions the top speed is 0.
void TrainyardManager::SetMovementStats(AIConvoyData& convoy, float accelTime, float brakeTime) {
    ::Definitions::GameDefinitions* definitions = Services().Definitions;
    const std::int32_t maxSpeed =
        definitions != nullptr ? ::Definitions::DefinitionExtensions::GetTrainMaxSpeed(*definitions) : 0;
    convoy.SetConvoyMovementStats(static_cast<float>(maxSpeed), accelTime, brakeTime);
    convoy.AudioSources = &AudioSourcesSetup;
}

// Moves the cargo wagons of a convoy to a new train of their own and returns that train, or null
// if there is no station or no train could be made. The wagons' existing scene objects are reused,
// so nothing is loaded from the pool.
Trainyard::TrainyardTrain* TrainyardManager::GetSeparatedWagonsFromLocomotive(
    AIConvoyData& trainConvoyData, std::optional<VehicleState> onSpawnedState) {
    TrainAI::TrainyardStation* station = _trainyardStation.Get();
    if (station == nullptr) return nullptr;
    Trainyard::TrainyardTrain* train =
        TrainBuilder().CreateTrainFromTemplate(Engine::Ref<Engine::Transform>(station->TrainsHolder()), false);
    if (train == nullptr) return nullptr;
    train->Bind(_services, this);
    // Taken out only after the new train exists, so a failure above leaves the original convoy
    // whole. The scene objects and their asset data come out together and are passed on together.
    auto [objects, assets] = trainConvoyData.RemoveCargoWagons();
    auto wagons =
        std::make_shared<AIConvoyData>(VehicleList{}, nullptr, trainConvoyData.MaterialId, 0.0f, BlockedPointDistance);
    SetMovementStats(*wagons, 5.0f, 5.0f);
    // The convoy starts empty and receives the wagons at index 0. This happens before the
    // navigation managers are added, so they are given a convoy that already has its vehicles.
    wagons->AddVehiclesToConvoy(objects, assets, train->SceneObject(), 0, onSpawnedState);
    train->AddNavigationManagers(station->RailsManager(), station->PathfindingManager(), wagons);
    return train;
}

// Makes a train of one vehicle, known so far by its asset data. It asks for no load itself;
// CreateTrainWithVehicles can load the vehicle afterwards from the list stored in the convoy. Null
// is returned without a station or a new train.
Trainyard::TrainyardTrain* TrainyardManager::CreateSingleVehicle(
    const std::shared_ptr<RailroadVehicleAssetData>& vehicle, float distanceFromBlockedPoint) {
    TrainAI::TrainyardStation* station = _trainyardStation.Get();
    if (station == nullptr) return nullptr;
    Trainyard::TrainyardTrain* train =
        TrainBuilder().CreateTrainFromTemplate(Engine::Ref<Engine::Transform>(station->TrainsHolder()), false);
    if (train == nullptr) return nullptr;
    train->Bind(_services, this);
    // The caller chooses the distance from a blocked point here, where the other convoys use the
    // common BlockedPointDistance. The material stays unset.
    auto convoy = std::make_shared<AIConvoyData>(VehicleList{vehicle}, nullptr, Model::Identifiers::MaterialId{}, 0.0f,
                                                 distanceFromBlockedPoint);
    SetMovementStats(*convoy, 5.0f, 5.0f);
    train->AddNavigationManagers(station->RailsManager(), station->PathfindingManager(), convoy);
    train->CreateTrainBehaviour();
    convoy->VehicleAssetsReversed.insert(convoy->VehicleAssetsReversed.begin(), false);
    return train;
}

// ---- Vehicles ---------------------------------------------------------------------------------------------

void TrainyardManager::CreateTrainWithVehicles(Engine::SceneObject* trainObject,
                                               std::optional<VehicleState> stateOnCreation,
                                               std::function<void()> onVehiclesLoaded) {
    // Takes any scene object and returns quietly if it is null, has no train behaviour or has no
    // convoy. The callback is not run in those cases.
    auto* behaviour = trainObject != nullptr ? trainObject->GetComponent<Train::TrainBehaviour>() : nullptr;
    AIConvoyData* convoy = behaviour != nullptr ? behaviour->ConvoyData() : nullptr;
    if (convoy == nullptr) return;
    // Vehicles that already have scene objects are not loaded again. The callback then runs inside
    // this call, so a caller must be ready for it before the call returns.
    if (convoy->VehiclesSceneObjects.empty()) {
        LoadAndAddVehicles(behaviour, convoy->VehiclesAssetData, stateOnCreation, std::move(onVehiclesLoaded));
    } else if (onVehiclesLoaded) {
        onVehiclesLoaded();
    }
}

// Loads the vehicles for a whole convoy. The loaded list is passed on but not used on this path,
// because the convoy is created from the scene objects alone.
void TrainyardManager::LoadAndAddVehicles(Train::TrainBehaviour* trainBehaviour, const VehicleList& vehicles,
                                          std::optional<VehicleState> spawnState,
                                          std::function<void()> onVehiclesLoaded) {
    if (trainBehaviour == nullptr) return;
    // The load can outlast the train, so the callback holds references that are tested on arrival
    // instead of the bare pointers.
    Engine::Ref<Engine::SceneObject> trainObject(trainBehaviour->SceneObject());
    Engine::Ref<Train::TrainBehaviour> behaviour(trainBehaviour);
    ConvoyPool().LoadAsync(vehicles, Engine::Ref<Engine::Transform>(trainBehaviour->Transform()),
                           [trainObject, behaviour, spawnState, onVehiclesLoaded = std::move(onVehiclesLoaded)](
                               const std::vector<Engine::SceneObject*>& objects, const VehicleList& loaded) {
                               OnVehiclesLoaded(trainObject, behaviour, objects, loaded, std::nullopt, spawnState,
                                                onVehiclesLoaded);
                           });
}

// Loads vehicles to be inserted into an existing convoy at the given index. Here the loaded list
// is needed, since the convoy receives the asset data of the new vehicles together with their
// scene objects.
void TrainyardManager::LoadAndAddVehicles(Train::TrainBehaviour* trainBehaviour, const VehicleList& vehicles,
                                          int insertIndex, std::optional<VehicleState> spawnState,
                                          std::function<void()> onVehiclesLoaded) {
    if (trainBehaviour == nullptr) return;
    Engine::Ref<Engine::SceneObject> trainObject(trainBehaviour->SceneObject());
    Engine::Ref<Train::TrainBehaviour> behaviour(trainBehaviour);
    ConvoyPool().LoadAsync(
        vehicles, Engine::Ref<Engine::Transform>(trainBehaviour->Transform()),
        [trainObject, behaviour, insertIndex, spawnState, onVehiclesLoaded = std::move(onVehiclesLoaded)](
            const std::vector<Engine::SceneObject*>& objects, const VehicleList& loaded) {
            OnVehiclesLoaded(trainObject, behaviour, objects, loaded, insertIndex, spawnState, onVehiclesLoaded);
        });
}

// Gives the leading vehicle an engine sound and a horn. It may be called again for the same
// convoy: the horn's object marks that the work is done, and the engine sound is then left alone
// too.
void TrainyardManager::InitAudioSources(AIConvoyData& convoy) {
    Model::Train::IRailroadVehicle* leading = convoy.LeadingVehicle();
    Engine::Transform* leadingTransform = leading != nullptr ? leading->Transform() : nullptr;
    if (leadingTransform == nullptr) {
        // The message names the first vehicle by its id. The list and its first entry are tested,
        // since a convoy without a leading vehicle may have no vehicles at all.
        const std::string asset = !convoy.VehiclesAssetData.empty() && convoy.VehiclesAssetData.front()
                                      ? convoy.VehiclesAssetData.front()->Id
                                      : std::string();
        Log::Error(System::String::Format("Leading vehicle for convoy is null. (asset={0}", asset), LogTag);
        return;
    }
    if (convoy.HornAudioSceneObject) return;
    Engine::SceneObject* horn = Engine::SceneObject::Create("horn");
    // The horn hangs under the leading vehicle at its origin, so its sound moves along with the
    // train.
    horn->Transform()->SetParent(Engine::Ref<Engine::Transform>(leadingTransform), false);
    horn->Transform()->SetLocalPosition(Engine::Vector3::zero);
    convoy.HornAudioSceneObject = Engine::Ref<Engine::SceneObject>(horn);
    Engine::SceneObject* leadingObject = leadingTransform->SceneObject();
    auto* engineSound = leadingObject->GetComponent<Engine::AudioSource>();
    // A vehicle object may already carry a sound source, which is then reused, so that the engine
    // does not end up with two.
    if (engineSound == nullptr) engineSound = leadingObject->AddComponent<Engine::AudioSource>();
    // The engine sound starts on its own but at volume 0, so it is silent until its volume is
    // raised. The horn has full volume but waits to be started.
    InitAudioSource(*engineSound, 0.0f, true);
    InitAudioSource(*horn->AddComponent<Engine::AudioSource>(), 1.0f, false);
}

// Sets each value outright rather than trusting what a reused source still holds. The sources
// differ in volume and in whether they start on their own; the rest is the same for engine and
// horn.
void TrainyardManager::InitAudioSource(Engine::AudioSource& target, float defaultVolume, bool playOnAwake) {
    target.SetVolume(defaultVolume);
    target.SetLoop(true);
    Engine::AudioSourceSpatialSettings& spatial = target.Spatial();
    spatial.PlayOnAwake = playOnAwake;
    spatial.Pitch = 1.0f;
    spatial.PanStereo = 0.0f;
    spatial.Spatialize = false;
    // Fully placed in space, so loudness depends on the distance to the listener.
    spatial.SpatialBlend = 1.0f;
    spatial.ReverbZoneMix = 1.0f;
    // With the linear mode the sound is at full volume up to the minimum distance and fades evenly
    // to the maximum: at 755, halfway between 10 and 1500, it is at half.
    spatial.RolloffMode = Engine::AudioRolloffMode::Linear;
    spatial.Spread = 0.0f;
    spatial.MinDistance = 10.0f;
    spatial.MaxDistance = 1500.0f;
    spatial.DopplerLevel = 0.0f;
}

void TrainyardManager::LogDebug(const std::string& message) { Log::Debug(message, LogTag); }

} // namespace Game::Presentation::Managers
