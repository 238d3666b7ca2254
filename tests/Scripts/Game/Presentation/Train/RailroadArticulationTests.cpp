/*
 * Places RailroadArticulation vehicles on a NavigationPath and checks where the bogies, body and
 * root end up. The fixture builds a path from corner points and a vehicle from an offset per
 * bogie. Work then runs in two stages: CalculatePositionsRotations turns a distance along the path
 * into target poses, and ApplyCalculatedPositionsRotations writes them to the transforms, easing
 * the bogies' turn by the frame time. Tests of the first stage read the Calculated getters, tests
 * of the second read the transforms, so a calculation has to come before each first apply.
 */
#include "Scripts/Game/Presentation/Train/Articulation/RailroadArticulation.h"

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Math/SameBits.h"
#include "Engine/SceneObject.h"
#include "Scripts/Game/Model/Train/NavigationPath.h"
#include "Scripts/Game/Model/Train/NavigationPoint.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Game::Model::Train::NavigationPath;
using Game::Model::Train::NavigationPoint;
using Game::Presentation::Train::Articulation::RailroadArticulation;

class RailroadArticulationTests : public TestSupport::EngineTest {
protected:
    // A path through the given corners.
    NavigationPath& Path(const std::vector<Vector3>& corners) {
        // The list holds bare pointers while the fixture's vector owns the points, so the points
        // stay valid after this method returns.
        auto list = std::make_shared<NavigationPath::PointList>();
        for (const Vector3& corner : corners) {
            // The id is the vector's size before the push, so a first path gets 0, 1, 2 and so on.
            points.push_back(std::make_unique<NavigationPoint>(static_cast<int>(points.size()), corner));
            list->push_back(points.back().get());
        }
        // A second call in the same test replaces the path and leaves the reference returned
        // earlier dangling.
        path = std::make_unique<NavigationPath>(std::nullopt);
        path->SetNavigationPath("1", list, 0.5f);
        return *path;
    }
    // A vehicle with a body and one bogie per offset.
    RailroadArticulation* Vehicle(const std::vector<float>& offsets, float bodyOffset = 0.0f, bool withBody = true) {
        Engine::SceneObject* root = Engine::SceneObject::Create("wagon");
        // Kept inactive until the body, bogies and offsets are filled in, so that activation meets
        // a complete vehicle. Activating sooner would run the component's start-up on empty
        // fields.
        root->SetActive(false);
        auto* articulation = root->AddComponent<RailroadArticulation>();
        if (withBody) {
            Engine::SceneObject* body = Engine::SceneObject::Create("body");
            body->Transform()->SetParent(root->Transform());
            articulation->BodyTransform = body->Transform();
        }
        for (float offset : offsets) {
            Engine::SceneObject* bogie = Engine::SceneObject::Create("bogie");
            bogie->Transform()->SetParent(root->Transform());
            // The bogie's place under the root equals its offset along local z, which is the pose
            // the reset test expects to get back.
            bogie->Transform()->SetLocalPosition(Vector3(0, 0, offset));
            articulation->Bogies.emplace_back(bogie->Transform());
            articulation->BogieOffsets.push_back(offset);
        }
        articulation->BodyOffset = bodyOffset;
        root->SetActive(true);
        return articulation;
    }
    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }

    // Declared before the path, so destroyed after it: the path's list points into this vector.
    std::vector<std::unique_ptr<NavigationPoint>> points;
    std::unique_ptr<NavigationPath> path;
};

// Each bogie stands at the distance plus its offset: 50 + 5 = 55 and 50 - 5 = 45. The body takes
// their midpoint, 50, and looks from the rear bogie to the front one, here along +x.
TEST_F(RailroadArticulationTests, TheBodySitsBetweenItsBogiesFacingTheFrontOne) {
    NavigationPath& straight = Path({{0, 0, 0}, {100, 0, 0}});
    RailroadArticulation* vehicle = Vehicle({5, -5});
    vehicle->CalculatePositionsRotations(straight, 50, false, Quaternion::identity);
    ExpectNear(vehicle->CalculatedBogiePosition(0), {55, 0, 0});
    ExpectNear(vehicle->CalculatedBogiePosition(1), {45, 0, 0});
    ExpectNear(vehicle->CalculatedBodyPosition(), {50, 0, 0});
    ExpectNear(vehicle->CalculatedBodyRotation() * Vector3::forward, {1, 0, 0});
    RunFrame();
    vehicle->ApplyCalculatedPositionsRotations();
    ExpectNear(vehicle->BodyTransform->Position(), {50, 0, 0});
    // Applying moves the root as well as the body, so code that asks the vehicle for its position
    // gets the body's place on the path.
    ExpectNear(vehicle->Transform()->Position(), {50, 0, 0});
    ExpectNear(vehicle->Bogies[0]->Position(), {55, 0, 0});
}

// The offset shifts the body from the bogies' midpoint at 50 toward the front bogie at 55, and a
// negative one shifts it back. With 2 it stands at 52 and with -2 at 48; 8 would give 58, but the
// body stops at the bogie, 55.
TEST_F(RailroadArticulationTests, TheBodyOffsetMovesTheBodyTowardTheFrontBogieAndStopsOnIt) {
    NavigationPath& straight = Path({{0, 0, 0}, {100, 0, 0}});
    struct Case {
        float offset;
        float bodyX;
    };
    for (const Case& c : {Case{2, 52}, Case{-2, 48}, Case{5, 55}, Case{8, 55}}) {
        SCOPED_TRACE(c.offset);
        RailroadArticulation* vehicle = Vehicle({5, -5}, c.offset);
        vehicle->CalculatePositionsRotations(straight, 50, false, Quaternion::identity);
        ExpectNear(vehicle->CalculatedBodyPosition(), {c.bodyX, 0, 0});
    }
}

// Reversing subtracts the offsets: 50 - 6 = 44 and 50 + 4 = 54. The uneven offsets matter, since
// merely swapping the two bogies would give 46 and 56 instead.
TEST_F(RailroadArticulationTests, AReversedVehicleMirrorsItsBogiesAndFacesBackwards) {
    NavigationPath& straight = Path({{0, 0, 0}, {100, 0, 0}});
    RailroadArticulation* vehicle = Vehicle({6, -4});
    vehicle->CalculatePositionsRotations(straight, 50, true, Quaternion::identity);
    ExpectNear(vehicle->CalculatedBogiePosition(0), {44, 0, 0});
    ExpectNear(vehicle->CalculatedBogiePosition(1), {54, 0, 0});
    ExpectNear(vehicle->CalculatedBogieRotation(0) * Vector3::forward, {-1, 0, 0});
    ExpectNear(vehicle->CalculatedBodyRotation() * Vector3::forward, {-1, 0, 0});
}

// One bogie gives no second point to aim the body along, so the rotation passed in is taken over
// as it is, hence the exact comparison. Its yaw of 30 degrees differs from the path's heading
// along x, so the result can't have come from the path.
TEST_F(RailroadArticulationTests, ASingleBogieVehicleTakesTheConvoysRotation) {
    NavigationPath& straight = Path({{0, 0, 0}, {100, 0, 0}});
    RailroadArticulation* vehicle = Vehicle({0});
    const Quaternion convoy = Quaternion::Euler(0, 30, 0);
    vehicle->CalculatePositionsRotations(straight, 20, false, convoy);
    ExpectNear(vehicle->CalculatedBodyPosition(), {20, 0, 0});
    EXPECT_EQ(vehicle->CalculatedBodyRotation(), convoy);
}

TEST_F(RailroadArticulationTests, ABogieEasesIntoANewHeadingWhileItsPositionFollowsAtOnce) {
    // Along x to 50, then along z.
    NavigationPath& corner = Path({{0, 0, 0}, {50, 0, 0}, {50, 0, 100}});
    RailroadArticulation* vehicle = Vehicle({5, -5});
    // Sets the frame time to 0.1, which each later apply uses, even though no further frame runs.
    RunFrame(0.1);
    vehicle->CalculatePositionsRotations(corner, 20, false, Quaternion::identity);
    vehicle->ApplyCalculatedPositionsRotations();
    vehicle->ApplyCalculatedPositionsRotations();
    vehicle->ApplyCalculatedPositionsRotations(); // settles toward +x
    // Each apply halves the turn that remains, so after these 30 nothing measurable is left and
    // the next part starts from a settled bogie.
    for (int i = 0; i < 30; ++i) vehicle->ApplyCalculatedPositionsRotations();
    ExpectNear(vehicle->Bogies[0]->Forward(), {1, 0, 0});
    // Straddling the corner: the front bogie runs along z, the body points halfway.
    vehicle->CalculatePositionsRotations(corner, 50, false, Quaternion::identity);
    vehicle->ApplyCalculatedPositionsRotations();
    // The front bogie is at distance 55: 50 along x, then 5 along z. The rear one at 45 is still
    // on the first leg at (45, 0, 0), so the body points along (5, 0, 5), 45 degrees from either
    // leg.
    ExpectNear(vehicle->Bogies[0]->Position(), {50, 0, 5});
    ExpectNear(vehicle->BodyTransform->Forward(), Vector3(1, 0, 1).Normalized());
    // The bogie turns with the body, then half its remaining turn per frame (5 x 0.1).
    EXPECT_NEAR(Vector3::Angle(vehicle->Bogies[0]->Forward(), Vector3(0, 0, 1)), 22.5f, 0.1f);
    // The body already has its pose and turns no further, so the bogie's own easing alone halves
    // 22.5 to 11.25.
    vehicle->ApplyCalculatedPositionsRotations();
    EXPECT_NEAR(Vector3::Angle(vehicle->Bogies[0]->Forward(), Vector3(0, 0, 1)), 11.25f, 0.1f);
}

TEST_F(RailroadArticulationTests, AMissingBodyIsReportedAtCreationOnlyAndTheVehicleIsStillPlaced) {
    // Must exist before the vehicle does, because the errors are logged while it is being created.
    TestSupport::LogCapture log;
    NavigationPath& straight = Path({{0, 0, 0}, {100, 0, 0}});
    RailroadArticulation* vehicle = Vehicle({5, -5}, 0.0f, false);
    const std::string line = "RailroadArticulation on wagon is missing BodyTransform!";
    EXPECT_EQ(log.Conditions(Engine::LogType::Error), (std::vector<std::string>{line, line}));
    vehicle->CalculatePositionsRotations(straight, 30, false, Quaternion::identity);
    vehicle->ApplyCalculatedPositionsRotations();
    ExpectNear(vehicle->Transform()->Position(), {30, 0, 0});
    // Still the two lines from creation: calculating and applying without a body must not log
    // again each frame.
    EXPECT_EQ(log.Conditions(Engine::LogType::Error).size(), 2u);
    vehicle->ResetPositionsRotations(); // nothing without a body
}

// Reset works on local poses, so the bogie returns to (0, 0, 5) under the root wherever the root
// has been moved since the apply. An offset asked for a bogie index past the end, here 2 with two
// bogies, is answered with 0 and a log line.
TEST_F(RailroadArticulationTests, ResetRestoresTheSavedLocalPosesWhileTheBogieCountIsUnchanged) {
    NavigationPath& straight = Path({{0, 0, 0}, {100, 0, 0}});
    RailroadArticulation* vehicle = Vehicle({5, -5});
    vehicle->CalculatePositionsRotations(straight, 50, false, Quaternion::identity);
    vehicle->ApplyCalculatedPositionsRotations();
    vehicle->Transform()->SetPosition(Vector3::zero);
    vehicle->ResetPositionsRotations();
    ExpectNear(vehicle->Bogies[0]->LocalPosition(), {0, 0, 5});
    ExpectNear(vehicle->BodyTransform->LocalPosition(), {0, 0, 0});
    TestSupport::LogCapture log;
    EXPECT_NEAR(vehicle->CalculateBogieOffset(1), -5.0f, 1e-4f);
    EXPECT_EQ(vehicle->CalculateBogieOffset(2), 0.0f);
    EXPECT_TRUE(log.Contains("Bogie index:2 out of range: Offset set to 0!"));
}

TEST_F(RailroadArticulationTests, AVehiclePlacedFrameAfterFrameOnACurveIsPlacedAsOnePlacedThereOnce) {
    // A curve of short segments far from the origin, with a doubled point; the vehicle moves on a
    // little each frame, backwards, by many segments at once, and over its path refreshed under it.
    std::vector<Vector3> corners;
    // Radius 300 at 0.01 radians a step makes segments of about 3 units, and some 1200 in all.
    for (int i = 0; i < 400; ++i) {
        const float angle = 0.01f * static_cast<float>(i);
        corners.emplace_back(3000.0f + 300.0f * std::cos(angle), 0.02f * static_cast<float>(i),
                             -2000.0f + 300.0f * std::sin(angle));
        // Repeats a point, giving a segment of length 0 that has no direction of its own. It lies
        // about 600 along the curve, so the case that runs from 20 to 940 crosses it.
        if (i == 200) corners.push_back(corners.back());
    }
    NavigationPath& curve = Path(corners);
    struct Case {
        float start;
        float step;
        bool reversed;
        bool refreshed;
    };
    // With steps of 23 a frame skips seven or so segments at once, while 0.7 often stays on the
    // same one. The reversed case moves back from 1100 to 1048.
    for (const Case& c : {Case{20.0f, 0.7f, false, false}, Case{1100.0f, -1.3f, true, false},
                          Case{20.0f, 23.0f, false, false}, Case{300.0f, 1.1f, false, true}}) {
        SCOPED_TRACE(c.step);
        RailroadArticulation* moving = Vehicle({4.5f, -4.5f}, 0.5f);
        float offset = c.start;
        for (int frame = 0; frame < 40; ++frame) {
            offset += c.step;
            // Refreshed halfway, after 20 placements, so anything the vehicle keeps about the path
            // has to survive or be renewed.
            if (c.refreshed && frame == 20) curve.RefreshNavigationPath("1", 0.5f);
            moving->CalculatePositionsRotations(curve, offset, c.reversed, Quaternion::identity);
            RunFrame();
            moving->ApplyCalculatedPositionsRotations();
        }
        // A new vehicle with no earlier frames gets the same path, offset and direction, so the
        // history of placements is the one difference between the two.
        RailroadArticulation* once = Vehicle({4.5f, -4.5f}, 0.5f);
        once->CalculatePositionsRotations(curve, offset, c.reversed, Quaternion::identity);
        for (std::size_t i = 0; i < 2; ++i) {
            // Compared bit by bit rather than within a tolerance: a rounding error carried over
            // from frame to frame would show here.
            EXPECT_TRUE(Engine::SameBits(moving->CalculatedBogiePosition(i), once->CalculatedBogiePosition(i)))
                << i << ": " << moving->CalculatedBogiePosition(i).ToString(9) << " against "
                << once->CalculatedBogiePosition(i).ToString(9);
            EXPECT_TRUE(Engine::SameBits(moving->CalculatedBogieRotation(i), once->CalculatedBogieRotation(i))) << i;
        }
        EXPECT_TRUE(Engine::SameBits(moving->CalculatedBodyPosition(), once->CalculatedBodyPosition()));
        EXPECT_TRUE(Engine::SameBits(moving->CalculatedBodyRotation(), once->CalculatedBodyRotation()));
        // A few steps in the last place of coordinates in the thousands.
        EXPECT_LT(Vector3::Distance(moving->Transform()->Position(), once->CalculatedBodyPosition()), 2e-3f);
    }
}

} // namespace
