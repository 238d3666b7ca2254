#pragma once
// The city's traffic on a real application: the city model over the fixture definitions (era
// 1930, whose cars are the sedan and the truck), a city grid of 20 x 20 tiles of 12 units whose
// road and highway tiles a test lays itself, the traffic graph's scene component with four
// template splines that follow the lane convention (a car enters through the Down side's entry
// lane, 2.5 right of the centre line), the car spawner over a scripted catalog that serves a car
// template, and a wall clock that stands still until a test moves it.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "Engine/CatalogLoader/CatalogLoader.h"
#include "Engine/CatalogLoader/FakeCatalogLoader.h"
#include "Engine/Random.h"
#include "Engine/SceneObject.h"
#include "Engine/Spline.h"
#include "Engine/Templates.h"
#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Data/Node/GridNode.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Model/City/CityFixture.h"
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"
#include "Scripts/Game/Presentation/City/Roads/CityRoadVisualData.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/CarManager.h"
#include "Scripts/Game/Presentation/Managers/PathFindingManager.h"
#include "Scripts/Game/Presentation/Managers/PathRegulationManager.h"
#include "Scripts/Game/Presentation/Managers/PoolManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/World/Roads/CarBehaviour.h"
#include "Scripts/Game/Presentation/World/Roads/CarEvents.h"
#include "System/WallClock.h"

namespace Game::Model::Testing {

class TrafficTest : public CityTest {
protected:
    static constexpr float NodeSize = 12.0f;
    static constexpr const char* SedanKey = "Cars/Sedan";
    static constexpr const char* TruckKey = "Cars/Truck";

    using IntPosition3 = Game::Presentation::World::IntPosition3;
    using PathCurve = Game::Presentation::Managers::PathFindingManager::PathCurve;
    using CityRoadType = Game::Presentation::World::Roads::CityRoadType;
    using Car = Game::Presentation::World::CarBehaviour;

    void SetUp() override {
        // The model fixture's set-up, with the scripted catalog in place before the application
        // makes its asset provider.
        TestSupport::EngineTest::SetUp();
        loader = std::make_shared<Engine::Catalog::FakeCatalogLoader>();
        Engine::Catalog::CatalogLoader::Install(loader);
        TestSupport::SetDevelopmentBuild(true);
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        context = &app->GetContext<GameModelContext>();
        now = StartTime();
        context->SetServerTimeSource([this] { return now; });
        context->LoadDefinitions("1", CORVALE_FIXTURE_DEFINITIONS);
        context->CommandProcessor().InjectNetworkProcessor(&network);
        assemblies = {&Models()};
        clock = System::WallClock::UseManual(System::DateTime(2026, 3, 10, 10, 0, 0), System::TimeSpan());
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
        presentation->AssetManager()->AssetProvider().Initialize();
        Engine::Templates::Register(SedanKey, &MakeCarTemplate);
        Engine::Templates::Register(TruckKey, &MakeCarTemplate);
        RunFrame();
    }
    void TearDown() override {
        Engine::Random::ClearScript();
        System::WallClock::Reset();
        // The loader goes with the engine's runtime.
        CityTest::TearDown();
    }

    static void MakeCarTemplate(Engine::SceneObject& root) {
        auto* car = root.AddComponent<Car>();
        // No drift: the car stays on its lane, which keeps the positions a test reads exact.
        car->XOffsetRange = {0.0f, 0.0f};
    }

    static Engine::Ref<Engine::SplineContainer> MakeTemplate(Engine::SceneObject* parent, const char* name,
                                                             std::vector<Engine::Vector3> knots) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent->Transform());
        auto* spline = object->AddComponent<Engine::SplineContainer>();
        spline->Knots = std::move(knots);
        return Engine::Ref<Engine::SplineContainer>(spline);
    }

    // The graph's scene component and the car spawner, started.
    void StartTraffic(std::int32_t population = 0, float timeBetweenSpawns = 1.0f) {
        LoadCity(R"({"Population": )" + std::to_string(population) +
                     R"(, "Parcels": ["base"], "Roads": [], "ResidentialBuildings": [], "ServiceBuildings": []})",
                 R"({"ResidentialBuildings": [], "ServiceBuildings": []})");
        context->Get<CityErasStandIn>()->era = "1930";
        Engine::SceneObject* graphObject = Engine::SceneObject::Create("PathFindingManagerBehaviour");
        graphObject->SetActive(false);
        behaviour = graphObject->AddComponent<Game::Presentation::Managers::PathFindingManagerBehaviour>();
        behaviour->StraightRoad = MakeTemplate(graphObject, "Straight", {{2.5f, 0, -6}, {2.5f, 0, 6}});
        behaviour->LeftTurnRoad =
            MakeTemplate(graphObject, "LeftTurn", {{2.5f, 0, -6}, {2.5f, 0, 2.5f}, {-6, 0, 2.5f}});
        behaviour->RightTurnRoad = MakeTemplate(graphObject, "RightTurn", {{2.5f, 0, -6}, {2.5f, 0, -2.5f}, {6, 0, -2.5f}});
        behaviour->UTurnRoad =
            MakeTemplate(graphObject, "UTurn", {{2.5f, 0, -6}, {2.5f, 0, 0}, {-2.5f, 0, 0}, {-2.5f, 0, -6}});
        graphObject->SetActive(true);
        Engine::SceneObject* carsObject = Engine::SceneObject::Create("CarManagerBehaviour");
        carsObject->SetActive(false);
        cars = carsObject->AddComponent<Game::Presentation::Managers::CarManagerBehaviour>();
        cars->TimeBetweenSpawns = timeBetweenSpawns;
        carsObject->SetActive(true);
        RunFrame();
        ownGrid = std::make_unique<::Grid::GridData>(20, 20, Engine::Vector3(0, 0, 0));
    }

    Game::Presentation::Managers::PathFindingManager& Graph() { return *presentation->PathFindingManager(); }
    Game::Presentation::Managers::PathRegulationManager& Regulation() {
        return *presentation->PathRegulationManager();
    }

    void Road(int x, int z) {
        auto* node = ownGrid->GetGridNodeAtPosition(x, z);
        node->AddNodeData(std::make_shared<City::Grid::Data::CityRoadData>());
        node->AddNodeData(std::make_shared<Game::Presentation::City::Roads::CityRoadVisualData>());
    }
    void Highway(int x, int z, bool uTurn, float height = 0.0f) {
        auto* node = ownGrid->GetGridNodeAtPosition(x, z);
        auto highway = std::make_shared<City::Grid::Data::CityHighwayData>();
        highway->IsUTurn = uTurn;
        highway->Height = height;
        node->AddNodeData(highway);
        node->AddNodeData(std::make_shared<Game::Presentation::City::Roads::CityRoadVisualData>());
    }
    void Unroad(int x, int z) {
        auto* node = ownGrid->GetGridNodeAtPosition(x, z);
        node->RemoveNodeData<City::Grid::Data::CityRoadData>();
        node->RemoveNodeData<Game::Presentation::City::Roads::CityRoadVisualData>();
    }
    // What the city grid announces once it has set up (queued; the application's tick delivers it).
    void InitCity() {
        presentation->EventAggregator()->TriggerAsync(City::CityEvents::CityInitFinishedEvent{ownGrid.get(), NodeSize});
        presentation->EventAggregator()->DispatchAsyncEvents();
    }
    void RoadsAdded(std::vector<::Grid::GridPoint> positions) {
        presentation->EventAggregator()->Trigger(City::CityRoadEvents::GridRoadsAddedEvent{std::move(positions)});
    }
    void RoadsRemoved(std::vector<::Grid::GridPoint> positions) {
        presentation->EventAggregator()->Trigger(City::CityRoadEvents::GridRoadsRemovedEvent{std::move(positions)});
    }

    // The lane points of a tile's side: (exit, entry).
    static IntPosition3 P(float x, float y, float z) { return IntPosition3(Engine::Vector3(x, y, z)); }
    static std::pair<IntPosition3, IntPosition3> Down(int x, int z) {
        return {P(x * NodeSize + 3.5f, 0, z * NodeSize), P(x * NodeSize + 8.5f, 0, z * NodeSize)};
    }
    static std::pair<IntPosition3, IntPosition3> Up(int x, int z) {
        return {P(x * NodeSize + 8.5f, 0, (z + 1) * NodeSize), P(x * NodeSize + 3.5f, 0, (z + 1) * NodeSize)};
    }
    static std::pair<IntPosition3, IntPosition3> Left(int x, int z) {
        return {P(x * NodeSize, 0, z * NodeSize + 8.5f), P(x * NodeSize, 0, z * NodeSize + 3.5f)};
    }
    static std::pair<IntPosition3, IntPosition3> Right(int x, int z) {
        return {P((x + 1) * NodeSize, 0, z * NodeSize + 3.5f), P((x + 1) * NodeSize, 0, z * NodeSize + 8.5f)};
    }

    // The curves of the graph from a point: (end, shape) in registration order.
    std::vector<std::pair<IntPosition3, CityRoadType>> From(IntPosition3 point) {
        std::vector<std::pair<IntPosition3, CityRoadType>> result;
        if (const auto* curves = Graph().CurvesStartingFromPoint(Game::Presentation::World::VehiclePathType::Car, point))
            for (const PathCurve& curve : *curves) result.emplace_back(curve.EndingPoint, curve.CityRoad.RoadType);
        return result;
    }

    template <class TEvent>
    std::vector<TEvent>& Recorded() {
        auto seen = std::make_shared<std::vector<TEvent>>();
        presentation->EventAggregator()->Register<TEvent>(
            Quarrowe::Common::EventHandler<TEvent>::FromCallable([seen](const TEvent& evt) { seen->push_back(evt); }),
            0);
        kept.push_back(seen);
        return *seen;
    }

    std::shared_ptr<Engine::Catalog::FakeCatalogLoader> loader;
    std::shared_ptr<System::ManualWallClock> clock;
    Game::Presentation::PresentationContext* presentation = nullptr;
    Game::Presentation::Managers::PathFindingManagerBehaviour* behaviour = nullptr;
    Game::Presentation::Managers::CarManagerBehaviour* cars = nullptr;
    std::unique_ptr<::Grid::GridData> ownGrid;
    std::vector<std::shared_ptr<void>> kept;
};

} // namespace Game::Model::Testing
