/*
 * Decides which special-offer, mega-job and fuel trains stand on the station's offer rails, and
 * brings them in and out. Requests wait as shared priority records in a queue sorted highest
 * first. The constructor serves that queue once to place trains directly on their rails; after
 * that a tick each second brings trains in from the path start, removes those at their path end
 * and retires a replaced fuel train. A train carries the record it was made from: when
 * SentBackToQueue is set on it, RemoveTrain queues the record again, so handlers that want a final
 * departure clear the train's record before sending it out. Rail points are claimed with the hash
 * of the convoy that takes them.
 */
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardMainRailsManager.h"

#include <algorithm>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingDefinition.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Model/SpecialOffer/ISpecialOfferModel.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferData.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardRailsManager.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainMarkerManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "System/String.h"

namespace Game::Presentation::TrainAI {

using Model::Train::AIConvoyData;
using Model::Train::RailroadVehicleAssetData;
using Model::Train::RailroadVehicleTypeEnum;
using Model::Train::VehicleState;
using Model::Trainyard::RailPointCategoryEnum;
using Model::Trainyard::RailPointTypeEnum;
using ScheduledUpdate = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using MegaJobEvents = Model::MegaJob::LocomotiveMegaJobEvents;
using Model::FuelStation::FuelStationEvents;
using Model::SpecialOffer::SpecialOfferEvents;
using MainRailEvents = Model::Trainyard::Station::MainTrains::TrainyardMainRailEvents;

namespace {

bool IsMegaJobToDo(const MainRailPriorityData::MegaJobRecord& megaJob) {
    // A job is to do while its end time is still MinValue; any other end time makes it a finished
    // or running one. A null record is not to do.
    return megaJob != nullptr && megaJob->FinishedAt == System::DateTime::MinValue;
}

Trainyard::TrainyardNavigationManager* NavigationOf(const Trainyard::TrainyardTrain* train) {
    return train != nullptr ? train->NavigationManager() : nullptr;
}

bool IsOnWayOut(const Trainyard::TrainyardTrain& train) {
    const auto* navigation = train.NavigationManager();
    // A train without navigation counts as not leaving, so SendTrainOutOfTrainyard still handles
    // it and removes it.
    return navigation != nullptr && navigation->IsOnWayOut();
}

} // namespace

// ---- Life cycle ---------------------------------------------------------------------------------------

std::string TrainyardMainRailsManager::ReadPrioritySetting(const PresentationServices& services) {
    // Runs in the constructor's initialiser list, before the priority manager exists, and must not
    // touch it. Without definitions the priority setting is an empty text.
    if (services.Definitions == nullptr) return {};
    return ::Definitions::DefinitionExtensions::GetSetting(*services.Definitions,
                                                           ::Definitions::GameSettingModule::Trainyard,
                                                           ::Definitions::GameSettingKey::MainRailsPriority)
        ->Value;
}

TrainyardMainRailsManager::TrainyardMainRailsManager(TrainyardStation& station, const PresentationServices& services,
                                                     Managers::TrainBuilderManager& trainBuilder,
                                                     Managers::TrainyardManager& trainyard)
    : OfferRailsManagerBase(station, services, trainBuilder, trainyard),
      _priorityManager(ReadPrioritySetting(services)) {
    using Self = TrainyardMainRailsManager;
    Subscribe<&Self::OnStartMegaJobFromRegion>(this);
    Subscribe<&Self::OnMegaJobTrainArrivedAtStation>(this);
    Subscribe<&Self::OnMegaJobTrainArrivedAtRailPoint>(this);
    Subscribe<&Self::OnMegaJobAdded>(this);
    Subscribe<&Self::OnMegaJobStarted>(this);
    Subscribe<&Self::OnMegaJobCancelled>(this);
    Subscribe<&Self::OnMegaJobDispatched>(this);
    Subscribe<&Self::OnFinishMegaJob>(this);
    Subscribe<&Self::OnFuelStationUpgrade>(this);
    Subscribe<&Self::OnFuelStationRefueled>(this);
    Subscribe<&Self::OnFuelTrainArrivedAtStation>(this);
    Subscribe<&Self::OnCargoCraneUpgraded>(this);
    Subscribe<&Self::OnSpecialOfferReceived>(this);
    Subscribe<&Self::OnSpecialOfferPurchased>(this);
    Subscribe<&Self::OnSpecialOfferExpired>(this);
    Subscribe<&Self::OnEventChanged>(this);

    // The order matters. The rail points must be known before trains are placed, and the fuel
    // train goes first so that its rail is already claimed when GetAvailableRailPoints decides
    // whether the point behind it can be reached.
    RefreshRails();
    SpawnFuelTrainAtStation();
    AddTrainsAtTheStation();
    // The first tick comes one period after construction, not at once; the trains placed above
    // cover the time until then.
    Require(_services.Scheduler)
        .Schedule(ScheduledUpdate::Bind<&Self::SpawnAndDespawnTrains>(this), TickPeriodSeconds, TickPeriodSeconds);
}

// Disposal has to start in this destructor: it calls the virtual OnDisposing, and by the time the
// base destructor runs this class's override can no longer be reached.
TrainyardMainRailsManager::~TrainyardMainRailsManager() { DisposeQuietly(); }

void TrainyardMainRailsManager::OnDisposing() {
    if (auto* scheduler = _services.Scheduler) {
        scheduler->Unschedule(ScheduledUpdate::Bind<&TrainyardMainRailsManager::SpawnAndDespawnTrains>(this));
        // The one-shot marker step may still be pending when the manager ends; left in the
        // scheduler, it would call into a destroyed object.
        scheduler->Unschedule(ScheduledUpdate::Bind<&TrainyardMainRailsManager::ShowFuelTrainMarker>(this));
    }
}

void TrainyardMainRailsManager::OnFrameUpdate(float deltaTime, bool outOfFocus) {
    StepTrains(_spawnedTrains, deltaTime, outOfFocus);
    if (TrainyardTrain* train = _oldFuelTrain.Get()) train->OnFrameUpdate(deltaTime, outOfFocus);
    // The current fuel train stays out of the spawned list until a newer one replaces it, so
    // StepTrains does not reach it.
    if (TrainyardTrain* train = _fuelTrain.Get()) train->OnFrameUpdate(deltaTime, outOfFocus);
}

bool TrainyardMainRailsManager::IsAtRestOutOfFocus() const {
    if (!TrainsAtRest(_spawnedTrains)) return false;
    // The current fuel train is not in the spawned list and must be asked separately. A missing
    // train does not keep the station awake.
    for (const TrainyardTrain* train : {_oldFuelTrain.Get(), _fuelTrain.Get()}) {
        if (train != nullptr && !train->IsAtRestOutOfFocus()) return false;
    }
    return true;
}

System::DateTime TrainyardMainRailsManager::ServerNow() const { return _services.ServerNow(); }

// ---- The queue ----------------------------------------------------------------------------------------

int TrainyardMainRailsManager::SortByPriorityDesc(const MainRailPriorityData& a, const MainRailPriorityData& b) {
    // A negative result puts a first, so the higher priority leads the queue.
    if (a.Priority > b.Priority) return -1;
    if (a.Priority < b.Priority) return 1;
    return 0;
}

void TrainyardMainRailsManager::AddDataToPriorityQueue(PriorityData priorityData) {
    // The comparator below dereferences each record, so a null must never enter the queue.
    if (priorityData == nullptr) return;
    _mainTrainsPriorityQueue.push_back(std::move(priorityData));
    // The stable sort keeps records of equal priority in order of arrival: adding a new 5 to a
    // queue of 5, 3 gives old 5, new 5, 3.
    std::stable_sort(_mainTrainsPriorityQueue.begin(), _mainTrainsPriorityQueue.end(),
                     [](const PriorityData& a, const PriorityData& b) { return SortByPriorityDesc(*a, *b) < 0; });
}

std::vector<TrainyardMainRailsManager::RailPoint*> TrainyardMainRailsManager::GetAvailableRailPoints() const {
    std::vector<RailPoint*> result;
    for (RailPoint* point : _offerRailPoints) {
        if (point == nullptr) continue;
        RailPoint* connected = point->ConnectedActionRailPoint.Get();
        if (connected != nullptr && connected->RailPointCategory == RailPointCategoryEnum::Fuel) {
            // A point behind the fuel rail is judged by that rail alone: it is listed when the
            // fuel rail is still locked or is free, even if the point itself is occupied. Other
            // points are listed only when free. Callers must therefore test IsOccupied again
            // before they use a point from this list.
            if (connected->LockedByBuildingLevel() || !connected->IsOccupied()) result.push_back(point);
        } else if (!point->IsOccupied()) {
            result.push_back(point);
        }
    }
    return result;
}

TrainyardMainRailsManager::RailPoint* TrainyardMainRailsManager::FirstFreeAvailablePoint() const {
    for (RailPoint* point : GetAvailableRailPoints()) {
        // This second test is needed for the point behind the fuel rail, which can be listed while
        // a train stands on it.
        if (!point->IsOccupied()) return point;
    }
    return nullptr;
}

void TrainyardMainRailsManager::CreatePriorityQueue() {
    // Offers go in first, and the stable sort then keeps them ahead of mega jobs of the same
    // priority.
    AddSpecialOffersToPriorityQueue();
    AddMegaJobsToPriorityQueue();
}

void TrainyardMainRailsManager::AddSpecialOffersToPriorityQueue() {
    const auto* offers = _services.SpecialOfferModel;
    if (offers == nullptr) return;
    const System::DateTime now = ServerNow();
    for (const auto& offer : offers->GetValidFullScreenSpecialOffersWithLocomotive()) {
        if (offer.IsAvailableForPurchase(now)) AddSpecialOfferToPriorityQueue(offer);
    }
}

void TrainyardMainRailsManager::AddSpecialOfferToPriorityQueue(const Model::SpecialOffer::SpecialOfferData& specialOffer) {
    ::Definitions::GameDefinitions* definitions = _services.Definitions;
    if (definitions == nullptr) return;
    for (const auto& pack : specialOffer.Packs()) {
        const Model::Identifiers::SpecialOfferPackId packId = pack.DefinitionId();
        // One record per pack: an offer that is announced again while its pack still waits adds
        // nothing.
        const bool queued = std::any_of(_mainTrainsPriorityQueue.begin(), _mainTrainsPriorityQueue.end(),
                                        [&](const PriorityData& entry) { return entry->SpecialOfferPackId == packId; });
        if (queued) continue;
        std::string locomotiveId;
        std::string asset;
        // The pack's locomotive decides the train; its passenger train is used only when it has no
        // locomotive, and a pack with neither gets no record. The id of either kind goes into the
        // same LocomotiveId field.
        if (const auto id = ::Definitions::SpecialOfferPackDefinitionExtension::GetLocomotiveId(pack.PackDefinition())) {
            locomotiveId = id->Id();
            asset = definitions->Get<::Definitions::LocomotiveDefinition>(locomotiveId)->AssetName;
        } else if (const auto passengerId =
                       ::Definitions::SpecialOfferPackDefinitionExtension::GetPassengerTrainId(pack.PackDefinition())) {
            locomotiveId = passengerId->Id();
            asset = definitions->Get<::Definitions::PassengerTrainDefinition>(locomotiveId)->AssetName;
        } else {
            continue;
        }
        auto entry = std::make_shared<MainRailPriorityData>(false, nullptr, locomotiveId, asset,
                                                            specialOffer.DefinitionId(), packId);
        _priorityManager.CalculateAndSetPriority(*entry);
        AddDataToPriorityQueue(std::move(entry));
    }
}

void TrainyardMainRailsManager::AddMegaJobsToPriorityQueue() {
    const auto* megaJobs = _services.MegaJobModel;
    if (megaJobs == nullptr) return;
    const System::DateTime now = ServerNow();
    std::vector<MegaJobRecord> due;
    for (const auto& megaJob : megaJobs->GetMegaJobs()) {
        // This one test lets in two kinds of job: those to do, whose MinValue end lies before any
        // current time, and those whose end time has passed. A job whose end still lies ahead is
        // left out.
        if (megaJob != nullptr && megaJob->FinishedAt <= now) due.push_back(megaJob);
    }
    // Done before to do; done by the end of the trip, to do by the unlock, earlier first.
    std::stable_sort(due.begin(), due.end(), [](const MegaJobRecord& a, const MegaJobRecord& b) {
        const bool aDone = !IsMegaJobToDo(a);
        const bool bDone = !IsMegaJobToDo(b);
        if (aDone != bDone) return aDone;
        if (aDone) return a->FinishedAt < b->FinishedAt;
        return a->UnlockedAt < b->UnlockedAt;
    });
    std::reverse(due.begin(), due.end());
    for (const auto& megaJob : due) AddMegaJobToPriorityQueue(megaJob);
}

void TrainyardMainRailsManager::AddMegaJobToPriorityQueue(const MegaJobRecord& megaJob) {
    if (megaJob == nullptr) return;
    // The record carries no locomotive id or asset; the vehicles are looked up from the job's
    // definition when its train is made.
    auto entry = std::make_shared<MainRailPriorityData>(false, megaJob, std::string(), std::string(),
                                                        Model::Identifiers::SpecialOfferId(),
                                                        Model::Identifiers::SpecialOfferPackId());
    _priorityManager.CalculateAndSetPriority(*entry);
    AddDataToPriorityQueue(std::move(entry));
}

void TrainyardMainRailsManager::RemoveExpiredSpecialOffersFromPriority() {
    const auto* offers = _services.SpecialOfferModel;
    ::Definitions::GameDefinitions* definitions = _services.Definitions;
    const System::DateTime now = ServerNow();
    std::erase_if(_mainTrainsPriorityQueue, [&](const PriorityData& entry) {
        // Records without an offer id stay, and so does one whose train was sent out to make room:
        // its flag remains set until SetupTrain gives it a new train.
        if (!entry->SpecialOfferId.HasValue() || entry->SentBackToQueue) return false;
        const auto* offer = offers != nullptr ? offers->GetOffer(entry->SpecialOfferId) : nullptr;
        bool fullScreen = false;
        if (offer != nullptr) {
            // The live offer says whether it is full screen; once the model no longer holds it,
            // its definition answers instead. An offer found in neither counts as not full screen,
            // and its record is kept.
            fullScreen = offer->IsFullScreen();
        } else if (definitions != nullptr) {
            const auto row = definitions->Find<::Definitions::SpecialOfferDefinition>(entry->SpecialOfferId.Id());
            fullScreen = row != nullptr && row->IsFullScreen();
        }
        if (!fullScreen) return false;
        // A full-screen offer loses its record when the model has dropped it or when it can no
        // longer be bought at the current server time.
        return offer == nullptr || !offer->IsAvailableForPurchase(now);
    });
}

void TrainyardMainRailsManager::RemoveEventTrainsFromPriority(const Model::Identifiers::EventRunId& eventRunId) {
    ::Definitions::GameDefinitions* definitions = _services.Definitions;
    if (definitions == nullptr || !eventRunId.HasValue()) return;
    const auto eventRun = definitions->Find<::Definitions::EventRunDefinition>(eventRunId.Id());
    if (eventRun == nullptr) return;
    const auto& ids = eventRun->MegaJobLocomotiveIds();
    std::erase_if(_mainTrainsPriorityQueue, [&](const PriorityData& entry) {
        return entry->MegaJobData != nullptr && ids.contains(entry->MegaJobData->DefinitionId);
    });
    // Works on a copy because SendTrainOutOfTrainyard can remove a train at once, which erases it
    // from _spawnedTrains in the middle of the loop.
    const TrainList trains = _spawnedTrains;
    for (const auto& entry : trains) {
        TrainyardTrain* train = entry.Get();
        const auto megaJob = train != nullptr ? train->MegaJobData() : nullptr;
        if (megaJob == nullptr || !ids.contains(megaJob->DefinitionId)) continue;
        if (auto* markers = train->MarkerManager()) markers->DestroyMarkers();
        // Cleared before sending, so the departing train has no record to flag and RemoveTrain
        // cannot queue the ended event's job again.
        train->MainRailsPriority = nullptr;
        SendTrainOutOfTrainyard(train);
    }
}

// ---- The tick -----------------------------------------------------------------------------------------

void TrainyardMainRailsManager::SpawnAndDespawnTrains() {
    // Between the start of a mega job and its cancelling or dispatch no train is brought in and
    // the queue only collects records. Removal and the fuel train's retirement go on meanwhile.
    if (!_megaJobBuildingActive) CheckTrainsToSpawnAtStart();
    CheckTrainsToRemove();
    RefreshFuelTrain();
}

TrainyardMainRailsManager::RailPoint* TrainyardMainRailsManager::UnloadPointOf(const TrainyardTrain& train) const {
    const auto* navigation = train.NavigationManager();
    if (navigation == nullptr) return nullptr;
    // Returns the first unload point in path order, or null when the path has none.
    // SendTrainOutOfTrainyard and OnFinishMegaJob use it when the navigation names no unload point
    // itself.
    for (RailPoint* point : navigation->RailPoints()) {
        if (point != nullptr && point->RailPointType == RailPointTypeEnum::Unload) return point;
    }
    return nullptr;
}

void TrainyardMainRailsManager::CheckTrainsToSpawnAtStart() {
    if (_mainTrainsPriorityQueue.empty()) return;
    // The loop runs over a copy because sending a train out can put its record back into the queue
    // and sort it again. The copy also keeps the records alive for the raw pointers collected in
    // done.
    const std::vector<PriorityData> queue = _mainTrainsPriorityQueue;
    std::vector<const MainRailPriorityData*> done;
    for (const PriorityData& entry : queue) {
        if (entry->IsFuelTrain) {
            // A train standing behind the fuel rail is sent out first, before the new fuel train
            // takes that rail. The record then counts as done whether or not a train could be
            // made, so a missing fuel point is not tried again each tick.
            MoveTrainOutOfFuelRail();
            SpawnFuelTrainAtStart(entry);
            done.push_back(entry.get());
            continue;
        }
        const bool isOffer = entry->IsSpecialOffer();
        const bool isMegaJob = entry->IsMegaJob();
        if (!isOffer && !isMegaJob) continue;
        const std::vector<RailPoint*> available = GetAvailableRailPoints();
        // True for an empty list as well, which is the usual full station: occupied points are
        // left out of the list, except the one behind the fuel rail.
        const bool allOccupied =
            std::all_of(available.begin(), available.end(), [](const RailPoint* point) { return point->IsOccupied(); });
        RailPoint* point = nullptr;
        if (allOccupied) {
            const auto [minPriority, lowest] = TrainyardMainRailsPriorityManager::GetMinPriorityOfTrains(_spawnedTrains);
            // With the lowest train at priority 3, a record of 2 waits in the queue, while one of
            // 3 or more takes that train's place.
            if (entry->Priority < minPriority) continue;
            if (lowest != nullptr) {
                // The point is read before the train is sent out, because that call may destroy
                // the train on the spot.
                point = UnloadPointOf(*lowest);
                SendTrainOutOfTrainyard(lowest);
            }
        }
        // A null point makes the create functions look for a free one themselves.
        const bool created =
            isOffer ? CreateSpecialOfferTrainAtStart(entry, point) : CreateMegaJobTrainAtStart(entry, point);
        if (created) done.push_back(entry.get());
    }
    // Matched by address, so other records of the same priority are untouched. A record whose
    // train could not be made stays for the next tick.
    std::erase_if(_mainTrainsPriorityQueue, [&](const PriorityData& entry) {
        return std::find(done.begin(), done.end(), entry.get()) != done.end();
    });
}

void TrainyardMainRailsManager::CheckTrainsToRemove() {
    RemoveTrainsAtTheEnd([this](TrainyardTrain* train) { RemoveTrain(train); });
}

void TrainyardMainRailsManager::SendTrainOutOfTrainyard(TrainyardTrain* train) {
    // A train already leaving is left alone, so repeated calls cannot add a second end point to
    // its path.
    if (train == nullptr || IsOnWayOut(*train)) return;
    // Marks the record for return. It does not enter the queue yet: RemoveTrain puts it there when
    // the train is actually gone, either below or after it has driven to its end.
    if (train->MainRailsPriority != nullptr) train->MainRailsPriority->SentBackToQueue = true;
    AIConvoyData* convoy = train->ConvoyData();
    if (convoy != nullptr) convoy->SqueezeAtEnd = Model::Train::SqueezeAtEnd::Yes;
    RailPoint* end = nullptr;
    auto* navigation = train->NavigationManager();
    RailPoint* unload = navigation != nullptr ? navigation->GetUnloadPointOnPath() : nullptr;
    if (unload == nullptr) unload = UnloadPointOf(*train);
    if (unload != nullptr && convoy != nullptr && _station.RailsManager() != nullptr) {
        end = _station.RailsManager()->GetEndRailPoint(unload->Position, &convoy->ConvoyHash, true);
    }
    const bool isFuelTrain = _fuelTrain.Get() == train;
    // Only a convoy standing on station with a known end point drives out. One still moving, not
    // yet placed or without a way out is removed at once, and so is the current fuel train in any
    // state.
    if (convoy == nullptr || convoy->State() != VehicleState::OnStation || end == nullptr || isFuelTrain) {
        if (isFuelTrain) {
            if (auto* markers = train->MarkerManager()) markers->RemoveFuelMarker();
            _fuelTrain.Reset();
        }
        RemoveTrain(train);
        return;
    }
    if (auto* markers = train->MarkerManager()) markers->DestroyMarkers();
    // The navigation is not null here: an end point was found only from an unload point, and both
    // ways of finding that go through the navigation.
    navigation->AddRailPointAndSendTrain(end, false);
}

void TrainyardMainRailsManager::ForgetTrain(const TrainyardTrain* train) {
    // Clears each place that can hold the train, so that later steps do not meet it again, and
    // drops entries of trains already destroyed. Callers do this before they destroy the train.
    std::erase_if(_spawnedTrains, [train](const auto& entry) { return entry.Get() == train || entry.Get() == nullptr; });
    if (_fuelTrain.Get() == train) _fuelTrain.Reset();
    if (_oldFuelTrain.Get() == train) _oldFuelTrain.Reset();
}

void TrainyardMainRailsManager::RemoveTrain(TrainyardTrain* train) {
    if (train == nullptr) return;
    if (const auto megaJob = train->MegaJobData()) {
        if (auto* bus = _services.EventAggregator) {
            // The job ends its hold on the locomotives with the train, so each slot's locomotive
            // is announced as available.
            for (const auto& slot : megaJob->Slots) {
                bus->Trigger(Trainyard::TrainyardCargoTrainEvents::LocomotiveMadeAvailableEvent{
                    Model::Identifiers::LocomotiveReferenceId(slot.Locomotive.LocomotiveReference)});
            }
        }
    }
    // A flagged record goes back into the queue and can bring the same offer or job in again
    // later. The queue shares ownership, so the record outlives the train destroyed below.
    if (train->MainRailsPriority != nullptr && train->MainRailsPriority->SentBackToQueue) {
        AddDataToPriorityQueue(train->MainRailsPriority);
    }
    // The lists forget the train first and it is destroyed last; nothing may use the pointer after
    // DestroyTrain.
    ForgetTrain(train);
    _trainBuilder.DestroyTrain(train);
}

void TrainyardMainRailsManager::SetupTrain(TrainyardTrain& train, const PriorityData& priorityData,
                                           const std::vector<RailPoint*>& trainPath, ConvoyPtr convoyData) {
    // The convoy is moved into the train, which leaves the caller's own pointer empty. Callers
    // therefore read it back through ConvoyData before they claim the rail.
    train.AddNavigationManagers(_station.RailsManager(), _station.PathfindingManager(), std::move(convoyData));
    train.SpawnTrainOnRailPath(trainPath, VehicleState::WaitingForInstantiation, false);
    // A record that came back from the queue still has its flag set. Unless it is cleared here,
    // the train's next removal would queue the record again even after its job was finished.
    if (priorityData != nullptr) priorityData->SentBackToQueue = false;
    train.MainRailsPriority = priorityData;
    _spawnedTrains.emplace_back(&train);
}

TrainyardMainRailsManager::TrainyardTrain* TrainyardMainRailsManager::CreateTrain() {
    return _trainBuilder.CreateTrainFromTemplate(Engine::Ref<Engine::Transform>(_station.TrainsHolder()), false);
}

// ---- The fuel train -----------------------------------------------------------------------------------

TrainyardMainRailsManager::PriorityData TrainyardMainRailsManager::CreateFuelPriorityData() {
    auto entry = std::make_shared<MainRailPriorityData>(true, nullptr, std::string(), std::string(),
                                                        Model::Identifiers::SpecialOfferId(),
                                                        Model::Identifiers::SpecialOfferPackId());
    _priorityManager.CalculateAndSetPriority(*entry);
    return entry;
}

void TrainyardMainRailsManager::SpawnFuelTrainAtStation() {
    const auto* fuel = _services.FuelStationModel;
    TrainyardRailsManager* rails = _station.RailsManager();
    // A station with no available capacity gets no train at start-up; the refuel event brings the
    // next one in.
    if (fuel == nullptr || rails == nullptr || fuel->StationAvailableCapacity() == 0) return;
    RailPoint* fuelPoint = rails->GetFuelUnloadPoint();
    if (fuelPoint == nullptr) return;
    // The path of a single point makes CreateFuelTrain put the train at the path's end, already
    // standing at the fuel point, instead of letting it drive in.
    CreateFuelTrain({fuelPoint}, CreateFuelPriorityData());
}

void TrainyardMainRailsManager::SpawnFuelTrainAtStart(const PriorityData& priorityData) {
    TrainyardRailsManager* rails = _station.RailsManager();
    RailPoint* fuelPoint = rails != nullptr ? rails->GetFuelUnloadPoint() : nullptr;
    RailPoint* start = fuelPoint != nullptr ? fuelPoint->ConnectedActionRailPoint.Get() : nullptr;
    if (fuelPoint == nullptr || start == nullptr) {
        const std::vector<RailPoint*> path = {start, fuelPoint};
        // The count is how many of the two points were found: 0 without a fuel point, since the
        // start is reached through it, and 1 when only the start is missing.
        const auto count = std::count_if(path.begin(), path.end(), [](const RailPoint* p) { return p != nullptr; });
        Log::Warning(System::String::Format("FUEL TRAIN SPAWN POINTS ARE BAD: {0} || {1} <= 1",
                                            fuelPoint == nullptr ? "fuel unload point" : "fuel start point",
                                            static_cast<int>(count)),
                     LogTag);
        return;
    }
    CreateFuelTrain({start, fuelPoint}, priorityData);
}

void TrainyardMainRailsManager::MoveTrainOutOfFuelRail() {
    RailPoint* behindFuel = nullptr;
    for (RailPoint* point : _offerRailPoints) {
        RailPoint* connected = point != nullptr ? point->ConnectedActionRailPoint.Get() : nullptr;
        // The rail looked for is the offer point whose connected action point is the fuel rail;
        // the first one found is used.
        if (connected != nullptr && connected->RailPointCategory == RailPointCategoryEnum::Fuel) {
            behindFuel = point;
            break;
        }
    }
    if (behindFuel == nullptr) return;
    for (const auto& entry : _spawnedTrains) {
        TrainyardTrain* train = entry.Get();
        const auto* navigation = NavigationOf(train);
        if (navigation != nullptr && navigation->CurrentRailPoint() == behindFuel) {
            SendTrainOutOfTrainyard(train);
            // The loop must end here: sending the train out may erase it from _spawnedTrains, and
            // going on would use an invalid iterator.
            return;
        }
    }
}

void TrainyardMainRailsManager::CreateFuelTrain(const std::vector<RailPoint*>& railPath,
                                                const PriorityData& priorityData) {
    // The last point is the one the train claims, so a path without it makes no train.
    if (railPath.empty() || railPath.back() == nullptr) return;
    if (TrainyardTrain* current = _fuelTrain.Get()) {
        // The train being replaced becomes the old one and joins the spawned list.
        // RefreshFuelTrain then drives it to an end point over the following ticks.
        _oldFuelTrain = Engine::Ref<TrainyardTrain>(current);
        _spawnedTrains.emplace_back(current);
    }
    // Emptied before the new train is made, so a failure below leaves no current fuel train
    // instead of the same train in both roles.
    _fuelTrain.Reset();
    TrainyardTrain* train = CreateTrain();
    if (train == nullptr) return;
    train->SetFuelTrain();
    train->AddNavigationManagers(_station.RailsManager(), _station.PathfindingManager(), nullptr);
    train->AddConvoyData(nullptr);
    AIConvoyData* convoy = train->ConvoyData();
    // Without a convoy the train cannot be placed. It is destroyed here, before any list or ref
    // has taken it.
    if (convoy == nullptr) {
        _trainBuilder.DestroyTrain(train);
        return;
    }
    // The path {fuel point} gives 1.0, at the end of the path; the path {start, fuel point} gives
    // 0.01, close to its beginning.
    convoy->StartPositionPercentage = railPath.size() < 2 ? 1.0f : 0.01f;
    train->SpawnTrainOnRailPath(railPath, VehicleState::WaitingForInstantiation, false);
    railPath.back()->OccupyBy(convoy->ConvoyHash);
    // SetupTrain is not used for the fuel train, because that would add it to the spawned list;
    // the record and its flag are therefore set by hand.
    train->MainRailsPriority = priorityData;
    if (priorityData != nullptr) priorityData->SentBackToQueue = false;
    _fuelTrain = Engine::Ref<TrainyardTrain>(train);
}

void TrainyardMainRailsManager::ForceNewFuelTrain() {
    AddDataToPriorityQueue(CreateFuelPriorityData());
    // Runs the tick at once, so the train does not wait up to a second for the next one. While a
    // mega job is being built the record still stays in the queue.
    SpawnAndDespawnTrains();
}

void TrainyardMainRailsManager::RefreshFuelTrain() {
    if (TrainyardTrain* old = _oldFuelTrain.Get()) {
        auto* navigation = old->NavigationManager();
        // First stage for a replaced train: it gets an end point and loses its marker. When no end
        // point is found, it is still not on its way out, and the next tick tries again.
        if (navigation != nullptr && !navigation->IsOnWayOut()) {
            if (RailPoint* end = navigation->FindEndRailPoint()) navigation->AddRailPointAndSendTrain(end, false);
            if (auto* markers = old->MarkerManager()) markers->RemoveFuelMarker();
            // The check for the path end waits for a later tick, after the train has had time to
            // move.
            return;
        }
        // Second stage: while the train is still driving nothing happens; once at its end it goes.
        // A train without navigation can never arrive, so it is destroyed right away.
        if (navigation == nullptr || navigation->TrainIsAtTheEnd()) {
            ForgetTrain(old);
            _trainBuilder.DestroyTrain(old);
        }
    }
    if (TrainyardTrain* fuel = _fuelTrain.Get()) {
        const auto* navigation = fuel->NavigationManager();
        // The current fuel train is not in the spawned list, so CheckTrainsToRemove does not find
        // it at its path end; it is removed here.
        if (navigation != nullptr && navigation->TrainIsAtTheEnd()) {
            ForgetTrain(fuel);
            _trainBuilder.DestroyTrain(fuel);
        }
    }
}

void TrainyardMainRailsManager::ShowFuelTrainMarker() {
    TrainyardTrain* fuel = _fuelTrain.Get();
    // The scheduler may call this long after it was arranged. It then marks whichever fuel train
    // is current, or nothing when there is none.
    if (fuel == nullptr) return;
    if (auto* markers = fuel->MarkerManager()) markers->ShowFuelMarker();
}

// ---- Special-offer and mega-job trains --------------------------------------------------------------------

void TrainyardMainRailsManager::AddTrainsAtTheStation() {
    if (GetAvailableRailPoints().empty()) return;
    CreatePriorityQueue();
    const std::vector<PriorityData> queue = _mainTrainsPriorityQueue;
    std::vector<const MainRailPriorityData*> done;
    for (const PriorityData& entry : queue) {
        bool created = false;
        if (entry->IsSpecialOffer()) {
            created = CreateSpecialOfferTrainOnRail(entry);
        } else if (entry->IsMegaJob()) {
            created = CreateMegaJobTrainOnRail(entry);
        }
        // A record that finds no free rail, or whose train cannot be made, stays queued for the
        // tick, which may also displace trains of lower or equal priority.
        if (created) done.push_back(entry.get());
    }
    std::erase_if(_mainTrainsPriorityQueue, [&](const PriorityData& entry) {
        return std::find(done.begin(), done.end(), entry.get()) != done.end();
    });
}

bool TrainyardMainRailsManager::CreateSpecialOfferTrainOnRail(const PriorityData& priorityData) {
    RailPoint* point = FirstFreeAvailablePoint();
    if (point == nullptr || StartPointOf(point) == nullptr) return false;
    // The false makes the convoy start at the end of its path, so the train already stands at its
    // point when the station opens.
    ConvoyPtr convoy =
        CreateConvoyDataForSpecialOffer(priorityData->LocomotiveId, priorityData->LocomotiveAsset, false);
    TrainyardTrain* train = CreateTrain();
    if (train == nullptr) return false;
    train->SetSpecialOfferIds(priorityData->SpecialOfferId, priorityData->SpecialOfferPackId);
    SetupTrain(*train, priorityData, {StartPointOf(point), point}, std::move(convoy));
    // The claim makes FirstFreeAvailablePoint pass over this point for the next record. The convoy
    // is read from the train because SetupTrain took the pointer.
    if (const AIConvoyData* convoy = train->ConvoyData()) point->OccupyBy(convoy->ConvoyHash);
    return true;
}

bool TrainyardMainRailsManager::CreateMegaJobTrainOnRail(const PriorityData& offerData) {
    RailPoint* point = FirstFreeAvailablePoint();
    if (point == nullptr || StartPointOf(point) == nullptr) return false;
    // A mega job whose vehicles cannot be made stays queued.
    ConvoyPtr convoy = CreateConvoyDataForMegaJobTrain(offerData->MegaJobData, false);
    if (convoy == nullptr) return false;
    TrainyardTrain* train = CreateTrain();
    if (train == nullptr) return false;
    train->SetMegaJobData(offerData->MegaJobData);
    SetupTrain(*train, offerData, {StartPointOf(point), point}, std::move(convoy));
    if (const AIConvoyData* convoy = train->ConvoyData()) point->OccupyBy(convoy->ConvoyHash);
    return true;
}

bool TrainyardMainRailsManager::CreateSpecialOfferTrainAtStart(const PriorityData& priorityData,
                                                               RailPoint* unloadRailPoint) {
    // A point passed in comes from a train just sent out and is taken as it is, even if that
    // train's claim is still on it.
    RailPoint* point = unloadRailPoint != nullptr ? unloadRailPoint : FirstFreeAvailablePoint();
    if (point == nullptr || StartPointOf(point) == nullptr) return false;
    ConvoyPtr convoyData =
        CreateConvoyDataForSpecialOffer(priorityData->LocomotiveId, priorityData->LocomotiveAsset, true);
    TrainyardTrain* train = CreateTrain();
    if (train == nullptr) return false;
    SetupTrain(*train, priorityData, {StartPointOf(point), point}, std::move(convoyData));
    train->SetSpecialOfferIds(priorityData->SpecialOfferId, priorityData->SpecialOfferPackId);
    AIConvoyData* convoy = train->ConvoyData();
    // The train already exists and holds the record, so the result is true even without a convoy;
    // false would leave the record queued and make a second train from it.
    if (convoy == nullptr) return true;
    // The stop is the distance from the start of the path, 0, to the unload point.
    convoy->SetNextStopFromPathStart(convoy->GetNextDistanceToPoint(point->AssignedNavigationPoint, 0.0f));
    point->OccupyBy(convoy->ConvoyHash);
    return true;
}

bool TrainyardMainRailsManager::CreateMegaJobTrainAtStart(const PriorityData& offerData, RailPoint* unloadRailPoint) {
    RailPoint* point = unloadRailPoint != nullptr ? unloadRailPoint : FirstFreeAvailablePoint();
    if (point == nullptr) return false;
    if (StartPointOf(point) == nullptr) return false;
    std::vector<RailPoint*> path = {StartPointOf(point), point};
    // A job still to do is pulled in by the shunting locomotive, and its path runs on beyond the
    // unload point to an end point if there is one. A finished job brings its own locomotives, and
    // its path ends at the unload point.
    if (IsMegaJobToDo(offerData->MegaJobData) && _station.RailsManager() != nullptr) {
        if (RailPoint* end = _station.RailsManager()->GetEndRailPoint(point->Position, nullptr, true)) {
            path.push_back(end);
        }
    }
    // The convoy comes before the train, so a job whose vehicles cannot be made leaves no empty
    // train behind and stays queued.
    ConvoyPtr convoyData = CreateConvoyDataForMegaJobTrain(offerData->MegaJobData, true);
    if (convoyData == nullptr) return false;
    TrainyardTrain* train = CreateTrain();
    if (train == nullptr) return false;
    train->SetMegaJobData(offerData->MegaJobData);
    SetupTrain(*train, offerData, path, std::move(convoyData));
    AIConvoyData* convoy = train->ConvoyData();
    if (convoy == nullptr) return true;
    // The path may continue to an end point, so this stop is what halts the convoy at the unload
    // point.
    convoy->SetNextStopFromPathStart(convoy->GetNextDistanceToPoint(point->AssignedNavigationPoint, 0.0f));
    point->OccupyBy(convoy->ConvoyHash);
    return true;
}

TrainyardMainRailsManager::ConvoyPtr TrainyardMainRailsManager::CreateConvoyDataForSpecialOffer(
    const std::string& locomotiveId, const std::string& assetName, bool spawnsAtStart) const {
    std::vector<std::shared_ptr<RailroadVehicleAssetData>> vehicles = {
        std::make_shared<RailroadVehicleAssetData>(locomotiveId, RailroadVehicleTypeEnum::Locomotive, assetName)};
    auto convoy = std::make_shared<AIConvoyData>(std::move(vehicles), nullptr, Model::Warehouse::MaterialIds::Fuel,
                                                 0.0f, StopDistance);
    SetMovementStats(*convoy);
    // At 0 the convoy begins at the path's start and drives in; at 1 it already stands at the
    // path's end.
    convoy->StartPositionPercentage = spawnsAtStart ? 0.0f : 1.0f;
    return convoy;
}

TrainyardMainRailsManager::ConvoyPtr TrainyardMainRailsManager::CreateConvoyDataForMegaJobTrain(
    const MegaJobRecord& megaJobData, bool spawnsAtStart) const {
    if (megaJobData == nullptr) return nullptr;
    ConvoyPtr convoy;
    // A job to do shows its loaded wagons; any other shows the locomotives that made the trip.
    if (IsMegaJobToDo(megaJobData)) {
        convoy = CreateMegaJobConvoyWagonData(megaJobData->DefinitionId);
        if (convoy == nullptr) return nullptr;
        convoy->StartPositionPercentage = 1.0f;
        if (spawnsAtStart) {
            // Wagons that arrive from the path start need something to pull them.
            // OnMegaJobTrainArrivedAtRailPoint later separates this locomotive again, and knows
            // such a convoy by a locomotive as its first vehicle. The end point is offset by this
            // one vehicle.
            convoy->AddLocomotiveVehicle(ShuntingLocomotiveAsset, ShuntingLocomotiveAsset);
            convoy->OffsetEndPointByVehicles(1);
            convoy->StartPositionPercentage = 0.01f;
        }
    } else {
        convoy = CreateMegaJobConvoyLocomotiveData(megaJobData->DefinitionId);
        if (convoy == nullptr) return nullptr;
        convoy->StartPositionPercentage = spawnsAtStart ? 0.0f : 1.0f;
    }
    convoy->IsSpedUp = megaJobData->IsSpedUp;
    return convoy;
}

TrainyardMainRailsManager::ConvoyPtr TrainyardMainRailsManager::CreateMegaJobConvoyWagonData(
    const MegaJobId& locomotiveMegaJobId) const {
    ::Definitions::GameDefinitions* definitions = _services.Definitions;
    if (definitions == nullptr || !locomotiveMegaJobId.HasValue()) return nullptr;
    const auto definition = definitions->Find<::Definitions::LocomotiveMegaJobDefinition>(locomotiveMegaJobId.Id());
    if (definition == nullptr) return nullptr;
    std::vector<std::shared_ptr<RailroadVehicleAssetData>> wagons;
    // Without a depot the convoy is still made, only with no wagons; null is returned only when
    // the job's definition cannot be found.
    if (const auto* depot = _services.WagonDepotModel) {
        for (auto& wagon : depot->GetWagonsAssetData(NamedWagons(definition->WagonIds()))) {
            wagons.push_back(std::make_shared<RailroadVehicleAssetData>(std::move(wagon)));
        }
    }
    // One fill per wagon, each full: three wagons give 1, 1, 1. The count has to be taken here,
    // before the wagon list is moved into the convoy.
    auto fills = std::make_shared<std::vector<float>>(wagons.size(), 1.0f);
    auto convoy =
        std::make_shared<AIConvoyData>(std::move(wagons), std::move(fills), definition->CargoAssetId(), 0.0f, StopDistance);
    SetMovementStats(*convoy);
    return convoy;
}

TrainyardMainRailsManager::ConvoyPtr TrainyardMainRailsManager::CreateMegaJobConvoyLocomotiveData(
    const MegaJobId& locomotiveMegaJobId) const {
    std::vector<std::shared_ptr<RailroadVehicleAssetData>> vehicles;
    // An unknown job or a missing model gives a convoy without vehicles, not null, so the null
    // checks of the callers do not catch that case.
    if (const auto* megaJobs = _services.MegaJobModel) {
        for (const auto& locomotive : megaJobs->GetMegaJobLocomotives(locomotiveMegaJobId)) {
            if (locomotive == nullptr) continue;
            vehicles.push_back(std::make_shared<RailroadVehicleAssetData>(
                locomotive->IdRaw, RailroadVehicleTypeEnum::Locomotive, locomotive->AssetName));
        }
    }
    auto convoy = std::make_shared<AIConvoyData>(std::move(vehicles), nullptr, Model::Warehouse::MaterialIds::Fuel,
                                                 0.0f, StopDistance);
    SetMovementStats(*convoy);
    return convoy;
}

void TrainyardMainRailsManager::SendOutOfferTrain(const Model::Identifiers::SpecialOfferId& offerId) {
    const auto* offers = _services.SpecialOfferModel;
    ::Definitions::GameDefinitions* definitions = _services.Definitions;
    if (offers == nullptr || definitions == nullptr || !offerId.HasValue()) return;
    const auto definition = definitions->Find<::Definitions::SpecialOfferDefinition>(offerId.Id());
    if (definition == nullptr || !definition->IsFullScreen()) return;
    for (const auto& packId : definition->Packs()) {
        if (offers->TryGetSpecialOfferPack(packId) == nullptr) continue;
        TrainyardTrain* found = nullptr;
        // The search ends before the train is sent out, since sending may erase it from the list
        // being walked. One train is sent per pack, the first whose record carries the pack's id.
        for (const auto& entry : _spawnedTrains) {
            TrainyardTrain* train = entry.Get();
            if (train != nullptr && train->MainRailsPriority != nullptr &&
                train->MainRailsPriority->SpecialOfferPackId == packId) {
                found = train;
                break;
            }
        }
        if (found == nullptr) continue;
        if (auto* markers = found->MarkerManager()) markers->RemoveSpecialOfferMarker();
        // Without its record the train cannot be flagged for return, so an offer that was bought
        // or has expired does not come back through the queue.
        found->MainRailsPriority = nullptr;
        SendTrainOutOfTrainyard(found);
    }
}

void TrainyardMainRailsManager::DetachWagonsFromLocomotive(TrainyardTrain& locomotiveTrain, RailPoint* railPoint) {
    AIConvoyData* convoy = locomotiveTrain.ConvoyData();
    if (convoy == nullptr) return;
    TrainyardTrain* wagons = _trainyard.GetSeparatedWagonsFromLocomotive(*convoy, std::nullopt);
    if (wagons == nullptr) return;
    // The record moves to the wagons, which are the part that stays on the rail. The locomotive is
    // left without one, so its removal at the path end queues nothing.
    wagons->MainRailsPriority = locomotiveTrain.MainRailsPriority;
    locomotiveTrain.MainRailsPriority = nullptr;
    // The claim on the rail changes hands: the locomotive gives it up first, and the wagons'
    // convoy takes the point below under its own hash.
    if (auto* navigation = locomotiveTrain.NavigationManager()) navigation->FreeRail();
    if (auto* navigation = wagons->NavigationManager()) navigation->RefreshRailPoints();
    if (AIConvoyData* wagonConvoy = wagons->ConvoyData()) {
        if (railPoint != nullptr) railPoint->OccupyBy(wagonConvoy->ConvoyHash);
        // The job is copied from the locomotive's train, so this method has to run before the
        // caller clears it there.
        wagons->SetMegaJobData(locomotiveTrain.MegaJobData());
        // The wagons are placed at the end of the path from the start point to the rail point, so
        // they stand at the point without driving in again.
        wagonConvoy->StartPositionPercentage = 1.0f;
        wagons->SpawnTrainOnRailPath({StartPointOf(railPoint), railPoint}, VehicleState::WaitingForInstantiation,
                                     false);
    }
    _spawnedTrains.emplace_back(wagons);
}

void TrainyardMainRailsManager::SendLocomotiveToEnd(TrainyardTrain& locomotiveTrain, RailPoint* railPoint) {
    auto* navigation = locomotiveTrain.NavigationManager();
    AIConvoyData* convoy = locomotiveTrain.ConvoyData();
    if (navigation == nullptr || convoy == nullptr) return;
    RailPoint* end = _station.RailsManager() != nullptr
                         ? _station.RailsManager()->GetEndRailPoint(railPoint->Position, nullptr, false)
                         : nullptr;
    // Needs a rail point that is not null. The new path begins at that point, with the end point
    // after it when one is found.
    std::vector<RailPoint*> points = {railPoint};
    if (end != nullptr) points.push_back(end);
    navigation->SetTrainsRailPoints(points);
    // Distances now count from the rail point. One convoy length along the new path leaves room
    // for the whole convoy behind its front. This must follow SetTrainsRailPoints, as the distance
    // belongs to the new path.
    convoy->DistanceFromPathStart = convoy->ConvoyLength;
    // The previous stop was measured along the old path and would be wrong on this one, so it is
    // lifted before the train moves on.
    convoy->SetNextStopFromPathStart(AIConvoyData::NoStop);
    navigation->MoveToNextRailPoint(false);
}

// ---- Queries ------------------------------------------------------------------------------------------

TrainyardMainRailsManager::TrainyardTrain* TrainyardMainRailsManager::GetMegaJobTrain(const MegaJobId& megaJobId) const {
    for (const auto& entry : _spawnedTrains) {
        TrainyardTrain* train = entry.Get();
        const auto megaJob = train != nullptr ? train->MegaJobData() : nullptr;
        // Returns the first match in the spawned list. Jobs that only wait in the queue are not
        // found here; IsMegaJobWaitingForRail covers those.
        if (megaJob != nullptr && megaJob->DefinitionId == megaJobId) {
            return train;
        }
    }
    return nullptr;
}

bool TrainyardMainRailsManager::IsMegaJobAtUnloadPoint(const MegaJobId& megaJobId) const {
    const TrainyardTrain* train = GetMegaJobTrain(megaJobId);
    const AIConvoyData* convoy = train != nullptr ? train->ConvoyData() : nullptr;
    // A job whose train is still driving in or already leaving is not at the unload point, and
    // neither is one without a train.
    return convoy != nullptr && convoy->State() == VehicleState::OnStation;
}

bool TrainyardMainRailsManager::IsMegaJobWaitingForRail(const MegaJobId& megaJobId) const {
    // True also for a job whose train was displaced and removed, as its record is then back in the
    // queue.
    return std::any_of(_mainTrainsPriorityQueue.begin(), _mainTrainsPriorityQueue.end(), [&](const PriorityData& entry) {
        return entry->MegaJobData != nullptr && entry->MegaJobData->DefinitionId == megaJobId;
    });
}

// ---- Handlers -----------------------------------------------------------------------------------------

void TrainyardMainRailsManager::OnStartMegaJobFromRegion(const MegaJobEvents::StartMegaJobFromRegionMapEvent& evt) {
    TrainyardTrain* train = GetMegaJobTrain(evt.MegaJobId);
    if (train == nullptr) return;
    // A tutorial step waiting for the station screen leads the player to the train itself; the
    // mega-job screen opens only from the player's own tap then.
    const auto* tutorial = _services.TutorialManager;
    if (tutorial != nullptr && tutorial->AnyScreenChangedStationTriggers()) {
        if (auto* bus = _services.EventAggregator) {
            bus->Trigger(std::make_shared<Camera::WorldCameraEvents::CameraFocusEvent>(
                Engine::Ref<Engine::Transform>(train->LeadingVehicleTransform()), 0.0f, 0.0f, std::nullopt));
        }
        return;
    }
    train->ClickOnTrain();
}

void TrainyardMainRailsManager::OnMegaJobTrainArrivedAtStation(
    const MegaJobEvents::MegaJobLocomotiveArrivedAtStationEvent& evt) {
    AddMegaJobToPriorityQueue(evt.MegaJobData);
}

void TrainyardMainRailsManager::OnMegaJobTrainArrivedAtRailPoint(const MegaJobEvents::MegaJobArrivedAtRailPointEvent& evt) {
    auto* train = dynamic_cast<TrainyardTrain*>(evt.Train);
    if (train == nullptr || !IsMegaJobToDo(train->MegaJobData())) return;
    AIConvoyData* convoy = train->ConvoyData();
    // Only a convoy led by a locomotive has something to separate. Wagons standing on their own
    // stop here and are not split again.
    if (convoy == nullptr || convoy->VehiclesAssetData.empty() || convoy->VehiclesAssetData.front() == nullptr ||
        convoy->VehiclesAssetData.front()->Type != RailroadVehicleTypeEnum::Locomotive) {
        return;
    }
    convoy->IsSpedUp = false;
    // Detaching comes first because it copies the job and the record to the wagons; the lines
    // below then strip the locomotive's train and send it away.
    DetachWagonsFromLocomotive(*train, evt.RailPoint);
    // From here on GetMegaJobTrain finds the wagons for this job and no longer the departing
    // locomotive.
    train->SetMegaJobData(nullptr);
    if (auto* markers = train->MarkerManager()) markers->DisableMarkers();
    SendLocomotiveToEnd(*train, evt.RailPoint);
}

void TrainyardMainRailsManager::OnMegaJobAdded(const MegaJobEvents::MegaJobAddedEvent& evt) {
    AddMegaJobToPriorityQueue(evt.MegaJobData);
}

void TrainyardMainRailsManager::OnMegaJobStarted(const MegaJobEvents::StartedMegaJobEvent& evt) {
    // Stops the tick from bringing trains in while the job is being built. Trains sent out below
    // put their records back into the queue, where they wait until the job is cancelled or
    // dispatched.
    _megaJobBuildingActive = true;
    TrainyardTrain* remembered = nullptr;
    std::vector<TrainyardTrain*> toSend;
    for (const auto& entry : _spawnedTrains) {
        TrainyardTrain* train = entry.Get();
        if (train == nullptr) continue;
        auto* navigation = train->NavigationManager();
        if (navigation != nullptr && navigation->CurrentRailPoint() == evt.RailPoint) {
            navigation->FreeRail();
            if (auto* markers = train->MarkerManager()) markers->DestroyOnStationMarker();
            // This train ends by the destruction of its scene object and not through the builder's
            // DestroyTrain, so its vehicle assets are given back here.
            if (const auto* objects = train->GetTrainVehicleObjects()) {
                _trainBuilder.ReleaseTrainVehicleAssets(*objects, train->ConvoyData());
            }
            remembered = train;
        } else {
            // Only collected here and sent after the loop, because sending a train can erase it
            // from the list being walked.
            toSend.push_back(train);
        }
    }
    // The current fuel train leaves too, and has to be added separately because it is not in the
    // spawned list.
    if (TrainyardTrain* fuel = _fuelTrain.Get()) toSend.push_back(fuel);
    for (TrainyardTrain* train : toSend) {
        if (Engine::Ref<TrainyardTrain>(train)) SendTrainOutOfTrainyard(train);
    }
    if (remembered != nullptr) {
        // RemoveTrain is avoided on purpose of effect: it would announce the job's locomotives as
        // available, and could queue the record again, although the job has just started.
        ForgetTrain(remembered);
        Engine::Object::Destroy(remembered->SceneObject());
    }
}

void TrainyardMainRailsManager::OnMegaJobCancelled(const MegaJobEvents::CancelledMegaJobEvent& evt) {
    // Cleared before the early returns, so the tick brings trains in again even when this job's
    // train cannot be rebuilt.
    _megaJobBuildingActive = false;
    const auto* megaJobs = _services.MegaJobModel;
    if (megaJobs == nullptr || evt.MegaJobLocomotiveDefinition == nullptr || evt.RailPoint == nullptr) return;
    MegaJobRecord megaJob = megaJobs->GetMegaJobData(evt.MegaJobLocomotiveDefinition->Id());
    if (megaJob == nullptr) return;
    // The false puts the convoy at the end of its path, standing at the rail point where the job
    // was started.
    ConvoyPtr convoy = CreateConvoyDataForMegaJobTrain(megaJob, false);
    if (convoy == nullptr) return;
    TrainyardTrain* train = CreateTrain();
    if (train == nullptr) return;
    // The earlier record went with the train removed when the job started, so a new one is made
    // and given straight to the train without passing through the queue.
    auto entry = std::make_shared<MainRailPriorityData>(false, megaJob, std::string(), std::string(),
                                                        Model::Identifiers::SpecialOfferId(),
                                                        Model::Identifiers::SpecialOfferPackId());
    _priorityManager.CalculateAndSetPriority(*entry);
    train->SetMegaJobData(megaJob);
    SetupTrain(*train, entry, {StartPointOf(evt.RailPoint), evt.RailPoint}, std::move(convoy));
}

void TrainyardMainRailsManager::OnMegaJobDispatched(const MegaJobEvents::DispatchMegaJobEvent&) {
    // The next tick may serve the queue again, including the records of trains sent out when the
    // job started.
    _megaJobBuildingActive = false;
}

void TrainyardMainRailsManager::OnFinishMegaJob(const MegaJobEvents::FinishMegaJobEvent& evt) {
    // The event field used here serves as the job's id. Without a train for that job there is
    // nothing to send out.
    TrainyardTrain* train = GetMegaJobTrain(evt.MegaJobLocomotiveDefinition);
    if (train == nullptr) return;
    if (auto* markers = train->MarkerManager()) markers->DestroyOnStationMarker();
    AIConvoyData* convoy = train->ConvoyData();
    auto* navigation = train->NavigationManager();
    RailPoint* unload = navigation != nullptr ? navigation->GetUnloadPointOnPath() : nullptr;
    if (unload == nullptr) unload = UnloadPointOf(*train);
    RailPoint* end = nullptr;
    if (unload != nullptr && convoy != nullptr && _station.RailsManager() != nullptr) {
        // The way out is found as in SendTrainOutOfTrainyard, but SentBackToQueue is not set, so
        // the finished job does not return to the queue when its train is removed.
        end = _station.RailsManager()->GetEndRailPoint(unload->Position, &convoy->ConvoyHash, true);
    }
    // As there, a train that is not standing on station or has no end point is removed on the spot
    // instead of driving out.
    if (convoy == nullptr || convoy->State() != VehicleState::OnStation || end == nullptr) {
        RemoveTrain(train);
        return;
    }
    navigation->AddRailPointAndSendTrain(end, false);
}

void TrainyardMainRailsManager::OnFuelStationUpgrade(const FuelStationEvents::FuelStationUpgradedEvent&) {
    if (TrainyardRailsManager* rails = _station.RailsManager()) {
        // Once the fuel rail is unlocked, GetAvailableRailPoints offers the point behind it only
        // while the fuel rail is free; a locked rail never blocked it.
        if (RailPoint* fuelPoint = rails->GetFuelUnloadPoint()) fuelPoint->SetLockedByBuildingLevel(false);
    }
    // The train comes with the next tick that serves the queue, not at once as after a refuel.
    AddDataToPriorityQueue(CreateFuelPriorityData());
}

void TrainyardMainRailsManager::OnFuelStationRefueled(const FuelStationEvents::FuelStationRefuelEvent&) {
    ForceNewFuelTrain();
}

void TrainyardMainRailsManager::OnFuelTrainArrivedAtStation(const MainRailEvents::FuelTrainArrivedAtStationEvent& evt) {
    TrainyardTrain* fuel = _fuelTrain.Get();
    const auto* station = _services.FuelStationModel;
    if (fuel == nullptr || station == nullptr) return;
    const System::TimeSpan left = station->TimeLeftToNextRefuel();
    // The marker appears immediately when the waiting time is over or some capacity is available
    // already; otherwise it is scheduled for later.
    if (left.TotalSeconds() <= 0.0 || station->StationAvailableCapacity() > 0) {
        const auto* arriving = dynamic_cast<const TrainyardTrain*>(evt.Train);
        if (auto* bus = _services.EventAggregator) {
            bus->Trigger(
                std::make_shared<Camera::WorldCameraEvents::CameraStopFollowEvent>(Engine::Ref<Engine::Transform>(
                    arriving != nullptr ? arriving->LeadingVehicleTransform() : fuel->LeadingVehicleTransform())));
        }
        ShowFuelTrainMarker();
        return;
    }
    Require(_services.Scheduler)
        .ScheduleOnce(ScheduledUpdate::Bind<&TrainyardMainRailsManager::ShowFuelTrainMarker>(this),
                      left.TotalSeconds() + 1.0);
}

void TrainyardMainRailsManager::OnCargoCraneUpgraded(const Model::CargoCrane::CargoCraneModelEvent::CargoCraneUpgradedEvent&) {
    // Only the list of points is renewed, as the upgrade can unlock more of them; waiting records
    // get their trains from the next tick.
    RefreshRails();
}

void TrainyardMainRailsManager::OnSpecialOfferReceived(const SpecialOfferEvents::SpecialOfferReceivedEvent& evt) {
    const auto* offers = _services.SpecialOfferModel;
    if (offers == nullptr) return;
    const auto* offer = offers->GetOffer(evt.OfferId);
    // Only a full-screen offer with a locomotive gets a train. It is queued here, one record per
    // pack, and brought in by the tick.
    if (offer == nullptr || !offer->IsFullScreen() || !offers->OfferContainsLocomotive(evt.OfferId)) return;
    AddSpecialOfferToPriorityQueue(*offer);
}

void TrainyardMainRailsManager::OnSpecialOfferPurchased(const SpecialOfferEvents::OnSpecialOfferPurchased& evt) {
    SendOutOfferTrain(evt.OfferId);
}

void TrainyardMainRailsManager::OnSpecialOfferExpired(const SpecialOfferEvents::SpecialOfferExpiredEvent& evt) {
    // An offer can have some packs on the rails and others still waiting, so its trains are sent
    // out first and the queue is cleared of it afterwards.
    SendOutOfferTrain(evt.OfferId);
    RemoveExpiredSpecialOffersFromPriority();
}

void TrainyardMainRailsManager::OnEventChanged(const Model::Event::EventModelEvents::EventChangedEvent& evt) {
    const Model::IGameModelContext* game = _services.GameModel;
    const auto* events = game != nullptr ? game->GetReadOnly<Model::Event::IEventModel>() : nullptr;
    // The change may also be the start of an event; its trains are taken away only when the event
    // is no longer running.
    if (events == nullptr || events->IsEventRunning(evt.EventRunId)) return;
    RemoveEventTrainsFromPriority(evt.EventRunId);
}

} // namespace Game::Presentation::TrainAI
