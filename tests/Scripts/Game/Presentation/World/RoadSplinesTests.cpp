// The world's road splines: a convoy driving its route with stops, a spline animation replayed
// after a pause, and the exchange file of authored paths.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/JsonUtility.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/Spline.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/World/Roads/SplineDelayLooper.h"
#include "Scripts/Game/Presentation/World/Roads/SplineImporter.h"
#include "Scripts/Game/Presentation/World/Roads/SplineOffsetStopper.h"
#include "System/Exception.h"
#include "System/WallClock.h"
#include "TestSupport/EngineTest.h"

namespace Game::Presentation::World {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;

// Two clocks run apart here: RunFrame passes engine time and moves the convoy or the animation,
// while stops and pauses are measured on the manual wall clock, which moves only through Wait. A
// test that needs a pause to end must therefore call Wait and then run a frame for the component
// to notice.
class RoadSplinesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The fixed start time makes each run the same, and the returned handle is what Wait later
        // advances.
        clock = System::WallClock::UseManual(System::DateTime(2026, 3, 10, 10, 0, 0), System::TimeSpan());
        // Whole-second frames, uncapped.
        Engine::Time::SetMaximumDeltaTime(10.0f);
    }
    // The frame cap and the wall clock are global, so both are put back before the base class
    // tears down; otherwise the next test would inherit ten-second frames or a clock that stands
    // still.
    void TearDown() override {
        Engine::Time::SetMaximumDeltaTime(1.0f / 3.0f);
        System::WallClock::Reset();
        EngineTest::TearDown();
    }
    // No frame runs here, so a component sees the new time only at the next RunFrame.
    void Wait(double seconds) { clock->Advance(System::TimeSpan::FromSeconds(seconds)); }

    // A convoy on a straight route of 100 along x, inactive until Go.
    SplineOffsetStopper* Convoy(std::vector<SplineOffsetStopper::SplineStopperPoint> stops, bool closed = false) {
        route = SceneObject::Create("Route");
        // Inactive before the components are added, so that the spline, its knots and the stops
        // are all in place when the convoy first wakes.
        route->SetActive(false);
        auto* spline = route->AddComponent<Engine::SplineContainer>();
        // Both shapes are 100 long, the closed one as 40 + 10 + 40 + 10, so a curve position of
        // 0.01 is one unit along on either.
        spline->Knots = closed ? std::vector<Vector3>{{0, 0, 0}, {40, 0, 0}, {40, 0, 10}, {0, 0, 10}}
                               : std::vector<Vector3>{{0, 0, 0}, {100, 0, 0}};
        spline->Closed = closed;
        auto* convoy = route->AddComponent<SplineOffsetStopper>();
        convoy->Spline = Ref<Engine::SplineContainer>(spline);
        convoy->StoppingPoints = std::move(stops);
        return convoy;
    }
    // With frames of one second the speed recorded is also the distance covered in that frame,
    // which lets the positions be added up by hand.
    std::vector<float> Speeds(SplineOffsetStopper& convoy, int frames) {
        std::vector<float> speeds;
        for (int i = 0; i < frames; ++i) {
            RunFrame(1.0);
            speeds.push_back(convoy.LastSpeed());
        }
        return speeds;
    }

    std::shared_ptr<System::ManualWallClock> clock;
    SceneObject* route = nullptr;
};

// The speed of a frame comes from the place where the frame begins, so the convoy stands at 0, 1,
// 3, 9 and 27 when the five speeds are taken. A stop of zero duration shapes the speed without
// holding the convoy.
TEST_F(RoadSplinesTest, AConvoyLeavesAStopAtTheMinimumSpeedAndRampsUpOverItsAccelerationDistance) {
    auto* convoy = Convoy({{0.0f, 0.0f}});
    EXPECT_EQ(convoy->AccelerateDistance(), 10.0f);
    route->SetActive(true);
    // At the stop 1; then 20 x s / 10 for s = 1, 3 and 9; from 27 on the cruising speed.
    EXPECT_EQ(Speeds(*convoy, 5), (std::vector<float>{1.0f, 2.0f, 6.0f, 18.0f, 20.0f}));
}

TEST_F(RoadSplinesTest, AStopAtTheStartHoldsTheConvoyForItsDurationAfterOneSlowFrame) {
    auto* convoy = Convoy({{0.0f, 3.0f}});
    route->SetActive(true);
    RunFrame(1.0);
    // The first frame runs at the minimum speed of 1, which is one unit of 100, and the wait
    // begins only after that move.
    EXPECT_FLOAT_EQ(convoy->PositionOnCurve(), 0.01f);
    EXPECT_TRUE(convoy->IsWaitingInStop());
    // Five seconds of engine time are more than the stop's three, so a wait counted in frames
    // would already be over.
    RunFrames(5, 1.0);
    EXPECT_FLOAT_EQ(convoy->PositionOnCurve(), 0.01f) << "the wait follows the device clock";
    // The wall clock has stood still since the wait began, so exactly the stop's duration is
    // enough to end it.
    Wait(3.0);
    RunFrame(1.0);
    EXPECT_FALSE(convoy->IsWaitingInStop());
    // The frame that ends the wait also drives: one unit past the stop the speed is 20 x 1 / 10 =
    // 2, which takes the convoy from 1 to 3.
    EXPECT_FLOAT_EQ(convoy->PositionOnCurve(), 0.03f);
}

TEST_F(RoadSplinesTest, StopsAtOnePositionActAsOneAndTheConvoyBrakesIntoTheNext) {
    // The stops are given out of order, with the one at 0.2 last, and the convoy must still meet
    // them by position. Its zero duration lets the convoy roll on towards 0.5.
    auto* convoy = Convoy({{0.5f, 1.0f}, {0.5f, 9.0f}, {0.2f, 0.0f}});
    route->SetActive(true);
    RunFrames(12, 1.0);
    // Braking into 0.5 (50 along), the first of the two equal stops gives the wait.
    while (!convoy->IsWaitingInStop()) RunFrame(0.25);
    // The stop is taken once it has been passed, so the position lies just beyond it, not on it.
    EXPECT_GT(convoy->PositionOnCurve(), 0.5f);
    // Both stops at 0.5 count as passed together; if they did not, the second would be reported
    // here and hold the convoy again.
    EXPECT_EQ(convoy->GetNextStoppingPoint(), nullptr);
    EXPECT_EQ(convoy->GetPreviousStoppingPoint(), &convoy->StoppingPoints[0]);
    // One and a half seconds lie between the two durations of 1 and 9, so the end of the wait
    // tells which stop set it.
    Wait(1.5);
    RunFrame(1.0);
    EXPECT_FALSE(convoy->IsWaitingInStop()) << "the first stop's second, not the second's nine";
}

TEST_F(RoadSplinesTest, VehiclesBehindTheReferenceAreHeldAtTheStartOfAnOpenRouteAndWrappedOnAClosedOne) {
    // Each pass builds a route, a convoy and a trailer of its own, and `route` then points to the
    // newest.
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed);
        auto* convoy = Convoy({}, closed);
        SceneObject* trailer = SceneObject::Create("Trailer");
        // The offset is a distance along the route from the reference point, negative for a
        // vehicle behind it.
        convoy->Vehicles.push_back({Ref<Engine::Transform>(trailer->Transform()), -10.0f});
        route->SetActive(true);
        RunFrame(0.05);
        // One frame of 0.05 s at 20: the reference is 1 along, the trailer 9 behind it.
        const Vector3 at = trailer->Transform()->Position();
        // The trailer is at 1 - 10 = -9, which wraps to 91. The sides end at 40, 50, 90 and 100,
        // so it is one unit past the corner (0, 0, 10) on the way back to the origin.
        if (closed) {
            EXPECT_NEAR(at.x, 0.0f, 1e-4f);
            EXPECT_NEAR(at.z, 9.0f, 1e-4f) << "9 before the end of a round of 100, on its last side";
        } else {
            EXPECT_EQ(at, Vector3(0.0f, 0.0f, 0.0f));
        }
    }
}

TEST_F(RoadSplinesTest, PastTheEndTheConvoyPausesAndStartsOverFromZero) {
    auto* convoy = Convoy({});
    convoy->Delay = 3.0f;
    route->SetActive(true);
    // Without stops the convoy runs at 20 from the first frame, so five frames cover the 100 and
    // the sixth finds it past the end.
    RunFrames(6, 1.0);
    EXPECT_FALSE(convoy->IsPlaying());
    // Another second of engine time does not shorten the pause, which runs on the wall clock like
    // the waits at stops.
    RunFrame(1.0);
    EXPECT_FALSE(convoy->IsPlaying());
    Wait(3.0);
    RunFrame(1.0);
    EXPECT_TRUE(convoy->IsPlaying());
    // The frame that starts the new run only puts the convoy back at zero; it does not drive yet.
    EXPECT_EQ(convoy->PositionOnCurve(), 0.0f);
}

TEST_F(RoadSplinesTest, ALooperPausesOnlyAfterTheFirstRunEndsThenRestartsTheAnimation) {
    SceneObject* ferry = SceneObject::Create("Ferry");
    // The ferry stays inactive until its animation and its looper are both set up. The looper is
    // handed only a delay, so it has to share the object with the animation it restarts.
    ferry->SetActive(false);
    SceneObject* line = SceneObject::Create("Line");
    auto* path = line->AddComponent<Engine::SplineContainer>();
    path->Knots = {{0, 0, 0}, {0, 0, 10}};
    auto* animation = ferry->AddComponent<Engine::SplineAnimate>();
    animation->Container = Ref<Engine::SplineContainer>(path);
    animation->Duration = 2.0f;
    animation->Play();
    auto* looper = ferry->AddComponent<SplineDelayLooper>();
    looper->Delay = 5.0f;
    ferry->SetActive(true);
    RunFrame(1.0);
    EXPECT_FALSE(looper->IsRestartScheduled()) << "playing from the start: no pause yet";
    // Three seconds have now run against a duration of two, enough for the end to be reached and
    // noticed.
    RunFrames(2, 1.0);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_TRUE(looper->IsRestartScheduled());
    // Kept for comparing after more frames: an ended animation must not push its own restart
    // further away.
    const System::DateTime restart = looper->NextLoopStart();
    RunFrames(3, 1.0);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(looper->NextLoopStart(), restart) << "one pause scheduled per end";
    Wait(5.0);
    RunFrame(1.0);
    EXPECT_TRUE(animation->IsPlaying());
    // The restarting frame shows the first knot and adds none of its own second, which would have
    // put the ferry at z = 5.
    EXPECT_EQ(ferry->Transform()->Position().z, 0.0f) << "from its beginning";
}

TEST_F(RoadSplinesTest, TheExchangeFileBecomesOneScaledSplinePerPath) {
    SceneObject* importerObject = SceneObject::Create("Importer");
    auto* importer = importerObject->AddComponent<SplineImporter>();
    SceneObject* parent = SceneObject::Create("Generated");
    importer->GeneratedSplineParent = Ref<Engine::Transform>(parent->Transform());
    importer->ScaleMultiplier = 2.0f;
    importer->ExportJsonFile = std::make_shared<Engine::TextAsset>(R"({"paths": [
        {"name": "Harbour", "points": [
            {"position_x": 1, "position_y": 0, "position_z": 2, "tangent1_x": 1, "tangent2_x": -1},
            {"position_x": 3, "position_y": 0.5, "position_z": 4}]},
        {"name": "Empty", "points": []}]})");
    importer->Import();
    // A path without points still gets its child, so the children match the file's paths in number
    // and order.
    ASSERT_EQ(parent->Transform()->ChildCount(), 2);
    const auto* harbour = parent->Transform()->GetChild(0)->SceneObject();
    EXPECT_EQ(harbour->Name(), "Harbour");
    // The positions alone become knots, each times the multiplier, as in 0.5 x 2 = 1. The second
    // point has no tangents in the file and is accepted all the same.
    EXPECT_EQ(harbour->GetComponent<Engine::SplineContainer>()->Knots,
              (std::vector<Vector3>{{2.0f, 0.0f, 4.0f}, {6.0f, 1.0f, 8.0f}}));
    // Read straight from the text, the data keeps its tangents and is not scaled; the multiplier
    // belongs to the import.
    SplinePaths read = Engine::JsonUtility::FromJson<SplinePaths>(importer->ExportJsonFile->Text());
    EXPECT_EQ(read.paths[0].points[0].tangent2_x, -1.0f);
    const std::string written = Engine::JsonUtility::ToJson(read);
    EXPECT_EQ(Engine::JsonUtility::FromJson<SplinePaths>(written).paths[0].points[1].position_y, 0.5f);
    importer->ExportJsonFile = std::make_shared<Engine::TextAsset>("not json");
    // Text that cannot be parsed reaches the caller as an exception and is not taken for an empty
    // file.
    EXPECT_THROW(importer->Import(), System::ArgumentException);
}

} // namespace
} // namespace Game::Presentation::World
