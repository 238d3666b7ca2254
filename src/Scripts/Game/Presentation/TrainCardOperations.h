#pragma once
// What the train cards and train popups share: speeding a train up with fuel, pointing the world
// camera at a train of the trainyard, and choosing which UI state a train card shows. The only
// state is the set of train definitions already warned about for an unknown state.
#include <string>
#include <unordered_set>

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

} // namespace Game::Presentation
