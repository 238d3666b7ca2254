/*
 * Writes console lines about trains in the trainyard and, when allowed, taps the markers of
 * waiting trains. Attach binds it to one presentation and registers the event handlers on that
 * presentation's bus; most lines come from those handlers. What is polled instead runs in
 * EndOfFrame, which follows the fuel train and looks for cargo trains whose marker is shown. The
 * unload amount needs two events in order: arrival at the unload point records the cargo aboard,
 * and completion subtracts what is left. Attach must come before EndOfFrame has any effect.
 */
#include "TrainyardConsole.h"

#include <cstdio>
#include <vector>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/TrainCargo/TrainCargoModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteEvents.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/MaterialData.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardMainRailsManager.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainCargoManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainMarkerManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "Scripts/Game/Presentation/UI/Markers/Train/TrainMarkers.h"

namespace {

using Game::Presentation::Trainyard::TrainyardTrain;

// "-" covers both a null train and one without a locomotive reference, so callers can build their
// text without testing first.
std::string ReferenceOf(const TrainyardTrain* train) {
    return train != nullptr && train->LocomotiveReference() ? train->LocomotiveReference()->Id() : std::string("-");
}

// Flushes after each line, so that a reader on a pipe sees it at once instead of when the buffer
// fills.
void Line(const std::string& text) {
    std::printf("Client: %s\n", text.c_str());
    std::fflush(stdout);
}

} // namespace

// Starts over for a new presentation: recorded cargo, tapped ids and the followed fuel train all
// belong to the previous one and could otherwise be matched against new trains. The _tapsMarkers
// setting is left as it was.
void TrainyardConsole::Attach(Game::Presentation::PresentationContext& presentation) {
    _presentation = &presentation;
    _cargoAtArrival.clear();
    _tapped.clear();
    _fuelTrain = 0;
    _fuelTrainAtStation = false;
    Quarrowe::Common::EventAggregator* bus = presentation.EventAggregator();
    // Without a bus no event lines are written, but _presentation is already set, so EndOfFrame
    // and WarehouseStock still work.
    if (bus == nullptr) return;
    using Quarrowe::Common::MakeHandler;
    namespace Cargo = Game::Presentation::Trainyard;
    bus->Register<Game::Model::TrainRoute::TrainRouteEvents::TrainRouteChangedEvent>(
        MakeHandler<&TrainyardConsole::OnRouteScheduled>(this));
    bus->Register<Cargo::TrainyardCargoTrainEvents::TrainArrivedAtStationEvent>(
        MakeHandler<&TrainyardConsole::OnRouteArrived>(this));
    bus->Register<Cargo::TrainyardCargoTrainEvents::TrainSpawnedAtStationEvent>(
        MakeHandler<&TrainyardConsole::OnTrainEntered>(this));
    bus->Register<Cargo::TrainyardCargoTrainEvents::TrainArrivedAtUnloadPointEvent>(
        MakeHandler<&TrainyardConsole::OnTrainAtUnloadPoint>(this));
    bus->Register<Game::Presentation::Train::TrainEvents::TrainUnloadCompletedEvent>(
        MakeHandler<&TrainyardConsole::OnUnloadCompleted>(this));
    // Late, so that the trainyard has split the train when the line is written.
    bus->Register<Game::Model::Locomotive::LocomotiveModelEvents::CargoTrainDisassembleEvent>(
        MakeHandler<&TrainyardConsole::OnTrainDetached>(this), 100);
    bus->Register<Cargo::TrainyardCargoTrainEvents::LocomotiveArrivedAtDespawnPointEvent>(
        MakeHandler<&TrainyardConsole::OnLocomotiveLeft>(this));
    bus->Register<Cargo::TrainyardCargoTrainEvents::TrainDespawnedFromStationEvent>(
        MakeHandler<&TrainyardConsole::OnTrainLeft>(this));
}

// Answers 0 when there is no cargo model or no record for the train, which callers cannot tell
// apart from an empty train.
int TrainyardConsole::CargoAboard(const std::string& reference) const {
    const auto* cargos = _presentation != nullptr ? _presentation->Services().TrainCargoModel : nullptr;
    if (cargos == nullptr) return 0;
    const auto* record = cargos->GetTrainCargoData(Game::Model::Identifiers::LocomotiveReferenceId(reference));
    return record != nullptr ? record->MaterialAmount.Amount : 0;
}

std::string TrainyardConsole::WarehouseStock() const {
    const auto* warehouse = _presentation != nullptr ? _presentation->Services().WarehouseModel : nullptr;
    if (warehouse == nullptr) return {};
    std::vector<const Game::Model::MaterialData*> held;
    warehouse->GetMaterials(held);
    std::string text;
    for (const Game::Model::MaterialData* material : held) {
        // Entries without a definition have no id to print and are left out of the text.
        if (material == nullptr || !material->Definition) continue;
        if (!text.empty()) text += ", ";
        text += material->Definition->Id().Id() + " " + std::to_string(material->Amount);
    }
    return text;
}

// Reads the cargo by the route's reference and not from a train object, because the event carries
// route data alone.
void TrainyardConsole::OnRouteArrived(
    const Game::Presentation::Trainyard::TrainyardCargoTrainEvents::TrainArrivedAtStationEvent& evt) {
    Line("train " + evt.RouteData.TrainReference.Id() + " arrived from job " + evt.RouteData.JobDefinitionId.Id() +
         " on the server clock, carrying " + std::to_string(CargoAboard(evt.RouteData.TrainReference.Id())));
}

void TrainyardConsole::OnTrainEntered(
    const Game::Presentation::Trainyard::TrainyardCargoTrainEvents::TrainSpawnedAtStationEvent& evt) {
    Line("train " + evt.LocomotiveReferenceId.Id() + " enters the trainyard");
}

void TrainyardConsole::OnTrainAtUnloadPoint(
    const Game::Presentation::Trainyard::TrainyardCargoTrainEvents::TrainArrivedAtUnloadPointEvent& evt) {
    const std::string reference = ReferenceOf(evt.Train);
    // Taken before unloading starts, as OnUnloadCompleted needs the earlier amount to work out
    // what was moved. A later arrival of the same locomotive overwrites the entry.
    _cargoAtArrival[reference] = CargoAboard(reference);
    const std::string rail = evt.UnloadPoint != nullptr ? evt.UnloadPoint->RailId : std::string("-");
    Line("train " + reference + " at its unload point on rail " + rail);
}

// The moved amount is a difference: a train recorded with 20 aboard that now holds 0 has put 20
// into the warehouse.
void TrainyardConsole::OnUnloadCompleted(const Game::Presentation::Train::TrainEvents::TrainUnloadCompletedEvent& evt) {
    const std::string reference = ReferenceOf(evt.Train);
    const auto found = _cargoAtArrival.find(reference);
    const int before = found != _cargoAtArrival.end() ? found->second : 0;
    const int moved = before - CargoAboard(reference);
    std::string material = "-";
    // The material comes from the job the locomotive is assigned to, not from the cargo record. If
    // the model, the locomotive data or the job is missing, the name stays "-" and the line is
    // still written.
    if (_presentation != nullptr) {
        const auto* jobs = _presentation->Services().JobModel;
        const auto* locomotive = evt.Train != nullptr ? evt.Train->LocomotiveData() : nullptr;
        if (jobs != nullptr && locomotive != nullptr) {
            if (const auto* job = jobs->GetJobData(locomotive->JobDefinitionId))
                material = job->MaterialProgress.DefinitionId.Id();
        }
    }
    Line("train " + reference + " finished unloading: " + material + " " + std::to_string(moved) +
         " into the warehouse");
}

void TrainyardConsole::OnRouteScheduled(const Game::Model::TrainRoute::TrainRouteEvents::TrainRouteChangedEvent& evt) {
    // A route change marked as sped up gets no line, so it is not announced as a newly scheduled
    // route.
    if (evt.WasSpedUp) return;
    const auto& route = evt.TrainRouteData;
    Line("route of train " + (route.TrainReference ? route.TrainReference.Id() : std::string("-")) + " for job " +
         (route.JobDefinitionId ? route.JobDefinitionId.Id() : std::string("-")) + " scheduled by the backend");
}

void TrainyardConsole::OnTrainDetached(
    const Game::Model::Locomotive::LocomotiveModelEvents::CargoTrainDisassembleEvent& evt) {
    Line("train " + evt.LocomotiveReferenceId.Id() + " detached: its wagons go to the depot, its locomotive leaves");
}

void TrainyardConsole::OnLocomotiveLeft(
    const Game::Presentation::Trainyard::TrainyardCargoTrainEvents::LocomotiveArrivedAtDespawnPointEvent& evt) {
    Line("locomotive " + evt.LocomotiveReferenceId.Id() + " left the trainyard");
}

void TrainyardConsole::OnTrainLeft(
    const Game::Presentation::Trainyard::TrainyardCargoTrainEvents::TrainDespawnedFromStationEvent& evt) {
    Line("train " + evt.LocomotiveReferenceId.Id() + " left the trainyard at the end of its path");
}

void TrainyardConsole::EndOfFrame() {
    // The fuel train's lines are written with or without a player; only the taps wait for one.
    if (_presentation == nullptr) return;
    Game::Presentation::Managers::TrainyardManager* trainyard = _presentation->TrainyardManager();
    Game::Presentation::TrainAI::TrainyardStation* station =
        trainyard != nullptr ? trainyard->GetTrainyardStation() : nullptr;
    // Runs ahead of the _tapsMarkers test below, which would otherwise silence the fuel train
    // whenever a player is at the screen.
    if (station != nullptr) FollowFuelTrain(*station);
    if (!_tapsMarkers) return;
    Game::Presentation::Trainyard::TrainyardCargoTrainManager* cargo =
        station != nullptr ? station->CargoTrainManager() : nullptr;
    if (cargo == nullptr) return;
    // The list may change under a tap: walk a copy.
    const auto trains = cargo->SpawnedTrains();
    for (const auto& handle : trains) {
        TrainyardTrain* train = handle.Get();
        // A handle in the copied list may yield null, for instance if an earlier tap in this loop
        // removed the train, so it is resolved again at each step.
        if (train == nullptr || train->MarkerManager() == nullptr) continue;
        // The marker can stay shown for many frames; the instance id in _tapped keeps the train
        // from being tapped again on each of them.
        if (!train->MarkerManager()->IsOnStationMarkerShown() || _tapped.contains(train->InstanceId())) continue;
        // Entered before the click, so the train already counts as tapped while the click's
        // handlers run.
        _tapped.insert(train->InstanceId());
        Line("tapping the marker of train " + ReferenceOf(train));
        train->MarkerManager()->ClickMarker();
    }
}

// A small state machine called once a frame. A change of object id reports departure and
// appearance; the first frame with a marker then reports the stop at the station, once per train.
// It uses _presentation unchecked, relying on the test in EndOfFrame.
void TrainyardConsole::FollowFuelTrain(Game::Presentation::TrainAI::TrainyardStation& station) {
    Game::Presentation::TrainAI::TrainyardMainRailsManager* rails = station.MainRailsManager();
    TrainyardTrain* train = rails != nullptr ? rails->FuelTrain() : nullptr;
    const int id = train != nullptr ? train->InstanceId() : 0;
    // If one fuel train replaces another between two frames, say id 7 by id 9, both lines come out
    // in the same call: 7 left, then 9 appeared.
    if (id != _fuelTrain) {
        if (_fuelTrain != 0) Line("the fuel train left the fuel station");
        _fuelTrain = id;
        _fuelTrainAtStation = false;
        if (train != nullptr) {
            const auto* convoy = train->ConvoyData();
            // A start position of 0.4 reads as entering, while 1.0, or a train without convoy
            // data, reads as already standing there.
            const bool entering = convoy != nullptr && convoy->StartPositionPercentage < 1.0F;
            Line(entering ? "the fuel train enters over the main rails" : "the fuel train stands at the fuel station");
        }
    }
    // The existence of the marker is the sign of arrival, so until there is one the method returns
    // and tries again next frame.
    if (train == nullptr || _fuelTrainAtStation || train->MarkerManager() == nullptr) return;
    Game::Presentation::UI::Markers::FuelTrainMarker* marker = train->MarkerManager()->FuelTrainMarker();
    if (marker == nullptr) return;
    _fuelTrainAtStation = true;
    const auto* fuel = _presentation->Services().FuelStationModel;
    // Read before the tap, because collecting the fuel changes the amount the station holds.
    const int waiting = fuel != nullptr ? fuel->StationAvailableCapacity() : 0;
    if (!_tapsMarkers) {
        Line("the fuel train at the fuel station with fuel " + std::to_string(waiting));
        return;
    }
    Line("the fuel train at the fuel station with fuel " + std::to_string(waiting) + ": tapping its marker");
    marker->OnMarkerClicked();
    if (fuel != nullptr)
        Line("fuel collected: the warehouse holds fuel " + std::to_string(fuel->WarehouseStoredFuel()));
}
