#pragma once
// What the console shows of the trainyard: a line when the backend schedules a train's route,
// when a train's route arrives on the server
// clock, when it enters the trainyard, reaches its unload point, finishes unloading (the material
// and amount the warehouse took), is detached and when its locomotive leaves; and the warehouse's
// stock for the status line. With no player at the screen it stands in for the player's tap on
// the marker of a train that waits at its unload point, once per train: what follows the first
// tap (the end of unloading, auto-detach) taps by itself. The fuel train: a line when it enters
// over the main rails, stops at the fuel station, is tapped (its fuel collected) and is gone.
#include <map>
#include <set>
#include <string>

#include "Scripts/Game/Model/Locomotive/LocomotiveModelEvents.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteEvents.h"
#include "Scripts/Game/Presentation/Train/TrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainEvents.h"

namespace Game::Presentation {
class PresentationContext;
}
namespace Game::Presentation::TrainAI {
class TrainyardStation;
}

class TrainyardConsole {
public:
    // Registers the handlers on the context's bus; they go with the bus.
    void Attach(Game::Presentation::PresentationContext& presentation);
    // Taps the marker of each train that waits for its first tap, unless a player taps them.
    void EndOfFrame();
    void SetTapsMarkers(bool taps) { _tapsMarkers = taps; }
    // "coal 20, gem 100, ..." in the warehouse's order; empty before the game model has one.
    std::string WarehouseStock() const;

    void OnRouteScheduled(const Game::Model::TrainRoute::TrainRouteEvents::TrainRouteChangedEvent& evt);
    void OnRouteArrived(const Game::Presentation::Trainyard::TrainyardCargoTrainEvents::TrainArrivedAtStationEvent& evt);
    void OnTrainEntered(const Game::Presentation::Trainyard::TrainyardCargoTrainEvents::TrainSpawnedAtStationEvent& evt);
    void OnTrainAtUnloadPoint(
        const Game::Presentation::Trainyard::TrainyardCargoTrainEvents::TrainArrivedAtUnloadPointEvent& evt);
    void OnUnloadCompleted(const Game::Presentation::Train::TrainEvents::TrainUnloadCompletedEvent& evt);
    void OnTrainDetached(const Game::Model::Locomotive::LocomotiveModelEvents::CargoTrainDisassembleEvent& evt);
    void OnLocomotiveLeft(
        const Game::Presentation::Trainyard::TrainyardCargoTrainEvents::LocomotiveArrivedAtDespawnPointEvent& evt);
    void OnTrainLeft(const Game::Presentation::Trainyard::TrainyardCargoTrainEvents::TrainDespawnedFromStationEvent& evt);

private:
    int CargoAboard(const std::string& reference) const;
    void FollowFuelTrain(Game::Presentation::TrainAI::TrainyardStation& station);

    Game::Presentation::PresentationContext* _presentation = nullptr;
    // The cargo each train carried when it reached its unload point, by locomotive reference.
    std::map<std::string, int> _cargoAtArrival;
    // The train objects tapped so far.
    std::set<int> _tapped;
    bool _tapsMarkers = true;
    // The fuel train followed, by object id (0: none), and whether it was seen at the station.
    int _fuelTrain = 0;
    bool _fuelTrainAtStation = false;
};
