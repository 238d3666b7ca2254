/*
 * Builds a fresh application for each test and tears it down afterwards, with helpers for making a
 * city and pointing at it. The calls have an order: SetUp, then any change to offset, then
 * MakeCity, then component fields or extra extensions, then Start, which alone fills in grid. Tile
 * size and offset are shared between the grid set up in MakeCity and the aiming helpers, so a tile
 * coordinate means the same place to both. Events are recorded into lists that the fixture keeps
 * alive, and TearDown disposes of the application before it puts the previous catalog loader back.
 */
#pragma once
// The city scene on a real application's presentation context: the asset manager over a scripted
// catalog (templates registered by key load on the next frame), a main camera looking straight
// down (Aim puts the pointer and the screen centre over a ground point), and the city root with
// its grid manager, the baking visualiser and whatever extensions a test adds before Start.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Camera.h"
#include "Engine/CatalogLoader/CatalogLoader.h"
#include "Engine/CatalogLoader/FakeCatalogLoader.h"
#include "Engine/Input/Input.h"
#include "Engine/Logger.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/SceneObject.h"
#include "Engine/Screen.h"
#include "Engine/Templates.h"
#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Data/Grid/GridManager.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Grid/Scripts/Visualization/Grid/GridVisualizersManager.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Presentation/City/CV3GridVisualizer.h"
#include "Scripts/Game/Presentation/City/CityBehaviour.h"
#include "Scripts/Game/Presentation/City/CityGlobalBakingVisualizer.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace ScriptsTests::City {

class CitySceneTest : public TestSupport::EngineTest {
protected:
    // World units along one tile's side. The visualisers and AimAtTile must use the same value, or
    // aiming would land on other tiles.
    static constexpr float NodeSize = 6.0f;

    void SetUp() override {
        EngineTest::SetUp();
        // Aim relies on this size: its pointer position, (500, 250), is exactly half of it.
        Engine::Screen::SetResolution(1000, 500);
        loader = std::make_shared<Engine::Catalog::FakeCatalogLoader>();
        // The scripted loader goes in before the application is created, so anything looking for
        // the installed loader from then on finds this one. The previous one is kept for TearDown.
        previousLoader = Engine::Catalog::CatalogLoader::Install(loader);
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        // A plain pointer into the application, valid only until TearDown resets app.
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
        // This level lets ordinary messages through as well as warnings and errors, so tests can
        // look for them in log.
        Engine::Debug::DefaultLogger().SetFilterLogType(Engine::LogType::Log);
        // The context is handed to the class itself, so it is in place before MakeCity creates any
        // component.
        Game::Presentation::City::CV3GridVisualizer::InjectContext(presentation);
        presentation->AssetManager()->AssetProvider().Initialize();
        RunFrame();
        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Main Camera");
        // The tag is what makes this the main camera for code that looks one up.
        cameraObject->SetTag(Engine::Camera::MainCameraTag);
        camera = cameraObject->AddComponent<Engine::Camera>();
        Aim(0.0f, 0.0f);
    }
    void TearDown() override {
        // The application goes first, while the scripted loader is still installed and the engine
        // is still up. Restoring the loader earlier would let the shutdown meet a different one.
        app->Dispose();
        app.reset();
        Engine::Catalog::CatalogLoader::Install(previousLoader);
        EngineTest::TearDown();
    }

    // The camera 50 above the point, looking down; the pointer at the screen centre.
    void Aim(float x, float z) {
        camera->Transform()->SetPosition(Engine::Vector3(x, 50.0f, z));
        // Rotation is set every time as well as position, so Aim also undoes an earlier AimAtSky.
        camera->Transform()->SetRotation(Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        Engine::Input::SetMousePosition(Engine::Vector2(500.0f, 250.0f));
    }
    // The pointer over the tile's centre.
    void AimAtTile(int x, int y) {
        // Half a tile is added to reach the centre. Tile (4, 7) with an offset of 12 and 6 gives x
        // = 4.5 * 6 + 12 = 39 and z = 7.5 * 6 + 6 = 51.
        Aim((static_cast<float>(x) + 0.5f) * NodeSize + offset.x, (static_cast<float>(y) + 0.5f) * NodeSize + offset.z);
    }
    void AimAtSky() {
        // Looking straight up, the pointer's ray never meets the ground, which is how a test
        // provokes a missed ray cast.
        camera->Transform()->SetRotation(Engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    }

    // The city root, inactive until Start: its grid manager, extensions manager, visualiser manager,
    // city behaviour and baking visualiser.
    Engine::SceneObject* MakeCity(int size = 20) {
        root = Engine::SceneObject::Create("City");
        // While the root is inactive its components do not start, which leaves tests time to set
        // fields and add extensions.
        root->SetActive(false);
        gridManager = root->AddComponent<Grid::GridManager>();
        extensions = root->AddComponent<Grid::GridExtensionsManager>();
        visualizers = root->AddComponent<Grid::SimpleGridVisualizersManager>();
        visualizers->SetNodeSize(NodeSize);
        gridManager->GridExtensionsManager = Engine::Ref<Grid::GridExtensionsManager>(extensions);
        gridManager->GridVisualizersManager = Engine::Ref<Grid::GridVisualizersManager>(visualizers);
        gridManager->gridWidth = size;
        gridManager->gridHeight = size;
        // The offset is copied here, so changing the fixture's own value later would shift the
        // aiming helpers but not the grid.
        gridManager->GridOffset = offset;
        city = root->AddComponent<Game::Presentation::City::CityBehaviour>();
        baking = root->AddComponent<Game::Presentation::City::CityGlobalBakingVisualizer>();
        return root;
    }
    // Activates the root and runs the frame in which the grid sets up.
    void Start() {
        root->SetActive(true);
        RunFrame();
        grid = extensions->GetGridData();
        // A fatal assertion leaves only this function; the calling test would carry on with a null
        // grid.
        ASSERT_NE(grid, nullptr);
    }

    // Collects events that are sent by value, from this call on. The handler and the fixture share
    // ownership of the list, so the returned reference stays valid however many more lists are
    // recorded.
    template <class TEvent>
    std::vector<TEvent>& Record() {
        auto seen = std::make_shared<std::vector<TEvent>>();
        presentation->EventAggregator()->Register<TEvent>(
            Quarrowe::Common::EventHandler<TEvent>::FromCallable([seen](const TEvent& evt) { seen->push_back(evt); }),
            0);
        recorded.push_back(seen);
        return *seen;
    }
    // The same for events sent as shared pointers. The list holds the event objects themselves and
    // so keeps them alive.
    template <class TEvent>
    std::vector<std::shared_ptr<TEvent>>& RecordObjects() {
        auto seen = std::make_shared<std::vector<std::shared_ptr<TEvent>>>();
        presentation->EventAggregator()->Register<TEvent>(
            Quarrowe::Common::EventHandler<TEvent>::FromCallable(
                [seen](const std::shared_ptr<TEvent>& evt) { seen->push_back(evt); }),
            0);
        recorded.push_back(seen);
        return *seen;
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::shared_ptr<Engine::Catalog::FakeCatalogLoader> loader;
    std::shared_ptr<Engine::Catalog::ICatalogLoader> previousLoader;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    Game::Presentation::PresentationContext* presentation = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::Vector3 offset{0.0f, 0.0f, 0.0f};
    Engine::SceneObject* root = nullptr;
    Grid::GridManager* gridManager = nullptr;
    Grid::GridExtensionsManager* extensions = nullptr;
    Grid::SimpleGridVisualizersManager* visualizers = nullptr;
    Game::Presentation::City::CityBehaviour* city = nullptr;
    Game::Presentation::City::CityGlobalBakingVisualizer* baking = nullptr;
    Grid::GridData* grid = nullptr;
    // Lists of different event types share one vector here; a shared pointer to void still
    // destroys each list as its real type.
    std::vector<std::shared_ptr<void>> recorded;
};

} // namespace ScriptsTests::City
