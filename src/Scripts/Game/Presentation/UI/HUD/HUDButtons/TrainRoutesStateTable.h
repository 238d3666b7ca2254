#pragma once
// Where the trains on jobs are, for the HUD's trains button: one state per train on a cargo or
// passenger job and one per mega job, recomputed from the model's times (server clock) and from
// what the trainyard's station reports about the train. An entry that comes out None is forgotten
// until a route event enters it again.
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Ref.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobEvents.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobSessionData.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteEvents.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteSessionData.h"
#include "System/DateTime.h"
#include "System/Enum.h"
#include "System/TimeSpan.h"

namespace Game::Presentation {
class PresentationContext;
}
namespace Game::Presentation::TrainAI {
class TrainyardStation;
}

namespace Game::Presentation::UI::HUD {

enum class TrainState : std::int32_t {
    None = 0,
    Loading = 1,
    Departing = 2,
    EnRoute = 3,
    WaitingForRail = 4,
    Arriving = 5,
    Arrived = 6,
    ReadyToUnload = 7
};
SYSTEM_ENUM(TrainState, None, Loading, Departing, EnRoute, WaitingForRail, Arriving, Arrived, ReadyToUnload)

class IRouteState {
public:
    virtual ~IRouteState() = default;
    virtual TrainState State() const = 0;
    virtual void UpdateRouteState(const TrainAI::TrainyardStation& trainyardStation, System::DateTime serverTime) = 0;
    virtual System::TimeSpan GetDurationLeft(System::DateTime serverTime) const = 0;
};

class TrainRouteState final : public IRouteState {
public:
    explicit TrainRouteState(Model::TrainRoute::TrainRouteData trainRouteData)
        : _trainRouteData(std::move(trainRouteData)) {}

    TrainState State() const override { return _state; }
    void UpdateRouteState(const TrainAI::TrainyardStation& trainyardStation, System::DateTime serverTime) override;
    // The whole trip until it departs, then what is left of it.
    System::TimeSpan GetDurationLeft(System::DateTime serverTime) const override;
    // The last update found the route's train in the trainyard.
    bool IsTrainInTrainyard() const noexcept { return _trainInTrainyard; }

private:
    Model::TrainRoute::TrainRouteData _trainRouteData;
    TrainState _state = TrainState::None;
    bool _trainInTrainyard = false;
};

class MegaJobRouteState final : public IRouteState {
public:
    using MegaJobRecord = Model::MegaJob::LocomotiveMegaJobEvents::MegaJobRecord;

    explicit MegaJobRouteState(MegaJobRecord trainRouteData) : _trainRouteData(std::move(trainRouteData)) {}

    TrainState State() const override { return _state; }
    void UpdateRouteState(const TrainAI::TrainyardStation& trainyardStation, System::DateTime serverTime) override;
    System::TimeSpan GetDurationLeft(System::DateTime serverTime) const override;
    bool IsTrainInTrainyard() const noexcept { return _trainInTrainyard; }

private:
    MegaJobRecord _trainRouteData;
    TrainState _state = TrainState::None;
    bool _trainInTrainyard = false;
};

class TrainRoutesStateTable {
public:
    // Enters every train of the locomotive and passenger-train models that has a route, then every
    // mega job.
    explicit TrainRoutesStateTable(PresentationContext& context);

    // Nothing without a trainyard station. Entries that come out None are removed after the pass,
    // unless their train is in the trainyard: between its arrival time and its first report on a
    // rail (queued, just spawned) a train comes out None for a frame or two, and dropping it then
    // would leave its arrival unsignalled for good.
    void UpdateTrainRoutesStates();
    bool HasAnyArrivedTrains() const;
    bool HasAnyArrivingTrains() const;
    // The shortest time left of the departing and en-route trips that are at most 1 s overdue;
    // TimeSpan::MinValue and false when there is none.
    bool HasAnyEnRouteTrains(System::TimeSpan& shortestTimeRemaining) const;

    // A train or mega job that already has an entry keeps it.
    void OnTrainRouteChanged(const Model::TrainRoute::TrainRouteEvents::TrainRouteChangedEvent& evt);
    void OnMegaJobRouteChanged(const Model::MegaJob::LocomotiveMegaJobEvents::MegaJobLocomotiveRouteChangedEvent& evt);

    std::size_t Count() const noexcept { return _jobRoutesTable.size() + _megaJobRoutesTable.size(); }
    // The state of a train's entry; None when it has none.
    TrainState StateOf(const Model::Identifiers::TrainReference& reference) const;

private:
    using MegaJobId = Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId;

    void AddJobRoute(const Model::TrainRoute::TrainRouteData& route);
    void AddMegaJob(const MegaJobRouteState::MegaJobRecord& megaJob);
    // The trainyard manager's station; looked up again while there is none, so that a station
    // that loads after the table is built is still used.
    TrainAI::TrainyardStation* Station();
    template <class Visit>
    void ForEachState(Visit&& visit) const;

    // In order of entry; a handful of trains at most.
    std::vector<std::pair<Model::Identifiers::TrainReference, TrainRouteState>> _jobRoutesTable;
    std::vector<std::pair<MegaJobId, MegaJobRouteState>> _megaJobRoutesTable;
    PresentationContext* _context;
    Engine::Ref<TrainAI::TrainyardStation> _trainyardStation;
};

} // namespace Game::Presentation::UI::HUD
