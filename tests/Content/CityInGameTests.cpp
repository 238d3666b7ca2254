// The city in the booted client: the game scene's spawner makes the city grid with its buildings
// from their shipped templates (residential ones growing with their population, service ones from
// the workshop's prototypes), its highway and road in the traffic graph with ambient cars driving
// them, the roads, bus and ferry around the station; and a building bought in the city shop is put
// on that grid and placed at the backend.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Content/Templates/CityTemplates.h"
#include "Engine/Camera.h"
#include "Engine/Graphics.h"
#include "Engine/Input/Input.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/SceneObject.h"
#include "Engine/Spline.h"
#include "Engine/UI/Button.h"
#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Grid/Scripts/Visualization/Grid/GridNodeVisualizersManager.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"
#include "Scripts/Game/Model/City/ICityModel.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingBehaviour.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingVisualizer.h"
#include "Scripts/Game/Presentation/City/CityBehaviour.h"
#include "Scripts/Game/Presentation/City/CitySpawner.h"
#include "Scripts/Game/Presentation/City/MoveBuilding/GridMoveBuildingExtension.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/CarManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/PathFindingManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/CityManager.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDButtons.h"
#include "Scripts/Game/Presentation/WorldCamera/MouseDragDetector.h"
#include "Scripts/Game/Presentation/WorldCamera/WorldCamera.h"
#include "Scripts/Game/Presentation/UI/Markers/City/CityBuildingMarkers.h"
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingShops/ShopResidentialBuildingsPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/OfferCards/OfferCardBehaviours.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/BuildingLevel.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/BuildingLod.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/CityBuildingGenerator2.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/SimpleBuildingGenerator.h"
#include "Scripts/Game/Presentation/World/Roads/CarBehaviour.h"
#include "Scripts/Game/Presentation/World/Roads/SplineDelayLooper.h"
#include "Scripts/Game/Presentation/World/Roads/SplineOffsetStopper.h"

namespace Content {
namespace {

using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
namespace PCity = Game::Presentation::City;
namespace World = Game::Presentation::World;
using Game::Model::City::Grid::Data::CityBuildingVisualData;

class CityInGameTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    PCity::CityBehaviour* City() { return Presentation().City()->CityBehaviour(); }
    Grid::GridData* GridData() {
        auto* extensions = City()->SceneObject()->GetComponent<Grid::GridExtensionsManager>();
        return extensions != nullptr ? extensions->GetGridData() : nullptr;
    }
    const Game::Model::City::ICityModel& Model() { return *Presentation().GetModel<Game::Model::City::ICityModel>(); }
    // Frames of game time, at most maxFrames of them; the game clock stands while a collection is
    // out, so the backend's answers keep to game time.
    template <class Done>
    bool Play(Done done, double frame = 0.1, int maxFrames = 600) {
        return PlayUntil(done, maxFrames, frame);
    }
    void Frames(int count, double frame = 0.1) {
        for (int i = 0; i < count; ++i) RunFrame(frame);
    }
    // The main camera over the tile's centre, looking down at 45 degrees from the south.
    void LookAtTile(int x, int y) {
        LookDownAt(Engine::Vector3(Templates::CityGridOffsetX + (static_cast<float>(x) + 0.5f) * Templates::CityNodeSize, 0.0f,
                                   Templates::CityGridOffsetZ + (static_cast<float>(y) + 0.5f) * Templates::CityNodeSize));
    }
    // Buys the shop's house over the base parcel's free corner, in the city; the mover once the
    // house has been lifted onto the tile in the middle of the screen with its edit marker.
    PCity::MoveBuilding::GridMoveBuildingExtension* LiftBoughtHouse() {
        // The HUD takes taps once it has shown itself after the loading.
        if (City() == nullptr || !PlayUntil(Testing::HudShown, 10)) return nullptr;
        LookAtTile(1, 6);
        City()->ShowCityHUD(true);
        if (!City()->IsCameraInCity()) return nullptr;
        auto* mover = City()->SceneObject()->GetComponent<PCity::MoveBuilding::GridMoveBuildingExtension>();
        auto* button = Find<Game::Presentation::UI::HUD::HUDShopResidentialBuildingsButton>();
        if (mover == nullptr || button == nullptr || !button->_uxLibButton->Button->Click()) return nullptr;
        auto& popups = PopupManager::Instance();
        if (!Play([&popups] {
                const auto* shop = popups.Get("shop_residential_buildings");
                return shop != nullptr && shop->State() == PopupState::Open;
            })) {
            return nullptr;
        }
        auto* shop = dynamic_cast<Game::Presentation::UI::Popups::ShopResidentialBuildingsPopupBehaviour*>(
            popups.Get("shop_residential_buildings"));
        // The small house, the first of the 1930 houses.
        if (shop == nullptr || shop->BuildingCards().empty()) return nullptr;
        shop->BuildingCards()[0]->_offerSetter->_currencyBuyButton->Button->Click();
        if (!Play([mover] { return mover->MovingBuilding() != nullptr && mover->IsMarkerVisible(); })) return nullptr;
        return mover;
    }
    static Engine::Vector2 ScreenPointOfTile(int x, int y) {
        const Engine::Vector3 centre(Templates::CityGridOffsetX + (static_cast<float>(x) + 0.5f) * Templates::CityNodeSize, 0.0f,
                                     Templates::CityGridOffsetZ + (static_cast<float>(y) + 0.5f) * Templates::CityNodeSize);
        const Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(centre);
        return Engine::Vector2(screen.x, screen.y);
    }
    std::vector<nlohmann::ordered_json> Received(const std::string& command) {
        std::vector<nlohmann::ordered_json> found;
        for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
            for (const auto& sent : collection.value("Commands", nlohmann::ordered_json::array())) {
                if (sent.value("Command", std::string()) == command) found.push_back(sent);
            }
        }
        return found;
    }
};

TEST_F(CityInGameTest, TheGameSceneHoldsTheCityWithItsBuildingsAndCarsDriveItsRoads) {
    SetBlock("city_map", R"({"Population": 0, "Parcels": ["base"], "Roads": [{"Position": {"X": 1, "Y": 5}}],
        "ResidentialBuildings": [{"Reference": "r1", "Position": {"X": 2, "Y": 5}, "IsActive": true, "Population": 0}],
        "ServiceBuildings": [{"Reference": "s1", "Position": {"X": 6, "Y": 5}, "IsActive": true, "AuraStrength": 0}]})");
    SetBlock("city_buildings", R"({"ResidentialBuildings": [{"Reference": "r1", "DefinitionId": "res_small",
            "StatDefinitionId": "res_stat_1_1930", "Position": {"X": 2, "Y": 5}, "Rotation": 0}],
        "ServiceBuildings": [{"Reference": "s1", "DefinitionId": "svc_park", "StatDefinitionId": "svc_stat_1_1930",
            "UpgradeLevel": 1, "Position": {"X": 6, "Y": 5}, "Rotation": 0}]})");
    BootToGame();
    ShowCityHud();
    ASSERT_FALSE(HasFatalFailure());
    auto* spawner = Find<PCity::CitySpawner>();
    ASSERT_NE(spawner, nullptr) << "the game scene has no city spawner";
    ASSERT_NE(spawner->CityInstance(), nullptr);
    ASSERT_NE(City(), nullptr) << "the city root did not register";
    EXPECT_EQ(City()->SceneObject(), spawner->CityInstance());
    ASSERT_TRUE(Play([this] { return GridData() != nullptr; }));
    EXPECT_EQ(GridData()->Width(), Templates::CityGridSize);
    EXPECT_TRUE(GridData()->GetGridNodeAtPosition(0, 5)->HasAnyDataOfType<Game::Model::City::Grid::Data::CityHighwayData>());

    // Both placed buildings stand in the scene, made from their catalog templates.
    auto* buildings = City()->SceneObject()->GetComponent<PCity::Buildings::CityBuildingVisualizer>();
    ASSERT_TRUE(Play([buildings] { return buildings->CityBuildingBehaviours().size() == 2; }));
    World::CityBuildingGenerator2* house = nullptr;
    World::BuildingLod* park = nullptr;
    for (auto* building : buildings->CityBuildingBehaviours()) {
        if (auto* generator = building->SceneObject()->GetComponentInChildren<World::CityBuildingGenerator2>(true)) house = generator;
        if (auto* lod = building->SceneObject()->GetComponentInChildren<World::BuildingLod>(true)) park = lod;
    }
    ASSERT_NE(house, nullptr) << "the small house is not the procedural building";
    ASSERT_NE(park, nullptr) << "the park is not the prototype building";
    // Its floors follow its population over its stat's maximum (30), at least one.
    const auto& record = *Model().CityMapSessionData().ResidentialBuildings.front();
    const int expected = std::max(1, static_cast<int>(std::floor(std::clamp(record.Population / 30.0f, 0.0f, 1.0f) * 3.0f)));
    EXPECT_EQ(house->Floors(), expected) << "population " << record.Population;
    EXPECT_EQ(house->Levels.size(), 2u);
    EXPECT_TRUE(park->Lods[0]->ActiveSelf());
    EXPECT_FALSE(park->Lods[1]->ActiveSelf());
    auto* stories = park->Lods[0]->GetComponent<SimpleBuildingGenerator>();
    ASSERT_NE(stories, nullptr);
    EXPECT_EQ(stories->RepeatableContainer->ChildCount(), 2) << "the stacker's two stories were authored";

    // Cars: the highway, the road and the station road are in the car graph, and the city's cars
    // drive them.
    auto& graph = *Presentation().PathFindingManager();
    EXPECT_GT(graph.PointCount(Game::Presentation::World::VehiclePathType::Car), 4u);
    auto* cars = Find<Game::Presentation::Managers::CarManagerBehaviour>();
    ASSERT_NE(cars, nullptr);
    ASSERT_TRUE(Play([cars] { return cars->CarsInitialized(); }));
    EXPECT_GE(cars->CarsSpawned(), 1);
    std::vector<World::CarBehaviour*> driving;
    ASSERT_TRUE(Play([&driving] {
        driving.clear();
        for (auto* car : Engine::Object::FindObjectsOfType<World::CarBehaviour>()) {
            if (car->IsInitialized()) driving.push_back(car);
        }
        return !driving.empty();
    }));
    const Engine::Vector3 before = driving.front()->Transform()->Position();
    Frames(5);
    EXPECT_NE(driving.front()->Transform()->Position(), before) << "the car stands";

    // The bus leaves its first stop and the ferry sails.
    auto* bus = Find<World::SplineOffsetStopper>();
    ASSERT_NE(bus, nullptr);
    EXPECT_GT(bus->PositionOnCurve(), 0.0f);
    auto* ferry = Find<World::SplineDelayLooper>();
    ASSERT_NE(ferry, nullptr);
    EXPECT_TRUE(ferry->SceneObject()->GetComponent<Engine::SplineAnimate>()->IsPlaying() || ferry->IsRestartScheduled());
}

TEST_F(CityInGameTest, ABuildingBoughtInTheShopIsPutOnTheGridAndPlacedAtTheBackendOnConfirmation) {
    BootToGame();
    // The house comes from its template, lifted on the tile in the middle of the screen, with the
    // edit popup and the edit marker.
    PCity::MoveBuilding::GridMoveBuildingExtension* mover = LiftBoughtHouse();
    ASSERT_NE(mover, nullptr);
    auto& popups = PopupManager::Instance();
    PCity::Buildings::CityBuildingBehaviour* house = mover->MovingBuilding();
    EXPECT_NE(house->SceneObject()->GetComponentInChildren<World::CityBuildingGenerator2>(true), nullptr);
    EXPECT_EQ(mover->CurrentGridPosition(), Grid::GridPoint(1, 6));
    EXPECT_TRUE(mover->IsCurrentPositionValid()) << "the four tiles are on the bought base parcel";
    ASSERT_TRUE(Play([&popups] {
        const auto* edit = popups.Get("edit_city_building");
        return edit != nullptr && edit->State() == PopupState::Open;
    }));
    EXPECT_TRUE(Received("RegularContentOffer:PurchaseAndPlaceBuilding").empty()) << "nothing is bought before the confirmation";
    Game::Presentation::UI::Markers::EditBuildingMarker* marker = nullptr;
    for (auto* found : Engine::Object::FindObjectsOfType<Game::Presentation::UI::Markers::EditBuildingMarker>()) {
        if (found->Parameters() != nullptr) marker = found;
    }
    ASSERT_NE(marker, nullptr) << "no edit marker under the building";

    // The marker's confirmation buys and places it: one command with its tile and rotation.
    // Shown at once with the start tile's old verdict, the marker is shown again once the house has
    // arrived, with its confirm button enabled for the valid tile.
    EXPECT_FALSE(marker->Parameters()->IsPositionValid);
    ASSERT_TRUE(Play([marker] { return marker->Parameters()->IsPositionValid; }));
    ASSERT_TRUE(marker->_confirmButton->Interactable());
    ASSERT_TRUE(marker->_confirmButton->Button->Click());
    ASSERT_TRUE(Play([this] { return !Received("RegularContentOffer:PurchaseAndPlaceBuilding").empty(); }));
    const auto sent = Received("RegularContentOffer:PurchaseAndPlaceBuilding");
    ASSERT_EQ(sent.size(), 1u);
    const auto& data = sent[0].at("Parameters");
    EXPECT_EQ(data.value("RegularContentOfferDefinitionId", std::string()), "offer_res_small");
    EXPECT_EQ(data.at("Position").value("X", -1), 1);
    EXPECT_EQ(data.at("Position").value("Y", -1), 6);
    EXPECT_EQ(data.value("Rotation", -1), 0);
    ASSERT_TRUE(Play([mover] { return mover->MovingBuilding() == nullptr && mover->ReturningBuilding() == nullptr; }));
    EXPECT_EQ(GridData()->GetGridNodeAtPosition(1, 6)->GetNodeData<CityBuildingVisualData>(), house->CityBuildingVisualData());
    ASSERT_TRUE(Play([this] { return !Model().CityBuildingsSessionData().ResidentialBuildings.empty(); }));
    EXPECT_EQ(Model().CityBuildingsSessionData().ResidentialBuildings.front()->DefinitionId, "res_small");
    ASSERT_TRUE(Play([&popups] { return popups.Get("edit_city_building") == nullptr || popups.Get("edit_city_building")->State() != PopupState::Open; }));
}

// The world camera's drag detector: a press that drags the camera and is released over another
// tile leaves the lifted house where it is; the next tap moves it to the tapped tile.
TEST_F(CityInGameTest, ATapThatEndsACameraDragDoesNotMoveTheLiftedBuildingTheNextTapDoes) {
    BootToGame();
    PCity::MoveBuilding::GridMoveBuildingExtension* mover = LiftBoughtHouse();
    ASSERT_NE(mover, nullptr);
    auto* detector = Presentation().MouseDragDetector();
    ASSERT_NE(detector, nullptr) << "the world scene's camera carries it";
    EXPECT_NE(detector->SceneObject()->GetComponent<Game::Presentation::Camera::WorldCamera>(), nullptr);
    ASSERT_TRUE(Play([mover] { return mover->IsMarkerVisible() && mover->ReturningBuilding() == nullptr; }));
    const Grid::GridPoint start = mover->CurrentGridPosition();

    // A drag from one empty tile to another, released there.
    Engine::Input::SetMousePosition(ScreenPointOfTile(4, 9));
    Engine::Input::PressMouseButton(0);
    RunFrame(0.05);
    for (int step = 1; step <= 4; ++step) {
        Engine::Input::SetMousePosition(ScreenPointOfTile(4, 9) + Engine::Vector2(30.0f * static_cast<float>(step), 0.0f));
        RunFrame(0.05);
    }
    EXPECT_TRUE(detector->IsDragging());
    Engine::Input::ReleaseMouseButton(0);
    RunFrame(0.05);
    EXPECT_FALSE(detector->IsDragging());
    Frames(10);
    EXPECT_EQ(mover->CurrentGridPosition(), start) << "the release ended a camera drag";

    // A tap on a tile moves the house there.
    const Engine::Vector2 tap = ScreenPointOfTile(3, 8);
    Engine::Input::SetMousePosition(tap);
    Engine::Input::PressMouseButton(0);
    RunFrame(0.05);
    Engine::Input::ReleaseMouseButton(0);
    RunFrame(0.05);
    EXPECT_FALSE(detector->WasDragging());
    ASSERT_TRUE(Play([mover, start] { return !(mover->CurrentGridPosition() == start); })) << "the tap moved the house";
    EXPECT_EQ(mover->CurrentGridPosition(), Grid::GridPoint(3, 8));
}

TEST_F(CityInGameTest, TheTilesInViewThatAParkServesAreTintedByTheirAuraAndTheTintLeavesWithTheView) {
    // A park by the highway serves the tiles x 0..5, y 5..8 with its aura of 6.
    SetBlock("city_map", R"({"Population": 0, "Parcels": ["base"], "Roads": [], "ResidentialBuildings": [],
        "ServiceBuildings": [{"Reference": "s1", "Position": {"X": 1, "Y": 6}, "IsActive": true, "AuraStrength": 6}]})");
    SetBlock("city_buildings", R"({"ResidentialBuildings": [], "ServiceBuildings": [{"Reference": "s1",
        "DefinitionId": "svc_park", "StatDefinitionId": "svc_stat_1_1930", "UpgradeLevel": 1,
        "Position": {"X": 1, "Y": 6}, "Rotation": 0}]})");
    BootToGame();
    ShowCityHud();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(City(), nullptr);
    ASSERT_TRUE(Play([this] { return GridData() != nullptr; }));
    auto* culling = City()->SceneObject()->GetComponent<Grid::GridNodeVisualizersManager>();
    ASSERT_NE(culling, nullptr) << "the city's visualisers are not culled per node";
    const auto tinted = [](int* instances) {
        *instances = 0;
        for (const auto& draw : Engine::Graphics::InstancedDraws()) {
            if (draw.MaterialName == "AuraTint6") *instances += static_cast<int>(draw.InstanceCount);
        }
        return *instances > 0;
    };

    LookAtTile(2, 7);
    Frames(2);
    int instances = 0;
    ASSERT_TRUE(tinted(&instances)) << "no tile in view is tinted";
    EXPECT_EQ(instances, 24) << "every tile the park serves is in view, each drawn once";
    const auto visible = culling->GetVisibleNodes();
    EXPECT_TRUE(std::any_of(visible.begin(), visible.end(), [](const Grid::GridNode* node) {
        return node->GetX() == 2 && node->GetZ() == 7;
    }));
    EXPECT_LT(visible.size(), static_cast<std::size_t>(Templates::CityGridSize * Templates::CityGridSize))
        << "the view holds the whole city";

    // Looking at the far corner of the city, away from the park: its tiles leave the view.
    LookAtTile(19, 19);
    Frames(2);
    EXPECT_FALSE(tinted(&instances)) << instances << " tinted tiles out of view are drawn";
    const auto far = culling->GetVisibleNodes();
    EXPECT_TRUE(std::none_of(far.begin(), far.end(), [](const Grid::GridNode* node) {
        return node->GetX() == 2 && node->GetZ() == 7;
    }));
}

} // namespace
} // namespace Content
