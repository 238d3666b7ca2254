/*
 * Assembles mega-job trains on the offer rails, then sends them away and destroys them at the end
 * of their path. A started job puts a train on each offer rail it can, with the wagons on the
 * selected one; each locomotive added or removed makes the wagons be shared out again by pulling
 * power. Dispatch moves the trains to a waiting list, from which a timer sends them one by one
 * into the spawned list. The order of _assignedLocomotives and of _megaJobTrains ties them
 * together: the locomotive at position k counts for the train at k / LocomotivesPerTrain.
 */
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardMegaJobRailManager.h"

#include <algorithm>
#include <cmath>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Presentation/GlobalConstants.h"
#include "Scripts/Game/Presentation/Managers/CameraManager.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardRailsManager.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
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

TrainyardMegaJobRailManager::TrainyardMegaJobRailManager(TrainyardStation& station,
                                                         const PresentationServices& services,
                                                         Managers::TrainBuilderManager& trainBuilder,
                                                         Managers::TrainyardManager& trainyard)
    : OfferRailsManagerBase(station, services, trainBuilder, trainyard) {
    using Self = TrainyardMegaJobRailManager;
    Subscribe<&Self::OnMegaJobStarted>(this);
    Subscribe<&Self::OnLocomotiveSelected>(this);
    Subscribe<&Self::OnLocomotiveRemoved>(this);
    Subscribe<&Self::OnMegaJobCancelled>(this);
    Subscribe<&Self::OnMegaJobDispatched>(this);
    Subscribe<&Self::HasPlaceForLocomotive>(this);
    RefreshRails();
    // The scheduler holds a binding to this object, so OnDisposing has to unschedule the same
    // binding before the object goes.
    Require(_services.Scheduler)
        .Schedule(ScheduledUpdate::Bind<&Self::DespawnTrains>(this), TickPeriodSeconds, TickPeriodSeconds);
}

// Disposal is started here and not left to the base destructor, because by then a virtual call
// would no longer reach this class's OnDisposing.
TrainyardMegaJobRailManager::~TrainyardMegaJobRailManager() { DisposeQuietly(); }

void TrainyardMegaJobRailManager::OnDisposing() {
    // Dropping the token lets the load callback made in AssignLocomotiveToTrain see that the
    // manager is gone and return without doing anything.
    _lifetime.reset();
    if (auto* scheduler = _services.Scheduler) {
        scheduler->Unschedule(ScheduledUpdate::Bind<&TrainyardMegaJobRailManager::DespawnTrains>(this));
        scheduler->Unschedule(ScheduledUpdate::Bind<&TrainyardMegaJobRailManager::SendNextDispatchedTrain>(this));
    }
}

// Steps the dispatched trains and those still being built. A train waiting in _trainsToDispatch is
// in neither list, so it is not stepped here until SendMegaJobTrain adds it to _spawnedTrains.
void TrainyardMegaJobRailManager::OnFrameUpdate(float deltaTime, bool outOfFocus) {
    StepTrains(_spawnedTrains, deltaTime, outOfFocus);
    StepTrains(_megaJobTrains, deltaTime, outOfFocus);
}

bool TrainyardMegaJobRailManager::IsAtRestOutOfFocus() const {
    return TrainsAtRest(_spawnedTrains) && TrainsAtRest(_megaJobTrains);
}

void TrainyardMegaJobRailManager::DespawnTrains() {
    RemoveTrainsAtTheEnd([this](TrainyardTrain* train) {
        // The entry leaves the list before the train is destroyed, while the comparison by pointer
        // can still find it.
        std::erase_if(_spawnedTrains, [train](const auto& other) { return other.Get() == train; });
        _trainBuilder.DestroyTrain(train);
    });
}

void TrainyardMegaJobRailManager::HasPlaceForLocomotive(const MegaJobEvents::HasPlaceForLocomotiveEvent& evt) {
    // The answer goes back through the callback during the event itself. It uses the same search
    // as the assignment of a single locomotive, so both agree on whether there is room.
    if (evt.HasPlaceCallback) evt.HasPlaceCallback(GetTrainWithFreeLocomotiveSlots(1) != nullptr);
}

TrainyardMegaJobRailManager::TrainyardTrain* TrainyardMegaJobRailManager::GetTrainWithFreeLocomotiveSlots(
    int slotCount) const {
    // The starting train is filled before the others. For whole numbers the test means at most
    // LocomotivesPerTrain after the addition: with a limit of 3, a train with 2 locomotives still
    // takes 1 but not 2.
    if (TrainyardTrain* starting = _startingTrain.Get()) {
        if (slotCount + starting->GetNumberOfLocomotives() < LocomotivesPerTrain + 1) return starting;
    }
    for (const auto& entry : _megaJobTrains) {
        TrainyardTrain* train = entry.Get();
        if (train == nullptr) continue;
        const int locomotives = train->GetNumberOfLocomotives();
        // All the requested locomotives must fit on one train; a request is not split over two.
        // The first test also turns away a full train when slotCount is 0.
        if (locomotives <= LocomotivesPerTrain - 1 && slotCount + locomotives <= LocomotivesPerTrain) return train;
    }
    return nullptr;
}

// ---- Building ---------------------------------------------------------------------------------------

void TrainyardMegaJobRailManager::OnMegaJobStarted(const MegaJobEvents::StartedMegaJobEvent& evt) {
    // Comes before the trains are made, because CreateMegaJobTrains walks _offerRailPoints to
    // decide where they stand.
    RefreshRails();
    _currentMegaJobDefinition = evt.MegaJobLocomotiveDefinition;
    if (_currentMegaJobDefinition == nullptr || evt.RailPoint == nullptr) return;
    _currentMegaJobData =
        _services.MegaJobModel != nullptr ? _services.MegaJobModel->GetMegaJobData(_currentMegaJobDefinition->Id())
                                          : nullptr;
    if (auto* camera = _services.CameraManager) {
        camera->ActivatePreset(Managers::CameraPresetTypeEnum::mega_job, evt.RailPoint->Transform(),
                               GlobalConstants::CameraCargoTrainOffset, nullptr, false);
    }
    // The list must be complete before the trains are set up: SetupStartWagonsState puts these
    // wagons on the starting train, and its size is later the total that GetWagonCountPerRail
    // shares out.
    _buildingMegaJobWagons.clear();
    if (const auto* depot = _services.WagonDepotModel) {
        for (auto& wagon : depot->GetWagonsAssetData(NamedWagons(_currentMegaJobDefinition->WagonIds()))) {
            _buildingMegaJobWagons.push_back(std::make_shared<RailroadVehicleAssetData>(std::move(wagon)));
        }
    }
    _megaJobMaterial = _currentMegaJobDefinition->CargoAssetId();
    // Reads the cargo material and the job data set above, so it has to stay after them. It
    // returns null when the selected point is not among the offer rails or its train could not be
    // made, and then no wagons are placed.
    TrainyardTrain* starting = CreateMegaJobTrains(evt.RailPoint);
    if (starting != nullptr) SetupStartWagonsState(*starting, evt.RailPoint);
}

// Makes an empty train for each offer rail and returns the one on the selected rail. That train is
// put at the front of the list whatever its rail's place: with rails A, B, C and B selected, the
// order becomes B, A, C. Index 0 matters later, since ShareWagons gives it all wagons while no
// train has power, and the first leftover.
TrainyardMegaJobRailManager::TrainyardTrain* TrainyardMegaJobRailManager::CreateMegaJobTrains(
    RailPoint* selectedRailPoint) {
    _megaJobTrains.clear();
    TrainyardTrain* starting = nullptr;
    for (RailPoint* point : _offerRailPoints) {
        TrainyardTrain* train =
            _trainBuilder.CreateTrainFromTemplate(Engine::Ref<Engine::Transform>(_station.TrainsHolder()), false);
        if (train == nullptr) continue;
        auto convoy = std::make_shared<AIConvoyData>(std::vector<std::shared_ptr<RailroadVehicleAssetData>>{}, nullptr,
                                                     _megaJobMaterial, 1.0f, StopDistance);
        SetMovementStats(*convoy);
        train->AddNavigationManagers(_station.RailsManager(), _station.PathfindingManager(), convoy);
        train->SetMegaJobData(_currentMegaJobData);
        const std::vector<RailPoint*> path = {StartPointOf(point), point};
        train->SpawnTrainOnRailPath(path, VehicleState::WaitingForInstantiation, false);
        if (auto* navigation = train->NavigationManager()) {
            // The train is placed at its rail and does not drive there, so the path index is moved
            // to the last point to match.
            navigation->SetRailPathIndex(static_cast<int>(navigation->RailPoints().size()) - 1);
        }
        if (auto* markers = train->MarkerManager()) markers->DisableMarkers();
        if (point == selectedRailPoint) {
            starting = train;
        } else {
            _megaJobTrains.emplace_back(train);
        }
    }
    _startingTrain = Engine::Ref<TrainyardTrain>(starting);
    if (starting != nullptr) _megaJobTrains.insert(_megaJobTrains.begin(), Engine::Ref<TrainyardTrain>(starting));
    return starting;
}

void TrainyardMegaJobRailManager::SetupStartWagonsState(TrainyardTrain& train, RailPoint* startRailPoint) {
    // Holds one fill of 1.0 for each wagon, so its length has to match the wagon list passed
    // beside it.
    auto fills = std::make_shared<std::vector<float>>(_buildingMegaJobWagons.size(), 1.0f);
    auto convoy = std::make_shared<AIConvoyData>(_buildingMegaJobWagons, std::move(fills), _megaJobMaterial, 0.0f,
                                                 StopDistance);
    SetMovementStats(*convoy);
    SpawnMegaJobTrain(train, startRailPoint, std::move(convoy));
}

void TrainyardMegaJobRailManager::SpawnMegaJobTrain(TrainyardTrain& train, RailPoint* railPoint,
                                                    std::shared_ptr<AIConvoyData> convoy) {
    const std::vector<RailPoint*> path = {StartPointOf(railPoint), railPoint};
    // Checked before the convoy is merged or added, so a train refused for lack of space keeps the
    // convoy it had and is not spawned again.
    if (RailPoint* first = path.front(); first != nullptr && !first->HasEnoughSpaceForTrain(*convoy)) return;
    if (AIConvoyData* own = train.ConvoyData()) {
        own->MergeWithConvoyData(*convoy, 0);
    } else {
        train.AddConvoyData(convoy);
    }
    // Set after the branch, on whichever convoy the train now holds, so that it applies to a
    // merged and to a newly added one, and before the spawn.
    if (AIConvoyData* own = train.ConvoyData()) own->StartPositionPercentage = 1.0f;
    train.SpawnTrainOnRailPath(path, VehicleState::WaitingForInstantiation, false);
}

void TrainyardMegaJobRailManager::OnLocomotiveSelected(const MegaJobEvents::AssignedTrainForSlotEvent& evt) {
    // The assignment comes first because the wagon shares are worked out from
    // _assignedLocomotives. When no train has room the list stays as it was, and the shares come
    // out the same.
    AssignLocomotiveToTrain({evt.LocomotiveReference}, nullptr);
    RecalculateWagons();
}

void TrainyardMegaJobRailManager::AssignLocomotiveToTrain(
    const std::vector<Model::Identifiers::LocomotiveReferenceId>& locomotivesReferenceIds, TrainyardTrain* forceTrain) {
    // A forced train skips the search for free slots, so its caller must see to the limit.
    // RecalculateLocomotives does so by passing groups of at most LocomotivesPerTrain.
    TrainyardTrain* target =
        forceTrain != nullptr ? forceTrain
                              : GetTrainWithFreeLocomotiveSlots(static_cast<int>(locomotivesReferenceIds.size()));
    if (target == nullptr) {
        if (_services.Notifications != nullptr) {
            const std::string text =
                _services.Localization != nullptr ? _services.Localization->Translate("GUI193") : std::string("GUI193");
            _services.Notifications->ShowFloatingText(text, 2.0f);
        }
        return;
    }
    const auto* locomotives = _services.LocomotiveModel;
    std::vector<std::shared_ptr<RailroadVehicleAssetData>> vehicles;
    for (const auto& reference : locomotivesReferenceIds) {
        const auto definition =
            locomotives != nullptr && reference.HasValue() ? locomotives->GetLocomotiveDefinitionByReference(reference.Id())
                                                           : nullptr;
        // A reference without a definition adds neither a vehicle nor an entry to
        // _assignedLocomotives, which keeps positions in that list in step with the locomotives on
        // the trains.
        if (definition == nullptr) continue;
        vehicles.push_back(std::make_shared<RailroadVehicleAssetData>(definition->IdRaw, RailroadVehicleTypeEnum::Locomotive,
                                                                      definition->AssetName));
        _assignedLocomotives.push_back(reference);
    }
    if (vehicles.empty()) return;
    Engine::Ref<TrainyardTrain> targetRef(target);
    // Loading may finish after the train or this manager is gone. The callback therefore captures
    // a reference to the train and a weak token, not this, and checks both before it touches the
    // convoy.
    std::weak_ptr<int> alive = _lifetime;
    _trainyard.LoadAndAddVehicles(target->TrainBehaviour(), vehicles, target->GetNumberOfLocomotives(),
                                  VehicleState::BuildingTrain, [targetRef, alive] {
                                      if (alive.expired()) return;
                                      TrainyardTrain* train = targetRef.Get();
                                      AIConvoyData* convoy = train != nullptr ? train->ConvoyData() : nullptr;
                                      if (convoy == nullptr || !convoy->Path) return;
                                      // Puts the convoy at the full length of its path once the
                                      // new vehicles are in, so that the train stands at the end
                                      // of its rail.
                                      convoy->DistanceFromPathStart = convoy->Path->GetPathLength();
                                  });
}

void TrainyardMegaJobRailManager::OnLocomotiveRemoved(const MegaJobEvents::RemovedTrainFromSlotEvent& evt) {
    RemoveLocomotiveFromTrain(evt.LocomotiveReference);
    // Closes the gap the removal leaves. With a limit of 2 and trains (a, b) and (c, d), removing
    // a gives (b, c) and (d), and the wagons are then shared out for the new powers.
    RecalculateLocomotives();
}

void TrainyardMegaJobRailManager::RemoveLocomotiveFromTrain(
    const Model::Identifiers::LocomotiveReferenceId& locomotiveReference) {
    const auto* locomotives = _services.LocomotiveModel;
    if (locomotives == nullptr || !locomotiveReference.HasValue()) return;
    const auto definition = locomotives->GetLocomotiveDefinitionByReference(locomotiveReference.Id());
    if (definition == nullptr) return;
    for (const auto& entry : _megaJobTrains) {
        TrainyardTrain* train = entry.Get();
        AIConvoyData* convoy = train != nullptr ? train->ConvoyData() : nullptr;
        if (convoy == nullptr) continue;
        // The vehicle is matched by its definition's id, not by the reference, so of several
        // locomotives with the same definition the first one found is taken off. The entry erased
        // from _assignedLocomotives below is the exact reference.
        const auto found = std::find_if(convoy->VehiclesAssetData.begin(), convoy->VehiclesAssetData.end(),
                                        [&](const auto& asset) { return asset != nullptr && asset->Id == definition->IdRaw; });
        if (found == convoy->VehiclesAssetData.end()) continue;
        // A copy of the pointer, because RemoveVehicle changes the vehicle list and the iterator
        // must not be relied on after that.
        const std::shared_ptr<RailroadVehicleAssetData> asset = *found;
        _trainBuilder.ReleaseVehicleObject(convoy->RemoveVehicle(asset));
        const auto assigned = std::find(_assignedLocomotives.begin(), _assignedLocomotives.end(), locomotiveReference);
        if (assigned != _assignedLocomotives.end()) _assignedLocomotives.erase(assigned);
        return;
    }
}

// Takes every assigned locomotive off its train, then puts them back in groups from the first
// train on. Each pass of the loop shortens the list by one, through the removal or the explicit
// pop, so it ends even when a reference can no longer be resolved.
void TrainyardMegaJobRailManager::RecalculateLocomotives() {
    std::vector<Model::Identifiers::LocomotiveReferenceId> noted;
    while (!_assignedLocomotives.empty()) {
        const Model::Identifiers::LocomotiveReferenceId reference = _assignedLocomotives.back();
        const std::size_t before = _assignedLocomotives.size();
        noted.push_back(reference);
        RemoveLocomotiveFromTrain(reference);
        // A locomotive no train carries any more leaves the list all the same.
        if (_assignedLocomotives.size() == before) _assignedLocomotives.pop_back();
    }
    // The list was emptied from its back, so this restores the order in which the locomotives were
    // assigned.
    std::reverse(noted.begin(), noted.end());
    for (std::size_t group = 0; group * LocomotivesPerTrain < noted.size(); ++group) {
        if (group >= _megaJobTrains.size()) break;
        const auto first = noted.begin() + static_cast<std::ptrdiff_t>(group * LocomotivesPerTrain);
        const auto last = noted.begin() + static_cast<std::ptrdiff_t>(
                                              std::min(noted.size(), (group + 1) * LocomotivesPerTrain));
        TrainyardTrain* train = _megaJobTrains[group].Get();
        // Appends to _assignedLocomotives again and so rebuilds it in group order. The iterators
        // stay valid because they point into the local copy.
        if (train != nullptr) AssignLocomotiveToTrain({first, last}, train);
    }
    RecalculateWagons();
}

// Gives each rail with power one wagon, then splits the rest in proportion to power. With powers
// 300 and 100 and 9 wagons, 7 are left to split: 5.25 rounds to 5 and 1.75 to 2, so the rails get
// 6 and 3.
std::array<int, TrainyardMegaJobRailManager::PoweredRails> TrainyardMegaJobRailManager::ShareWagons(
    const std::array<float, PoweredRails>& power, int wagonCount) {
    std::array<int, PoweredRails> counts{};
    float total = 0.0f;
    int powered = 0;
    for (int i = 0; i < PoweredRails; ++i) {
        total += power[static_cast<std::size_t>(i)];
        if (power[static_cast<std::size_t>(i)] > 0.0f) {
            counts[static_cast<std::size_t>(i)] = 1;
            ++powered;
        }
    }
    const int shared = wagonCount - powered;
    int left = shared;
    for (int i = 0; i < PoweredRails; ++i) {
        const float share = total > 0.0f ? power[static_cast<std::size_t>(i)] / total * static_cast<float>(shared) : 0.0f;
        // Halves round to the even number in the default rounding mode, so shares can add up to
        // more than there is; the cap by what is left prevents that. Two equal powers and 5 wagons
        // leave 3 to split: 1.5 rounds to 2 for the first, the second is capped at 1, and the
        // result is 3 and 2.
        const int rounded = std::min(static_cast<int>(std::nearbyint(share)), left);
        counts[static_cast<std::size_t>(i)] += rounded;
        left -= rounded;
    }
    const bool allZero = std::all_of(counts.begin(), counts.end(), [](int count) { return count == 0; });
    // Without any power all shares are 0 and left is still the full count, so the first train, the
    // one on the selected rail, keeps every wagon until a locomotive is assigned.
    if (allZero) {
        counts[0] += left;
    } else if (left == 1) {
        counts[0] += 1;
    } else if (left == 2) {
        counts[0] += 1;
        counts[1] += 1;
    }
    return counts;
}

std::array<int, TrainyardMegaJobRailManager::PoweredRails> TrainyardMegaJobRailManager::GetWagonCountPerRail() const {
    std::array<float, PoweredRails> power{};
    const auto* locomotives = _services.LocomotiveModel;
    // The position in the list picks the rail: with a limit of 2, positions 0 and 1 add to rail 0
    // and position 2 to rail 1. A locomotive without data adds no power but still takes up its
    // position.
    for (std::size_t k = 0; k < _assignedLocomotives.size() && k < PoweredRails * LocomotivesPerTrain; ++k) {
        const auto* data = locomotives != nullptr ? locomotives->GetLocomotiveData(_assignedLocomotives[k]) : nullptr;
        if (data != nullptr) power[k / LocomotivesPerTrain] += static_cast<float>(data->Stats.Power.Power);
    }
    return ShareWagons(power, static_cast<int>(_buildingMegaJobWagons.size()));
}

// Takes the cargo wagons off all trains and deals the same scene objects out again by the new
// counts, without loading anything. The object list and the asset list run in parallel, and one
// index moves through both, so each object stays with its own asset data.
void TrainyardMegaJobRailManager::RecalculateWagons() {
    std::vector<Engine::SceneObject*> wagons;
    std::vector<std::shared_ptr<RailroadVehicleAssetData>> wagonsAssetData;
    for (const auto& entry : _megaJobTrains) {
        TrainyardTrain* train = entry.Get();
        AIConvoyData* convoy = train != nullptr ? train->ConvoyData() : nullptr;
        if (convoy == nullptr) continue;
        auto [objects, assets] = convoy->RemoveCargoWagons();
        wagons.insert(wagons.end(), objects.begin(), objects.end());
        wagonsAssetData.insert(wagonsAssetData.end(), assets.begin(), assets.end());
    }
    const auto counts = GetWagonCountPerRail();
    std::size_t wagonIndex = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] == 0) continue;
        if (i >= _megaJobTrains.size() || _megaJobTrains[i].Get() == nullptr) {
            Log::Error(System::String::Format("[RecalculateWagons] _megaJobTrains.Count= {0}, index={1}",
                                              static_cast<int>(_megaJobTrains.size()), static_cast<int>(i)),
                       LogTag);
            continue;
        }
        std::vector<Engine::SceneObject*> objects;
        std::vector<std::shared_ptr<RailroadVehicleAssetData>> assets;
        for (int n = 0; n < counts[i]; ++n) {
            // The counts come from the job's wagon list, but the objects are those really found on
            // the trains. When there are fewer of them, the train gets what was collected so far.
            if (wagonIndex >= wagons.size()) {
                Log::Error(System::String::Format("[RecalculateWagons] wagons.Count= {0}, wagonIndex={1}",
                                                  static_cast<int>(wagons.size()), static_cast<int>(wagonIndex)),
                           LogTag);
                break;
            }
            if (wagonIndex >= wagonsAssetData.size()) {
                Log::Error(System::String::Format("[RecalculateWagons] wagonsAssetData.Count= {0}, wagonIndex={1}",
                                                  static_cast<int>(wagonsAssetData.size()), static_cast<int>(wagonIndex)),
                           LogTag);
                break;
            }
            objects.push_back(wagons[wagonIndex]);
            assets.push_back(wagonsAssetData[wagonIndex]);
            ++wagonIndex;
        }
        TrainyardTrain* train = _megaJobTrains[i].Get();
        AIConvoyData* convoy = train->ConvoyData();
        if (convoy == nullptr || objects.empty()) continue;
        convoy->AddVehiclesToConvoy(objects, assets, train->SceneObject(), train->GetNumberOfLocomotives(),
                                    VehicleState::BuildingTrain);
    }
}

// ---- Dispatch and cancel ------------------------------------------------------------------------------

void TrainyardMegaJobRailManager::OnMegaJobDispatched(const MegaJobEvents::DispatchMegaJobEvent&) {
    // The preset can be switched off only through the concrete camera manager. The cast gives null
    // for another implementation or a missing camera, and the step is then skipped.
    if (auto* camera = dynamic_cast<Managers::CameraManager*>(_services.CameraManager)) {
        camera->DeactivatePreset(Managers::CameraPresetTypeEnum::mega_job);
    }
    // Appended, not assigned, so trains of an earlier dispatch that still wait keep their place at
    // the front.
    _trainsToDispatch.insert(_trainsToDispatch.end(), _megaJobTrains.begin(), _megaJobTrains.end());
    // The first goes at the scheduler's next run, each next one 0.8 s after the one before.
    if (!_trainsToDispatch.empty()) {
        Require(_services.Scheduler)
            .Schedule(ScheduledUpdate::Bind<&TrainyardMegaJobRailManager::SendNextDispatchedTrain>(this), 0.0,
                      DispatchIntervalSeconds);
    }
    // The waiting list holds the trains by now, so clearing the building state destroys none of
    // them and leaves these lists empty for the next job.
    _assignedLocomotives.clear();
    _megaJobTrains.clear();
    _currentMegaJobDefinition = nullptr;
    _currentMegaJobData = nullptr;
}

void TrainyardMegaJobRailManager::SendNextDispatchedTrain() {
    if (_trainsToDispatch.empty()) {
        if (auto* scheduler = _services.Scheduler) {
            scheduler->Unschedule(ScheduledUpdate::Bind<&TrainyardMegaJobRailManager::SendNextDispatchedTrain>(this));
        }
        return;
    }
    // Copied before the erase, which would otherwise leave nothing to refer to. If the train is
    // gone by now, SendMegaJobTrain gets null and returns, and this turn of the timer sends
    // nothing.
    const Engine::Ref<TrainyardTrain> next = _trainsToDispatch.front();
    _trainsToDispatch.erase(_trainsToDispatch.begin());
    SendMegaJobTrain(next.Get());
    // Checked right after sending, so the timer stops with the last train and does not run once
    // more just to find the list empty.
    if (_trainsToDispatch.empty()) {
        if (auto* scheduler = _services.Scheduler) {
            scheduler->Unschedule(ScheduledUpdate::Bind<&TrainyardMegaJobRailManager::SendNextDispatchedTrain>(this));
        }
    }
}

void TrainyardMegaJobRailManager::SendMegaJobTrain(TrainyardTrain* train) {
    if (train == nullptr) return;
    auto* navigation = train->NavigationManager();
    // The rail is released before anything else is decided, so a train that turns out to be empty
    // gives it up too.
    if (navigation != nullptr) navigation->FreeRail();
    AIConvoyData* convoy = train->ConvoyData();
    // A rail that got no locomotives and no wagons still has its empty train from
    // CreateMegaJobTrains. It has nothing to drive away, so its scene object is destroyed on the
    // spot.
    if (convoy == nullptr || convoy->VehiclesAssetData.empty() || navigation == nullptr) {
        Engine::Object::Destroy(train->SceneObject());
        return;
    }
    RailPoint* unload = navigation->GetUnloadPointOnPath();
    RailPoint* end = unload != nullptr && _station.RailsManager() != nullptr
                         ? _station.RailsManager()->GetEndRailPoint(unload->Position, &convoy->ConvoyHash, false)
                         : nullptr;
    if (end == nullptr) {
        const RailPoint* current = navigation->CurrentRailPoint();
        Log::Debug("[MegaJob] End rail point not found for train " + train->SceneObject()->Name() +
                         " from rail point " +
                         (current != nullptr && current->SceneObject() != nullptr ? current->SceneObject()->Name()
                                                                                  : std::string()),
                     LogTag);
        return;
    }
    navigation->AddRailPointAndSendTrain(end, false);
    convoy->SqueezeAtEnd = Model::Train::SqueezeAtEnd::Yes;
    // From here OnFrameUpdate steps the train as a spawned one, and DespawnTrains takes it off
    // this list when it is removed at the end.
    _spawnedTrains.emplace_back(train);
}

// Trains being built are destroyed where they stand and do not drive out. Those of an earlier
// dispatch are in _trainsToDispatch or _spawnedTrains, so a cancel does not touch them.
void TrainyardMegaJobRailManager::OnMegaJobCancelled(const MegaJobEvents::CancelledMegaJobEvent&) {
    _currentMegaJobDefinition = nullptr;
    _currentMegaJobData = nullptr;
    if (auto* camera = dynamic_cast<Managers::CameraManager*>(_services.CameraManager)) {
        camera->DeactivatePreset(Managers::CameraPresetTypeEnum::mega_job);
    }
    for (const auto& entry : _megaJobTrains) {
        TrainyardTrain* train = entry.Get();
        if (train != nullptr && train->ConvoyData() != nullptr) _trainBuilder.DestroyTrain(train);
    }
    _assignedLocomotives.clear();
    _megaJobTrains.clear();
}

} // namespace Game::Presentation::TrainAI
