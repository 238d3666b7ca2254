#include "Content/Scenes/TrainyardStationObject.h"

#include <exception>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Content/Templates/Crates.h"
#include "Engine/Application.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/Trainyard/Data/TrainyardDescription.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/Crates/CrateBehaviours.h"
#include "Scripts/Game/Presentation/Trainyard/LocomotiveDepotTrainManager.h"

namespace Content::Scenes {

namespace {

// Platform i lies beside the crane rails, halfway between rail i and rail i + 1; its slots run
// along the rails up to the unload points.
constexpr float PlatformStartX = 90.0F;
constexpr float PlatformLength = 40.0F;
constexpr float RailSpacing = 8.0F;

void AddCratePlatform(int index) {
    Engine::SceneObject* object = Engine::SceneObject::Create("CrateRailPlatform" + std::to_string(index));
    object->SetActive(false);
    const float z = static_cast<float>(index) * RailSpacing - RailSpacing * 0.5F;
    auto point = [&](const char* name, float x) {
        Engine::SceneObject* marker = Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(object->Transform()));
        marker->Transform()->SetPosition(Engine::Vector3(x, 0.0F, z));
        return Engine::Ref<Engine::Transform>(marker->Transform());
    };
    auto* platform = object->AddComponent<Game::Presentation::Trainyard::CrateRailPlatformBehaviour>();
    platform->_index = index;
    platform->_startPoint = point("StartPoint", PlatformStartX);
    platform->_endPoint = point("EndPoint", PlatformStartX + PlatformLength);
    platform->_crateTemplate =
        Engine::Ref<Game::Presentation::Trainyard::CrateBehaviour>(Engine::Templates::Get<Game::Presentation::Trainyard::CrateBehaviour>(Templates::CrateKey));
    platform->_cratePremiumTemplate = Engine::Ref<Game::Presentation::Trainyard::CratePremiumBehaviour>(
        Engine::Templates::Get<Game::Presentation::Trainyard::CratePremiumBehaviour>(Templates::CratePremiumKey));
    object->SetActive(true);
}

} // namespace

void AddTrainyardStation() {
    Engine::SceneObject* object = Engine::SceneObject::Create("TrainyardStation");
    // Inactive while it is set up, so that it builds its rails from the description when it wakes.
    object->SetActive(false);
    auto* station = object->AddComponent<Game::Presentation::TrainAI::TrainyardStation>();
    const std::filesystem::path path = std::filesystem::path(Engine::Application::DataPath()) / TrainyardDescriptionPath;
    std::vector<Game::Model::Trainyard::CratePlatformDescription> platforms;
    try {
        auto description = Game::Model::Trainyard::TrainyardDescription::Load(path);
        platforms = description.CratePlatforms;
        station->SetDescription(std::move(description));
    } catch (const std::exception& e) {
        Log::Error("Cannot read the trainyard description " + path.string() + ": " + e.what(),
                   Game::Presentation::TrainAI::TrainyardStation::LogTag);
    }
    object->SetActive(true);
    for (const auto& platform : platforms) AddCratePlatform(platform.Index);

    // The depot's trains take their despawn point from the rails the station has just built.
    Engine::SceneObject* depotObject = Engine::SceneObject::Create("LocomotiveDepotTrainManager");
    depotObject->SetActive(false);
    auto* depot = depotObject->AddComponent<Game::Presentation::Trainyard::LocomotiveDepotTrainManager>();
    depot->LocomotiveDespawnRailPoint = Engine::Ref<Game::Model::Trainyard::RailPoint>(station->LocomotiveDespawnPoint());
    station->SetLocomotiveDepotTrainManager(depot);
    depotObject->SetActive(true);
}

} // namespace Content::Scenes
