#include "Content/Scenes/WorldScreenScenes.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/Material.h"
#include "Engine/RendererKinds.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/RegionDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Region/Event03ShipBehaviour.h"
#include "Scripts/Game/Presentation/Region/MapRegionBehaviour.h"
#include "Scripts/Game/Presentation/Trainyard/Depot/DepotTrainSpawner.h"

namespace Content::Scenes {

namespace {

// Each scene holds the root its screen shows; the building, the show-room and the map's regions
// come with their own parts.
void BuildHeadquartersScene(Engine::Scene) { Engine::SceneObject::Create("Headquarters"); }
void BuildDepotScene(Engine::Scene) { AddDepotShowRoom(); }
// An era's map lays out one region object for each region of the eras whose map it is, side by
// side in the definitions' order (each map region registers with the map manager by its id).
void BuildEraMapScene(Engine::Scene scene) {
    Engine::SceneObject* map = Engine::SceneObject::Create("EraMap");
    auto* context = Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>::Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (definitions == nullptr) return;
    std::vector<Game::Model::Identifiers::EraId> eras;
    for (const auto& era : *definitions->Get<::Definitions::EraDefinition>()) {
        if (era->MapAsset == scene.Name()) eras.push_back(era->Id());
    }
    float x = 0.0F;
    for (const auto& region : *definitions->Get<::Definitions::RegionDefinition>()) {
        if (std::find(eras.begin(), eras.end(), region->EraId()) == eras.end()) continue;
        Engine::SceneObject* object = Engine::SceneObject::Create(region->Id().Id(), Engine::Ref<Engine::Transform>(map->Transform()));
        object->SetActive(false);
        object->Transform()->SetPosition({x, 0.0F, 40.0F});
        object->AddComponent<Game::Presentation::Region::MapRegionBehaviour>()->RegionId = region->Id();
        object->SetActive(true);
        x += 20.0F;
    }
}

// The event region with its harbour: the ship lies at the harbour location, its hull and sail
// beside it until it leaves; the hull turns wrecked when the ship sinks.
void BuildEventRegionScene(Engine::Scene) {
    Engine::SceneObject* region = Engine::SceneObject::Create("EventRegion");
    Engine::Ref<Engine::Transform> root(region->Transform());
    Engine::SceneObject* shipObject = Engine::SceneObject::Create("Ship", root);
    shipObject->Transform()->SetPosition({100.0F, 0.0F, 50.0F});
    Engine::SceneObject* origin = Engine::SceneObject::Create("MarkerOrigin", Engine::Ref<Engine::Transform>(shipObject->Transform()));
    origin->Transform()->SetLocalPosition({0.0F, 30.0F, 0.0F});
    auto* ship = shipObject->AddComponent<Game::Presentation::Region::Event03ShipBehaviour>();
    ship->LocationId = std::string(EventShipLocation);
    ship->MarkerOrigin = Engine::Ref<Engine::Transform>(origin->Transform());
    for (const char* name : {"Hull", "Sail"}) {
        Engine::SceneObject* part = Engine::SceneObject::Create(name, root);
        part->Transform()->SetPosition({100.0F, 0.0F, 50.0F});
        part->AddComponent<Engine::MeshRenderer>();
        ship->ShipParts.emplace_back(part->Transform());
    }
    ship->PartMaterials.push_back({{std::make_shared<Engine::Material>(Engine::Shader("Ship/Wrecked", {}))}});
}

} // namespace

void AddDepotShowRoom() {
    using Game::Presentation::Trainyard::Depot::BuyTrainBubbleBehaviour;
    using Game::Presentation::Trainyard::Depot::DepotTrainSpawner;
    Engine::SceneObject* room = Engine::SceneObject::Create("DepotShowRoom");
    // Inactive while it is set up, so that the spawner wakes with its fields set.
    room->SetActive(false);
    const auto child = [](Engine::SceneObject* parent, const char* name) {
        return Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(parent->Transform()));
    };
    Engine::SceneObject* bubbleObject = child(room, "BuyTrainBubble");
    auto* bubble = bubbleObject->AddComponent<BuyTrainBubbleBehaviour>();
    bubble->BubbleOpaqueBg = Engine::Ref<Engine::SceneObject>(child(bubbleObject, "BubbleOpaqueBg"));
    bubble->BubbleTransparentBg = Engine::Ref<Engine::SceneObject>(child(bubbleObject, "BubbleTransparentBg"));
    bubble->BubbleOpaqueBg->SetActive(false);
    bubbleObject->SetActive(false);
    Engine::SceneObject* upgradeCamera = child(room, "UpgradeViewCamera");
    upgradeCamera->SetActive(false);
    Engine::SceneObject* depotWalls = child(room, "DepotWalls");
    Engine::SceneObject* spawnerObject = child(room, "TrainSpawner");
    auto* spawner = spawnerObject->AddComponent<DepotTrainSpawner>();
    spawner->_trainBuyBubble = Engine::Ref<BuyTrainBubbleBehaviour>(bubble);
    spawner->_upgradeViewCamera = Engine::Ref<Engine::SceneObject>(upgradeCamera);
    spawner->_trainBuyHideObjects = {Engine::Ref<Engine::SceneObject>(depotWalls)};
    auto material = std::make_shared<Engine::Material>(Engine::Shader(
        "BuyTrainBubble", {Engine::ShaderProperty{DepotTrainSpawner::TransparencyProperty, Engine::ShaderPropertyType::Float}}));
    material->SetName("BuyTrainBubble");
    spawner->_trainBuyBubbleMaterial = std::move(material);
    room->SetActive(true);
}

std::string ScenePathOf(const std::string& sceneName) {
    return "Assets/Scenes/" + sceneName + Engine::SceneManager::SceneFileExtension;
}

void RegisterWorldScreenScenes() {
    Engine::SceneManager::RegisterScene(ScenePathOf(HeadquartersSceneName), &BuildHeadquartersScene);
    Engine::SceneManager::RegisterScene(ScenePathOf(DepotSceneName), &BuildDepotScene);
    for (const char* map : EraMapSceneNames) Engine::SceneManager::RegisterScene(ScenePathOf(map), &BuildEraMapScene);
    Engine::SceneManager::RegisterScene(ScenePathOf(EventRegionSceneName), &BuildEventRegionScene);
}

} // namespace Content::Scenes
