#pragma once
// What the train cards and train popups share: speeding a train up with fuel, pointing the world
// camera at a train of the trainyard, and choosing which UI state a train card shows. The only
// state is the set of train definitions already warned about for an unknown state.
#include <string>
#include <unordered_set>
#include <vector>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveSessionData.h"
#include "Scripts/Game/Model/Train/TrainSessionData.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"

namespace Game::Presentation::TrainAI {
class ITrainyardStation;
class ITrainyardTrain;
} // namespace Game::Presentation::TrainAI

namespace Game::Presentation {

class TrainCardOperations {
public:
    // The names of the caller's own UI states.
    struct StateNames {
        std::string LoadingState;
        std::string PriorityLoadingState;
        std::string DepartingState;
        std::string PriorityDepartingState;
        std::string EnRouteState;
        std::string PriorityEnRouteState;
        // Accepted and never chosen: without time left the priority variant applies.
        std::string WaitingForRailState;
        std::string PriorityWaitingForRailState;
        // Accepted and never chosen, as WaitingForRailState.
        std::string ArrivingState;
        std::string PriorityArrivingState;
        std::string ArrivedState;
        std::string ReadyToUnloadState;
    };

    struct TrainState {
        std::string FinalState;
        bool IsViewTrainButtonInteractable = true;
        bool IsIdle = false;
        bool IsLoaded = false;
    };

    explicit TrainCardOperations(const PresentationServices& services) : _services(services) {}

    // With enough fuel for the route's speed-up price: "Locomotive:SpeedUp" and true; otherwise the
    // fuel-station consumables popup and false.
    void SpeedUpLocomotive(const Game::Model::Identifiers::LocomotiveReferenceId& locomotiveReferenceId,
                           bool& isSuccessSpeedup);
    void SpeedUpPassengerTrain(const Game::Model::Identifiers::PassengerTrainReferenceId& passengerTrainReferenceId,
                               bool& isSuccessSpeedup);
    // A focus request for a train at its unload point, a follow request (closing every popup) for
    // any other; false, raising nothing, for a train that is none, destroyed or without vehicles.
    void ViewTrain(TrainAI::ITrainyardTrain* trainyardTrain,
                   const Game::Model::Identifiers::TrainReference& trainReference, bool& isSucess);
    // locomotiveData for a cargo train, passengerTrainData for a passenger train (the other null).
    TrainState UpdateTrainState(
        const TrainAI::ITrainyardStation& trainyardStation,
        const Game::Model::Identifiers::TrainReference& trainReference,
        const Game::Model::Locomotive::LocomotiveData* locomotiveData,
        const Game::Model::Train::PassengerTrainSessionData::PassengerTrainData* passengerTrainData, int durationLeft,
        const StateNames& names);

private:
    const PresentationServices& _services;
    std::unordered_set<std::string> _loggedTrainWithUnknownState;
};

// The names of a train card's or row's train states, fields its template may set.
struct TrainStateNameFields {
    std::string _loadingState = "Loading";
    std::string _priorityLoadingState = "PriorityLoading";
    std::string _departingState = "Departing";
    std::string _priorityDepartingState = "PriorityDeparting";
    std::string _enRouteState = "EnRoute";
    std::string _priorityEnRouteState = "PriorityEnRoute";
    std::string _waitingForRailState = "WaitingForRail";
    std::string _priorityWaitingForRailState = "PriorityWaitingForRail";
    std::string _arrivingState = "Arriving";
    std::string _priorityArrivingState = "PriorityArriving";
    std::string _arrivedState = "Arrived";

    // The names in the order of the fields.
    std::vector<std::string> InOrder() const {
        return {_loadingState,        _priorityLoadingState,        _departingState, _priorityDepartingState,
                _enRouteState,        _priorityEnRouteState,        _waitingForRailState,
                _priorityWaitingForRailState, _arrivingState,       _priorityArrivingState,
                _arrivedState};
    }
};

// The same with the state of a train ready to unload, which the state choice reads.
struct TrainStateNameFieldsWithUnload : TrainStateNameFields {
    std::string _readyToUnloadState = "ReadyToUnload";

    std::vector<std::string> InOrder() const {
        std::vector<std::string> names = TrainStateNameFields::InOrder();
        names.push_back(_readyToUnloadState);
        return names;
    }
    TrainCardOperations::StateNames Names() const {
        return {_loadingState,        _priorityLoadingState,        _departingState, _priorityDepartingState,
                _enRouteState,        _priorityEnRouteState,        _waitingForRailState,
                _priorityWaitingForRailState, _arrivingState,       _priorityArrivingState,
                _arrivedState,        _readyToUnloadState};
    }
};

} // namespace Game::Presentation
