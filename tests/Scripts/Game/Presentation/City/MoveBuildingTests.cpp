// Moving and placing city buildings on the live city model: a placed building lifted, dragged,
// rotated, put back or confirmed, and a building bought in the shop put down and placed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Screen.h"
#include "Engine/Templates.h"
#include "Engine/UI/PointerEvents.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/City/CityFixture.h"
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingBehaviour.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingVisualizer.h"
#include "Scripts/Game/Presentation/City/CV3GridVisualizer.h"
#include "Scripts/Game/Presentation/City/CityBehaviour.h"
#include "Scripts/Game/Presentation/City/CityGlobalBakingVisualizer.h"
#include "Scripts/Game/Presentation/City/GridInput/GridInputExtension.h"
#include "Scripts/Game/Presentation/City/MoveBuilding/GridMoveBuildingExtension.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelData.h"
#include "Scripts/Game/Presentation/City/Highlight/CityPerTileAuraExtension.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelExtension.h"
#include "Scripts/Game/Presentation/City/Roads/CityRoadsExtension.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/AssetManagerBehaviour.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Model::Testing {
namespace {

namespace PCity = Game::Presentation::City;
using PCity::Buildings::CityBuildingBehaviour;
using PCity::MoveBuilding::GridMoveBuildingExtension;
using City::Grid::Data::CityBuildingPointerData;
using City::Grid::Data::CityBuildingVisualData;

// The tests build a 20 by 20 grid over the live city model and steer the building mover with a
// simulated pointer, camera and frames. The pointer stays at the screen centre and the camera is
// moved over tiles instead, which is how a building is dragged. Outcomes are read from the node
// data on the grid, the city's map records and the list of sent commands. Dragging and cancelling
// change only the first two; a command goes out on confirming or stashing. NodeSize is shared by
// the grid visualizer and the camera aim, and the two must agree.
constexpr float NodeSize = 6.0f;

// r1 (2 x 2 at (2, 5)) reaches the highway at (0, 5) over the road at (1, 5).
constexpr const char* Map = R"({"Population": 0, "Parcels": ["base"],
    "Roads": [{"Position": {"X": 1, "Y": 5}}, {"Position": {"X": 1, "Y": 6}}],
    "ResidentialBuildings": [{"Reference": "r1", "Position": {"X": 2, "Y": 5}}], "ServiceBuildings": []})";
// The reference and position must match the entry in Map, as both describe the same building; the
// definition ids are given only here.
constexpr const char* PlacedBuildings = R"({"ResidentialBuildings": [
    {"Reference": "r1", "DefinitionId": "res_small", "StatDefinitionId": "res_stat_1_era_1", "Position": {"X": 2, "Y": 5}, "Rotation": 0}],
  "ServiceBuildings": []})";

class MoveBuildingTest : public CityTest {
protected:
    // The order matters: the context is injected and the assets registered before the grid parts
    // exist, the city is loaded before StartCity builds the grid over it, and the camera is there
    // before AimAtTile uses it.
    void SetUp() override {
        CityTest::SetUp();
        // This size makes (500, 250) the screen centre, the point that AimAtTile and Lift use.
        Engine::Screen::SetResolution(1000, 500);
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
        PCity::CV3GridVisualizer::InjectContext(presentation);
        // The building templates are not in the catalog here: every building shows the 2 x 2
        // residential fallback.
        Engine::Templates::Register("Fallback/Residential2x2", [](Engine::SceneObject&) {});
        auto* assetObject = Engine::SceneObject::Create("Assets");
        assetObject->SetActive(false);
        auto* assets = assetObject->AddComponent<Game::Presentation::AssetManagerBehaviour>();
        assets->_residentialBuilding2x2FallbackTemplate =
            Engine::Ref<Engine::SceneObject>(Engine::Templates::Get("Fallback/Residential2x2"));
        presentation->AssetManager()->Register(assets);
        auto* cameraObject = Engine::SceneObject::Create("Main Camera");
        cameraObject->SetTag(Engine::Camera::MainCameraTag);
        camera = cameraObject->AddComponent<Engine::Camera>();
        LoadCity(Map, PlacedBuildings);
        StartCity();
        AimAtTile(2, 5);
    }
    // Puts the camera above the tile's centre, looking straight down, so that the ray through the
    // screen centre hits that tile. For (2, 5) this gives x = 2.5 * 6 = 15 and z = 5.5 * 6 = 33.
    void AimAtTile(int x, int y) {
        camera->Transform()->SetPosition(Engine::Vector3((x + 0.5f) * NodeSize, 50.0f, (y + 0.5f) * NodeSize));
        camera->Transform()->SetRotation(Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        Engine::Input::SetMousePosition(Engine::Vector2(500.0f, 250.0f));
    }
    // The model's grid with the city builder's parts; every tile on a bought parcel.
    void StartCity() {
        root = Engine::SceneObject::Create("City");
        // The root stays inactive until all components are on it and the manager has its
        // references and grid size, so the grid starts complete when the root is switched on.
        root->SetActive(false);
        auto* manager = root->AddComponent<::Grid::GridManager>();
        extensions = root->AddComponent<::Grid::GridExtensionsManager>();
        auto* visualizers = root->AddComponent<::Grid::SimpleGridVisualizersManager>();
        visualizers->SetNodeSize(NodeSize);
        manager->GridExtensionsManager = Engine::Ref<::Grid::GridExtensionsManager>(extensions);
        manager->GridVisualizersManager = Engine::Ref<::Grid::GridVisualizersManager>(visualizers);
        manager->gridWidth = 20;
        manager->gridHeight = 20;
        root->AddComponent<City::Grid::GridInitializedExtension>();
        root->AddComponent<City::Grid::CityBuildingExtension>();
        root->AddComponent<PCity::Roads::CityRoadsExtension>();
        root->AddComponent<City::Grid::BuildingRoadConnectionExtension>();
        root->AddComponent<PCity::Highlight::CityPerTileAuraExtension>();
        city = root->AddComponent<PCity::CityBehaviour>();
        root->AddComponent<PCity::CityGlobalBakingVisualizer>();
        buildingVisualizer = root->AddComponent<PCity::Buildings::CityBuildingVisualizer>();
        root->AddComponent<PCity::GridInput::GridInputExtension>();
        root->AddComponent<PCity::Parcels::CityParcelExtension>();
        mover = root->AddComponent<GridMoveBuildingExtension>();
        root->SetActive(true);
        // This frame comes before the grid data is fetched, so that the grid has been set up by
        // then.
        RunFrame();
        grid = extensions->GetGridData();
        for (int x = 0; x < 20; ++x) {
            for (int y = 0; y < 20; ++y) {
                auto* node = grid->GetGridNodeAtPosition(x, y);
                // A tile that already has parcel data keeps that record and its parcel id, which
                // the parcel test reads at (9, 9); only the flag changes.
                if (auto parcel = node->GetNodeData<PCity::Parcels::CityParcelData>()) {
                    parcel->IsUnlocked = true;
                    continue;
                }
                // Tiles without parcel data get a bare record with no parcel id, enough to let a
                // building stand there.
                auto parcel = std::make_shared<PCity::Parcels::CityParcelData>();
                parcel->IsUnlocked = true;
                node->AddNodeData(parcel);
            }
        }
        RunFrame();
        // The mover tests need the city to be the active view; passing false later cancels an edit
        // in progress.
        city->ShowCityHUD(true);
    }
    // Expects the building's own position, such as (2, 5) for r1. The far corner (3, 6) is checked
    // through its pointer record, which names (2, 5). Null means there is no visual record at that
    // position.
    CityBuildingBehaviour* BuildingAt(int x, int y) {
        const auto visual = grid->GetGridNodeAtPosition(x, y)->GetNodeData<CityBuildingVisualData>();
        return visual ? buildingVisualizer->BehaviourOf(visual.get()) : nullptr;
    }
    // Every frame gets the same step of 0.1, so the 20 frames in Lift add up to 2.0 and the result
    // does not depend on real time.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) RunFrame(0.1);
    }
    // Holds the pointer on the building until the lift and the first move are done.
    void Lift(CityBuildingBehaviour* building) {
        // The event goes straight to the building, so the camera's aim does not decide which one
        // is lifted; the stash test lifts r1 while still aimed at (12, 12). Press and current
        // position are equal, so the pointer has not moved.
        Engine::PointerEventData data;
        data.position = data.pressPosition = Engine::Vector2(500.0f, 250.0f);
        building->OnPointerDown(data);
        // The button is also held down in Input and stays down until Release, so that later DragTo
        // calls count as one continued drag.
        Engine::Input::PressMouseButton(0);
        Frames(20);
    }
    // Call after Lift. The camera moves while the pointer keeps its place on the screen, and the
    // frames give the building time to follow.
    void DragTo(int x, int y) {
        AimAtTile(x, y);
        Frames(4);
    }
    // Letting go does not end the edit: the building stays with the mover until it is confirmed,
    // cancelled or stashed.
    void Release() {
        Engine::Input::ReleaseMouseButton(0);
        Frames(1);
    }
    // Returns the live record and not a copy, so a test sees changes made during a drag. Only
    // residential buildings are searched; an unknown reference gives null.
    std::shared_ptr<City::CityMapResidentialBuildingSessionData> MapRecord(const std::string& reference) {
        for (const auto& record : City().CityMapSessionData().ResidentialBuildings) {
            if (record->Reference == reference) return record;
        }
        return nullptr;
    }
    // Names come in the order of sending, and the tests compare the whole list, so an extra or
    // repeated command fails them too.
    std::vector<std::string> CommandNames() const {
        std::vector<std::string> names;
        for (const auto& sent : network.sent) names.push_back(sent.Name);
        return names;
    }

    Game::Presentation::PresentationContext* presentation = nullptr;
    Engine::Camera* camera = nullptr;
    PCity::CityBehaviour* city = nullptr;
    PCity::Buildings::CityBuildingVisualizer* buildingVisualizer = nullptr;
    GridMoveBuildingExtension* mover = nullptr;
};

// Follows r1 from lift to drag, release and cancel. The map record moves with the drag while
// nothing is sent, so cancelling has to restore the position, the active state and the pointer
// records locally.
TEST_F(MoveBuildingTest, DraggingMovesTheLiveRecordsTileByTileAndCancellingPutsTheBuildingBackHome) {
    CityBuildingBehaviour* house = BuildingAt(2, 5);
    ASSERT_NE(house, nullptr);
    EXPECT_TRUE(house->CityBuildingVisualData()->IsActive);
    Lift(house);
    ASSERT_EQ(mover->MovingBuilding(), house);
    EXPECT_TRUE(mover->IsMoving());
    // The building covers (2, 5) to (3, 6), so this is its far corner.
    EXPECT_FALSE(grid->GetGridNodeAtPosition(3, 6)->GetNodeData<CityBuildingPointerData>()) << "pointers lifted";

    // The drag goes over neighbouring tiles one at a time, and the last one, (7, 10), is where all
    // the checks below expect the building.
    for (int x : {5, 6, 7}) DragTo(x, 10);
    EXPECT_EQ(mover->CurrentGridPosition(), ::Grid::GridPoint(7, 10));
    EXPECT_EQ(MapRecord("r1")->Position, City::GridPositionData(7, 10)) << "the live record follows before any command";
    EXPECT_FALSE(MapRecord("r1")->IsActive) << "no road there";
    EXPECT_TRUE(network.sent.empty());
    Release();
    EXPECT_TRUE(mover->IsMarkerVisible());
    EXPECT_FALSE(mover->IsMoving());

    mover->OnCancel();
    // The way back takes several frames, during which the building can be the returning one;
    // afterwards the mover must hold neither a moving nor a returning building.
    Frames(8);
    EXPECT_EQ(mover->MovingBuilding(), nullptr);
    EXPECT_EQ(mover->ReturningBuilding(), nullptr) << "put down and handed back";
    EXPECT_EQ(MapRecord("r1")->Position, City::GridPositionData(2, 5));
    EXPECT_TRUE(MapRecord("r1")->IsActive);
    const auto pointer = grid->GetGridNodeAtPosition(3, 6)->GetNodeData<CityBuildingPointerData>();
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->BuildingPosition, ::Grid::GridPoint(2, 5));
    // This compares the pointers: the very same visual record must be back on its node, not a new
    // one with equal values.
    EXPECT_EQ(grid->GetGridNodeAtPosition(2, 5)->GetNodeData<CityBuildingVisualData>(), house->CityBuildingVisualData());
    EXPECT_FALSE(house->CityBuildingVisualData()->IsIgnoredByGlobalBakingVisualizer);
    EXPECT_TRUE(network.sent.empty());
}

// Dragging and turning stay local, so one command has to carry both the final position and the
// final rotation.
TEST_F(MoveBuildingTest, ConfirmingAMovedAndRotatedBuildingSendsOnePlaceCommand) {
    CityBuildingBehaviour* house = BuildingAt(2, 5);
    ASSERT_NE(house, nullptr);
    Lift(house);
    DragTo(8, 8);
    Release();
    std::vector<int> rotations;
    // OnRotate(false) takes off 90 degrees and wraps below zero, so the angles run 270, 180, 90
    // and back to 0.
    for (int i = 0; i < 4; ++i) {
        mover->OnRotate(false);
        Frames(4);
        rotations.push_back(house->CityBuildingVisualData()->GridRotation);
    }
    EXPECT_EQ(rotations, (std::vector<int>{270, 180, 90, 0}));
    // A fifth turn leaves the building at 270, so the rotation in the command differs from the one
    // it started with.
    mover->OnRotate(false);
    Frames(4);
    ASSERT_TRUE(mover->IsCurrentPositionValid());
    mover->OnConfirm();
    Frames(4);
    ASSERT_EQ(CommandNames(), std::vector<std::string>{"ResidentialBuilding:Place"});
    const auto& parameters = network.sent[0].Parameters;
    // The text is compared as a whole, so the order of the keys counts as well as their values.
    EXPECT_EQ(parameters.dump(), R"({"Reference":"r1","Position":{"X":8,"Y":8},"Rotation":270,"IsFromStash":false})");
    EXPECT_EQ(mover->MovingBuilding(), nullptr);
}

// A shop building has no place in the city yet, so the mover gives it a temporary map record until
// the player decides. Confirming replaces that with a single purchase command.
TEST_F(MoveBuildingTest, ABuildingBoughtInTheShopIsPutDownAtTheScreenCentreAndPlacedWithOnePurchaseCommand) {
    auto& definitions = context->RequireDefinitions();
    auto chosen = std::make_shared<PCity::Buildings::CityBuildingChosenEvent>();
    chosen->CityBuildingVisualData = std::make_shared<CityBuildingVisualData>();
    chosen->CityBuildingVisualData->TemplateName = "res_small_asset";
    // The size must fit the 2 x 2 fallback, the one building template that the fixture registers.
    chosen->CityBuildingVisualData->Size = ::Grid::GridPoint(2, 2);
    chosen->CityBuildingVisualData->IsResidential = true;
    chosen->CityBuildingVisualData->IsFromShop = true;
    chosen->BuildingResidentialDefinition = definitions.Get<::Definitions::BuildingResidentialDefinition>("res_small");
    chosen->BuildingResidentialStatDefinition =
        definitions.Get<::Definitions::BuildingResidentialStatDefinition>("res_stat_1_era_1");
    chosen->RegularContentOfferId = Identifiers::RegularContentOfferId("offer_res_small");
    // Aim before triggering: the new building lands on the tile under the screen centre at that
    // moment.
    AimAtTile(12, 12);
    presentation->EventAggregator()->Trigger(chosen);
    Frames(6);
    CityBuildingBehaviour* bought = mover->MovingBuilding();
    ASSERT_NE(bought, nullptr);
    // The mover works on the visual record from the event itself, which is why the test can check
    // IsFromShop on it at the end.
    EXPECT_EQ(bought->CityBuildingVisualData(), chosen->CityBuildingVisualData);
    EXPECT_TRUE(bought->IsPickedUp());
    EXPECT_EQ(mover->CurrentGridPosition(), ::Grid::GridPoint(12, 12));
    ASSERT_TRUE(MapRecord("moving")) << "a temporary entry under the reference \"moving\"";
    EXPECT_TRUE(mover->IsMarkerVisible());

    mover->OnConfirm();
    Frames(4);
    EXPECT_FALSE(MapRecord("moving")) << "the temporary entries go";
    ASSERT_EQ(CommandNames(), std::vector<std::string>{"RegularContentOffer:PurchaseAndPlaceBuilding"});
    EXPECT_FALSE(chosen->CityBuildingVisualData->IsFromShop);
}

} // namespace
} // namespace Game::Model::Testing

namespace Game::Model::Testing {
namespace {

// A parcel has two kinds of record: CityParcelData on its tiles, here (9, 9), and one
// CityParcelVisualData, here on (10, 10). An unlock event names only the parcel id and must flip
// both.
TEST_F(MoveBuildingTest, ParcelsLiftTheirTilesAndFlipTheirRecordsWhenUnlocked) {
    auto* parcels = [&] {
        // Starts as null because GetGridExtension fills it in by type; the assertion below then
        // catches a missing extension.
        PCity::Parcels::CityParcelExtension* found = nullptr;
        extensions->GetGridExtension(found);
        return found;
    }();
    ASSERT_NE(parcels, nullptr);
    EXPECT_FLOAT_EQ(parcels->GetParcelHeightOffsetY({9, 9}), 1.25f) << "parcel_a's tile";
    EXPECT_FLOAT_EQ(parcels->GetParcelHeightOffsetY({1, 5}), 0.0f);
    EXPECT_FLOAT_EQ(parcels->GetParcelHeightOffsetY({4, 4}), 0.0f) << "no parcel names it";
    const auto next = grid->GetGridNodeAtPosition(10, 10)->GetNodeData<PCity::Parcels::CityParcelVisualData>();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->TemplateName, "parcel_a_asset");
    EXPECT_TRUE(next->IsNextToBuy);
    EXPECT_FALSE(next->IsUnlocked);

    const auto tile = grid->GetGridNodeAtPosition(9, 9)->GetNodeData<PCity::Parcels::CityParcelData>();
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->CityParcelId, Identifiers::CityParcelId("parcel_a"));
    // StartCity unlocked every tile, so the flag is cleared first; otherwise the check after the
    // event would pass without the event doing anything.
    tile->IsUnlocked = false;
    presentation->EventAggregator()->Trigger(City::CityParcelEvents::CityParcelUnlocked{Identifiers::CityParcelId("parcel_a")});
    EXPECT_TRUE(next->IsUnlocked);
    EXPECT_TRUE(tile->IsUnlocked);
    // An id without tiles must be logged and otherwise passed over.
    presentation->EventAggregator()->Trigger(
        City::CityParcelEvents::CityParcelUnlocked{Identifiers::CityParcelId("parcel_orphan")});
    EXPECT_TRUE(log.Contains("CityParcelExtension.OnCityParcelUnlocked: Parcel tiles not found for parcel id parcel_orphan"));
}

} // namespace
} // namespace Game::Model::Testing

namespace Game::Model::Testing {
namespace {

// Covers the two other ways an edit can end. A new building has no home to return to, so
// cancelling destroys it and sends nothing; a placed one is stashed with one command.
TEST_F(MoveBuildingTest, CancellingANewBuildingThrowsItAwayAndStashingSendsTheStashCommand) {
    // The event carries no definitions or offer id, unlike in the purchase test, as this building
    // is never confirmed.
    auto chosen = std::make_shared<PCity::Buildings::CityBuildingChosenEvent>();
    chosen->CityBuildingVisualData = std::make_shared<CityBuildingVisualData>();
    chosen->CityBuildingVisualData->TemplateName = "res_small_asset";
    chosen->CityBuildingVisualData->Size = ::Grid::GridPoint(2, 2);
    chosen->CityBuildingVisualData->IsResidential = true;
    chosen->CityBuildingVisualData->IsFromShop = true;
    AimAtTile(12, 12);
    presentation->EventAggregator()->Trigger(chosen);
    Frames(6);
    CityBuildingBehaviour* bought = mover->MovingBuilding();
    ASSERT_NE(bought, nullptr);
    // The reference is kept because the raw pointer must not be used once the building is gone,
    // while the reference turns false when its object is destroyed.
    const Engine::Ref<Engine::SceneObject> boughtObject(bought->SceneObject());
    ASSERT_TRUE(MapRecord("moving"));
    // Leaving the city cancels the edit.
    city->ShowCityHUD(false);
    Frames(1);
    EXPECT_EQ(mover->MovingBuilding(), nullptr);
    EXPECT_FALSE(MapRecord("moving"));
    EXPECT_FALSE(boughtObject) << "destroyed";
    EXPECT_FALSE(grid->GetGridNodeAtPosition(12, 12)->GetNodeData<CityBuildingVisualData>());
    EXPECT_TRUE(network.sent.empty());

    // The city must be shown again before the second edit can begin.
    city->ShowCityHUD(true);
    CityBuildingBehaviour* house = BuildingAt(2, 5);
    ASSERT_NE(house, nullptr);
    Lift(house);
    Release();
    // The event names no building, so it acts on the one the mover holds; that is why r1 is lifted
    // first.
    presentation->EventAggregator()->Trigger(City::CityBuildingStashRequestedEvent{});
    Frames(1);
    EXPECT_EQ(CommandNames(), std::vector<std::string>{"ResidentialBuilding:Stash"});
    EXPECT_EQ(mover->MovingBuilding(), nullptr);
    // The picked-up building is static state, shared beyond this fixture, so one left behind would
    // reach into the next test.
    EXPECT_EQ(CityBuildingBehaviour::PickedUpBuilding(), nullptr);
}

} // namespace
} // namespace Game::Model::Testing
