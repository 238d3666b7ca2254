// A trainyard train's vehicles in the booted client against the test backend: a tap on the first
// arriving train has the camera follow it while it drives to its unload point, and only focus it
// once it stands there (the tap never runs the train's action); its locomotive smokes and sounds
// and its wagon shows its load as it drives in and stands.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Camera.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Physics.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/PointerPress.h"
#include "Engine/UI/PointerEvents.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Train/IRailroadVehicle.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Train/Camera/CinematicCameraData.h"
#include "Scripts/Game/Presentation/Train/Cargo/PopScaleCargo.h"
#include "Scripts/Game/Presentation/Train/CargoRailroadVehicle.h"
#include "Scripts/Game/Presentation/Train/Effects/Smoke/SteamHeavySmokeBehaviour.h"
#include "Scripts/Game/Presentation/Train/Effects/Smoke/SteamNormalSmokeBehaviour.h"
#include "Scripts/Game/Presentation/Train/Effects/Sound/LocomotiveSoundBehaviour.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicTrain.h"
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
namespace Effects = Game::Presentation::Train::Effects;

class TrainVehicleTapTest : public Testing::BootedGameTest {
protected:
    void Boot() {
        TestBackend::TrainyardPlay::Install(Server(), {});
        BootToGame();
        if (HasFatalFailure()) return;
        auto& bus = *Presentation().EventAggregator();
        bus.Register<WorldCameraEvents::CameraStartFollowEvent>(
            Quarrowe::Common::EventHandler<WorldCameraEvents::CameraStartFollowEvent>::FromCallable(
                [this](const std::shared_ptr<WorldCameraEvents::CameraStartFollowEvent>& evt) {
                    follows.push_back(*evt);
                }));
        bus.Register<WorldCameraEvents::CameraFocusEvent>(
            Quarrowe::Common::EventHandler<WorldCameraEvents::CameraFocusEvent>::FromCallable(
                [this](const std::shared_ptr<WorldCameraEvents::CameraFocusEvent>& evt) { focuses.push_back(*evt); }));
    }
    // Boots and plays until the first train drives in with its vehicles; it, or none on a failure.
    TrainyardTrain* BootUntilTheFirstTrainDrivesIn() {
        Boot();
        if (HasFatalFailure()) return nullptr;
        const bool drove = PlayUntil([&] { return State(Arriving()) == VehicleState::Running && Arriving()->HasVehicles(); },
                                     120, 0.25);
        EXPECT_TRUE(drove) << "the first train never drove in";
        return drove ? Arriving() : nullptr;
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

    template <class T>
    static T* In(Engine::SceneObject& vehicle) {
        return vehicle.GetComponentInChildren<T>(true);
    }
    static int ActiveCrates(const Game::Presentation::Train::Cargo::PopScaleCargo& load) {
        int active = 0;
        for (const auto& crate : load.Objects) active += crate && crate->ActiveSelf() ? 1 : 0;
        return active;
    }
    static Game::Model::ValueObjects::Sounds LoopOf(Game::Model::Trainyard::TrainEngineTypeEnum type) {
        using Game::Model::Trainyard::TrainEngineTypeEnum;
        using Game::Model::ValueObjects::Sounds;
        switch (type) {
        case TrainEngineTypeEnum::steam: return Sounds::train_steam;
        case TrainEngineTypeEnum::diesel: return Sounds::train_diesel;
        default: return Sounds::train_electric;
        }
    }

    std::vector<WorldCameraEvents::CameraStartFollowEvent> follows;
    std::vector<WorldCameraEvents::CameraFocusEvent> focuses;
};

} // namespace

TEST_F(TrainVehicleTapTest, ATapOnAMovingTrainFollowsItAndOneAtItsUnloadPointOnlyFocusesIt) {
    TrainyardTrain* train = BootUntilTheFirstTrainDrivesIn();
    if (train == nullptr) return;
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

// A finger on the running train: the event system's raycast at a vehicle's screen point hits the
// vehicle's box, and the press goes to the train's object, whose tap starts the follow.
TEST_F(TrainVehicleTapTest, AFingerOnARunningTrainsVehicleHitsItsBoxAndReachesTheTrain) {
    TrainyardTrain* train = BootUntilTheFirstTrainDrivesIn();
    if (train == nullptr) return;
    for (const auto& vehicle : *train->GetTrainVehicleObjects()) {
        ASSERT_TRUE(vehicle);
        EXPECT_NE(vehicle->GetComponentInChildren<Engine::BoxCollider>(), nullptr) << vehicle->Name() << " has no box";
    }
    Engine::Vector2 at;
    // The vehicle whose box the camera shows first, while the train still runs.
    const auto seen = [&] {
        for (const auto& vehicle : *train->GetTrainVehicleObjects()) {
            const auto* box = vehicle ? vehicle->GetComponentInChildren<Engine::BoxCollider>() : nullptr;
            if (box == nullptr || Engine::Camera::Main() == nullptr) continue;
            const Engine::Vector3 point = Engine::Camera::Main()->WorldToScreenPoint(box->WorldBounds().Center());
            at = Engine::Vector2(point.x, point.y);
            if (point.z > 0.0F && Engine::Camera::Main()->PixelRect().Contains(at)) return true;
        }
        return false;
    };
    ASSERT_TRUE(PlayUntil([&] { return seen() && State(Arriving()) == VehicleState::Running; }, 120, 0.05))
        << "the running train never came into view";
    Engine::PointerEventData data;
    data.position = at;
    std::vector<Engine::RaycastResult> hits;
    Engine::EventSystem::RaycastAll(data, hits);
    ASSERT_FALSE(hits.empty()) << "nothing under the finger";
    Engine::SceneObject* pressed = Engine::PressHandler(hits.front().gameObject.Get());
    ASSERT_EQ(pressed, train->SceneObject()) << "the press goes to "
                                             << (pressed != nullptr ? pressed->Name() : std::string("nothing"));
    data.pressPosition = at;
    Engine::ExecuteHierarchy(Engine::PointerEntry::Click, hits.front().gameObject.Get(), data);
    EXPECT_EQ(follows.size(), 1u) << "the tap on the running train starts the follow";
}

// The shipped vehicles of the arriving train: the locomotive's rig puffs running steam while it
// drives in and idle steam once it stands, its engine loop sounds while it moves and falls silent
// when it stops; its wagon shows its load as crates, as many as the load fills of three.
TEST_F(TrainVehicleTapTest, TheArrivingLocomotiveSmokesAndSoundsByItsSpeedAndItsWagonShowsItsLoad) {
    TrainyardTrain* train = BootUntilTheFirstTrainDrivesIn();
    if (train == nullptr) return;
    const auto& vehicles = *train->GetTrainVehicleObjects();
    ASSERT_GE(vehicles.size(), 2u);
    Engine::SceneObject& locomotive = *vehicles.front().Get();
    auto* rig = In<Game::Presentation::Train::Kinematics::KinematicTrain>(locomotive);
    ASSERT_NE(rig, nullptr) << "the shipped locomotive carries its rig";
    EXPECT_FALSE(rig->DebugUpdate) << "the convoy drives it";
    EXPECT_NE(In<Game::Presentation::Train::Camera::CinematicCameraData>(locomotive), nullptr);
    auto* idle = In<Effects::SteamNormalSmokeBehaviour>(locomotive);
    auto* running = In<Effects::SteamHeavySmokeBehaviour>(locomotive);
    auto* sound = In<Effects::LocomotiveSoundBehaviour>(locomotive);
    ASSERT_TRUE(idle != nullptr && running != nullptr && sound != nullptr);
    EXPECT_TRUE(idle->IsEffectEnabled() && running->IsEffectEnabled()) << "the train starts with its smoke on";

    // Driving in: running steam, the engine's loop for the train's engine kind.
    const auto speedRatio = [train] {
        const auto* convoy = train->ConvoyData();
        const float top = std::min(convoy->MaxSpeed, convoy->MaxSpeedExternal);
        return top > 0.0f ? convoy->CurrentSpeed / top : 0.0f;
    };
    ASSERT_TRUE(PlayUntil([&] { return speedRatio() >= 0.1f; }, 200, 0.1)) << "the train never picked up speed";
    RunFrame(0.05);
    ASSERT_GE(speedRatio(), 0.05f);
    ASSERT_TRUE(sound->IsInitialized());
    EXPECT_EQ(sound->LoopAudio(), LoopOf(train->GetEngineType()));
    EXPECT_TRUE(running->Smoke->IsPlaying());
    EXPECT_FALSE(idle->Smoke->IsPlaying());
    ASSERT_TRUE(PlayUntil([&] { return sound->AudioSource->IsPlaying(); }, 60, 0.1)) << "the loop never started";
    EXPECT_TRUE(sound->AudioSource->Loop());
    EXPECT_FALSE(sound->AudioSource->Mute());

    // The wagon's crates follow its load.
    Game::Presentation::Train::CargoRailroadVehicle* wagon = nullptr;
    for (const auto& vehicle : vehicles) {
        if (wagon == nullptr && vehicle) wagon = In<Game::Presentation::Train::CargoRailroadVehicle>(*vehicle.Get());
    }
    ASSERT_NE(wagon, nullptr);
    auto* load = In<Game::Presentation::Train::Cargo::PopScaleCargo>(*wagon->SceneObject());
    ASSERT_NE(load, nullptr) << "the shipped wagon shows a load for any material";
    const auto expected = [&] {
        const float fill = std::clamp(wagon->RelativeLoad(), 0.0f, 1.0f);
        return static_cast<int>(std::ceil(fill * 3.0f));
    };
    EXPECT_EQ(ActiveCrates(*load), expected()) << "a load of " << wagon->RelativeLoad();

    // Standing at its unload point: idle steam, the engine silent.
    ASSERT_TRUE(PlayUntil([&] { return State(Arriving()) == VehicleState::OnStation; }, 600, 0.25)) << "the train never stood";
    RunFrames(3, 0.1);
    EXPECT_TRUE(idle->Smoke->IsPlaying());
    EXPECT_FALSE(running->Smoke->IsPlaying());
    EXPECT_TRUE(sound->AudioSource->Mute());
    EXPECT_EQ(ActiveCrates(*load), expected()) << "a load of " << wagon->RelativeLoad();
}

} // namespace Content
