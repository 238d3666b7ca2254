/*
 * Tests the motion rules of AI convoys, from single speed steps up to two trains sharing a track.
 * AIVehicleLogicStatic changes the state held in AIConvoyData, and the convoy's path locks
 * navigation points under its hash so that other convoys keep off them. Fake vehicles record the
 * offsets and smoke updates they are given instead of moving anything. The speed, stop and hash
 * tests need no vehicles; the last test runs stops, locks and the per-frame driver together.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Random.h"
#include "Engine/SceneObject.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Train/AIVehicleLogicStatic.h"
#include "Scripts/Game/Presentation/Train/TrainBehaviour.h"
#include "TestSupport/EngineTest.h"

namespace {

using Engine::Vector3;
using namespace Game::Model::Train;

// One vehicle view of a given length, placed on a scene object of its own.
class FakeVehicle : public IRailroadVehicle {
public:
    // The source starts silent so that a fade-in can be measured from 0. The scene object is held
    // by a plain pointer and is not destroyed here.
    explicit FakeVehicle(float length) : _length(length), _object(Engine::SceneObject::Create("vehicle")) {
        source = _object->AddComponent<Engine::AudioSource>();
        source->SetVolume(0.0f);
    }
    float Length() const override { return _length; }
    // Both halves are equal, so the offset a vehicle receives is that of its middle.
    float LengthToStart() const override { return _length / 2; }
    float LengthToEnd() const override { return _length / 2; }
    void RefreshLengths() override {}
    bool IsCargoWagon() const override { return false; }
    Engine::Transform* Transform() const override { return _object->Transform(); }
    void CalculatePositionsRotations(const NavigationPath&, float pathOffset, bool,
                                     const Engine::Quaternion&) override {
        // Kept for the tests to read; the scene object itself stays where it is.
        lastOffset = pathOffset;
    }
    void ApplyCalculatedPositionsRotations() override {}
    void SetSpeed(float) override {}
    void ApplyWheelRotation(float) override {}
    void UpdateSmoke(float, bool, bool) override { ++smokeUpdates; }
    void UpdateSounds(bool, bool, bool, float) override {}
    void SetSmokesStatus(bool) override {}
    void ShowBrakingParticles() override {}
    void HideBrakingParticles() override {}
    Engine::AudioSource* RideAudioSource() override { return source; }

    float lastOffset = 0.0f;
    int smokeUpdates = 0;
    Engine::AudioSource* source = nullptr;

private:
    float _length;
    Engine::SceneObject* _object;
};

// Puts each vehicle in a group of its own. The convoy is handed plain pointers, so the vehicles
// must outlive it; the tests declare them first.
std::unique_ptr<AIConvoyData> MakeConvoy(std::vector<IRailroadVehicle*> vehicles) {
    auto convoy = std::make_unique<AIConvoyData>(std::vector<std::shared_ptr<RailroadVehicleAssetData>>{}, nullptr,
                                                 Game::Model::Identifiers::MaterialId{}, 0.0f, 21.0f);
    std::vector<std::vector<IRailroadVehicle*>> groups;
    for (IRailroadVehicle* v : vehicles) groups.push_back({v});
    convoy->CreateVehicles(groups);
    return convoy;
}

class ConvoyMotionTests : public TestSupport::EngineTest {};

TEST_F(ConvoyMotionTests, AccelerationIsConstantUpToTheTopSpeed) {
    auto convoy = MakeConvoy({});
    for (int frame = 1; frame <= 60; ++frame) {
        // The first frame gives 1.2 in 0.1 s, or 12 per second. Sixty frames would reach 72, so
        // the exact 60 below shows the cap.
        AIVehicleLogicStatic::Accelerate(*convoy, 0.1f);
        if (frame == 1) {
            EXPECT_FLOAT_EQ(convoy->CurrentSpeed, 1.2f);
        }
    }
    EXPECT_EQ(convoy->CurrentSpeed, 60.0f);

    auto instant = MakeConvoy({});
    // With this flag a single frame is enough to go from rest to the top speed.
    instant->InstantMaxSpeed = true;
    AIVehicleLogicStatic::Accelerate(*instant, 0.1f);
    EXPECT_EQ(instant->CurrentSpeed, 60.0f);

    auto spedUp = MakeConvoy({});
    spedUp->IsSpedUp = true;
    spedUp->MaxSpeed = 200.0f;
    AIVehicleLogicStatic::Accelerate(*spedUp, 1.0f);
    // A sped-up train gains 40 per second instead of 12. Eleven seconds would make 440, so the 200
    // below is again a cap.
    EXPECT_EQ(spedUp->CurrentSpeed, 40.0f);
    for (int i = 0; i < 10; ++i) AIVehicleLogicStatic::Accelerate(*spedUp, 1.0f);
    EXPECT_EQ(spedUp->CurrentSpeed, 200.0f) << "the train's own top speed does not cap a sped-up train";
}

TEST_F(ConvoyMotionTests, DecelerationReachesTheWantedSpeedAtTheObstacle) {
    auto convoy = MakeConvoy({});
    convoy->CurrentSpeed = 30.0f;
    // At a distance this close to zero the braking formula is not applied, as it would divide by
    // almost nothing. A speed above the wanted one stays as it is, while 0.5, which is below it,
    // is raised to 1.
    AIVehicleLogicStatic::Decelerate(*convoy, 0.1f, 0.0005f, 1.0f);
    EXPECT_EQ(convoy->CurrentSpeed, 30.0f);
    convoy->CurrentSpeed = 0.5f;
    AIVehicleLogicStatic::Decelerate(*convoy, 0.1f, 0.0005f, 1.0f);
    EXPECT_EQ(convoy->CurrentSpeed, 1.0f);
    convoy->CurrentSpeed = 20.0f;
    // The braking is (v * v - wanted * wanted) / (2 * distance), so 0.1 s at 2 takes 0.2 off the
    // speed.
    AIVehicleLogicStatic::Decelerate(*convoy, 0.1f, 100.0f, 0.0f); // a = 400 / 200 = 2
    EXPECT_FLOAT_EQ(convoy->CurrentSpeed, 19.8f);
}

TEST_F(ConvoyMotionTests, StopsWaitsAndStatesFollowTheirRules) {
    auto convoy = MakeConvoy({});
    // Without a stop the answer is the NoStop marker, not a distance, so callers must tell the two
    // apart.
    EXPECT_EQ(AIVehicleLogicStatic::CalculateDistanceToNextStop(*convoy, 10.0f), AIConvoyData::NoStop);
    convoy->SetNextStopFromPathStart(5.0f);
    // The stop at 5 lies behind the head at 10; the difference of -5 is raised to 0.
    EXPECT_EQ(AIVehicleLogicStatic::CalculateDistanceToNextStop(*convoy, 10.0f), 0.0f);
    AIVehicleLogicStatic::Wait(*convoy, 3.0f);
    EXPECT_EQ(convoy->State(), VehicleState::WaitingForSpawn);
    EXPECT_EQ(convoy->WaitTime, 3.0f);
    convoy->SetState(VehicleState::Running);
    // For a running convoy Go only moves the stop. After an arrival, as below, it also changes the
    // state, to waiting for a free rail.
    AIVehicleLogicStatic::Go(*convoy, 50.0f);
    EXPECT_EQ(convoy->State(), VehicleState::Running);
    EXPECT_EQ(convoy->NextStopFromPathStart(), 50.0f);
    convoy->SetState(VehicleState::ArrivedToNextStop);
    AIVehicleLogicStatic::Go(*convoy, 60.0f);
    EXPECT_EQ(convoy->State(), VehicleState::WaitingForFreeRail);
}

TEST_F(ConvoyMotionTests, ConvoyHashesAreDecimalBelow65535AndUniqueAmongLiveConvoys) {
    // The first convoy takes one 7. The second draws 7 twice, finds it held both times, and
    // settles on 9.
    Engine::Random::SetScript({7, 7, 7, 9});
    auto first = MakeConvoy({});
    auto second = MakeConvoy({});
    Engine::Random::ClearScript();
    EXPECT_EQ(first->ConvoyHash, "7");
    EXPECT_EQ(second->ConvoyHash, "9") << "a hash a live convoy holds is drawn again";
    // Destroying the convoy gives its hash back; without that, the single scripted 7 would be
    // refused for the third.
    first.reset();
    Engine::Random::SetScript({7});
    auto third = MakeConvoy({});
    Engine::Random::ClearScript();
    EXPECT_EQ(third->ConvoyHash, "7") << "a released hash may be drawn again";
    // A fixed seed makes the 200 draws the same in every run.
    Engine::Random::InitState(3);
    for (int i = 0; i < 200; ++i) {
        auto convoy = MakeConvoy({});
        const int value = std::stoi(convoy->ConvoyHash);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 65535);
        // Converting back and forth shows that the text is the plain number, without leading zeros
        // or other characters.
        ASSERT_EQ(convoy->ConvoyHash, std::to_string(value));
    }
}

TEST_F(ConvoyMotionTests, MovePlacesEveryVehicleBehindTheHead) {
    FakeVehicle loco(10.0f), wagon(6.0f);
    auto convoy = MakeConvoy({&loco, &wagon});
    // The sum of the two vehicle lengths, 10 + 6; it sets how far the locked stretch reaches
    // behind the head.
    EXPECT_EQ(convoy->ConvoyLength, 16.0f);
    std::vector<std::unique_ptr<NavigationPoint>> points;
    auto list = std::make_shared<NavigationPath::PointList>();
    for (int i = 0; i <= 50; ++i) {
        // The vector owns the points and the list only refers to them. They lie one unit apart, so
        // an index is also a distance along the path.
        points.push_back(std::make_unique<NavigationPoint>(i, Vector3(static_cast<float>(i), 0, 0)));
        list->push_back(points.back().get());
    }
    convoy->Path->SetNavigationPath(convoy->ConvoyHash, list, 0.5f);
    AIVehicleLogicStatic::Move(convoy.get(), 20.0f);
    EXPECT_EQ(convoy->TrainTransform->Position(), Vector3(20, 0, 0));
    // With the head at 20, the middle of the first vehicle is at 20 - 5 = 15, and that of the
    // wagon at 20 - 10 - 3 = 7.
    EXPECT_EQ(loco.lastOffset, 15.0f);
    EXPECT_EQ(wagon.lastOffset, 7.0f);
    EXPECT_EQ(loco.smokeUpdates, 0) << "a move of 5 or more leaves smoke and sound alone";
    // A move of 0 keeps the train in place but still refreshes smoke and sound.
    AIVehicleLogicStatic::Move(convoy.get(), 0.0f);
    EXPECT_EQ(loco.smokeUpdates, 1);
    // Points under the train (4 < d <= 20) and ahead of it are locked for the convoy.
    EXPECT_EQ(points[5]->GetConvoyLockHash(), convoy->ConvoyHash);
    EXPECT_EQ(points[30]->GetConvoyLockHash(), convoy->ConvoyHash);
    // The tail is at 20 - 16 = 4, and a point exactly at the tail counts as already left.
    EXPECT_TRUE(points[4]->IsPointFree());
    EXPECT_TRUE(points[50]->IsPointFree()) << "the path's last point is never locked ahead";

    convoy->CurrentSpeed = 60.0f;
    convoy->MaxSpeed = 60.0f;
    // At top speed the ride sound grows by 0.1 in each frame of 0.1 s, so three frames make 0.3.
    for (int frame = 0; frame < 3; ++frame) AIVehicleLogicStatic::UpdateTrainRideSound(*convoy, 0.1f);
    EXPECT_FLOAT_EQ(loco.source->Volume(), 0.3f);
    // At the end of the path the sound fades again, although the speed is still 60: one frame
    // takes it from 0.3 to 0.2.
    convoy->DistanceFromPathStart = convoy->Path->GetPathLength();
    AIVehicleLogicStatic::UpdateTrainRideSound(*convoy, 0.1f);
    EXPECT_FLOAT_EQ(loco.source->Volume(), 0.2f);
}

// The navigation's part of a frame, as the trainyard drives a convoy: let it run as far as its
// locks allow and send it on when it has arrived.
void LetRunAsFarAsAllowed(AIConvoyData& c) {
    // A null answer leaves the convoy with its earlier stop. Otherwise the stop moves to the
    // furthest point offered, and Go sends an arrived convoy on.
    if (NavigationPoint* next = c.Path->GetNextFurthestPointOnPath(c.ConvoyHash, c.DistanceFromPathStart, nullptr)) {
        c.NextPointOn = next;
        AIVehicleLogicStatic::Go(c, c.GetNextDistanceToPoint(next, c.DistanceFromPathStart));
    }
}

TEST_F(ConvoyMotionTests, ASecondConvoyStopsBeforeTheFirstOnesLocksAndGoesOnAfterTheirRelease) {
    std::vector<std::unique_ptr<NavigationPoint>> points;
    auto list = std::make_shared<NavigationPath::PointList>();
    for (int i = 0; i <= 600; ++i) {
        points.push_back(std::make_unique<NavigationPoint>(i, Vector3(static_cast<float>(i), 0, 0)));
        list->push_back(points.back().get());
    }
    FakeVehicle firstVehicle(20.0f), secondVehicle(20.0f);
    auto first = MakeConvoy({&firstVehicle});
    auto second = MakeConvoy({&secondVehicle});
    first->Path->SetNavigationPath(first->ConvoyHash, list, 0.5f);
    // A list of its own for the second path, but with the same point objects, so a lock taken by
    // one convoy is seen by the other.
    second->Path->SetNavigationPath(second->ConvoyHash, std::make_shared<NavigationPath::PointList>(*list), 0.5f);
    // The train is 20 long, so it covers the points from 81 to 100.
    AIVehicleLogicStatic::Move(first.get(), 100.0f); // the first stands with its head at 100
    first->Path->UpdatePosition(first->DistanceFromPathStart, nullptr);
    // The second is driven by its per-frame driver, as a spawned train is.
    auto* driver = Engine::SceneObject::Create("train")->AddComponent<Game::Presentation::Train::TrainBehaviour>();
    driver->Init(second.get());
    // The driver's speed changes run on the engine's frame time: frames of 0.05 s.
    RunFrame(0.05);
    second->SetState(VehicleState::WaitingForStart);

    // The points are in rising order, so the first match is the one nearest to the second train.
    // With no lock left, the huge value lets any distance pass.
    auto firstLockedDistance = [&]() {
        for (const auto& p : points) {
            if (p->IsLockedByConvoy() && p->GetConvoyLockHash() == first->ConvoyHash) return p->Position().x;
        }
        return 1e9f;
    };
    // Covers the stretch from just after the tail up to the head. A failed ASSERT leaves only this
    // lambda, so the frame loop itself goes on.
    auto checkTrace = [&](int frame) {
        // No point is under both trains, and no point under the second is held by the first.
        const float head = second->DistanceFromPathStart;
        for (const auto& p : points) {
            const float d = p->Position().x;
            if (d > head - second->ConvoyLength && d <= head) {
                ASSERT_NE(p->GetConvoyLockHash(), first->ConvoyHash) << "frame " << frame << " point " << d;
            }
        }
    };
    bool released = false;
    float stoppedAt = -1.0f;
    // 900 frames of 0.05 s make 45 seconds: 20 up to the release and 25 after it.
    for (int frame = 0; frame < 900; ++frame) {
        // Moving by 0 keeps the first train's locks in force. It must end with the release, or the
        // points would be locked again.
        if (!released) AIVehicleLogicStatic::Move(first.get(), 0.0f);
        // The stop is set before the driver moves the train, so each step already respects the
        // locks of this frame.
        LetRunAsFarAsAllowed(*second);
        driver->TrainUpdate(0.05f);
        second->Path->UpdatePosition(second->DistanceFromPathStart, nullptr);
        checkTrace(frame);
        if (!released) {
            ASSERT_LE(second->DistanceFromPathStart + 21.0f, firstLockedDistance()) << "frame " << frame;
        }
        // Taken 20 frames, one second, before the release; an equal position at frame 400 proves
        // that the train stands.
        if (frame == 380) stoppedAt = second->DistanceFromPathStart;
        if (!released && frame == 400) {
            EXPECT_EQ(second->DistanceFromPathStart, stoppedAt) << "stands at its stop";
            first->Path->UnlockPointsWithTrain(*first);
            released = true;
        }
    }
    EXPECT_GT(stoppedAt, 50.0f) << "it got close before stopping";
    // The first lock is at 81, so with the margin of 21 the head has to stand below 60.
    EXPECT_LT(stoppedAt + 21.0f, 81.0f);
    // Well past the first train's head at 100: that train has not moved, so it was its locks alone
    // that held the second one back.
    EXPECT_GT(second->DistanceFromPathStart, 300.0f) << "it went on after the release";
}

} // namespace
