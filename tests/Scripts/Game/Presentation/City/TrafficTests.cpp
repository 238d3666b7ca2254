// The city's traffic: the graph of lanes and curves, the city road network built from road tiles,
// path regulation, and the ambient cars that spawn by population, drive the roads, keep their
// distance and leave the road at its ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "Engine/Instantiate.h"
#include "Engine/Random.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/City/TrafficFixture.h"

namespace Game::Model::Testing {
namespace {

using Game::Presentation::World::CarEvents;
using Game::Presentation::World::CityRoadParameters;
using Game::Presentation::World::VehiclePathType;
constexpr VehiclePathType CarPath = VehiclePathType::Car;

// ---- The graph -------------------------------------------------------------------------------

TEST_F(TrafficTest, PointsSnapWithinOneOnEachAxisButNotAcrossTwoBuckets) {
    StartTraffic();
    const IntPosition3 first = Graph().RegisterPoint(CarPath, {10.0f, 0.0f, 10.0f});
    EXPECT_EQ(Graph().RegisterPoint(CarPath, {11.0f, 0.0f, 10.9f}), first);
    // X + Z differs by 2: a diagonal neighbour is a point of its own.
    EXPECT_EQ(Graph().RegisterPoint(CarPath, {11.0f, 0.0f, 11.0f}), IntPosition3(11, 0, 11));
    EXPECT_EQ(Graph().PointCount(CarPath), 2U);
    EXPECT_EQ(Graph().RegisterPoint(CarPath, {-2.9f, 0.0f, 2.9f}), IntPosition3(-2, 0, 2));
}

TEST_F(TrafficTest, SourcesFollowTheCurvesAndTheFirstCurveBetweenTwoPointsStays) {
    StartTraffic();
    const IntPosition3 a = Graph().RegisterPoint(CarPath, {0, 0, 0});
    const IntPosition3 b = Graph().RegisterPoint(CarPath, {20, 0, 0});
    const IntPosition3 c = Graph().RegisterPoint(CarPath, {40, 0, 0});
    Graph().RegisterCurve(CarPath, a, b, behaviour->StraightRoad, 20.0f);
    EXPECT_EQ(*Graph().StartingPoints(CarPath), std::vector<IntPosition3>{a});
    Graph().RegisterCurve(CarPath, a, b, behaviour->UTurnRoad, 5.0f);
    ASSERT_EQ(Graph().CurvesStartingFromPoint(CarPath, a)->size(), 1U);
    EXPECT_EQ(Graph().CurvesStartingFromPoint(CarPath, a)->front().Spline, behaviour->StraightRoad);
    Graph().RegisterCurve(CarPath, c, a, behaviour->StraightRoad, 20.0f);
    EXPECT_EQ(*Graph().StartingPoints(CarPath), std::vector<IntPosition3>{c});
    // A point reached only by a curve has no counts and never becomes a source.
    const IntPosition3 lone(99, 0, 99);
    Graph().RegisterCurve(CarPath, lone, a, behaviour->StraightRoad, 20.0f);
    EXPECT_FALSE(Graph().PointConnections(CarPath, lone).has_value());
    EXPECT_EQ(*Graph().StartingPoints(CarPath), std::vector<IntPosition3>{c});
    EXPECT_FALSE(Graph().GetRandomCurve(VehiclePathType::Boat).has_value());
    EXPECT_TRUE(Graph().GetAllStartingCurves(VehiclePathType::Boat).empty());
}

TEST_F(TrafficTest, RemovingAPointRemovesEveryCurveTouchingItAndAnnouncesEach) {
    StartTraffic();
    auto& removed = Recorded<CarEvents::CityPathRemovedEvent>();
    const IntPosition3 a = Graph().RegisterPoint(CarPath, {0, 0, 0});
    const IntPosition3 b = Graph().RegisterPoint(CarPath, {20, 0, 0});
    const IntPosition3 c = Graph().RegisterPoint(CarPath, {40, 0, 0});
    Graph().RegisterCurve(CarPath, a, b, behaviour->StraightRoad, 20.0f);
    Graph().RegisterCurve(CarPath, b, c, behaviour->StraightRoad, 20.0f);
    Graph().UnregisterPointAndCurves(CarPath, {20.5f, 0.0f, 0.0f});
    ASSERT_EQ(removed.size(), 2U);
    EXPECT_EQ(removed[0].StartPosition, b);
    EXPECT_EQ(removed[0].EndPosition, c);
    EXPECT_EQ(removed[1].StartPosition, a);
    EXPECT_EQ(removed[1].EndPosition, b);
    ASSERT_NE(Graph().CurvesStartingFromPoint(CarPath, a), nullptr);
    EXPECT_TRUE(Graph().CurvesStartingFromPoint(CarPath, a)->empty());
    EXPECT_TRUE(Graph().CurvesEndingInPoint(CarPath, c)->empty());
    EXPECT_FALSE(Graph().PointConnections(CarPath, b).has_value());
    EXPECT_TRUE(Graph().StartingPoints(CarPath)->empty());
    // A position near no point changes nothing.
    Graph().UnregisterPointAndCurves(CarPath, {500, 0, 500});
    EXPECT_EQ(removed.size(), 2U);
}

TEST_F(TrafficTest, ARandomNextCurveTakesEachEndNeverChosenInTurn) {
    StartTraffic();
    const IntPosition3 from = Graph().RegisterPoint(CarPath, {0, 0, 0});
    std::vector<IntPosition3> ends;
    for (float x : {20.0f, 40.0f, 60.0f}) {
        ends.push_back(Graph().RegisterPoint(CarPath, {x, 0, 50}));
        Graph().RegisterCurve(CarPath, from, ends.back(), behaviour->StraightRoad, 20.0f);
    }
    for (const IntPosition3& end : ends) EXPECT_EQ(Graph().GetRandomCurveStartingFromPoint(CarPath, from)->EndingPoint, end);
    // Every end has a stamp now: the one chosen longest ago weighs most.
    RunFrame(1.0);
    Engine::Random::SetScript({0.5});
    EXPECT_EQ(Graph().GetRandomCurveStartingFromPoint(CarPath, from)->EndingPoint, ends[0]);
    Engine::Random::ClearScript();
    EXPECT_FALSE(Graph().GetRandomCurveStartingFromPoint(CarPath, IntPosition3(7, 7, 7)).has_value());
}

TEST_F(TrafficTest, TheNextCurveTowardsATargetLeadsOnTheFirstWayFound) {
    StartTraffic();
    // from -> x -> y -> target along single curves; from -> z -> w; z -> from; a ring q <-> r.
    const auto point = [&](float x) { return Graph().RegisterPoint(CarPath, {x, 0, 0}); };
    const IntPosition3 from = point(0), x = point(10), y = point(20), target = point(30), z = point(40),
                       w = point(50), q = point(60), r = point(70);
    const auto curve = [&](IntPosition3 s, IntPosition3 e) { Graph().RegisterCurve(CarPath, s, e, behaviour->StraightRoad, 20); };
    curve(from, z);
    curve(from, x);
    curve(x, y);
    curve(y, target);
    curve(z, w);
    curve(z, from);
    curve(w, q);
    curve(q, r);
    curve(r, q);
    bool found = false;
    auto next = Graph().GetNextCurveGoingToPoint(CarPath, from, target, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(next->EndingPoint, x);
    // Unreachable: the ring ends the search, a leaving curve comes back at random.
    next = Graph().GetNextCurveGoingToPoint(CarPath, from, IntPosition3(999, 0, 0), found);
    EXPECT_FALSE(found);
    ASSERT_TRUE(next.has_value());
    EXPECT_TRUE(next->EndingPoint == x || next->EndingPoint == z);
    // A single leaving curve is taken whatever the target.
    next = Graph().GetNextCurveGoingToPoint(CarPath, x, IntPosition3(999, 0, 0), found);
    EXPECT_TRUE(found);
    EXPECT_EQ(next->EndingPoint, y);
    next = Graph().GetNextCurveGoingToPoint(CarPath, target, x, found);
    EXPECT_FALSE(found);
    EXPECT_FALSE(next.has_value());
}

TEST_F(TrafficTest, CityCurvesAreQuantisedToTheirSlotAndTurnedOntoTheirTile) {
    StartTraffic();
    Engine::Vector3 position, tangent, up;
    const CityRoadParameters straight(CityRoadType::Straight, 0.0f, {6, 0, 6});
    Graph().EvaluateCityCurve(straight, 0.004f, position, tangent, up);
    const Engine::Vector3 first = position;
    EXPECT_NEAR(first.z, 0.048f, 1e-4f);
    Graph().EvaluateCityCurve(straight, 0.009f, position, tangent, up);
    EXPECT_EQ(position, first);
    EXPECT_EQ(up, Engine::Vector3(0, 1, 0));
    Graph().EvaluateCityCurve(straight, 1.0f, position, tangent, up);
    EXPECT_NEAR(position.z, 12.0f, 1e-4f);
    // The left turn entering from the Left side: 90 degrees turn +Z toward +X.
    const CityRoadParameters fromLeft(CityRoadType::LeftTurn, 90.0f, {6, 0, 6});
    Graph().EvaluateCityCurve(fromLeft, 0.0f, position, tangent, up);
    EXPECT_NEAR(position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(position.z, 3.5f, 1e-4f);
    EXPECT_NEAR(tangent.x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Graph().GetCityCurveLength(CityRoadType::Straight), 12.0f);
    EXPECT_THROW(behaviour->GetCityRoad(static_cast<CityRoadType>(4)), System::ArgumentOutOfRangeException);
}

TEST_F(TrafficTest, ACityCurveKeyDependsOnItsTemplateAndStartingPoint) {
    StartTraffic();
    PathCurve a;
    a.IsCityCurve = true;
    a.StartingPoint = IntPosition3(8, 0, 35);
    a.EndingPoint = IntPosition3(1, 0, 1);
    a.CityRoad = CityRoadParameters(CityRoadType::Straight, 0, {});
    PathCurve b = a;
    b.EndingPoint = IntPosition3(2, 0, 2);
    EXPECT_EQ(Graph().CreateHashForCurve(a), Graph().CreateHashForCurve(b));
    EXPECT_EQ(Graph().CreateHashForCurve(a),
              static_cast<std::int64_t>(behaviour->StraightRoad->InstanceId()) * 1000000 + 2 * 1000 + 11);
    b.CityRoad.RoadType = CityRoadType::UTurn;
    EXPECT_NE(Graph().CreateHashForCurve(a), Graph().CreateHashForCurve(b));
}

// ---- Path regulation ------------------------------------------------------------------------

TEST_F(TrafficTest, VehiclesEnteringABookedCurveAreSlowedBehindEachOther) {
    StartTraffic();
    const System::DateTime start = System::DateTime::Now();
    struct Visit {
        double at;
        float seconds;
        float power;
        bool instant;
        double freeAfterStart;
    };
    const Visit visits[] = {
        {0.0, 0.0f, 0.0f, false, 0.35},
        {0.1, 1.0f, 0.25f, true, 0.7},
        {0.2, 1.0f / 0.6f, 0.3f, true, 1.05},
    };
    double elapsed = 0.0;
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.at);
        clock->Advance(System::TimeSpan::FromSeconds(visit.at - elapsed));
        elapsed = visit.at;
        float power = -1.0f;
        bool instant = false;
        const float seconds = Regulation().VisitCurveWithSlowDown(42, 20.0f, 0.0f, 20.0f, power, instant);
        EXPECT_NEAR(seconds, visit.seconds, 1e-3f);
        EXPECT_NEAR(power, visit.power, 1e-5f);
        EXPECT_EQ(instant, visit.instant);
        EXPECT_NEAR((*Regulation().CurveTimeWhenFree(42) - start).TotalSeconds(), visit.freeAfterStart, 1e-3);
    }
    // A long wait is capped; once the curve is free a vehicle books anew at its own speed.
    float power = 0.0f;
    bool instant = false;
    for (int i = 0; i < 10; ++i) Regulation().VisitCurveWithSlowDown(42, 20.0f, 0.0f, 20.0f, power, instant);
    EXPECT_FLOAT_EQ(power, 0.7f);
    clock->Advance(System::TimeSpan::FromSeconds(60));
    EXPECT_EQ(Regulation().VisitCurveWithSlowDown(42, 20.0f, 0.0f, 10.0f, power, instant), 0.0f);
    EXPECT_FALSE(instant);
    EXPECT_NEAR((*Regulation().CurveTimeWhenFree(42) - System::DateTime::Now()).TotalSeconds(), 0.7, 1e-3);
}

// ---- The city road network ------------------------------------------------------------------

TEST_F(TrafficTest, AStraightRoadOfThreeTilesHasStraightsInTheMiddleAndUTurnsAtItsEnds) {
    StartTraffic();
    auto& initialized = Recorded<CarEvents::CityPathsInitializedEvent>();
    for (int x : {5, 6, 7}) Road(x, 5);
    InitCity();
    EXPECT_EQ(initialized.size(), 1U);
    EXPECT_EQ(From(Left(6, 5).second), (std::vector<std::pair<IntPosition3, CityRoadType>>{
                                           {Right(6, 5).first, CityRoadType::Straight}}));
    EXPECT_EQ(From(Right(6, 5).second), (std::vector<std::pair<IntPosition3, CityRoadType>>{
                                            {Left(6, 5).first, CityRoadType::Straight}}));
    // The end tiles: the shared side's two points, one U-turn.
    EXPECT_EQ(From(Left(6, 5).first), (std::vector<std::pair<IntPosition3, CityRoadType>>{
                                          {Left(6, 5).second, CityRoadType::UTurn}}));
    EXPECT_EQ(From(Right(6, 5).first), (std::vector<std::pair<IntPosition3, CityRoadType>>{
                                           {Right(6, 5).second, CityRoadType::UTurn}}));
    EXPECT_EQ(Graph().PointCount(CarPath), 4U);
    EXPECT_TRUE(Graph().StartingPoints(CarPath)->empty());
}

TEST_F(TrafficTest, ACrossingTurnsEverySideThreeWaysAndAJunctionTwo) {
    StartTraffic();
    for (auto [x, z] : {std::pair{6, 6}, {5, 6}, {7, 6}, {6, 7}, {6, 5}, {12, 6}, {11, 6}, {13, 6}, {12, 7}}) Road(x, z);
    InitCity();
    std::size_t crossing = 0;
    for (const auto& side : {Down(6, 6), Left(6, 6), Up(6, 6), Right(6, 6)}) {
        const auto curves = From(side.second);
        crossing += curves.size();
        EXPECT_TRUE(std::none_of(curves.begin(), curves.end(),
                                 [](const auto& c) { return c.second == CityRoadType::UTurn; }));
    }
    EXPECT_EQ(crossing, 12U);
    using Curves = std::vector<std::pair<IntPosition3, CityRoadType>>;
    EXPECT_EQ(From(Left(12, 6).second),
              (Curves{{Up(12, 6).first, CityRoadType::LeftTurn}, {Right(12, 6).first, CityRoadType::Straight}}));
    EXPECT_EQ(From(Right(12, 6).second),
              (Curves{{Left(12, 6).first, CityRoadType::Straight}, {Up(12, 6).first, CityRoadType::RightTurn}}));
    EXPECT_EQ(From(Up(12, 6).second),
              (Curves{{Right(12, 6).first, CityRoadType::LeftTurn}, {Left(12, 6).first, CityRoadType::RightTurn}}));
}

TEST_F(TrafficTest, AHighwayEndRunsStraightOnAndMeetsThePlayersRoadAtTheCityEntry) {
    StartTraffic();
    Highway(10, 5, false);
    Road(9, 5);
    Road(8, 5);
    InitCity();
    using Curves = std::vector<std::pair<IntPosition3, CityRoadType>>;
    EXPECT_EQ(From(Left(10, 5).second), (Curves{{Right(10, 5).first, CityRoadType::Straight}}));
    EXPECT_EQ(From(Right(10, 5).second), (Curves{{Left(10, 5).first, CityRoadType::Straight}}));
    // Nothing leads into the far side: cars enter the network there, and leave it at its exit.
    EXPECT_EQ(*Graph().StartingPoints(CarPath), std::vector<IntPosition3>{Right(10, 5).second});
    EXPECT_TRUE(From(Right(10, 5).first).empty());
    EXPECT_EQ(Graph().CityEntryPoints(), std::vector<IntPosition3>{Left(10, 5).second});
    EXPECT_EQ(Graph().CityExitPoints(), std::vector<IntPosition3>{Left(10, 5).first});
    IntPosition3 entry;
    EXPECT_TRUE(Graph().GetRandomCityEntry(entry));
    EXPECT_EQ(entry, Left(10, 5).second);
}

TEST_F(TrafficTest, RoadsAddedAndRemovedReplaceTheCurvesOfTheirNeighbours) {
    StartTraffic();
    for (int x : {5, 6, 7, 8}) Road(x, 5);
    InitCity();
    auto& removed = Recorded<CarEvents::CityPathRemovedEvent>();
    using Curves = std::vector<std::pair<IntPosition3, CityRoadType>>;
    // A tile next to the dead end at (8, 5): its U-turn gives way to a straight into the new tile.
    Road(9, 5);
    RoadsAdded({{9, 5}});
    ASSERT_EQ(removed.size(), 1U);
    EXPECT_EQ(removed[0].StartPosition, Left(8, 5).second);
    EXPECT_EQ(removed[0].EndPosition, Left(8, 5).first);
    EXPECT_EQ(From(Left(8, 5).second), (Curves{{Right(8, 5).first, CityRoadType::Straight}}));
    EXPECT_EQ(From(Right(8, 5).first), (Curves{{Right(8, 5).second, CityRoadType::UTurn}}));
    // Removing the middle of five: the second and fourth tiles are dead ends.
    Unroad(7, 5);
    RoadsRemoved({{7, 5}});
    EXPECT_EQ(From(Left(6, 5).second), (Curves{{Left(6, 5).first, CityRoadType::UTurn}}));
    EXPECT_EQ(From(Right(8, 5).second), (Curves{{Right(8, 5).first, CityRoadType::UTurn}}));
    EXPECT_TRUE(From(Left(7, 5).second).empty());
    // Of a road of three, the two left over keep nothing.
    const std::size_t before = Graph().PointCount(CarPath);
    for (int x : {12, 13, 14}) Road(x, 9);
    RoadsAdded({{12, 9}, {13, 9}, {14, 9}});
    EXPECT_EQ(Graph().PointCount(CarPath), before + 4U);
    Unroad(13, 9);
    RoadsRemoved({{13, 9}});
    EXPECT_EQ(Graph().PointCount(CarPath), before);
}

// ---- Ambient cars ---------------------------------------------------------------------------

TEST_F(TrafficTest, TheWantedNumberOfCarsFollowsThePopulationBand) {
    StartTraffic();
    // Bands [0, 100) from 1 to 3 cars and [100, 500) from 3 to 6.
    const std::pair<std::int32_t, std::optional<std::int32_t>> cases[] = {
        {0, 1}, {25, 2}, {75, 2}, {50, 2}, {100, 3}, {300, 4}, {499, 6}, {500, std::nullopt}};
    for (const auto& [population, wanted] : cases) {
        SCOPED_TRACE(population);
        EXPECT_EQ(cars->GetCarsAmount(population), wanted);
    }
}

TEST_F(TrafficTest, ACarKindIsChosenByItsSpawnWeight) {
    auto red = std::make_shared<::Definitions::CarDefinition>();
    red->SpawnWeight = 1.0f;
    auto blue = std::make_shared<::Definitions::CarDefinition>();
    blue->SpawnWeight = 3.0f;
    const std::vector<Game::Presentation::Managers::CarManagerBehaviour::CarDefinitionPtr> kinds{red, blue};
    Engine::Random::SetScript({1.0, 1.01, 4.0});
    EXPECT_EQ(Game::Presentation::Managers::CarManagerBehaviour::SelectRandomCar(kinds), red);
    EXPECT_EQ(Game::Presentation::Managers::CarManagerBehaviour::SelectRandomCar(kinds), blue);
    EXPECT_EQ(Game::Presentation::Managers::CarManagerBehaviour::SelectRandomCar(kinds), blue);
    Engine::Random::ClearScript();
}

// Cars on a ring road of the city: they spawn by population once the graph is built, their
// templates load on the next frame, and every frame each driving car stays on a curve of the
// graph and goes on from a curve's end only onto a curve starting there.
TEST_F(TrafficTest, CarsDriveTheRoadsCurveAfterCurveAndLeaveWhenTheirRoadGoes) {
    StartTraffic(/*population=*/300);
    for (int x = 4; x <= 8; ++x) {
        Road(x, 4);
        Road(x, 8);
    }
    for (int z = 5; z <= 7; ++z) {
        Road(4, z);
        Road(8, z);
    }
    InitCity();
    EXPECT_TRUE(cars->CarsInitialized());
    EXPECT_EQ(cars->CarsToSpawn(), 4);
    EXPECT_EQ(cars->CarsSpawned(), 4);
    RunFrame();
    std::vector<Car*> driving;
    for (Car* car : Engine::Object::FindObjectsOfType<Car>()) {
        if (car->IsInitialized()) driving.push_back(car);
    }
    ASSERT_EQ(driving.size(), 4U);

    std::map<Car*, PathCurve> last;
    for (Car* car : driving) last[car] = car->CurrentCurve();
    int switches = 0;
    for (int frame = 0; frame < 300; ++frame) {
        RunFrame();
        for (Car* car : driving) {
            ASSERT_TRUE(car->IsInitialized());
            const PathCurve& now = car->CurrentCurve();
            if (!(now == last[car])) {
                ++switches;
                EXPECT_EQ(now.StartingPoint, last[car].EndingPoint);
                last[car] = now;
            }
            const auto* leaving = Graph().CurvesStartingFromPoint(CarPath, now.StartingPoint);
            ASSERT_NE(leaving, nullptr);
            EXPECT_NE(std::find(leaving->begin(), leaving->end(), now), leaving->end());
            EXPECT_LE(car->CurrentPositionOnCurve(), car->CurrentCurveLength());
            // On the ground of the city, inside the ring's tiles.
            const Engine::Vector3 at = car->Transform()->Position();
            EXPECT_GE(at.x, 4 * NodeSize - 0.01f);
            EXPECT_LE(at.x, 9 * NodeSize + 0.01f);
        }
    }
    EXPECT_GT(switches, 8);

    // The road goes: every car on one of its curves leaves, the count follows.
    Unroad(4, 4);
    RoadsRemoved({{4, 4}});
    std::int32_t left = 0;
    for (Car* car : driving) {
        if (car->IsInitialized()) continue;
        ++left;
        EXPECT_EQ(car->Transform()->Parent(), presentation->Pool()->GetSceneObjectPool().PoolParent().Get());
    }
    EXPECT_EQ(cars->CarsSpawned(), 4 - left);
    // A closed ring has no sources: the top-up finds no curve to add cars on.
    RunFrames(80);
    EXPECT_EQ(cars->CarsSpawned(), 4 - left);
}

// Two cars reaching the end of one curve together: the second finds the next curve booked and
// is slowed behind the first; a car reaching an exit with no curve beyond leaves the road.
TEST_F(TrafficTest, CarsKeepTheirDistanceOnASharedCurveAndLeaveAtTheRoadsEnd) {
    StartTraffic();
    Highway(10, 5, false);
    Road(9, 5);
    Road(8, 5);
    InitCity();
    RunFrame();
    const PathCurve source = Graph().GetAllStartingCurves(CarPath).front();
    auto* templateCar = Engine::Templates::Get(SedanKey)->GetComponent<Car>();
    const auto make = [&](double fraction) {
        Car* car = Engine::Instantiate(templateCar->SceneObject())->GetComponent<Car>();
        // Position on the curve, the two offsets, the offset distance, the profile distance and
        // the distance driven with it.
        Engine::Random::SetScript({fraction, 0.0, 0.0, 30.0, 30.0, 0.0});
        car->Init(source, templateCar);
        Engine::Random::ClearScript();
        return car;
    };
    Car* first = make(0.9);
    Car* second = make(0.89);
    RunFrame(0.1);
    EXPECT_EQ(first->CurrentCurve().StartingPoint, source.EndingPoint);
    EXPECT_EQ(second->CurrentCurve().StartingPoint, source.EndingPoint);
    EXPECT_FALSE(first->IsSlowed());
    EXPECT_TRUE(second->IsSlowed());
    // 0.2 + 0.2 x the 0.35 s the first holds the curve at 20.
    EXPECT_NEAR(second->SlowDownPower(), 0.27f, 1e-3f);
    RunFrame(0.1);
    EXPECT_LT(second->CurrentSpeed(), first->CurrentSpeed());
    // Both run on through the player's road and back out to the highway's far exit, where no
    // curve goes on: there they leave the road.
    for (int frame = 0; frame < 200 && (first->IsInitialized() || second->IsInitialized()); ++frame) RunFrame(0.1);
    EXPECT_FALSE(first->IsInitialized());
    EXPECT_FALSE(second->IsInitialized());
    EXPECT_EQ(first->CurrentCurve().EndingPoint, Right(10, 5).first);
    EXPECT_EQ(second->Transform()->Parent(), presentation->Pool()->GetSceneObjectPool().PoolParent().Get());
}

} // namespace
} // namespace Game::Model::Testing
