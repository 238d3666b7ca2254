#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Presentation/Train/TrainBehaviour.h"
#include "TestSupport/EngineTest.h"

namespace {

using Engine::Vector3;
using Game::Presentation::Train::TrainBehaviour;
using namespace Game::Model::Train;

// A vehicle view of a given length on an object of its own.
class View : public IRailroadVehicle {
public:
    // The object is created in the engine at once, so a view can be built only while the engine is
    // running.
    explicit View(float length) : _length(length), _object(Engine::SceneObject::Create("vehicle")) {}
    float Length() const override { return _length; }
    // Both ends are equally far from the centre, so a view of length 10 reaches 5 each way.
    float LengthToStart() const override { return _length / 2; }
    float LengthToEnd() const override { return _length / 2; }
    void RefreshLengths() override {}
    bool IsCargoWagon() const override { return false; }
    Engine::Transform* Transform() const override { return _object->Transform(); }
    void CalculatePositionsRotations(const NavigationPath&, float, bool, const Engine::Quaternion&) override {
        // Counts calculations, one per placement, so a test can tell whether the driver placed the
        // vehicle without looking at its pose.
        ++placements;
    }
    void ApplyCalculatedPositionsRotations() override {}
    void SetSpeed(float) override {}
    void ApplyWheelRotation(float) override {}
    void UpdateSmoke(float, bool, bool) override {}
    void UpdateSounds(bool, bool, bool, float) override {}
    void SetSmokesStatus(bool) override {}
    void ShowBrakingParticles() override {}
    void HideBrakingParticles() override {}
    Engine::AudioSource* RideAudioSource() override { return nullptr; }
    Engine::SceneObject* Object() const { return _object; }

    int placements = 0;

private:
    float _length;
    Engine::SceneObject* _object;
};

class TrainBehaviourTests : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        TestSupport::EngineTest::SetUp();
        // Made once the engine is up: their objects belong to it.
        locoView = std::make_unique<View>(10.0f);
        wagonView = std::make_unique<View>(6.0f);
        convoy = std::make_unique<AIConvoyData>(std::vector<std::shared_ptr<RailroadVehicleAssetData>>{}, nullptr,
                                                Game::Model::Identifiers::MaterialId{}, 0.0f, 21.0f);
        // The convoy gets bare pointers; the fixture keeps the views. Their lengths of 10 and 6
        // make a convoy of 16.
        convoy->CreateVehicles({{locoView.get()}, {wagonView.get()}});
        auto list = std::make_shared<NavigationPath::PointList>();
        // 101 points one unit apart give a path of length 100, with the distance equal to x.
        for (int i = 0; i <= 100; ++i) {
            points.push_back(std::make_unique<NavigationPoint>(i, Vector3(static_cast<float>(i), 0, 0)));
            list->push_back(points.back().get());
        }
        convoy->Path->SetNavigationPath(convoy->ConvoyHash, list, 0.5f);
        driver = Engine::SceneObject::Create("train")->AddComponent<TrainBehaviour>();
        driver->Init(convoy.get());
        // Waits and speed changes run on the engine's frame time: frames of 0.1 s.
        RunFrame(0.1);
    }

    // The order matters on destruction: the convoy is declared after the views and points it
    // refers to, so it goes first.
    std::unique_ptr<View> locoView, wagonView;
    std::vector<std::unique_ptr<NavigationPoint>> points;
    std::unique_ptr<AIConvoyData> convoy;
    TrainBehaviour* driver = nullptr;
};

// Each row makes a single update and expects at most one change of state. WaitingForStart with a
// wait of 2 becomes Waiting with the 2 untouched, as the countdown begins in the next update. A
// wait of 1 drops to 0.9, while 0.05 would go to -0.05 and is held at 0. Starting and arriving
// reset the speed to 0; standing on a station or at a semaphore leaves it at 5.
TEST_F(TrainBehaviourTests, OneUpdateAdvancesTheLifeCycleByState) {
    struct Case {
        VehicleState from;
        float waitTime;
        VehicleState to;
        float waitAfter;
        float speedAfter; // from a speed of 5
    };
    using S = VehicleState;
    const std::vector<Case> cases = {
        {S::WaitingForSpawn, 0, S::WaitingForInstantiation, 0, 5},
        {S::WaitingForInstantiation, 0, S::WaitingForStart, 0, 5},
        {S::WaitingForStart, 0, S::Running, 0, 0},
        {S::WaitingForStart, 2, S::Waiting, 2, 0},
        {S::WaitingForFreeRail, 0, S::Running, 0, 5},
        {S::Waiting, 1, S::Waiting, 0.9f, 5},
        {S::Waiting, 0.05f, S::WaitingFinished, 0, 5},
        {S::WaitingFinished, 0, S::WaitingForFreeRail, 0, 5},
        {S::Disassembled, 0, S::Disassembled, 0, 5},
        {S::Despawning, 0, S::Despawning, 0, 5},
        {S::ArrivedToNextStop, 0, S::ArrivedToNextStop, 0, 0},
        {S::ArrivedToPathEnd, 0, S::ArrivedToPathEnd, 0, 0},
        {S::OnStation, 0, S::OnStation, 0, 5},
        {S::WaitingOnSemaphore, 0, S::WaitingOnSemaphore, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        // All rows share one convoy, so state, wait and speed are written anew each time. Wait and
        // speed follow the state, so the row's values are the ones the update sees.
        convoy->SetState(c.from);
        convoy->WaitTime = c.waitTime;
        convoy->CurrentSpeed = 5.0f;
        driver->TrainUpdate(0.1f);
        EXPECT_EQ(convoy->State(), c.to);
        EXPECT_FLOAT_EQ(convoy->WaitTime, c.waitAfter);
        EXPECT_FLOAT_EQ(convoy->CurrentSpeed, c.speedAfter);
    }
}

// A catch-up replays the time away in steps shorter or longer than the frame it runs in: a wait
// counts down by the steps, so it lasts as long as it would have in frames.
TEST_F(TrainBehaviourTests, AWaitCountsDownByTheStepsTimeNotTheFrames) {
    convoy->SetState(VehicleState::Waiting);
    convoy->WaitTime = 0.1f;
    RunFrame(0.5);
    driver->TrainUpdate(0.016f);
    EXPECT_EQ(convoy->State(), VehicleState::Waiting) << "a frame of 0.5 s does not end a wait of 0.1 s in one step";
    EXPECT_FLOAT_EQ(convoy->WaitTime, 0.1f - 0.016f);
    // Starts at 1 for the update already made above. Six steps take 0.096 and leave 0.004, so the
    // seventh ends the wait; the limit of 100 keeps a wait that never ends from hanging the test.
    int steps = 1;
    while (convoy->State() == VehicleState::Waiting && steps < 100) {
        driver->TrainUpdate(0.016f);
        ++steps;
    }
    EXPECT_EQ(steps, 7) << "ceil(0.1 / 0.016) steps";
    EXPECT_EQ(convoy->State(), VehicleState::WaitingFinished);
}

TEST_F(TrainBehaviourTests, BindingBuildsTheTrainAndShowsItsViewsOnThePath) {
    EXPECT_EQ(convoy->State(), VehicleState::BuildingTrain);
    // Hidden first, so that finding them active afterwards proves the update showed them.
    locoView->Object()->SetActive(false);
    wagonView->Object()->SetActive(false);
    driver->TrainUpdate(0.1f);
    EXPECT_TRUE(locoView->Object()->ActiveSelf());
    EXPECT_TRUE(wagonView->Object()->ActiveSelf());
    // The driver was already bound during the frame in SetUp, so a count of 1 also shows that
    // neither Init nor that frame placed anything.
    EXPECT_EQ(locoView->placements, 1) << "placed by a move of 0";
    EXPECT_EQ(convoy->State(), VehicleState::BuildingTrain);
    // An unbound driver does nothing.
    driver->Init(nullptr);
    driver->TrainUpdate(0.1f);
    EXPECT_EQ(locoView->placements, 1);
}

// The limit applies to a reference point, the head minus the offset, which may come no closer than
// 0.5 to a stop. From 28 a move of 3 would reach 31, so it is cut to 1.5 and ends at 29.5; from
// 29.8 the remainder is negative and becomes 0. Without a stop the limit is the path's end at 100.
// Squeezing extends that by the convoy's length less its longest vehicle, 16 - 10 = 6, so from 104
// a move of 3 is cut to 2.
TEST_F(TrainBehaviourTests, TheMoveIsClampedToTheStopOrThePathEnd) {
    struct Case {
        float head, offset, stop, move;
        bool squeeze;
        float moveAfter;
        VehicleState reached;
    };
    using S = VehicleState;
    // The path is 100 long; the convoy 16 with a longest vehicle of 10.
    const std::vector<Case> cases = {
        {20, 0, AIConvoyData::NoStop, 3, false, 3, S::Running},
        {20, 0, 30, 3, false, 3, S::Running},
        {28, 0, 30, 3, false, 1.5f, S::ArrivedToNextStop},
        {29.8f, 0, 30, 3, false, 0, S::ArrivedToNextStop},  // never backwards
        {20, 8, 30, 3, false, 3, S::Running},               // the offset lets the head run past the stop
        {36, 8, 30, 3, false, 1.5f, S::ArrivedToNextStop},   // the reference point (28) moves to 29.5
        {30, 8, 40, 20, false, 17.5f, S::ArrivedToNextStop}, // the reference point (22), not the head, ends at 39.5
        {95, 12.5f, AIConvoyData::NoStop, 20, false, 17.5f, S::ArrivedToPathEnd}, // the reference point ends at 100
        {98, 0, AIConvoyData::NoStop, 3, false, 2, S::ArrivedToPathEnd},
        {98, 0, AIConvoyData::NoStop, 3, true, 3, S::Running},
        {104, 0, AIConvoyData::NoStop, 3, true, 2, S::ArrivedToPathEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        convoy->DistanceFromPathStart = c.head;
        convoy->VehiclesOffsetLength = c.offset;
        convoy->SetNextStopFromPathStart(c.stop);
        convoy->SqueezeAtEnd = c.squeeze ? SqueezeAtEnd::Yes : SqueezeAtEnd::No;
        // The driver shortens the move in place through this variable, so the row's value is
        // copied first.
        float move = c.move;
        EXPECT_EQ(driver->ClampMoveDistance(move), c.reached);
        EXPECT_NEAR(move, c.moveAfter, 1e-4f);
    }
}

TEST_F(TrainBehaviourTests, TheBrakingDistanceIsThatOfTheFullBrakingRate) {
    convoy->CurrentSpeed = 60.0f;
    EXPECT_NEAR(driver->GetDecelerationDistance(1.0f), 149.96f, 0.01f);
    // The flag brings a harder braking rate. At the rate seen for speed 60, distance growing with
    // the square of speed would make it about 1666 at 200, but 499.99 is expected.
    convoy->IsSpedUp = true;
    convoy->CurrentSpeed = 200.0f;
    EXPECT_NEAR(driver->GetDecelerationDistance(1.0f), 499.99f, 0.01f);
    convoy->CurrentSpeed = 0.5f;
    // At this low speed the result is exactly 0, not merely small.
    EXPECT_EQ(driver->GetDecelerationDistance(1.0f), 0.0f);
}

TEST_F(TrainBehaviourTests, ARunningConvoyWithoutAStopRunsToItsPathEnd) {
    convoy->SetState(VehicleState::WaitingForStart);
    int frames = 0;
    // The limit of 1000 updates turns a convoy that never arrives into a failed check instead of
    // an endless loop.
    while (convoy->State() != VehicleState::ArrivedToPathEnd && frames < 1000) {
        driver->TrainUpdate(0.1f);
        ++frames;
    }
    EXPECT_EQ(convoy->State(), VehicleState::ArrivedToPathEnd);
    // The last move is clamped to what is left of the path, so the head stops on its end and does
    // not overshoot by part of a step.
    EXPECT_FLOAT_EQ(convoy->DistanceFromPathStart, convoy->Path->GetPathLength());
    EXPECT_EQ(convoy->CurrentSpeed, 0.0f) << "it stands in the frame it arrives";
}

} // namespace
