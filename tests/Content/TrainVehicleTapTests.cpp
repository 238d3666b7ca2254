// A tap on a trainyard train's vehicles in the booted client against the test backend: the first
// arriving train is followed by the camera while it drives to its unload point, and only focused
// once it stands there; the tap never runs the train's action.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/UI/PointerEvents.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Train/IRailroadVehicle.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainMarkerManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "TestBackend/TrainyardPlay.h"

namespace Content {
namespace {

using Game::Model::Train::VehicleState;
using Game::Presentation::Trainyard::TrainyardTrain;
using WorldCameraEvents = Game::Presentation::Camera::WorldCameraEvents;

class TrainVehicleTapTest : public Testing::BootedGameTest {
protected:
    void Boot() {
        TestBackend::TrainyardPlay::Install(Server(), {});
        BootToGame();
        if (HasFatalFailure()) return;
        auto& bus = *Presentation().EventAggregator();
        bus.Register<WorldCameraEvents::CameraStartFollowEvent>(
            Quarrowe::Common::EventHandler<WorldCameraEvents::CameraStartFollowEvent>::FromCallable(
                [this](WorldCameraEvents::CameraStartFollowEvent evt) { follows.push_back(evt); }));
        bus.Register<WorldCameraEvents::CameraFocusEvent>(
            Quarrowe::Common::EventHandler<WorldCameraEvents::CameraFocusEvent>::FromCallable(
                [this](WorldCameraEvents::CameraFocusEvent evt) { focuses.push_back(evt); }));
    }
    TrainyardTrain* Arriving() {
        auto* station = Presentation().TrainyardManager()->GetTrainyardStation();
        auto* cargo = station != nullptr ? station->CargoTrainManager() : nullptr;
        return cargo != nullptr ? cargo->GetTrainByLocomotiveReferenceId(
                                      Game::Model::Identifiers::LocomotiveReferenceId(TestBackend::TrainyardPlay::FirstTrain))
                                : nullptr;
    }
    static VehicleState State(TrainyardTrain* train) {
        return train != nullptr && train->ConvoyData() != nullptr ? train->ConvoyData()->State()
                                                                  : VehicleState::WaitingForSpawn;
    }
    // A tap that stays where it was pressed, on the train's last vehicle, as the event system hands
    // it to the nearest object that takes clicks.
    static Engine::SceneObject* Tap(TrainyardTrain& train) {
        Engine::SceneObject* vehicle = train.GetTrainVehicleObjects()->back().Get();
        Engine::PointerEventData tap{{600.0F, 400.0F}};
        tap.pressPosition = tap.position;
        return Engine::ExecuteHierarchy(Engine::PointerEntry::Click, vehicle, tap);
    }

    std::vector<WorldCameraEvents::CameraStartFollowEvent> follows;
    std::vector<WorldCameraEvents::CameraFocusEvent> focuses;
};

} // namespace

TEST_F(TrainVehicleTapTest, ATapOnAMovingTrainFollowsItAndOneAtItsUnloadPointOnlyFocusesIt) {
    Boot();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(PlayUntil([&] { return State(Arriving()) == VehicleState::Running && Arriving()->HasVehicles(); }, 120,
                          0.25))
        << "the first train never drove in";
    TrainyardTrain* train = Arriving();
    EXPECT_EQ(Tap(*train), train->SceneObject()) << "the train's object takes its vehicles' taps";
    ASSERT_EQ(follows.size(), 1u);
    EXPECT_TRUE(focuses.empty());
    const auto& follow = follows.front();
    EXPECT_EQ(follow.FollowObject.Get(), train->LeadingVehicleTransform());
    EXPECT_TRUE(follow.ShouldCloseAllPopups);
    EXPECT_FALSE(follow.LockPan);
    EXPECT_FALSE(follow.IsRegionTrain);
    EXPECT_TRUE(follow.IsCargoTrain);
    EXPECT_EQ(follow.TrainId, train->GetTrainId());
    EXPECT_FALSE(follow.ZoomDistance.has_value());

    ASSERT_TRUE(PlayUntil([&] { return State(Arriving()) == VehicleState::OnStation; }, 600, 0.25))
        << "the train never stood at its unload point";
    train = Arriving();
    const bool markerBefore = train->MarkerManager() != nullptr && train->MarkerManager()->OnStationTrainMarker() != nullptr;
    Tap(*train);
    EXPECT_EQ(follows.size(), 1u) << "no follow at the unload point";
    ASSERT_EQ(focuses.size(), 1u);
    EXPECT_EQ(focuses.front().FollowObject.Get(), train->LeadingVehicleTransform());
    EXPECT_EQ(focuses.front().ScreenOffsetX, 0.0F);
    EXPECT_EQ(focuses.front().ScreenOffsetY, 0.0F);
    EXPECT_FALSE(focuses.front().ZoomDistance.has_value());
    EXPECT_EQ(State(train), VehicleState::OnStation) << "the tap runs no action";
    EXPECT_EQ(train->MarkerManager() != nullptr && train->MarkerManager()->OnStationTrainMarker() != nullptr, markerBefore);
}

} // namespace Content
