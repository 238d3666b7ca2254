/*
 * Keeps idle locomotives standing on the depot's rails. Fill and the event handlers create a train
 * for a locomotive through QueueLocomotive, which puts it in _trainsToSpawn once its vehicles are
 * built; the periodic PlacementPass then moves waiting trains onto rails with enough free length.
 * Each rail's UsableLength is the shared account: parking takes from it and removal gives back the
 * same amount. Start has to store the station before the rails are unlocked, because their length
 * is measured with the station's pathfinder.
 */
#include "Scripts/Game/Presentation/Trainyard/LocomotiveDepotTrainManager.h"

#include <algorithm>

#include "Engine/Random.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotModel.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Train/NavigationPath.h"
#include "Scripts/Game/Model/Train/RailroadVehicleAssetData.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"

namespace Game::Presentation::Trainyard {

using Model::Train::AIConvoyData;
using Model::Train::VehicleState;
using ScheduledUpdate = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using DepotEvents = Model::LocomotiveDepot::LocomotiveDepotEvents;
using LocomotiveEvents = Model::Locomotive::LocomotiveModelEvents;

namespace {

// A missing train or one without convoy data measures 0, so callers need no null check of their
// own.
float ConvoyLengthOf(const TrainyardTrain* train) {
    const AIConvoyData* convoy = train != nullptr ? train->ConvoyData() : nullptr;
    return convoy != nullptr ? convoy->ConvoyLength : 0.0f;
}

// Compares the reference's value, not its address; a train without a locomotive reference matches
// nothing.
bool CarriesReference(const TrainyardTrain* train, const Model::Identifiers::LocomotiveReferenceId& reference) {
    const Model::Identifiers::LocomotiveReferenceId* carried = train != nullptr ? train->LocomotiveReference() : nullptr;
    return carried != nullptr && *carried == reference;
}

} // namespace

// Just the rail points set in the scene are copied. Rails, parked trains and waiting trains belong
// to the running component, and a copy builds its own in Start.
LocomotiveDepotTrainManager::LocomotiveDepotTrainManager(const LocomotiveDepotTrainManager& other)
    : Cloneable(other), LocomotiveDespawnRailPoint(other.LocomotiveDespawnRailPoint),
      LocomotiveDepotEndRailPoints(other.LocomotiveDepotEndRailPoints), ShowRailPoints(other.ShowRailPoints) {}

// OnDestroy normally has ended everything by now and this finds nothing left; it covers a
// component destroyed without that call. The quiet form is used because an exception must not
// leave a destructor.
LocomotiveDepotTrainManager::~LocomotiveDepotTrainManager() { EndSubscriptionsQuietly(); }

// To be called before Start, which looks up a depot model only when none is bound and unlocks the
// rails at once.
void LocomotiveDepotTrainManager::Bind(const PresentationServices* services, Managers::TrainyardManager* trainyard,
                                       Managers::TrainBuilderManager* trainBuilder, TrainAI::TrainyardStation* station,
                                       const Model::LocomotiveDepot::ILocomotiveDepotModel* depotModel) {
    BindManagers(services, trainyard, trainBuilder, station);
    _locomotiveDepotModel = depotModel;
}

void LocomotiveDepotTrainManager::Start() {
    if (_locomotiveDepotModel == nullptr) {
        if (PresentationContext* context = Context(); context != nullptr && context->GameModel() != nullptr) {
            _locomotiveDepotModel = context->GetModel<Model::LocomotiveDepot::ILocomotiveDepotModel>();
        }
    }
    if (TrainAI::TrainyardStation* station = Station()) {
        // UnlockDepotRails and Fill read _station directly instead of calling Station(), so a
        // station found through the trainyard has to be stored here first.
        _station = Engine::Ref<Engine::Component>(station);
        station->SetLocomotiveDepotTrainManager(this);
    }
    if (RailPoint* despawn = LocomotiveDespawnRailPoint.Get()) despawn->SetLockedByBuildingLevel(false);
    UnlockDepotRails();
    const PresentationServices* services = Services();
    // The rails are unlocked by now even when this returns; without a scheduler and an event bus,
    // though, nothing gets filled or placed.
    if (services == nullptr || services->Scheduler == nullptr || services->EventAggregator == nullptr) return;
    // Filling and placing are separate steps because a queued train joins the waiting list through
    // a callback, so the placement pass has to keep looking for arrivals.
    ScheduleStep(ScheduledUpdate::Bind<&LocomotiveDepotTrainManager::Fill>(this), FirstFillDelay, 0.0);
    ScheduleStep(ScheduledUpdate::Bind<&LocomotiveDepotTrainManager::PlacementPass>(this), FirstPlacementDelay,
                 PlacementPeriod);
    Subscribe<&LocomotiveDepotTrainManager::OnDepotUpgraded>(this);
    Subscribe<&LocomotiveDepotTrainManager::OnLocomotiveDespawned>(this);
    Subscribe<&LocomotiveDepotTrainManager::OnTrainBuilt>(this);
    Subscribe<&LocomotiveDepotTrainManager::OnLocomotiveUsed>(this);
    Subscribe<&LocomotiveDepotTrainManager::OnLocomotiveMadeAvailable>(this);
    Subscribe<&LocomotiveDepotTrainManager::OnLocomotiveAssignId>(this);
}

void LocomotiveDepotTrainManager::OnDestroy() { EndSubscriptions(); }

void LocomotiveDepotTrainManager::OnFrameUpdate(float deltaTime, bool outOfFocus) {
    for (Rail& rail : _rails) {
        // Walks backwards and checks the index again because a train's update may take trains off
        // this rail. With 3 trains, if the update of index 2 leaves just one, index 1 is skipped
        // and index 0 still gets its update.
        for (std::size_t i = rail.Trains.size(); i-- > 0;) {
            if (i >= rail.Trains.size()) continue;
            if (TrainyardTrain* train = rail.Trains[i].Get()) train->OnFrameUpdate(deltaTime, outOfFocus);
        }
    }
}

// A locomotive that has come to the end of its depot path stands there for good (it parks short
// of the path's very end), so it counts as at rest as soon as it has stopped.
bool LocomotiveDepotTrainManager::IsAtRestOutOfFocus() const {
    // One train that is not at rest decides the answer; dead references are passed over, and a
    // depot without trains counts as at rest.
    for (const Rail& rail : _rails) {
        for (const auto& entry : rail.Trains) {
            const TrainyardTrain* train = entry.Get();
            if (train == nullptr) continue;
            const auto* convoy = train->ConvoyData();
            if (convoy != nullptr && convoy->State() == Model::Train::VehicleState::ArrivedToPathEnd &&
                convoy->CurrentSpeed == 0.0f)
                continue;
            if (!train->IsAtRestOutOfFocus()) return false;
        }
    }
    return true;
}

// ---- Rails ------------------------------------------------------------------------------------------

void LocomotiveDepotTrainManager::UnlockDepotRails() {
    const int count = _locomotiveDepotModel != nullptr ? _locomotiveDepotModel->GetMaxAvailableRails() : 0;
    // Makes repeated calls cheap: once as many rails are unlocked as the model allows, there is
    // nothing to add. Without a model the count is 0 and no rail opens.
    if (count <= 0 || static_cast<int>(_rails.size()) >= count) return;
    auto* station = dynamic_cast<TrainAI::TrainyardStation*>(_station.Get());
    Model::Trainyard::TrainPathfindingManager* pathfinder =
        station != nullptr ? station->PathfindingManager() : nullptr;
    // The scene may hold fewer end points than the model allows rails, so the smaller number
    // bounds the index.
    const int last = std::min(count, static_cast<int>(LocomotiveDepotEndRailPoints.size()));
    for (int i = 0; i < last; ++i) {
        RailPoint* end = LocomotiveDepotEndRailPoints[static_cast<std::size_t>(i)].Get();
        if (end == nullptr) continue;
        // An upgrade runs through the list from the start again, so rails already open are
        // recognised by their id. With one rail open and a count of 3, index 0 is skipped and 1
        // and 2 are added; the parked trains and remaining length of the first stay untouched.
        const bool unlocked =
            std::any_of(_rails.begin(), _rails.end(), [&](const Rail& rail) { return rail.RailId == end->RailId; });
        if (unlocked) continue;
        Rail rail;
        rail.RailId = end->RailId;
        rail.EndPoint = Engine::Ref<RailPoint>(end);
        end->SetLockedByBuildingLevel(false);
        RailPoint* entry = end->ConnectedActionRailPoint.Get();
        if (entry != nullptr) entry->SetLockedByBuildingLevel(false);
        // The room on a rail is the length of the track between its end and its entry point, not
        // the straight distance, less DepotLength. Without an entry point or pathfinder it is not
        // measured.
        if (entry != nullptr && pathfinder != nullptr) {
            Model::Train::NavigationPath path(RailPathBlockedPointDistance);
            path.SetNavigationPath(std::string(),
                                   std::make_shared<Model::Train::NavigationPath::PointList>(
                                       pathfinder->GetPath(end->Position, entry->Position, nullptr, false)),
                                   0.0f);
            rail.UsableLength = path.GetPathLength() - DepotLength;
        }
        _rails.push_back(std::move(rail));
    }
}

// ---- Filling ------------------------------------------------------------------------------------------

void LocomotiveDepotTrainManager::DestroyWaitingTrains() {
    // Destroys the trains as well as forgetting them: they are already built, and nothing else in
    // this class would find them once the list is cleared.
    Managers::TrainBuilderManager* builder = TrainBuilder();
    for (const auto& entry : _trainsToSpawn) {
        if (TrainyardTrain* train = entry.Get(); train != nullptr && builder != nullptr) builder->DestroyTrain(train);
    }
    _trainsToSpawn.clear();
}

// Looks at parked trains, not at waiting ones, and compares the definition, so another locomotive
// of the same kind counts as a match too.
bool LocomotiveDepotTrainManager::IsParkedLocomotiveOfDefinition(
    const Model::Identifiers::LocomotiveId& definitionId) const {
    for (const Rail& rail : _rails) {
        for (const auto& entry : rail.Trains) {
            const TrainyardTrain* train = entry.Get();
            const Model::Locomotive::LocomotiveData* locomotive = train != nullptr ? train->LocomotiveData() : nullptr;
            if (locomotive != nullptr && locomotive->DefinitionId == definitionId) {
                return true;
            }
        }
    }
    return false;
}

void LocomotiveDepotTrainManager::Fill() {
    // The waiting list is rebuilt from the model, so the old entries have to go first or a refill
    // after an upgrade would queue the same locomotives twice.
    DestroyWaitingTrains();
    const PresentationServices* services = Services();
    const auto* locomotives = services != nullptr ? services->LocomotiveModel : nullptr;
    if (locomotives == nullptr) return;
    auto* station = dynamic_cast<TrainAI::TrainyardStation*>(_station.Get());
    // A locomotive that the cargo manager still holds is left out below; OnLocomotiveDespawned
    // queues it once it has left the yard.
    const TrainyardCargoTrainManager* cargo = station != nullptr ? station->CargoTrainManager() : nullptr;
    for (const auto& locomotive : locomotives->GetLocomotivesToDispatch(nullptr)) {
        if (IsParkedLocomotiveOfDefinition(locomotive.DefinitionId)) continue;
        // Still on its way to its despawn point.
        if (cargo != nullptr && cargo->GetLocomotiveByReference(locomotive.Reference) != nullptr) continue;
        QueueLocomotive(locomotive);
    }
}

// Builds a train of a single locomotive. It stops quietly when a manager, the definition or the
// train itself is missing, and the locomotive is then simply not shown.
void LocomotiveDepotTrainManager::QueueLocomotive(const Model::Locomotive::LocomotiveData& locomotive) {
    Managers::TrainyardManager* trainyard = Trainyard();
    const PresentationServices* services = Services();
    if (trainyard == nullptr || services == nullptr || services->Definitions == nullptr) return;
    const auto definition =
        services->Definitions->Find<::Definitions::LocomotiveDefinition>(locomotive.DefinitionId.Id());
    if (!definition) return;
    const auto vehicle = std::make_shared<Model::Train::RailroadVehicleAssetData>(
        locomotive.DefinitionId.Id(), Model::Train::RailroadVehicleTypeEnum::Locomotive, definition->AssetName);
    TrainyardTrain* train = trainyard->CreateSingleVehicle(vehicle, 0.0f);
    if (train == nullptr) return;
    train->SetLocomotiveDataInDepot(locomotive);
    // Captured as references and not as raw pointers: the vehicles may be ready after this
    // component or the train has gone, and the callback then finds null and queues nothing.
    Engine::Ref<TrainyardTrain> trainRef(train);
    Engine::Ref<LocomotiveDepotTrainManager> self(this);
    trainyard->CreateTrainWithVehicles(train->SceneObject(), VehicleState::BuildingTrain, [self, trainRef] {
        LocomotiveDepotTrainManager* manager = self.Get();
        if (manager != nullptr && trainRef) manager->_trainsToSpawn.push_back(trainRef);
    });
}

// ---- Placement ------------------------------------------------------------------------------------------

void LocomotiveDepotTrainManager::PlacementPass() {
    // Trains may have been destroyed elsewhere while waiting. A dead reference measures 0 and
    // would pass the length test below, so these are dropped first.
    _trainsToSpawn.erase(
        std::remove_if(_trainsToSpawn.begin(), _trainsToSpawn.end(), [](const auto& entry) { return !entry; }),
        _trainsToSpawn.end());
    // An empty list also ends the first filling: trains that arrive later and fit nowhere are then
    // forced in instead of destroyed.
    if (_trainsToSpawn.empty()) {
        _nonForceSpawningFinished = true;
        return;
    }
    // Set when an entry point is still occupied or a train was placed in this pass. Either way the
    // depot is still changing, so the decision about trains that do not fit waits for a later
    // pass.
    bool busy = false;
    for (Rail& rail : _rails) {
        RailPoint* end = rail.EndPoint.Get();
        RailPoint* entry = end != nullptr ? end->ConnectedActionRailPoint.Get() : nullptr;
        if (entry == nullptr) continue;
        if (entry->IsOccupied()) {
            busy = true;
            continue;
        }
        // Takes the first waiting train that fits, in queue order and not by best fit. With 15 of
        // usable length and trains of 20, 12 and 10 waiting, the one of 12 goes in. A rail gets at
        // most one train per pass, as the newcomer has to clear the entry first.
        const auto fits = std::find_if(_trainsToSpawn.begin(), _trainsToSpawn.end(), [&](const auto& candidate) {
            return ConvoyLengthOf(candidate.Get()) <= rail.UsableLength;
        });
        if (fits == _trainsToSpawn.end()) continue;
        TrainyardTrain* train = fits->Get();
        _trainsToSpawn.erase(fits);
        ParkTrain(rail, train);
        busy = true;
    }
    if (busy) return;
    // Reached when no entry is occupied and no waiting train fits. After the first filling one
    // train is forced in per pass; during it, the leftovers are destroyed, as the depot is as full
    // as it can get without pushing anything out.
    if (_nonForceSpawningFinished) {
        ForceTrainIn();
    } else {
        _nonForceSpawningFinished = true;
        DestroyWaitingTrains();
    }
}

void LocomotiveDepotTrainManager::ParkTrain(Rail& rail, TrainyardTrain* train) {
    RailPoint* end = rail.EndPoint.Get();
    RailPoint* entry = end != nullptr ? end->ConnectedActionRailPoint.Get() : nullptr;
    if (train == nullptr || entry == nullptr) return;
    train->SpawnTrainOnRailPath({entry, end}, VehicleState::WaitingForInstantiation, false);
    // Marks the entry as taken right away, so the next pass does not send another train into this
    // one.
    if (const AIConvoyData* convoy = train->ConvoyData()) entry->OccupyBy(convoy->ConvoyHash);
    // The gap is charged along with the train. With 30 usable and a convoy of 12, 18 less
    // GapBetweenTrains remains, and RemoveParkedTrain must return exactly this sum or the account
    // drifts.
    rail.UsableLength -= ConvoyLengthOf(train) + GapBetweenTrains;
    rail.Trains.emplace_back(train);
}

void LocomotiveDepotTrainManager::ForceTrainIn() {
    if (_trainsToSpawn.empty() || _rails.empty()) return;
    TrainyardTrain* train = _trainsToSpawn.front().Get();
    _trainsToSpawn.erase(_trainsToSpawn.begin());
    // The integer range is taken to leave out its upper bound, so the index stays within the list;
    // the check above keeps the range from being empty.
    Rail& rail = _rails[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_rails.size())))];
    const float length = ConvoyLengthOf(train);
    for (const auto& entry : rail.Trains) {
        TrainyardTrain* parked = entry.Get();
        // The gap can be left out because removal returns it and parking takes it again. With 5
        // usable, a parked convoy of 10 and a newcomer of 12, 15 is more than 12, so the swap is
        // made and 3 remains.
        if (ConvoyLengthOf(parked) + rail.UsableLength > length) {
            RemoveParkedTrain(rail, parked);
            // Has to leave the loop here, since the removal erased from the list being walked.
            break;
        }
    }
    ParkTrain(rail, train);
}

void LocomotiveDepotTrainManager::RemoveParkedTrain(Rail& rail, TrainyardTrain* train) {
    // The length is read before the train is destroyed below, while its convoy data can still be
    // reached.
    rail.UsableLength += ConvoyLengthOf(train) + GapBetweenTrains;
    rail.Trains.erase(std::remove_if(rail.Trains.begin(), rail.Trains.end(),
                                     [train](const auto& entry) { return entry.Get() == train; }),
                      rail.Trains.end());
    if (Managers::TrainBuilderManager* builder = TrainBuilder(); builder != nullptr && train != nullptr) {
        builder->DestroyTrain(train);
    }
}

void LocomotiveDepotTrainManager::RemoveLocomotiveFromDepot(
    const Model::Identifiers::LocomotiveReferenceId& reference) {
    // An empty reference names no locomotive, so nothing is searched or removed for it.
    if (!reference.HasValue()) return;
    const auto waiting = std::remove_if(_trainsToSpawn.begin(), _trainsToSpawn.end(),
                                        [&](const auto& entry) { return CarriesReference(entry.Get(), reference); });
    if (waiting != _trainsToSpawn.end()) {
        Managers::TrainBuilderManager* builder = TrainBuilder();
        for (auto it = waiting; it != _trainsToSpawn.end(); ++it) {
            if (TrainyardTrain* train = it->Get(); train != nullptr && builder != nullptr) builder->DestroyTrain(train);
        }
        _trainsToSpawn.erase(waiting, _trainsToSpawn.end());
        return;
    }
    for (Rail& rail : _rails) {
        for (const auto& entry : rail.Trains) {
            if (!CarriesReference(entry.Get(), reference)) continue;
            // The entry refers into the list that this call erases from, so the function returns
            // straight after and does not touch the loop again.
            RemoveParkedTrain(rail, entry.Get());
            return;
        }
    }
}

// ---- Handlers ---------------------------------------------------------------------------------------------

void LocomotiveDepotTrainManager::OnDepotUpgraded(const DepotEvents::LocomotiveDepotUpgradedEvent&) {
    // The new rails have to be open before placement goes on. Resetting the flag makes this a
    // first filling again: locomotives that find no room are dropped, and no parked train is
    // pushed out for them.
    UnlockDepotRails();
    _nonForceSpawningFinished = false;
    Fill();
}

void LocomotiveDepotTrainManager::OnLocomotiveDespawned(
    const TrainyardCargoTrainEvents::LocomotiveDespawnedEvent& evt) {
    QueueLocomotive(evt.LocomotiveData);
}

void LocomotiveDepotTrainManager::OnTrainBuilt(const TrainyardCargoTrainEvents::TrainBuiltEvent& evt) {
    // LocomotiveReference() may be null, as CarriesReference allows for, so the locomotive check
    // has to come before it is dereferenced below.
    if (evt.Train == nullptr || !evt.Train->ContainsLocomotive() || !evt.Train->IsCargoTrain()) return;
    RemoveLocomotiveFromDepot(*evt.Train->LocomotiveReference());
}

void LocomotiveDepotTrainManager::OnLocomotiveUsed(const TrainyardCargoTrainEvents::LocomotiveUsedEvent& evt) {
    // The locomotive leaves the depot as soon as it is in use, so it does not stand here and run
    // elsewhere at once; one that is not here changes nothing.
    RemoveLocomotiveFromDepot(evt.LocomotiveReferenceId);
}

void LocomotiveDepotTrainManager::OnLocomotiveMadeAvailable(
    const TrainyardCargoTrainEvents::LocomotiveMadeAvailableEvent& evt) {
    const PresentationServices* services = Services();
    const auto* locomotives = services != nullptr ? services->LocomotiveModel : nullptr;
    if (locomotives == nullptr) return;
    // The event carries just the reference, so the data comes from the model; a locomotive unknown
    // there is ignored.
    if (const auto* locomotive = locomotives->GetLocomotiveData(evt.LocomotiveReferenceId))
        QueueLocomotive(*locomotive);
}

void LocomotiveDepotTrainManager::OnLocomotiveAssignId(const LocomotiveEvents::LocomotiveAssignIdEvent& evt) {
    const PresentationServices* services = Services();
    const auto* locomotives = services != nullptr ? services->LocomotiveModel : nullptr;
    if (locomotives == nullptr) return;
    // This event names a definition and not a single locomotive, hence the lookup by definition
    // id; without a match nothing is queued.
    if (const auto* locomotive = locomotives->GetLocomotiveDataByLocomotiveId(evt.LocomotiveDefinitionId)) {
        QueueLocomotive(*locomotive);
    }
}

} // namespace Game::Presentation::Trainyard
