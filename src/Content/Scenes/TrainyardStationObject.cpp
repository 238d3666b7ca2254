#include "Content/Scenes/TrainyardStationObject.h"

#include <exception>
#include <filesystem>
#include <string>

#include "Engine/Application.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/Trainyard/Data/TrainyardDescription.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/LocomotiveDepotTrainManager.h"

namespace Content::Scenes {

void AddTrainyardStation() {
    Engine::SceneObject* object = Engine::SceneObject::Create("TrainyardStation");
    // Inactive while it is set up, so that it builds its rails from the description when it wakes.
    object->SetActive(false);
    auto* station = object->AddComponent<Game::Presentation::TrainAI::TrainyardStation>();
    const std::filesystem::path path = std::filesystem::path(Engine::Application::DataPath()) / TrainyardDescriptionPath;
    try {
        station->SetDescription(Game::Model::Trainyard::TrainyardDescription::Load(path));
    } catch (const std::exception& e) {
        Log::Error("Cannot read the trainyard description " + path.string() + ": " + e.what(),
                   Game::Presentation::TrainAI::TrainyardStation::LogTag);
    }
    object->SetActive(true);

    // The depot's trains take their despawn point from the rails the station has just built.
    Engine::SceneObject* depotObject = Engine::SceneObject::Create("LocomotiveDepotTrainManager");
    depotObject->SetActive(false);
    auto* depot = depotObject->AddComponent<Game::Presentation::Trainyard::LocomotiveDepotTrainManager>();
    depot->LocomotiveDespawnRailPoint = Engine::Ref<Game::Model::Trainyard::RailPoint>(station->LocomotiveDespawnPoint());
    station->SetLocomotiveDepotTrainManager(depot);
    depotObject->SetActive(true);
}

} // namespace Content::Scenes
