/*
 * Keeps a wagon depot's rails filled with parked wagon trains and moves a shunting locomotive to
 * bring wagons in or take them away. Awake subscribes the handlers and schedules a repeating
 * DepotPass; Start unlocks rails and schedules the first fill, which parks wagons without a
 * shunter. Each pass admits at most one queued wagon train, removes trains that reached the end of
 * their path, and starts a new push or fetch only when nothing else is moving. A push or fetch
 * begins in the pass but is completed by the depot split event, which passes the train between the
 * slot members that the next passes test. Categories that need refilling wait in a priority queue
 * and, once pushed, join a rotating list used when that queue is empty.
 */
#include "Scripts/Game/Presentation/Trainyard/WagonDepotTrainManager.h"

#include <algorithm>
#include <map>
#include <string>

#include "Engine/Random.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/Train/NavigationPath.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"

namespace Game::Presentation::Trainyard {

using Model::Train::AIConvoyData;
using Model::Train::RailroadVehicleAssetData;
using Model::Train::RailroadVehicleTypeEnum;
using Model::Train::VehicleState;
using Model::Trainyard::RailPoint;
using ScheduledUpdate = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using DepotEvents = Model::WagonDepot::WagonDepotEvents;

namespace {

// A missing train or missing navigation manager counts as not at the end, so TakeAwayFinishedTrain
// leaves such a train alone.
bool ReachedEnd(const TrainyardTrain* train) {
    const TrainyardNavigationManager* navigation = train != nullptr ? train->NavigationManager() : nullptr;
    return navigation != nullptr && navigation->TrainIsAtTheEnd();
}

void FreeRails(TrainyardTrain* train) {
    if (TrainyardNavigationManager* navigation = train != nullptr ? train->NavigationManager() : nullptr) {
        navigation->FreeRail();
    }
}

// Finds the path point by the rail's position. The result is null without a path or a rail, so
// callers that use the point directly must test it.
Model::Train::NavigationPoint* NavigationPointOf(const AIConvoyData& convoy, const RailPoint* rail) {
    return convoy.Path && rail != nullptr ? convoy.Path->GetPointAt(rail->Position) : nullptr;
}

// Compares raw ids, so two separate definition objects for one category still match. Null matches
// nothing, not even another null, which makes removing or searching for a null category a no-op.
bool SameCategory(const WagonDepotTrainManager::Category& a, const WagonDepotTrainManager::Category& b) {
    return a != nullptr && b != nullptr && a->IdRaw == b->IdRaw;
}

} // namespace

// Copies just the configured rail points and the display flag. Parked trains, queues, movement
// slots and the depot model start from their defaults, so the copy never shares live trains with
// the source; Start can fetch the model from the services.
WagonDepotTrainManager::WagonDepotTrainManager(const WagonDepotTrainManager& other)
    : Cloneable(other), WagonLocomotiveSpawnPoint(other.WagonLocomotiveSpawnPoint),
      WagonLocomotiveCheckpoint(other.WagonLocomotiveCheckpoint), WagonDepotRailPoints(other.WagonDepotRailPoints),
      WagonLocomotiveDespawnPoints(other.WagonLocomotiveDespawnPoints), ShowRailPoints(other.ShowRailPoints) {}

// The handlers are bound to this object, so subscriptions are also ended here in case OnDestroy
// did not run first.
WagonDepotTrainManager::~WagonDepotTrainManager() { EndSubscriptionsQuietly(); }

// A depot model given here takes precedence: Start looks one up in the services only while this
// pointer is null.
void WagonDepotTrainManager::Bind(const PresentationServices* services, Managers::TrainyardManager* trainyard,
                                  Managers::TrainBuilderManager* trainBuilder, TrainAI::TrainyardStation* station,
                                  const Model::WagonDepot::IWagonDepotModel* depotModel) {
    BindManagers(services, trainyard, trainBuilder, station);
    _wagonDepotModel = depotModel;
}

// ---- Life cycle ---------------------------------------------------------------------------------------

void WagonDepotTrainManager::Awake() {
    _wagonTrainsToSpawn.clear();
    const PresentationServices* services = Services();
    if (services == nullptr) return;
    if (services->Definitions != nullptr) {
        // Read before the scheduler check below, so the wagon limit is set even when no pass can
        // be scheduled. WagonsToShow uses it as the cap for one train.
        _maxWagonsOnRail = ::Definitions::DefinitionExtensions::GetSetting(*services->Definitions, "wagon_depot",
                                                                           "number_of_wagons_on_rail")
                               ->Get(0);
    }
    // Without both services there are neither handlers nor passes. A push or fetch needs the two
    // together: the pass starts it and the split event completes it.
    if (services->Scheduler == nullptr || services->EventAggregator == nullptr) return;
    Subscribe<&WagonDepotTrainManager::OnDepotUpgraded>(this);
    Subscribe<&WagonDepotTrainManager::OnTrainBuilt>(this);
    Subscribe<&WagonDepotTrainManager::OnWagonsArrivedAtCargoTeleport>(this);
    Subscribe<&WagonDepotTrainManager::OnWagonsArrivedAtDepotSplit>(this);
    ScheduleStep(ScheduledUpdate::Bind<&WagonDepotTrainManager::DepotPass>(this), FirstPassDelay, PassPeriod);
}

void WagonDepotTrainManager::Start() {
    if (_wagonDepotModel == nullptr) {
        if (const PresentationServices* services = Services()) _wagonDepotModel = services->WagonDepotModel;
    }
    if (TrainAI::TrainyardStation* station = Station()) {
        _station = Engine::Ref<Engine::Component>(station);
        station->SetWagonDepotTrainManager(this);
    }
    // The spawn and despawn points are shared by all movements and do not depend on the depot's
    // level, unlike the parking rails that UnlockRails opens by count.
    if (RailPoint* spawn = WagonLocomotiveSpawnPoint.Get()) spawn->SetLockedByBuildingLevel(false);
    for (const auto& point : WagonLocomotiveDespawnPoints) {
        if (RailPoint* despawn = point.Get()) despawn->SetLockedByBuildingLevel(false);
    }
    // Must come before InitialFill runs, because that walks the list of unlocked rails and parks
    // nothing if it is empty.
    UnlockRails();
    ScheduleStep(ScheduledUpdate::Bind<&WagonDepotTrainManager::InitialFill>(this), InitialFillDelay, 0.0);
}

void WagonDepotTrainManager::OnDestroy() { EndSubscriptions(); }

void WagonDepotTrainManager::OnFrameUpdate(float deltaTime, bool outOfFocus) {
    // A tick may destroy trains: the lists are walked over copies of their references.
    const auto parked = _wagonsParkedOnRails;
    for (const auto& [rail, train] : parked) {
        if (TrainyardTrain* t = train.Get()) t->OnFrameUpdate(deltaTime, outOfFocus);
    }
    const auto incoming = _spawnedTrainsFromCargo;
    for (std::size_t i = incoming.size(); i-- > 0;) {
        if (TrainyardTrain* t = incoming[i].Get()) t->OnFrameUpdate(deltaTime, outOfFocus);
    }
    // The braced list holds copies of the three references, so a tick that empties or reassigns a
    // slot does not disturb the loop.
    for (const Engine::Ref<TrainyardTrain>& train :
         {_wagonsPushingOut, _locomotivePushingWagonsOut, _trainTakingWagonsFromRail}) {
        if (TrainyardTrain* t = train.Get()) t->OnFrameUpdate(deltaTime, outOfFocus);
    }
}

// References that no longer lead to a train are ignored, so a depot with no live trains is at
// rest. Convoys still waiting in the spawn queue do not count, as they have no train yet.
bool WagonDepotTrainManager::IsAtRestOutOfFocus() const {
    for (const auto& [rail, train] : _wagonsParkedOnRails) {
        if (const TrainyardTrain* t = train.Get(); t != nullptr && !t->IsAtRestOutOfFocus()) return false;
    }
    for (const auto& train : _spawnedTrainsFromCargo) {
        if (const TrainyardTrain* t = train.Get(); t != nullptr && !t->IsAtRestOutOfFocus()) return false;
    }
    for (const TrainyardTrain* t : {_wagonsPushingOut.Get(), _locomotivePushingWagonsOut.Get(), _trainTakingWagonsFromRail.Get()}) {
        if (t != nullptr && !t->IsAtRestOutOfFocus()) return false;
    }
    return true;
}

// ---- Rails and categories -------------------------------------------------------------------------------

void WagonDepotTrainManager::UnlockRails() {
    const int count = _wagonDepotModel != nullptr ? _wagonDepotModel->GetMaxAvailableRails() : 0;
    // Rails are only ever added, so a lower count from the model locks nothing again, and a
    // missing model (count 0) changes nothing.
    if (count <= 0 || static_cast<int>(_unlockedRailPoints.size()) >= count) return;
    // The count may exceed the rails placed in the scene. With 5 placed, 1 unlocked and a count of
    // 3, the loop covers indexes 0 to 2, skips the one already unlocked and adds two.
    const int last = std::min(count, static_cast<int>(WagonDepotRailPoints.size()));
    for (int i = 0; i < last; ++i) {
        RailPoint* rail = WagonDepotRailPoints[static_cast<std::size_t>(i)].Get();
        if (rail == nullptr) continue;
        const bool unlocked = std::any_of(_unlockedRailPoints.begin(), _unlockedRailPoints.end(),
                                          [rail](const auto& entry) { return entry.Get() == rail; });
        if (unlocked) continue;
        _unlockedRailPoints.emplace_back(rail);
        rail->SetLockedByBuildingLevel(false);
    }
}

// Null means that definitions are unavailable or that the train yields no category. SameCategory
// then treats the train as belonging to no category.
WagonDepotTrainManager::Category WagonDepotTrainManager::CategoryOf(const TrainyardTrain& train) const {
    const PresentationServices* services = Services();
    if (services == nullptr || services->Definitions == nullptr) return nullptr;
    const auto categoryId =
        ::Definitions::WagonDefinitionExtension::GetWagonCategoryIdFromTrain(*services->Definitions, train);
    return categoryId ? services->Definitions->Find<::Definitions::WagonCategoryDefinition>(categoryId->Id()) : nullptr;
}

// Builds the wagon list for one more train of this category: owned wagons minus those already
// parked, cut at the limit per rail. With 2 of A and 3 of B owned, one A parked and a limit of 3,
// the remainder is A 1 and B 3, and the result is A, B, B. An empty result tells callers that
// there is nothing to show.
WagonDepotTrainManager::Vehicles WagonDepotTrainManager::WagonsToShow(
    const ::Definitions::WagonCategoryDefinition& category) const {
    Vehicles vehicles;
    const PresentationServices* services = Services();
    if (_wagonDepotModel == nullptr || services == nullptr || services->Definitions == nullptr) return vehicles;
    const auto wagons = _wagonDepotModel->GetAllAdvancedWagonsByCategory(category.Id(), true);
    // Also true for an empty list, so a category with no wagons returns here.
    if (std::all_of(wagons.begin(), wagons.end(), [](const auto& wagon) { return wagon.Amount <= 0; })) {
        return vehicles;
    }
    // What is parked already is not shown twice.
    std::vector<std::pair<std::string, int>> remaining;
    // The model may list one definition in several entries; they are summed so that each parked
    // wagon is subtracted from a single total.
    for (const auto& wagon : wagons) {
        const auto found = std::find_if(remaining.begin(), remaining.end(),
                                        [&](const auto& entry) { return entry.first == wagon.DefinitionId.Id(); });
        if (found != remaining.end()) {
            found->second += wagon.Amount;
        } else {
            remaining.emplace_back(wagon.DefinitionId.Id(), wagon.Amount);
        }
    }
    const auto countLeft = [&] {
        return std::any_of(remaining.begin(), remaining.end(), [](const auto& entry) { return entry.second > 0; });
    };
    // Goes through the parked trains of every category; vehicles whose id is not in the list
    // change nothing. A count stops at zero, so parked wagons in excess of the owned amount cannot
    // make it negative.
    for (const auto& [rail, trainRef] : _wagonsParkedOnRails) {
        const TrainyardTrain* train = trainRef.Get();
        const AIConvoyData* convoy = train != nullptr ? train->ConvoyData() : nullptr;
        if (convoy == nullptr) continue;
        for (const auto& vehicle : convoy->VehiclesAssetData) {
            if (!countLeft()) break;
            if (vehicle == nullptr) continue;
            const auto found = std::find_if(remaining.begin(), remaining.end(),
                                            [&](const auto& entry) { return entry.first == vehicle->Id; });
            if (found != remaining.end() && found->second > 0) --found->second;
        }
        if (!countLeft()) break;
    }
    for (const auto& [id, amount] : remaining) {
        const auto definition = services->Definitions->Find<::Definitions::WagonDefinition>(id);
        const std::string asset = definition ? definition->AssetName : std::string();
        for (int i = 0; i < amount; ++i) {
            // Wagons beyond the limit are left for another rail. They turn up in a later call,
            // once this train has been parked and is subtracted above.
            if (static_cast<int>(vehicles.size()) >= _maxWagonsOnRail) return vehicles;
            vehicles.push_back(
                std::make_shared<RailroadVehicleAssetData>(id, RailroadVehicleTypeEnum::CargoWagon, asset));
        }
    }
    return vehicles;
}

// Returns the first entry for the rail, so a rail should have one entry at most; FinishPush drops
// the old entry before adding its own.
TrainyardTrain* WagonDepotTrainManager::ParkedOn(const RailPoint* rail) const {
    for (const auto& [point, train] : _wagonsParkedOnRails) {
        if (point.Get() == rail) return train.Get();
    }
    return nullptr;
}

// Removes the bookkeeping entry only. The train still exists and its rail may still be occupied,
// so the caller must get hold of the train first and then deal with both.
void WagonDepotTrainManager::DropParked(const RailPoint* rail) {
    _wagonsParkedOnRails.erase(std::remove_if(_wagonsParkedOnRails.begin(), _wagonsParkedOnRails.end(),
                                              [rail](const auto& entry) { return entry.first.Get() == rail; }),
                               _wagonsParkedOnRails.end());
}

// A category waits at most once, and a repeated request keeps its earlier place in the queue.
void WagonDepotTrainManager::QueueCategory(const Category& category) {
    if (category == nullptr) return;
    const bool waiting = std::any_of(_priorityWagonCategoriesToPush.begin(), _priorityWagonCategoriesToPush.end(),
                                     [&](const Category& entry) { return SameCategory(entry, category); });
    if (!waiting) _priorityWagonCategoriesToPush.push_back(category);
}

// Queues at most one category per convoy: that of the first cargo wagon whose category is not
// waiting yet. For wagons of categories A, A, B with A already queued, both A wagons are passed
// over and B is added.
void WagonDepotTrainManager::QueueCategoryOf(const AIConvoyData& convoy) {
    const PresentationServices* services = Services();
    if (services == nullptr || services->Definitions == nullptr) return;
    for (const auto& vehicle : convoy.VehiclesAssetData) {
        if (vehicle == nullptr || vehicle->Type != RailroadVehicleTypeEnum::CargoWagon) continue;
        const auto wagon = services->Definitions->Find<::Definitions::WagonDefinition>(vehicle->Id);
        const Category category =
            wagon ? services->Definitions->Find<::Definitions::WagonCategoryDefinition>(wagon->CategoryIdRaw) : nullptr;
        if (category == nullptr) continue;
        const bool waiting = std::any_of(_priorityWagonCategoriesToPush.begin(), _priorityWagonCategoriesToPush.end(),
                                         [&](const Category& entry) { return SameCategory(entry, category); });
        if (waiting) continue;
        _priorityWagonCategoriesToPush.push_back(category);
        return;
    }
}

// Order of insertion is the order of rotation, and a category appears once, so each gets one turn
// per round.
void WagonDepotTrainManager::AddToRotating(const Category& category) {
    const bool present = std::any_of(_rotatingWagonCategoriesToPush.begin(), _rotatingWagonCategoriesToPush.end(),
                                     [&](const Category& entry) { return SameCategory(entry, category); });
    if (!present && category != nullptr) _rotatingWagonCategoriesToPush.push_back(category);
}

void WagonDepotTrainManager::RemovePriority(const Category& category) {
    _priorityWagonCategoriesToPush.erase(
        std::remove_if(_priorityWagonCategoriesToPush.begin(), _priorityWagonCategoriesToPush.end(),
                       [&](const Category& entry) { return SameCategory(entry, category); }),
        _priorityWagonCategoriesToPush.end());
}

// The rails are released first because that goes through the train's navigation manager, which
// must not be used after the train is destroyed.
void WagonDepotTrainManager::Dispose(TrainyardTrain* train) {
    if (train == nullptr) return;
    FreeRails(train);
    if (Managers::TrainBuilderManager* builder = TrainBuilder()) builder->DestroyTrain(train);
}

// ---- Trains -----------------------------------------------------------------------------------------------

std::shared_ptr<AIConvoyData> WagonDepotTrainManager::NewConvoy(Vehicles vehicles,
                                                                std::shared_ptr<std::vector<float>> cargo,
                                                                const Model::Identifiers::MaterialId& material,
                                                                float startPosition, float blockedPointDistance) const {
    auto convoy = std::make_shared<AIConvoyData>(std::move(vehicles), std::move(cargo), material, startPosition,
                                                 blockedPointDistance);
    const PresentationServices* services = Services();
    const std::int32_t maxSpeed = services != nullptr && services->Definitions != nullptr
                                      ? ::Definitions::DefinitionExtensions::GetTrainMaxSpeed(*services->Definitions)
                                      : 0;
    // Without definitions the maximum speed is 0, but the convoy is still created.
    convoy->SetConvoyMovementStats(static_cast<float>(maxSpeed), 5.0f, 5.0f);
    return convoy;
}

// Returns a train that has its convoy and navigation but is not on any rail; the caller must still
// call SpawnTrainOnRailPath. Callers pass a copy of the shared pointer and go on adjusting the
// same convoy afterwards. Null means that the station, builder, convoy or template train was not
// available.
TrainyardTrain* WagonDepotTrainManager::NewTrain(std::shared_ptr<AIConvoyData> convoy) const {
    TrainAI::TrainyardStation* station = Station();
    Managers::TrainBuilderManager* builder = TrainBuilder();
    if (station == nullptr || builder == nullptr || convoy == nullptr) return nullptr;
    TrainyardTrain* train =
        builder->CreateTrainFromTemplate(Engine::Ref<Engine::Transform>(station->TrainsHolder()), false);
    if (train == nullptr) return nullptr;
    if (const PresentationServices* services = Services()) train->Bind(services, Trainyard());
    train->AddNavigationManagers(station->RailsManager(), station->PathfindingManager(), std::move(convoy));
    return train;
}

// Deals rails out in rounds, one per category, so a large category cannot take them all at once.
// With a limit of 3, 4 rails, 5 wagons of A and 2 of B, round one parks 3 A and 2 B, round two
// parks the last 2 A, and round three finds nothing and stops with one rail free.
void WagonDepotTrainManager::InitialFill() {
    const PresentationServices* services = Services();
    if (services == nullptr || services->Definitions == nullptr) return;
    const auto categories =
        ::Definitions::WagonCategoryDefinitionExtension::GetAllWagonCategories(*services->Definitions);
    std::size_t nextRail = 0;
    while (nextRail < _unlockedRailPoints.size()) {
        bool parked = false;
        for (const auto& category : categories) {
            if (category == nullptr || nextRail >= _unlockedRailPoints.size()) break;
            if (WagonsToShow(*category).empty()) continue;
            // The rail index advances even if ParkWagons gives up, for instance on a dead rail
            // reference, so the outer loop always comes to an end.
            ParkWagons(*category, _unlockedRailPoints[nextRail++].Get());
            parked = true;
        }
        if (!parked) break;
    }
}

// Puts wagons directly on a rail with no locomotive. The path runs from the spawn point to the
// rail and the start position is 1.0, whereas trains that drive in start at or near 0.
void WagonDepotTrainManager::ParkWagons(const ::Definitions::WagonCategoryDefinition& category, RailPoint* rail) {
    RailPoint* spawn = WagonLocomotiveSpawnPoint.Get();
    if (rail == nullptr || spawn == nullptr) return;
    const auto& materials = category.MaterialIds();
    auto convoy =
        NewConvoy(WagonsToShow(category), nullptr,
                  materials.empty() ? Model::Identifiers::MaterialId{} : materials.front(), 1.0f, BlockedPointDistance);
    TrainyardTrain* train = NewTrain(convoy);
    if (train == nullptr) return;
    train->SpawnTrainOnRailPath({spawn, rail}, VehicleState::Disassembled, false);
    FreeRails(train);
    // This entry marks the rail as taken after FreeRails has released it: FirstFreeRail checks the
    // parked list as well as occupancy, and WagonsToShow subtracts these wagons from the next
    // train.
    _wagonsParkedOnRails.emplace_back(Engine::Ref<RailPoint>(rail), Engine::Ref<TrainyardTrain>(train));
}

// ---- The depot pass -----------------------------------------------------------------------------------------

void WagonDepotTrainManager::DepotPass() {
    // Admission comes first, so a train let in now already blocks PushOrFetch in the same pass.
    // Removal comes before PushOrFetch so that a slot emptied here can be reused at once.
    LetOneWagonTrainIn();
    TakeAwayFinishedTrain();
    PushOrFetch();
}

void WagonDepotTrainManager::LetOneWagonTrainIn() {
    // Null entries are dropped first, since one at the front would otherwise be dereferenced
    // below.
    while (!_wagonTrainsToSpawn.empty() && _wagonTrainsToSpawn.front() == nullptr) {
        _wagonTrainsToSpawn.erase(_wagonTrainsToSpawn.begin());
    }
    if (_wagonTrainsToSpawn.empty()) return;
    RailPoint* spawn = WagonLocomotiveSpawnPoint.Get();
    RailPoint* checkpoint = WagonLocomotiveCheckpoint.Get();
    RailPoint* last = checkpoint != nullptr ? checkpoint->ConnectedActionRailPoint.Get() : nullptr;
    if (spawn == nullptr || checkpoint == nullptr || last == nullptr) return;
    // An occupied gate gives no path.
    if (spawn->IsOccupied()) return;
    std::shared_ptr<AIConvoyData> convoy = _wagonTrainsToSpawn.front();
    // A train that does not fit stays at the front and is tried again next pass; those behind it
    // wait too, so arrival order is kept.
    if (!spawn->HasEnoughSpaceForTrain(*convoy)) return;
    convoy->StartPositionPercentage = 0.0f;
    convoy->SqueezeAtEnd = Model::Train::SqueezeAtEnd::Yes;
    TrainyardTrain* train = NewTrain(convoy);
    if (train == nullptr) return;
    train->SpawnTrainOnRailPath({spawn, checkpoint, last}, VehicleState::WaitingForInstantiation, false);
    // Taken off the queue only after the train has been spawned. Each early return above leaves
    // the convoy queued for another try.
    _wagonTrainsToSpawn.erase(_wagonTrainsToSpawn.begin());
    // While this list is not empty, PushOrFetch starts nothing, which keeps shunters away from
    // incoming trains.
    _spawnedTrainsFromCargo.emplace_back(train);
}

// Removes at most one shunter per call and returns, leaving finished cargo trains to a later pass.
// Cargo trains are all handled in one call when no shunter has finished.
void WagonDepotTrainManager::TakeAwayFinishedTrain() {
    if (TrainyardTrain* shunter = _locomotivePushingWagonsOut.Get(); shunter != nullptr && ReachedEnd(shunter)) {
        _locomotivePushingWagonsOut = {};
        Dispose(shunter);
        return;
    }
    if (TrainyardTrain* shunter = _trainTakingWagonsFromRail.Get(); shunter != nullptr && ReachedEnd(shunter)) {
        _trainTakingWagonsFromRail = {};
        Dispose(shunter);
        return;
    }
    _spawnedTrainsFromCargo.erase(std::remove_if(_spawnedTrainsFromCargo.begin(), _spawnedTrainsFromCargo.end(),
                                                 [](const auto& entry) { return !entry; }),
                                  _spawnedTrainsFromCargo.end());
    // Collected in a separate list because the loop below erases from the list being searched.
    std::vector<TrainyardTrain*> finished;
    for (const auto& entry : _spawnedTrainsFromCargo) {
        if (ReachedEnd(entry.Get())) finished.push_back(entry.Get());
    }
    for (TrainyardTrain* train : finished) {
        _spawnedTrainsFromCargo.erase(std::remove_if(_spawnedTrainsFromCargo.begin(), _spawnedTrainsFromCargo.end(),
                                                     [train](const auto& entry) { return entry.Get() == train; }),
                                      _spawnedTrainsFromCargo.end());
        // The convoy belongs to the train, so its category must be queued before Dispose destroys
        // it. The queued category makes a later pass refresh the depot with the wagons that just
        // arrived.
        if (const AIConvoyData* convoy = train->ConvoyData()) QueueCategoryOf(*convoy);
        Dispose(train);
    }
}

// Both tests are needed: parked wagons may have released their occupancy, and a shunter may occupy
// a rail with no parked entry. Rails are tried in the order they were unlocked.
RailPoint* WagonDepotTrainManager::FirstFreeRail() const {
    for (const auto& entry : _unlockedRailPoints) {
        RailPoint* rail = entry.Get();
        if (rail != nullptr && !rail->IsOccupied() && ParkedOn(rail) == nullptr) return rail;
    }
    return nullptr;
}

// Leaves out the rail a shunter is already emptying, so its wagons are neither fetched twice nor
// destroyed by OnTrainBuilt during the fetch. Returns null when no other rail holds this category.
RailPoint* WagonDepotTrainManager::RandomRailOf(const Category& category) const {
    const RailPoint* fetching = RailBeingEmptied();
    std::vector<RailPoint*> rails;
    for (const auto& [rail, train] : _wagonsParkedOnRails) {
        if (rail.Get() == nullptr || rail.Get() == fetching || train.Get() == nullptr) continue;
        if (SameCategory(CategoryOf(*train.Get()), category)) rails.push_back(rail.Get());
    }
    if (rails.empty()) return nullptr;
    return rails[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(rails.size())))];
}

// Chooses the next movement. A priority category with wagons already parked takes two movements:
// first a fetch that clears the rail, then, in a later pass, a push that refills it. Otherwise the
// category goes straight to a free rail, and with no priorities the rotating list fills free
// rails.
void WagonDepotTrainManager::PushOrFetch() {
    // One movement at a time. The slots cover a push on its way in, a shunter leaving and a fetch
    // until its train is removed, so no second shunter is started between those stages.
    if (_locomotivePushingWagonsOut || _trainTakingWagonsFromRail || _wagonsPushingOut ||
        !_spawnedTrainsFromCargo.empty()) {
        return;
    }
    if (TrainAI::TrainyardStation* station = Station(); station != nullptr && station->IsAnyTrainGoingToWagonDepot()) {
        return;
    }
    if (_priorityWagonCategoriesToPush.empty()) {
        RailPoint* rail = FirstFreeRail();
        if (rail == nullptr || _rotatingWagonCategoriesToPush.empty()) return;
        if (_rotatingWagonCategoryToPushIndex >= static_cast<int>(_rotatingWagonCategoriesToPush.size())) {
            _rotatingWagonCategoryToPushIndex = 0;
        }
        const Category category =
            _rotatingWagonCategoriesToPush[static_cast<std::size_t>(_rotatingWagonCategoryToPushIndex)];
        PushCategory(category, rail);
        // Advances even if PushCategory found no wagons, so an empty category does not hold up the
        // others. With 3 categories, index 2 is followed by 0.
        _rotatingWagonCategoryToPushIndex =
            (_rotatingWagonCategoryToPushIndex + 1) % static_cast<int>(_rotatingWagonCategoriesToPush.size());
        return;
    }
    // Held by value on purpose: RemovePriority erases this entry from the queue, and AddToRotating
    // still needs the category afterwards.
    const Category category = _priorityWagonCategoriesToPush.front();
    // A fetch has finished, so its rail is refilled. New categories are added at the back and the
    // fetch left its own in the queue, so the front is still the category that caused it.
    if (_wagonsTakenFromRail) {
        RailPoint* rail = _wagonsTakenFromRail->first.Get();
        PushCategory(category, rail);
        RemovePriority(category);
        AddToRotating(category);
        _wagonsTakenFromRail.reset();
        return;
    }
    // The category is not removed from the queue here, because the push that follows the fetch
    // still needs it.
    if (RailPoint* rail = RandomRailOf(category)) {
        FetchWagons(rail);
        return;
    }
    RailPoint* rail = FirstFreeRail();
    // With no free rail the category stays queued and is tried again next pass.
    if (rail == nullptr) return;
    PushCategory(category, rail);
    RemovePriority(category);
    AddToRotating(category);
}

// Sends a new wagon train to the rail with the shunter at the back. If a rail point is missing or
// no wagons are left to show, it returns without setting _wagonsPushingOut, so the next pass is
// not blocked.
void WagonDepotTrainManager::PushCategory(const Category& category, RailPoint* rail) {
    RailPoint* spawn = WagonLocomotiveSpawnPoint.Get();
    RailPoint* entry = rail != nullptr ? rail->ConnectedActionRailPoint.Get() : nullptr;
    if (category == nullptr || spawn == nullptr || entry == nullptr) return;
    Vehicles vehicles = WagonsToShow(*category);
    if (vehicles.empty()) return;
    // Counted before the locomotive is inserted, because the end point is offset by the wagons
    // alone.
    const int wagonCount = static_cast<int>(vehicles.size());
    vehicles.insert(vehicles.begin(), std::make_shared<RailroadVehicleAssetData>(
                                          ShuntingLocomotive, RailroadVehicleTypeEnum::Locomotive, ShuntingLocomotive));
    const auto& materials = category->MaterialIds();
    auto convoy = NewConvoy(std::move(vehicles), nullptr,
                            materials.empty() ? Model::Identifiers::MaterialId{} : materials.front(), 0.01f,
                            BlockedPointDistance);
    convoy->OffsetEndPointByVehicles(wagonCount);
    // The shunter comes last and pushes.
    convoy->ReverseVehiclesOrder();
    TrainyardTrain* train = NewTrain(convoy);
    if (train == nullptr) return;
    train->SpawnTrainOnRailPath({entry, rail, spawn}, VehicleState::WaitingForInstantiation, false);
    if (!convoy->VehiclesAssetData.empty()) {
        // After the order was reversed the shunter is the last vehicle. For 3 wagons the convoy is
        // W3, W2, W1, shunter, and index 3 is turned.
        convoy->ReverseVehicle(static_cast<int>(convoy->VehiclesAssetData.size()) - 1, true);
    }
    // Set after spawning, since the lookup needs the convoy's path. The path goes on to the spawn
    // point, but the next point is the parking rail, where the wagons are to be split off.
    convoy->NextPointOn = NavigationPointOf(*convoy, rail);
    convoy->LockNextStop = true;
    // Stays set until FinishPush clears it, or until OnTrainBuilt discards the train because a
    // train of the same category was built.
    _wagonsPushingOut = Engine::Ref<TrainyardTrain>(train);
}

// Sends a lone shunter to collect the wagons on a rail. The wagons keep their parked entry until
// FinishFetch, which finds them through it.
void WagonDepotTrainManager::FetchWagons(RailPoint* rail) {
    TrainyardTrain* wagons = ParkedOn(rail);
    RailPoint* entry = rail != nullptr ? rail->ConnectedActionRailPoint.Get() : nullptr;
    Managers::TrainyardManager* trainyard = Trainyard();
    if (wagons == nullptr || entry == nullptr || trainyard == nullptr) return;
    TrainyardTrain* shunter =
        trainyard->CreateSingleVehicle(std::make_shared<RailroadVehicleAssetData>(
                                           ShuntingLocomotive, RailroadVehicleTypeEnum::Locomotive, ShuntingLocomotive),
                                       ShunterBlockedPointDistance);
    AIConvoyData* convoy = shunter != nullptr ? shunter->ConvoyData() : nullptr;
    if (convoy == nullptr) return;
    convoy->ReverseVehicle(0, true);
    if (AIConvoyData* parked = wagons->ConvoyData()) {
        // Occupancy and point locks are held under a convoy's hash, so the parked convoy's claims
        // are released by its own hash before the shunter claims the rail below.
        rail->Unoccupy(parked->ConvoyHash);
        if (Model::Train::NavigationPoint* point = NavigationPointOf(*parked, rail)) {
            point->ClearConvoyLock(parked->ConvoyHash);
        }
    }
    rail->OccupyBy(convoy->ConvoyHash);
    shunter->SpawnTrainOnRailPath({entry, rail}, VehicleState::WaitingForInstantiation, false);
    convoy->NextPointOn = NavigationPointOf(*convoy, rail);
    _trainTakingWagonsFromRail = Engine::Ref<TrainyardTrain>(shunter);
    // Remembered apart from the shunter's slot because it must outlast the shunter: when that
    // train has been removed, PushOrFetch reads the rail from here to refill it.
    _wagonsTakenFromRail.emplace(Engine::Ref<RailPoint>(rail), Engine::Ref<TrainyardTrain>(wagons));
}

// ---- Handlers -------------------------------------------------------------------------------------------------

void WagonDepotTrainManager::OnDepotUpgraded(const DepotEvents::WagonDepotUpgradedEvent&) { UnlockRails(); }

// One event ends both kinds of movement. Only the train in the fetch slot is treated as a fetch;
// any other train with a locomotive is treated as a finished push, and trains without one are
// ignored.
void WagonDepotTrainManager::OnWagonsArrivedAtDepotSplit(
    const WagonDepotTrainManagerEvents::WagonsArrivedAtDepotSplit& evt) {
    TrainyardTrain* train = evt.Train;
    if (train == nullptr || !train->ContainsLocomotive()) return;
    if (train == _trainTakingWagonsFromRail.Get()) {
        FinishFetch(*train, evt.RailPoint);
        return;
    }
    FinishPush(*train, evt.RailPoint);
}

// Splits the arrived train in two: the wagons become a parked train on the rail and the locomotive
// drives back to the entry point.
void WagonDepotTrainManager::FinishPush(TrainyardTrain& train, RailPoint* rail) {
    AIConvoyData* convoy = train.ConvoyData();
    Managers::TrainyardManager* trainyard = Trainyard();
    RailPoint* entry = rail != nullptr ? rail->ConnectedActionRailPoint.Get() : nullptr;
    if (convoy == nullptr || trainyard == nullptr || rail == nullptr) return;
    if (TrainyardTrain* wagons = trainyard->GetSeparatedWagonsFromLocomotive(*convoy, VehicleState::Disassembled)) {
        // The parked wagons have nowhere left to go, so their navigation is marked as finished.
        if (TrainyardNavigationManager* navigation = wagons->NavigationManager()) navigation->SetTrainIsAtTheEnd(true);
        if (AIConvoyData* wagonConvoy = wagons->ConvoyData()) {
            // PushCategory reversed the order to put the shunter last; reversing again restores
            // the wagon order. The path points are then locked for the wagons' own convoy.
            wagonConvoy->ReverseVehiclesOrder();
            if (wagonConvoy->Path) wagonConvoy->Path->LockPointsWithTrain(*wagonConvoy);
        }
        // Any older entry for this rail must go first, as ParkedOn returns the first match and
        // would keep finding the old train.
        DropParked(rail);
        _wagonsParkedOnRails.emplace_back(Engine::Ref<RailPoint>(rail), Engine::Ref<TrainyardTrain>(wagons));
    }
    // The shunter leaves the way it came.
    if (!convoy->VehiclesReversed.empty()) convoy->ReverseVehicle(0, false);
    if (TrainyardNavigationManager* navigation = train.NavigationManager(); navigation != nullptr && entry != nullptr) {
        train.AddPathToTrain({rail, entry});
        // The new path begins at the rail, so the shunter starts one convoy length along it; with
        // a length of 4 it starts at distance 4.
        convoy->DistanceFromPathStart = convoy->ConvoyLength;
        convoy->NextPointOn = nullptr;
        convoy->SetNextStopFromPathStart(AIConvoyData::NoStop);
        // Lifts the lock that PushCategory set for the stop at the rail; together with the cleared
        // next point and NoStop, this lets the shunter run through to the entry.
        convoy->LockNextStop = false;
        convoy->SqueezeAtEnd = Model::Train::SqueezeAtEnd::Yes;
        navigation->MoveToNextRailPoint(false);
    }
    // Moves the train from the pushing slot to the leaving slot. TakeAwayFinishedTrain looks only
    // at the leaving slot, so the shunter becomes removable from here on.
    _locomotivePushingWagonsOut = Engine::Ref<TrainyardTrain>(&train);
    _wagonsPushingOut = {};
}

// Couples the parked wagons to the shunter and sends the joined train out through the entry. The
// fetch slot stays set, so TakeAwayFinishedTrain removes the whole train at the end of its path.
void WagonDepotTrainManager::FinishFetch(TrainyardTrain& shunter, RailPoint* rail) {
    AIConvoyData* convoy = shunter.ConvoyData();
    TrainyardTrain* wagons = ParkedOn(rail);
    RailPoint* spawn = WagonLocomotiveSpawnPoint.Get();
    RailPoint* entry = rail != nullptr ? rail->ConnectedActionRailPoint.Get() : nullptr;
    if (convoy == nullptr || rail == nullptr || spawn == nullptr || entry == nullptr) return;
    // Follows the ParkedOn lookup above, which needs the entry. With it gone, WagonsToShow counts
    // these wagons as available again for the push that refills the rail.
    DropParked(rail);
    // Taken before the merge, so this is the length of the shunter alone.
    const float length = convoy->ConvoyLength;
    if (!convoy->VehiclesReversed.empty()) convoy->ReverseVehicle(0, false);
    if (AIConvoyData* wagonConvoy = wagons != nullptr ? wagons->ConvoyData() : nullptr) {
        convoy->MergeWithConvoyData(*wagonConvoy, 0);
    }
    FreeRails(&shunter);
    FreeRails(wagons);
    shunter.AddPathToTrain({spawn, rail, entry});
    if (TrainyardNavigationManager* navigation = shunter.NavigationManager()) {
        // The path is spawn, rail, entry, and index 1 is the rail where the train is standing.
        navigation->SetRailPathIndex(1);
        Model::Train::NavigationPoint* point = NavigationPointOf(*convoy, rail);
        // Places the convoy beyond the rail point by the shunter's length. With a length of 4 and
        // the point 20 along the path, the distance is 24; if the point is not found it is 4.
        convoy->DistanceFromPathStart =
            length + (point != nullptr ? convoy->GetNextDistanceToPoint(point, 0.0f) : 0.0f);
        convoy->SqueezeAtEnd = Model::Train::SqueezeAtEnd::Yes;
        convoy->NextPointOn = nullptr;
        convoy->SetNextStopFromPathStart(AIConvoyData::NoStop);
        navigation->MoveToNextRailPoint(false);
    }
    // Destroyed last, because the merge reads the wagons' convoy and FreeRails needs their
    // navigation manager. From here the vehicles exist only in the shunter's convoy.
    if (wagons != nullptr) {
        if (Managers::TrainBuilderManager* builder = TrainBuilder()) builder->DestroyTrain(wagons);
    }
}

// Replaces a train that reached the teleport with a queued convoy, which LetOneWagonTrainIn later
// turns into a new train at the depot.
void WagonDepotTrainManager::OnWagonsArrivedAtCargoTeleport(
    const WagonDepotTrainManagerEvents::WagonsArrivedAtCargoTeleport& evt) {
    TrainyardTrain* train = evt.Train;
    const AIConvoyData* convoy = train != nullptr ? train->ConvoyData() : nullptr;
    if (convoy == nullptr) return;
    auto copy = NewConvoy(convoy->VehiclesAssetData,
                          convoy->Cargo ? std::make_shared<std::vector<float>>(*convoy->Cargo) : nullptr,
                          convoy->MaterialId, 0.0f, BlockedPointDistance);
    // NewConvoy does not receive the length, so it is carried over separately.
    copy->ConvoyLength = convoy->ConvoyLength;
    _wagonTrainsToSpawn.push_back(std::move(copy));
    if (Managers::TrainBuilderManager* builder = TrainBuilder()) builder->DestroyTrain(train);
}

// Refreshes the depot after a train of some category was built: one shown train of that category
// is discarded and the category queued, so that a later push shows what is left. A train still
// being pushed in is preferred to a parked one, and only one is discarded per event.
void WagonDepotTrainManager::OnTrainBuilt(const TrainyardCargoTrainEvents::TrainBuiltEvent& evt) {
    if (evt.Train == nullptr) return;
    const Category category = CategoryOf(*evt.Train);
    if (category == nullptr) return;
    if (TrainyardTrain* pushed = _wagonsPushingOut.Get();
        pushed != nullptr && SameCategory(CategoryOf(*pushed), category)) {
        // Clearing the slot ends the push early, so PushOrFetch can start another movement without
        // waiting for a split event from this train.
        _wagonsPushingOut = {};
        FreeRails(pushed);
        QueueCategory(category);
        if (Managers::TrainBuilderManager* builder = TrainBuilder()) builder->DestroyTrain(pushed);
        return;
    }
    RailPoint* rail = RandomRailOf(category);
    TrainyardTrain* parked = ParkedOn(rail);
    if (parked == nullptr) return;
    DropParked(rail);
    // Releases the rail under the parked convoy's hash, so FirstFreeRail can offer it again. This
    // has to happen while the train and its convoy still exist.
    if (const AIConvoyData* convoy = parked->ConvoyData()) rail->Unoccupy(convoy->ConvoyHash);
    FreeRails(parked);
    QueueCategory(category);
    if (Managers::TrainBuilderManager* builder = TrainBuilder()) builder->DestroyTrain(parked);
}

} // namespace Game::Presentation::Trainyard
