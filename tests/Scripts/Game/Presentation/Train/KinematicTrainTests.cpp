/*
 * Tests a solver that moves a locomotive's joints and rods in a flat plane, where x runs along the
 * train and y points up. Joints are fixed, slide on one axis or move freely, and name the joints
 * they depend on together with the rod lengths to them. Activating the root sets the train up and
 * sorts the joints so that dependencies come first; each Move then solves them in that order and
 * brings rods, wheels, followers and valves into line. Tests therefore wire everything before
 * Build and change positions or speed only after it.
 */
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicTrain.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicBody.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicConnection.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicConnectionFollower.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicValve.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicWheel.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using namespace Game::Presentation::Train::Kinematics;

// A locomotive rig: the train on the root, its joints and rods under one frame node ("frame").
class KinematicTrainTests : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = Engine::SceneObject::Create("loco");
        // Inactive while the rig is wired, so that nothing is set up from half-filled fields;
        // Build activates it.
        root->SetActive(false);
        frame = Engine::SceneObject::Create("frame");
        frame->Transform()->SetParent(root->Transform());
    }
    // A joint at (along, up) in the frame.
    KinematicConnection* Joint(const std::string& name, Vector2 at, bool x = false, bool y = false) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->Transform()->SetParent(frame->Transform());
        // The plane's x becomes the local z and its y the local y: {4, 3} lies at (0, 3, 4).
        object->Transform()->SetLocalPosition(Vector3(0, at.y, at.x));
        auto* joint = object->AddComponent<KinematicConnection>();
        // Neither axis makes a fixed joint, x alone a slider, and both a free joint solved from
        // two dependencies.
        joint->MoveAxis = {x, y};
        return joint;
    }
    KinematicBody* Rod(KinematicConnection* a, KinematicConnection* b) {
        Engine::SceneObject* object = Engine::SceneObject::Create("rod");
        object->Transform()->SetParent(frame->Transform());
        auto* rod = object->AddComponent<KinematicBody>();
        rod->A = a;
        rod->B = b;
        return rod;
    }
    KinematicWheel* Wheel(float radius) {
        Engine::SceneObject* object = Engine::SceneObject::Create("wheel");
        object->Transform()->SetParent(frame->Transform());
        auto* wheel = object->AddComponent<KinematicWheel>();
        wheel->Radius = radius;
        return wheel;
    }
    // The joints' frame is a body parent because a rod lives in it.
    KinematicTrain* Build() {
        // This rod has no ends and is there only for its place under the frame, so tests without a
        // rod of their own work as well.
        Rod(nullptr, nullptr);
        train = root->AddComponent<KinematicTrain>();
        train->DebugUpdate = false;
        // Setup runs here: joints are sorted, followers hand over their dependencies and loops are
        // reported. Whatever is wired later misses it.
        root->SetActive(true);
        return train;
    }
    static void ExpectNear(Vector2 actual, Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    }

    Engine::SceneObject* root = nullptr;
    Engine::SceneObject* frame = nullptr;
    KinematicTrain* train = nullptr;
};

TEST(KinematicMaths, TheCircleSolutionsAreTheTwoIntersections) {
    // Circles of radius 5 around (0, 0) and (8, 0) meet at (4, 3) and (4, -3).
    const KinematicTrain::Heights heights = KinematicTrain::SolveForY(5, 5, 0, 8, 0, 0);
    // The centres are 8 apart, so both points lie at x = 4, and the height is sqrt(25 - 16) = 3 to
    // either side.
    EXPECT_NEAR(heights.First, 3.0f, 1e-4f);
    EXPECT_NEAR(heights.Second, -3.0f, 1e-4f);
    EXPECT_NEAR(KinematicTrain::CalculateX(5, 5, 0, 8, 3, 0, 0), 4.0f, 1e-4f);
    // The radii add up to 2 but the centres are 8 apart. NaN is the solver's sign for no solution,
    // so callers have to test for it before they write a position.
    EXPECT_TRUE(std::isnan(KinematicTrain::SolveForY(1, 1, 0, 8, 0, 0).First)) << "circles that do not meet";
    EXPECT_TRUE(KinematicTrain::IsNan(Vector2(NAN, 0)));
    // Infinity counts as well, in either coordinate.
    EXPECT_TRUE(KinematicTrain::IsNan(Vector2(0, INFINITY)));
    EXPECT_FALSE(KinematicTrain::IsNan(Vector2(1, 2)));
    // The point lies on the line from the first point through the second, the given length beyond
    // the second: (3, 4) has length 5, and 5 more gives (6, 8). With the ends swapped, the line
    // runs the other way to x = -3.
    EXPECT_NEAR(KinematicConnectionFollower::CalculatePointC({0, 0}, {3, 4}, 5).x, 6.0f, 1e-4f);
    EXPECT_NEAR(KinematicConnectionFollower::CalculatePointC({0, 0}, {3, 4}, 5).y, 8.0f, 1e-4f);
    EXPECT_NEAR(KinematicConnectionFollower::CalculatePointC({3, 4}, {0, 0}, 5).x, -3.0f, 1e-4f);
    // Both ends have the same x, and for such an upright line the result is NaN.
    EXPECT_TRUE(std::isnan(KinematicConnectionFollower::CalculatePointC({1, 0}, {1, 4}, 5).y));
    EXPECT_FLOAT_EQ(KinematicValve::Remap(0.5f, 0, 1, 10, 20), 15.0f);
    // Angles wrap into the half turn on either side of zero: 190 - 360 = -170.
    EXPECT_FLOAT_EQ(KinematicBody::NormalizeAngle(190), -170.0f);
}

TEST_F(KinematicTrainTests, AFreeJointMovesToTheNearerIntersectionAndARodFollowsIt) {
    KinematicConnection* a = Joint("a", {0, 0});
    KinematicConnection* b = Joint("b", {8, 0});
    // The solutions are (4, 3) and (4, -3). From a height of 2.5 they are 0.5 and 5.5 away, so the
    // joint takes the upper one and the linkage does not flip over.
    KinematicConnection* free = Joint("free", {4, 2.5f}, true, true);
    free->ConnectionDependency1 = a;
    free->ConnectionDependency2 = b;
    free->Length1 = 5;
    free->Length2 = 5;
    KinematicBody* rod = Rod(a, free);
    Build();
    // Fixed joints are sorted too, although they never need solving.
    ASSERT_EQ(train->SortedConnections().size(), 3u);
    EXPECT_EQ(train->SortedConnections().back().Get(), free) << "solved after its dependencies";
    train->Move(0.1f);
    ExpectNear(free->LocalPosition(), {4, 3});
    // A rod sits at its first joint; the second only sets its direction.
    EXPECT_EQ(rod->Transform()->Position(), a->Transform()->Position());
}

TEST_F(KinematicTrainTests, AFreeJointExactlyBetweenItsSolutionsTakesTheSecond) {
    KinematicConnection* a = Joint("a", {0, 0});
    KinematicConnection* b = Joint("b", {8, 0});
    // At height 0 both solutions are 3 away. The tie goes to the second, at -3.
    KinematicConnection* free = Joint("free", {4, 0}, true, true);
    free->ConnectionDependency1 = a;
    free->ConnectionDependency2 = b;
    free->Length1 = 5;
    free->Length2 = 5;
    Build();
    train->Move(0.1f);
    ExpectNear(free->LocalPosition(), {4, -3});
}

TEST_F(KinematicTrainTests, AJointWithoutASolutionStaysAndIsReportedOncePerTrain) {
    KinematicConnection* a = Joint("a", {0, 0});
    KinematicConnection* b = Joint("b", {8, 0});
    KinematicConnection* free = Joint("free", {4, 1}, true, true);
    free->ConnectionDependency1 = a;
    free->ConnectionDependency2 = b;
    // Lengths of 1 + 1 cannot span the 8 between the dependencies.
    free->Length1 = 1;
    free->Length2 = 1;
    // A slider whose rod is shorter than its height above its dependency stays too.
    KinematicConnection* slider = Joint("slider", {2, 5}, true);
    slider->ConnectionDependency1 = a;
    // The squared reach along x would be 4 - 25, which is negative, so there is no place for the
    // slider at this height.
    slider->Length1 = 2;
    Build();
    TestSupport::LogCapture log;
    train->Move(0.1f);
    // The second step shows that the warning is not repeated. The slider fails too, yet only the
    // first failing joint is named.
    train->Move(0.1f);
    ExpectNear(free->LocalPosition(), {4, 1});
    ExpectNear(slider->LocalPosition(), {2, 5});
    EXPECT_EQ(log.Conditions(Engine::LogType::Warning),
              (std::vector<std::string>{"KinematicTrain - Move - no kinematic solution for free"}));
}

TEST_F(KinematicTrainTests, ASliderKeepsItsOtherCoordinateAndSlidesToTheNearSideOfItsDependency) {
    KinematicConnection* crank = Joint("crank", {0, 3});
    KinematicConnection* slider = Joint("slider", {3, 0}, true);
    slider->ConnectionDependency1 = crank;
    slider->ConnectionDependency2 = crank; // dropped: a slider has one dependency
    // With the crank 3 above the slider's line, the reach is sqrt(25 - 9) = 4, so x may be 4 or
    // -4. The slider starts at x = 3 and stays on that side.
    slider->Length1 = 5;
    Build();
    EXPECT_FALSE(slider->ConnectionDependency2);
    train->Move(0.1f);
    ExpectNear(slider->LocalPosition(), {4, 0});
}

TEST_F(KinematicTrainTests, AFollowerExtendsTheRodBeyondItsEnd) {
    KinematicConnection* a = Joint("a", {0, 0});
    KinematicConnection* b = Joint("b", {3, 4});
    KinematicConnection* driven = Joint("driven", {5, 5});
    auto* follower = root->AddComponent<KinematicConnectionFollower>();
    follower->Connection = driven;
    follower->A = a;
    follower->B = b;
    follower->Length = 5;
    Build();
    // The follower writes its two ends into the driven joint as dependencies, so the sorting
    // places that joint after both.
    EXPECT_EQ(driven->ConnectionDependency1.Get(), a);
    EXPECT_EQ(driven->ConnectionDependency2.Get(), b);
    train->Move(0.1f);
    // The rod from (0, 0) to (3, 4) is 5 long; 5 more in the same direction ends at (6, 8). The
    // driven joint moves although neither of its axes is set.
    ExpectNear(driven->LocalPosition(), {6, 8});
}

TEST_F(KinematicTrainTests, AWriteMoreThanTenUnitsAwayIsRefused) {
    KinematicConnection* joint = Joint("joint", {0, 0});
    Build();
    TestSupport::LogCapture log;
    joint->SetLocalPosition({11, 0});
    ExpectNear(joint->LocalPosition(), {0, 0});
    EXPECT_TRUE(log.Contains("KinematicConnection: Invalid world position distance from previous position! name:joint"));
    joint->SetLocalPosition({NAN, 0});
    EXPECT_TRUE(log.Contains("KinematicConnection: Invalid world position! name: joint"));
    // Exactly 10 units from the origin, where the refused writes left the joint, so the limit
    // itself is still allowed.
    joint->SetLocalPosition({6, 8});
    ExpectNear(joint->LocalPosition(), {6, 8});
}

TEST_F(KinematicTrainTests, ADependencyLoopIsReportedWithTheJointsLeftUnsorted) {
    KinematicConnection* a = Joint("a", {0, 0}, true);
    KinematicConnection* b = Joint("b", {1, 0}, true);
    KinematicConnection* c = Joint("c", {5, 0});
    a->ConnectionDependency1 = b;
    b->ConnectionDependency1 = a;
    // Opened before Build, because the loop is found and logged during setup.
    TestSupport::LogCapture log;
    Build();
    // Only c has no open dependency. The joints of the loop are left out of the list, and each is
    // named in an error of its own after the heading.
    ASSERT_EQ(train->SortedConnections().size(), 1u);
    EXPECT_EQ(train->SortedConnections()[0].Get(), c);
    const auto errors = log.Conditions(Engine::LogType::Error);
    EXPECT_EQ(errors, (std::vector<std::string>{"Kinematic Train - invalid setup, invalid dependencies:", "a", "b"}));
}

TEST_F(KinematicTrainTests, WheelsTurnByAShareOfTheRollingAngleAndAStepOfZeroChangesNothing) {
    KinematicWheel* wheel = Wheel(0.5f);
    Build();
    train->Speed = 2.0f;
    train->Move(0.0f);
    EXPECT_EQ(wheel->Transform()->LocalRotation(), Engine::Quaternion::identity);
    train->Move(0.25f); // distance 0.5
    // A distance of 0.5 on a radius of 0.5 is one radian, about 57.3 degrees; the wheel takes 0.3
    // of that, about 17.2 degrees.
    EXPECT_NEAR(wheel->Transform()->LocalEulerAngles().x, 0.3f * 57.29578f * 2.0f * 0.5f, 1e-3f);
    wheel->SetEnabled(false);
    train->Move(0.25f);
    EXPECT_NEAR(wheel->Transform()->LocalEulerAngles().x, 0.3f * 57.29578f * 2.0f * 0.5f, 1e-3f)
        << "a disabled wheel does not turn";
    // The reset reaches the wheel even though it is still disabled.
    train->ResetComponentPositionsRotations();
    EXPECT_EQ(wheel->Transform()->LocalRotation(), Engine::Quaternion::identity);
}

TEST_F(KinematicTrainTests, ARodTurnsToPointFromItsFirstJointToItsSecond) {
    KinematicConnection* a = Joint("a", {0, 0});
    KinematicConnection* b = Joint("b", {0, 2});
    KinematicBody* rod = Rod(a, b);
    Build();
    // Measured at setup with the joints one above the other, the direction a rod has at zero
    // rotation, so no offset is left to add.
    EXPECT_FLOAT_EQ(rod->AngleOffset(), 0.0f);
    b->SetLocalPosition({2, 0});
    train->Move(0.1f);
    // The second joint now lies straight along the train, a quarter turn about the x axis from
    // upright.
    EXPECT_EQ(rod->Transform()->LocalRotation(), Engine::Quaternion::Euler(90, 0, 0));
}

TEST_F(KinematicTrainTests, AValveSlidesInStepWithItsFollowedJoint) {
    KinematicConnection* follow = Joint("follow", {0, 0});
    KinematicConnection* valveJoint = Joint("valve", {10, 1});
    auto* valve = root->AddComponent<KinematicValve>();
    valve->Connection = valveJoint;
    valve->Follow = follow;
    valve->Limit = 0.5f;
    valve->FollowLimit = 1.0f;
    valve->OffsetLerp = 1.0f;
    Build();
    RunFrame(); // the valve measures its limits when it starts
    // The limits lie around the starting positions: 10 - 0.5 = 9.5 for the valve and 0 + 1 = 1 for
    // the followed joint. The joint therefore must not move before that frame, or its range would
    // shift with it.
    EXPECT_FLOAT_EQ(valve->LimitMinX(), 9.5f);
    EXPECT_FLOAT_EQ(valve->FollowMaxX(), 1.0f);
    follow->SetLocalPosition({1, 0});
    train->Speed = 5.0f;
    train->Move(0.2f); // factor clamp01(1 x 5 x 0.2) = 1
    // The followed joint stands at the top of its range, so the valve goes to the top of its own,
    // 10 + 0.5. A factor of 1 takes it there in a single step, and its height stays 1.
    ExpectNear(valveJoint->LocalPosition(), {10.5f, 1});
}

} // namespace
