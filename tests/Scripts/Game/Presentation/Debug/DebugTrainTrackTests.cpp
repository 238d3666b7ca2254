// The trainyard test track over the real train operations: trains built from vehicle names wait
// for the first start point, run the test path, and at its end loop in place or are replaced.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Scripts/Game/Presentation/Debug/DebugTrainTrackController.h"
#include "Scripts/Game/Presentation/Debug/DebugTrainTrackStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardFixture.h"

namespace TrainyardTests {
namespace {

using Game::Presentation::Debug::DebugTrainTrackController;
using Game::Presentation::Debug::DebugTrainTrackStation;

// The base fixture supplies the yard's layout, services and trains parent, and Track adds a
// controller and a station that point at each other. Both raw pointers are borrowed from the scene
// and stay null until a test calls Track.
class DebugTrainTrackTest : public TrainyardTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the road, services and layout below are built on
        // what it makes. Track needs the points that BuildLayout leaves behind.
        TrainyardTest::SetUp();
        Engine::Application::SetIsDevelopmentBuild(true);
        LoadRoad();
        WireServices();
        BuildLayout();
    }
    // The controller and its station over the line from "start" to "end", typed as given.
    void Track(RailPointTypeEnum lastType, bool loop) {
        // The type of the last point is set before the station is wired. It is what the two cases
        // of the loop test vary, since both pass true for loop.
        Point("end")->RailPointType = lastType;
        Engine::SceneObject* object = Engine::SceneObject::Create("TestTrack", Engine::Ref<Engine::Transform>(trainsParent->Transform()));
        // The object stays inactive while its two components are added and their fields filled in.
        // It is switched on as the last step, so neither component becomes active half wired.
        object->SetActive(false);
        controller = object->AddComponent<DebugTrainTrackController>();
        station = object->AddComponent<DebugTrainTrackStation>();
        controller->TestTrackStation = Engine::Ref<DebugTrainTrackStation>(station);
        controller->LoopTrains = loop;
        station->TestTrackController = Engine::Ref<DebugTrainTrackController>(controller);
        station->TrainsHolder = Engine::Ref<Engine::SceneObject>(trainsParent);
        station->PathfindingManager = &layout->PathfindingManager();
        station->TrainyardTrainTemplate = Engine::Ref<Engine::SceneObject>(Engine::Templates::Get(TrainTemplateKey));
        station->StartPoints = {Engine::Ref<RailPoint>(Point("start"))};
        station->EndPoints = {Engine::Ref<RailPoint>(Point("end"))};
        station->TrainPath = {Engine::Ref<RailPoint>(Point("start")), Engine::Ref<RailPoint>(Point("end"))};
        station->Bind(&services, &trainyard);
        object->SetActive(true);
    }
    // Gives null while no train has taken the start point, so callers check it before use.
    TrainyardTrain* Front() const {
        return controller->SpawnedTrains.empty() ? nullptr : controller->SpawnedTrains.front().Get();
    }

    DebugTrainTrackController* controller = nullptr;
    DebugTrainTrackStation* station = nullptr;
};

TEST_F(DebugTrainTrackTest, AtTheEndOfThePathALoopTrainRestartsInPlaceAndAnyOtherIsReplacedByACopy) {
    struct Case {
        RailPointTypeEnum last;
        bool sameTrain;
    };
    for (const Case c : {Case{RailPointTypeEnum::LoopToStart, true}, Case{RailPointTypeEnum::End, false}}) {
        SCOPED_TRACE(System::Enum::ToString(c.last));
        Track(c.last, true);
        controller->SpawnTrain({"loco_steam_asset", "coach_a", "coach_a"});
        // No frame has run since SpawnTrain, so the train exists only in the waiting list. The
        // five frames that follow let it move to SpawnedTrains.
        ASSERT_EQ(controller->TrainsToSpawn.size(), 1u) << "built and waiting for the start point";
        RunFrames(5, 0.05);
        TrainyardTrain* first = Front();
        ASSERT_NE(first, nullptr);
        ASSERT_EQ(first->GetTrainVehicleObjects()->size(), 3u) << "the locomotive and two wagons";
        float previous = first->ConvoyData()->DistanceFromPathStart;
        bool restarted = false;
        // At most 4000 frames of 0.05 s, which is 200 simulated seconds, so a train that never
        // comes round fails the test instead of hanging it.
        for (int i = 0; i < 4000 && !restarted; ++i) {
            RunFrame(0.05);
            TrainyardTrain* now = Front();
            // A changed front train, or none for a moment, means the old one was taken away. If it
            // is still the same train, a drop in its distance from the path start shows that it
            // began again.
            if (now != first) {
                restarted = true;
            } else if (now != nullptr) {
                restarted = now->ConvoyData()->DistanceFromPathStart < previous;
                previous = now->ConvoyData()->DistanceFromPathStart;
            }
        }
        ASSERT_TRUE(restarted) << "the train came round";
        // Gives a replacement time to leave the waiting list and start running before the count
        // and state are checked.
        RunFrames(10, 0.05);
        ASSERT_EQ(controller->SpawnedTrains.size(), 1u);
        EXPECT_EQ(Front() == first, c.sameTrain);
        EXPECT_EQ(Front()->ConvoyState(), VehicleState::Running);
        std::vector<std::string> ids;
        for (const auto& vehicle : Front()->ConvoyData()->VehiclesAssetData) ids.push_back(vehicle->Id);
        EXPECT_EQ(ids, (std::vector<std::string>{"loco_steam_asset", "coach_a", "coach_a"}));
        // The next case needs a fresh yard, so the fixture is torn down and rebuilt by hand. The
        // SetUp after the last case leaves something for the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(DebugTrainTrackTest, OnlyTheNewestTrainTakesTheSpeedMultiplierAndASecondTrainWaitsForTheStartPoint) {
    Track(RailPointTypeEnum::End, false);
    controller->SpawnTrain({"loco_steam_asset"});
    controller->SpawnTrain({"loco_steam_asset", "coach_b"});
    RunFrames(3, 0.05);
    ASSERT_EQ(controller->SpawnedTrains.size(), 1u);
    EXPECT_EQ(controller->TrainsToSpawn.size(), 1u) << "the first start point is taken";
    controller->SetTrainSpeedMultiplier(1.5F);
    TrainyardTrain* first = Front();
    // The two expected values agree on a base of 60: 60 x 1.5 = 90 here, and 60 x 0.5 = 30 for the
    // second train below.
    EXPECT_FLOAT_EQ(first->ConvoyData()->MaxSpeedExternal, 90.0F);
    // The second train can spawn only after the first has cleared the start point, so frames run
    // until then, for at most 2000 x 0.05 = 100 seconds.
    for (int i = 0; i < 2000 && controller->SpawnedTrains.size() < 2; ++i) RunFrame(0.05);
    ASSERT_EQ(controller->SpawnedTrains.size(), 2u);
    controller->SetTrainSpeedMultiplier(0.5F);
    EXPECT_FLOAT_EQ(first->ConvoyData()->MaxSpeedExternal, 90.0F) << "the older train keeps its own";
    EXPECT_FLOAT_EQ(controller->SpawnedTrains.back()->ConvoyData()->MaxSpeedExternal, 30.0F);
}

} // namespace
} // namespace TrainyardTests
