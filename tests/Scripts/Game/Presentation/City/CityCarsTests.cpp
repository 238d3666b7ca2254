// Authored road curves in the car graph and a city car's own rules: curve chaining with the
// leftover distance, removal only of its own curve in its own direction, and its visibility by
// screen.
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Engine/Random.h"
#include "Engine/SceneObject.h"
#include "Engine/Spline.h"
#include "Engine/Time.h"
#include "Scripts/Game/Presentation/Managers/ScreenEvents.h"
#include "Scripts/Game/Presentation/World/Roads/RoadCurveBehaviour.h"
#include "TestSupport/LogCapture.h"
#include "TrafficFixture.h"

namespace Game::Model::Testing {
namespace {

using Game::Presentation::World::RoadCurveBehaviour;
using Game::Presentation::World::VehiclePathType;

// Both helpers leave a curve or car ready for the graph lookups, while the log is captured to
// check a rejected curve.
class CityCarsTest : public TrafficTest {
protected:
    // An authored road curve: inactive while it is set up, registered when it starts.
    Engine::SceneObject* Curve(std::vector<Engine::Vector3> knots, float speed, Engine::Vector3 at = {},
                               Engine::Quaternion turn = Engine::Quaternion::identity, Engine::Vector3 scale = {1, 1, 1}) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Curve");
        // Activation comes last because the curve registers from its knots and speed, so both must
        // be in place before the object starts.
        object->SetActive(false);
        object->Transform()->SetPosition(at);
        object->Transform()->SetRotation(turn);
        object->Transform()->SetLocalScale(scale);
        object->AddComponent<Engine::SplineContainer>()->Knots = std::move(knots);
        object->AddComponent<RoadCurveBehaviour>()->CarSpeed = speed;
        object->SetActive(true);
        // The curve starts in this frame, and only afterwards can a test look it up in the graph.
        RunFrame();
        return object;
    }
    Car* NewCar() {
        Engine::SceneObject* object = Engine::SceneObject::Create("Car");
        auto* car = object->AddComponent<Car>();
        // With both ends of the range at zero the offset can only be zero, so a test can compare
        // the car's world position directly with the distance along the curve.
        car->XOffsetRange = {0.0f, 0.0f};
        return car;
    }

    TestSupport::LogCapture log;
};

TEST_F(CityCarsTest, ARoadCurveJoinsItsTurnedEndsButNotItsScaleAndNeedsTwoKnots) {
    StartTraffic();
    // The far knot, 10 along local x, turns into 10 along -z, so the end lies at z = 100 - 10 =
    // 90. Had the scale counted, it would lie at 80.
    Curve({{0, 0, 0}, {10, 0, 0}}, 30.0f, {100, 0, 100}, Engine::Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Turned a quarter: +x becomes -z; the scale of 2 is not applied.
    const auto from = Graph().CurvesStartingFromPoint(VehiclePathType::Car, P(100, 0, 100));
    ASSERT_NE(from, nullptr);
    ASSERT_EQ(from->size(), 1u);
    EXPECT_EQ(from->front().EndingPoint, P(100, 0, 90));
    EXPECT_EQ(from->front().VehicleSpeed, 30.0f);
    EXPECT_FALSE(from->front().IsCityCurve);

    Engine::SceneObject* bad = Curve({{0, 0, 0}}, 20.0f);
    EXPECT_TRUE(log.Contains("Road Curve Curve spline has less than 2 points"));
    // A rejected curve leaves no entry behind, and the lookup answers null rather than an empty
    // list.
    EXPECT_EQ(Graph().CurvesStartingFromPoint(VehiclePathType::Car, P(0, 0, 0)), nullptr);
    (void)bad;
}

TEST_F(CityCarsTest, ALeftoverBeyondAShortCurveRunsOnIntoTheNext) {
    StartTraffic();
    // The ceiling on a frame's length must exceed the single long step below, which takes at most
    // 22 / 100 = 0.22 seconds.
    Engine::Time::SetMaximumDeltaTime(1.0f);
    // 10, then 5, then 20, all at 100 a second.
    Curve({{0, 0, 0}, {10, 0, 0}}, 100.0f);
    Curve({{10, 0, 0}, {15, 0, 0}}, 100.0f);
    Curve({{15, 0, 0}, {35, 0, 0}}, 100.0f);
    Car* car = NewCar();
    // The lookup takes both ends, in driving order, and its result is dereferenced at once, so
    // this exact curve must already be registered.
    car->Init(*Graph().GetSpecificCurve(VehiclePathType::Car, P(0, 0, 0), P(10, 0, 0)), nullptr);
    ASSERT_TRUE(car->IsInitialized());
    // To the end of the first curve, then 12 more: 5 over the second and 7 into the third.
    const float start = car->CurrentPositionOnCurve();
    RunFrame((10.0f - start + 12.0f) / 100.0f);
    ASSERT_TRUE(car->IsInitialized());
    EXPECT_EQ(car->CurrentCurve().StartingPoint, P(15, 0, 0));
    EXPECT_NEAR(car->CurrentPositionOnCurve(), 7.0f, 1e-3f);
    // The curves lie end to end along x, so the world position is the third curve's start plus the
    // leftover, 15 + 7 = 22.
    EXPECT_NEAR(car->Transform()->Position().x, 22.0f, 1e-3f);
    // The ceiling is a static engine setting that outlives this test body, so it goes back to a
    // third of a second.
    Engine::Time::SetMaximumDeltaTime(1.0f / 3.0f);
}

TEST_F(CityCarsTest, ACarLeavesOnlyForItsOwnCityPathAndHidesAwayFromTheStation) {
    StartTraffic();
    Road(4, 4);
    Road(5, 4);
    InitCity();
    RunFrame();
    Car* car = nullptr;
    // Only an initialised car on a city curve will do, since the removal event below concerns city
    // paths.
    for (Car* found : Engine::Object::FindObjectsOfType<Car>()) {
        if (found->IsInitialized() && found->CurrentCurve().IsCityCurve) car = found;
    }
    ASSERT_NE(car, nullptr);
    // This is a copy, so the ends stay available for both removal events whatever the car does
    // with its own curve.
    const PathCurve curve = car->CurrentCurve();
    auto* bus = presentation->EventAggregator();
    bus->Trigger(Game::Presentation::World::CarEvents::CityPathRemovedEvent{curve.EndingPoint, curve.StartingPoint});
    EXPECT_TRUE(car->IsInitialized()) << "the same ends the other way round are another path";

    // The first screen is the one being left and the second the one being shown. The car is hidden
    // at once, without a frame.
    bus->Trigger(Game::Behaviour::OnScreenChangedEvent{Game::Presentation::Managers::ScreenEnum::Station,
                                                       Game::Presentation::Managers::ScreenEnum::Map, 0});
    EXPECT_FALSE(car->SceneObject()->ActiveSelf());
    // The car must go on hearing events while its object is inactive, or nothing could show it
    // again.
    bus->Trigger(Game::Behaviour::OnScreenChangedEvent{Game::Presentation::Managers::ScreenEnum::Map,
                                                       Game::Presentation::Managers::ScreenEnum::Station, 0});
    EXPECT_TRUE(car->SceneObject()->ActiveSelf());

    // Start and end now match the car's direction of travel, so it gives up its path within the
    // call.
    bus->Trigger(Game::Presentation::World::CarEvents::CityPathRemovedEvent{curve.StartingPoint, curve.EndingPoint});
    EXPECT_FALSE(car->IsInitialized());
}

} // namespace
} // namespace Game::Model::Testing
