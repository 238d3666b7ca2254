/*
 * Keeps one entry per train route and per mega job and derives a TrainState for each from the
 * station and the server clock. The constructor fills two tables from the models, route events add
 * entries later, and UpdateTrainRoutesStates recomputes the states and drops finished entries. The
 * queries read the states left by the last update, so that update has to come first. Both tables
 * are searched in order, and the add methods keep their keys unique.
 */
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/TrainRoutesStateTable.h"

#include <algorithm>
#include <optional>

#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Model/PassengerTrain/IPassengerTrainModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"

namespace Game::Presentation::UI::HUD {

namespace {

// A departing train is already on its trip, so its remaining time takes part in the countdown.
bool IsCountedEnRoute(TrainState state) { return state == TrainState::Departing || state == TrainState::EnRoute; }

} // namespace

// Up to the departure this is the whole trip, afterwards the time to arrival, which turns negative
// once overdue. For a trip from 10:00 to 10:30 it gives 30 minutes at 09:50, 10 minutes at 10:20
// and minus 1 minute at 10:31.
System::TimeSpan TrainRouteState::GetDurationLeft(System::DateTime serverTime) const {
    const auto& schedule = _trainRouteData.Schedule;
    if (!(serverTime > schedule.DepartureAt)) return schedule.ArrivalAt - schedule.DepartureAt;
    return schedule.ArrivalAt - serverTime;
}

void TrainRouteState::UpdateRouteState(const TrainAI::TrainyardStation& station, System::DateTime serverTime) {
    const auto& reference = _trainRouteData.TrainReference;
    const TrainAI::ITrainyardTrain* train = station.GetTrainByReference(reference);
    // A destroyed train counts as absent, so it cannot keep its entry in the table.
    if (train != nullptr && train->IsDestroyed()) train = nullptr;
    _trainInTrainyard = train != nullptr;
    const bool loading = train != nullptr && train->IsLoadingTimerActive();
    const bool leaving = train != nullptr && train->IsTrainLeavingStation();
    const double left = GetDurationLeft(serverTime).TotalSeconds();
    // The train's own flags are tested before the clock: a train still loading ahead of its
    // departure has the whole trip left and would otherwise read as EnRoute. The station's queues
    // are asked only once no time remains.
    if (loading) {
        _state = TrainState::Loading;
    } else if (leaving) {
        _state = TrainState::Departing;
    } else if (left > 0.0) {
        _state = TrainState::EnRoute;
    } else if (station.IsTrainWaitingForRail(reference)) {
        _state = TrainState::WaitingForRail;
    } else if (station.IsTrainAtUnloadPoint(reference)) {
        // Both outcomes count as arrived in HasAnyArrivedTrains; the split matters only to readers
        // of the single state.
        _state = station.IsTrainWaitingForUnload(reference) ? TrainState::ReadyToUnload : TrainState::Arrived;
    } else if (station.IsTrainArrivingOnStation(reference)) {
        _state = TrainState::Arriving;
    } else {
        // Together with no train in the yard, this state lets the next cleanup drop the entry.
        _state = TrainState::None;
    }
}

// Counts straight to the finish time, with no special case before the start, and turns negative
// after it. Zero stands for a missing record.
System::TimeSpan MegaJobRouteState::GetDurationLeft(System::DateTime serverTime) const {
    if (!_trainRouteData) return System::TimeSpan::Zero;
    return _trainRouteData->FinishedAt - serverTime;
}

void MegaJobRouteState::UpdateRouteState(const TrainAI::TrainyardStation& station, System::DateTime serverTime) {
    _trainInTrainyard = false;
    // With the yard flag already false, None makes the entry finished, so UpdateTrainRoutesStates
    // removes it in the same pass.
    if (!_trainRouteData || _trainRouteData->FinishedAt < _trainRouteData->UnlockedAt) {
        _state = TrainState::None;
        return;
    }
    const auto& id = _trainRouteData->DefinitionId;
    const Trainyard::TrainyardTrain* train = station.GetMegaJobTrain(id);
    _trainInTrainyard = train != nullptr;
    const bool leaving = train != nullptr && train->IsTrainLeavingStation();
    // Same order as for job routes: leaving outranks the clock, and the clock outranks the
    // station's queues. There is no loading or ready-to-unload state here.
    if (leaving) {
        _state = TrainState::Departing;
    } else if (GetDurationLeft(serverTime).TotalSeconds() > 0.0) {
        _state = TrainState::EnRoute;
    } else if (station.IsMegaJobWaitingForRail(id)) {
        _state = TrainState::WaitingForRail;
    } else if (station.IsMegaJobAtUnloadPoint(id)) {
        _state = TrainState::Arrived;
    } else if (station.IsMegaJobArrivingOnStation(id)) {
        _state = TrainState::Arriving;
    } else {
        _state = TrainState::None;
    }
}

TrainRoutesStateTable::TrainRoutesStateTable(PresentationContext& context) : _context(&context) {
    // Seven is a starting capacity, not a limit; the tables grow beyond it.
    _jobRoutesTable.reserve(7);
    _megaJobRoutesTable.reserve(7);
    // Called to fill the cached station early. Finding none is fine here, as each update asks
    // again.
    Station();
    const PresentationServices& services = context.Services();
    if (const auto* routes = services.TrainRouteModel) {
        if (const auto* locomotives = services.LocomotiveModel) {
            for (const auto& locomotive : locomotives->GetLocomotives()) {
                if (!locomotives->IsTrain(locomotive)) continue;
                // A train without a route gets no entry; if it is given one later,
                // OnTrainRouteChanged adds it.
                if (const auto* route = routes->GetTrainRouteByTrainReference(locomotive.Reference)) AddJobRoute(*route);
            }
        }
        if (const auto* passengerTrains = services.PassengerTrainModel) {
            // Passenger trains go into the same table as the locomotives, since both are keyed by
            // train reference.
            for (const auto& train : passengerTrains->GetPassengerTrainsInUse()) {
                if (const auto* route = routes->GetTrainRouteByTrainReference(train.Reference)) AddJobRoute(*route);
            }
        }
    }
    if (const auto* megaJobs = services.MegaJobModel) {
        for (const auto& megaJob : megaJobs->GetMegaJobs()) AddMegaJob(megaJob);
    }
}

TrainAI::TrainyardStation* TrainRoutesStateTable::Station() {
    // The cached station is used while its reference still resolves. Otherwise it is looked up
    // again, and a null result is stored too, so the next call simply retries.
    if (TrainAI::TrainyardStation* station = _trainyardStation.Get()) return station;
    Managers::TrainyardManager* manager = _context->TrainyardManager();
    TrainAI::TrainyardStation* station = manager != nullptr ? manager->GetTrainyardStation() : nullptr;
    _trainyardStation = Engine::Ref<TrainAI::TrainyardStation>(station);
    return station;
}

void TrainRoutesStateTable::AddJobRoute(const Model::TrainRoute::TrainRouteData& route) {
    const auto found = std::find_if(_jobRoutesTable.begin(), _jobRoutesTable.end(),
                                    [&](const auto& entry) { return entry.first == route.TrainReference; });
    // A route whose train is already listed adds nothing, so repeated events cannot produce a
    // second entry.
    if (found == _jobRoutesTable.end()) _jobRoutesTable.emplace_back(route.TrainReference, TrainRouteState(route));
}

void TrainRoutesStateTable::AddMegaJob(const MegaJobRouteState::MegaJobRecord& megaJob) {
    // The key is read from the record, so an empty one has to be turned away first.
    if (!megaJob) return;
    const auto found = std::find_if(_megaJobRoutesTable.begin(), _megaJobRoutesTable.end(),
                                    [&](const auto& entry) { return entry.first == megaJob->DefinitionId; });
    if (found == _megaJobRoutesTable.end()) _megaJobRoutesTable.emplace_back(megaJob->DefinitionId, MegaJobRouteState(megaJob));
}

void TrainRoutesStateTable::OnTrainRouteChanged(const Model::TrainRoute::TrainRouteEvents::TrainRouteChangedEvent& evt) {
    AddJobRoute(evt.TrainRouteData);
}

void TrainRoutesStateTable::OnMegaJobRouteChanged(
    const Model::MegaJob::LocomotiveMegaJobEvents::MegaJobLocomotiveRouteChangedEvent& evt) {
    AddMegaJob(evt.MegaJobData);
}

void TrainRoutesStateTable::UpdateTrainRoutesStates() {
    TrainAI::TrainyardStation* station = Station();
    // Without a station nothing can be judged, so the entries and their last states stay as they
    // are.
    if (station == nullptr) return;
    // One reading serves the whole pass, so all entries are judged at the same moment.
    const System::DateTime now = _context->Services().ServerNow();
    for (auto& entry : _jobRoutesTable) entry.second.UpdateRouteState(*station, now);
    for (auto& entry : _megaJobRoutesTable) entry.second.UpdateRouteState(*station, now);
    // A train that is still in the yard keeps its entry even in state None, because a later update
    // may find it in another state. Erasing waits until both loops are done, so it works on fresh
    // states and does not disturb the iteration.
    const auto finished = [](const auto& entry) {
        return entry.second.State() == TrainState::None && !entry.second.IsTrainInTrainyard();
    };
    std::erase_if(_jobRoutesTable, finished);
    std::erase_if(_megaJobRoutesTable, finished);
}

// Shows both tables to one visitor through their common base. It cannot stop early, which is why
// the callers accumulate their answer instead of returning from the visitor.
template <class Visit>
void TrainRoutesStateTable::ForEachState(Visit&& visit) const {
    for (const auto& entry : _jobRoutesTable) visit(static_cast<const IRouteState&>(entry.second));
    for (const auto& entry : _megaJobRoutesTable) visit(static_cast<const IRouteState&>(entry.second));
}

bool TrainRoutesStateTable::HasAnyArrivedTrains() const {
    bool any = false;
    ForEachState([&any](const IRouteState& route) {
        any = any || route.State() == TrainState::Arrived || route.State() == TrainState::ReadyToUnload;
    });
    return any;
}

bool TrainRoutesStateTable::HasAnyArrivingTrains() const {
    bool any = false;
    ForEachState([&any](const IRouteState& route) { any = any || route.State() == TrainState::Arriving; });
    return any;
}

bool TrainRoutesStateTable::HasAnyEnRouteTrains(System::TimeSpan& shortestTimeRemaining) const {
    // The largest value lets the first counted trip win the minimum. With 90, 40 and minus 5
    // seconds left the result is 40, as the overdue trip is skipped.
    shortestTimeRemaining = System::TimeSpan::MaxValue;
    bool any = false;
    // The clock is read only when a trip counts: a table of no trips needs no server time.
    std::optional<System::DateTime> now;
    // The clock is read anew after the states were set, so a trip may have just passed its arrival
    // while still marked EnRoute. One second of grace keeps it: minus 0.5 counts, minus 1.5 does
    // not.
    const System::TimeSpan overdue = System::TimeSpan::FromSeconds(-1.0);
    ForEachState([&](const IRouteState& route) {
        if (!IsCountedEnRoute(route.State())) return;
        if (!now) now = _context->Services().ServerNow();
        const System::TimeSpan left = route.GetDurationLeft(*now);
        if (left < overdue) return;
        any = true;
        shortestTimeRemaining = std::min(shortestTimeRemaining, left);
    });
    // Replaces the starting maximum, so a caller that gets false finds MinValue and not a huge
    // duration.
    if (!any) shortestTimeRemaining = System::TimeSpan::MinValue;
    return any;
}

// Searches job routes only, not mega jobs. None can mean an unknown reference as well as a listed
// train in that state.
TrainState TrainRoutesStateTable::StateOf(const Model::Identifiers::TrainReference& reference) const {
    for (const auto& entry : _jobRoutesTable) {
        if (entry.first == reference) return entry.second.State();
    }
    return TrainState::None;
}

} // namespace Game::Presentation::UI::HUD
