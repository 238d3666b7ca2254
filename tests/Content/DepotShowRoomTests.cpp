// The depot's show-room in the booted client: the navigation to the depot waits for its train,
// which stands lined up under the spawner; a newer open replaces it, also while the first still
// loads; and the new-train cinematic moves the train as its data says, or ends at once on a skip.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/Object.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Game/Presentation/Managers/AutoPopupManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"
#include "Scripts/Game/Presentation/Train/Camera/CinematicCameraData.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicTrain.h"
#include "Scripts/Game/Presentation/Trainyard/Depot/DepotTrainSpawner.h"
#include "Scripts/Game/Presentation/Trainyard/DepotEvents.h"
#include "Scripts/Game/Presentation/UI/Popups/CinematicLocomotive/CinematicLocomotivePopupBehaviour.h"

namespace Content {
namespace {

using Game::Presentation::Managers::ScreenEnum;
using Game::Presentation::Trainyard::DepotEvents;
using Game::Presentation::Trainyard::Depot::DepotTrainSpawner;

class DepotShowRoomTest : public Testing::BootedGameTest {
protected:
    // Takes the first row of the table, so the definitions must hold at least one locomotive.
    // OpenDepot() shows this same one, which lets the tests compare ids with it.
    std::shared_ptr<const Definitions::LocomotiveDefinition> FirstLocomotive() {
        return Presentation().Services().Definitions->Get<Definitions::LocomotiveDefinition>()->front();
    }
    // The depot shown with the first locomotive, its train in place.
    DepotTrainSpawner* OpenDepot() {
        Game::Presentation::Popups::LocomotiveDetailPopupParameters parameters;
        Game::Presentation::Popups::LocomotiveDetailData entry;
        entry.LocomotiveDefinition = FirstLocomotive();
        parameters.List = {entry};
        // The order matters: the navigation is started, the depot becomes the active screen, and
        // then the spawner is looked up and its vehicles awaited. The checks are EXPECTs because
        // an ASSERT cannot leave a function that returns a value; callers test the returned
        // spawner for null instead.
        Presentation().ScreenNavigator()->NavigateToDepot(parameters, nullptr, nullptr, false);
        auto* screens = Presentation().Screens();
        EXPECT_TRUE(RunUntil([screens] { return screens->ActiveScreen() == ScreenEnum::Depot; }));
        auto* spawner = Find<DepotTrainSpawner>();
        EXPECT_NE(spawner, nullptr);
        if (spawner != nullptr) {
            EXPECT_TRUE(RunUntil([spawner] { return !spawner->Vehicles().empty(); }));
        }
        return spawner;
    }
    float X(DepotTrainSpawner* spawner) { return spawner->Transform()->Position().x; }
    // Frames of 50 ms of game time until done() holds (at most 400); whether it holds.
    template <class Done>
    bool RunUntil(Done done) {
        // 400 frames of 0.05 s are at most 20 s of game time. done() is asked before each frame,
        // so nothing runs if it holds already, and once more for the result, so it must give the
        // same answer when asked twice.
        for (int i = 0; i < 400 && !done(); ++i) RunFrame(0.05);
        return done();
    }
    // Errors and exceptions logged during a test fail it here even when its own checks passed;
    // warnings do not. The log is read before the base class takes the game down. A test that
    // provokes an error on purpose cannot use this fixture as it stands.
    void TearDown() override {
        for (const Engine::LogType type : {Engine::LogType::Error, Engine::LogType::Exception})
            for (const std::string& line : log.Conditions(type)) ADD_FAILURE() << line;
        BootedGameTest::TearDown();
    }
};

TEST_F(DepotShowRoomTest, TheDepotShowsTheNamedTrainOnceLoadedAndANewerOpenReplacesItEvenWhileTheFirstLoads) {
    BootToGame();
    DepotTrainSpawner* spawner = OpenDepot();
    ASSERT_NE(spawner, nullptr);
    EXPECT_TRUE(Presentation().AutoPopupManager()->DepotTrainLoaded) << "the transition waited for it";
    EXPECT_EQ(spawner->ShownDefinitionId(), FirstLocomotive()->IdRaw);
    EXPECT_FALSE(spawner->IsPassenger());
    ASSERT_EQ(spawner->Vehicles().size(), 1u);
    EXPECT_LT(spawner->CameraData().OffsetMin, 0.0F) << "the camera looks along the train's length";
    auto& definitions = *Presentation().Services().Definitions;
    const auto passenger = definitions.Get<Definitions::PassengerTrainDefinition>()->front();
    const auto other = definitions.Get<Definitions::LocomotiveDefinition>()->back();
    // Two opens in one frame: the first load is stale when it lands.
    Presentation().EventAggregator()->Trigger(std::make_shared<DepotEvents::DepotOpenedEvent>(other, nullptr, false));
    Presentation().EventAggregator()->Trigger(
        std::make_shared<DepotEvents::DepotOpenedEvent>(nullptr, passenger, false));
    ASSERT_TRUE(RunUntil([spawner] { return !spawner->Vehicles().empty(); }));
    // The extra frames leave room for a late first load. If it were still taken, it would show
    // below as the wrong id, a second vehicle or a second child of the spawner.
    RunFrames(5);
    EXPECT_EQ(spawner->ShownDefinitionId(), passenger->IdRaw);
    EXPECT_TRUE(spawner->IsPassenger());
    ASSERT_EQ(spawner->Vehicles().size(), 1u);
    EXPECT_EQ(spawner->Transform()->ChildCount(), 1) << "only the second train stands in the show-room";
    EXPECT_EQ(spawner->Vehicles().front()->Transform()->Parent(), spawner->Transform());
}

// Where the train should be at one moment: seconds since the cinematic started, and the x offset
// from the spawner's base position. The times of a case must rise and be multiples of the 0.25 s
// frame the test steps with.
struct Sample {
    float Time;
    float X;
};

// One run of the film. Name becomes the suffix of the test's name, so it must be unique and made
// of characters a test name allows. TotalAnimTime is the one setting that differs between cases;
// the others are fixed in the test body.
struct CinematicCase {
    const char* Name;
    float TotalAnimTime;
    std::vector<Sample> Samples;
};

// Tmax 2 s to 10 m, 5 m/s cruising, 20 m back, 3 s to roll in; linear eases.
const CinematicCase CinematicCases[] = {
    {"Cruising", 10.0F, {{1.0F, 5.0F}, {2.0F, 10.0F}, {4.5F, 22.5F}, {7.5F, -50.0F / 3.0F}, {10.0F, 0.0F}}},
    // Below Tfin + Tmax the cruise is skipped: it jumps back at once after accelerating.
    {"NoCruise", 3.0F, {{1.0F, 5.0F}, {2.5F, -50.0F / 3.0F}, {5.0F, 0.0F}}},
};

// Adds the case as a parameter and keeps OpenDepot(), the frame helpers and the log check at
// teardown.
class DepotCinematicTest : public DepotShowRoomTest, public ::testing::WithParamInterface<CinematicCase> {};

TEST_P(DepotCinematicTest, TheTrainRunsTheSequenceOfItsCinematicDataAndComesBackToItsPlace) {
    BootToGame();
    DepotTrainSpawner* spawner = OpenDepot();
    ASSERT_NE(spawner, nullptr);
    // The shipped locomotive carries its rig and the film's camera data.
    Engine::SceneObject* vehicle = spawner->Vehicles().front().Get();
    auto* kinematic = vehicle->GetComponentInChildren<Game::Presentation::Train::Kinematics::KinematicTrain>(true);
    auto* data = vehicle->GetComponentInChildren<Game::Presentation::Train::Camera::CinematicCameraData>(true);
    ASSERT_TRUE(kinematic != nullptr && data != nullptr);
    // With a total of 10 s the train speeds up to 10 m in 2 s and cruises until 10 - 3 = 7 s, so
    // at 4.5 s it is at 10 + 2.5 * 5 = 22.5. It then jumps to -20 and rolls in: at 7.5 s, -20 + 20
    // * 0.5 / 3 = -50/3. With a total of 3 s the roll-in starts at 2 s and still takes its 3 s,
    // ending at 5 s.
    data->TotalAnimTime = GetParam().TotalAnimTime;
    data->TimeTillMaxSpeed = 2.0F;
    data->DistanceTillMaxSpeed = 10.0F;
    data->DistancePerSecond = 5.0F;
    data->FinalDistanceBackwards = 20.0F;
    data->FinalAnimTime = 3.0F;
    data->SpeedupEase = Engine::Ease::Linear;
    data->SlowdownEase = Engine::Ease::Linear;
    const float x0 = spawner->BaseXPosition();
    Presentation().EventAggregator()->Trigger(std::make_shared<DepotEvents::StartCinematicCameraEvent>(true));
    // Checked without a frame in between: the start has to take effect while the event is being
    // triggered.
    ASSERT_TRUE(spawner->IsCinematicPlaying());
    const auto opened = popups->OpenedWith<Game::Presentation::UI::Popups::CinematicLocomotiveParameters>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().LocomotiveDefinition, FirstLocomotive()->IdRaw);
    float time = 0.0F;
    for (const Sample& sample : GetParam().Samples) {
        // time carries on from one sample to the next, so each sample is reached by running just
        // the frames still missing. The small margin keeps a rounded sum from costing one frame
        // too many.
        while (time < sample.Time - 1e-4F) {
            RunFrame(0.25);
            time += 0.25F;
        }
        EXPECT_NEAR(X(spawner), x0 + sample.X, 1e-3F) << "at " << sample.Time << " s";
    }
    RunFrame(0.25);
    EXPECT_FALSE(spawner->IsCinematicPlaying());
    EXPECT_FLOAT_EQ(X(spawner), x0);
    EXPECT_FLOAT_EQ(kinematic->Speed, 0.0F) << "the wheels stopped";
}

INSTANTIATE_TEST_SUITE_P(Sequences, DepotCinematicTest, ::testing::ValuesIn(CinematicCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DepotShowRoomTest, ASkipEndsTheCinematicAtOnceWithTheTrainInPlaceAndTheBubbleBackAndAStartBeforeTheLoadWaits) {
    BootToGame();
    DepotTrainSpawner* spawner = OpenDepot();
    ASSERT_NE(spawner, nullptr);
    auto* bubble = spawner->_trainBuyBubble.Get();
    ASSERT_NE(bubble, nullptr);
    // Read before the start, because the bubble moves with the train during the film. It is the
    // position the skip has to restore.
    const Engine::Vector3 bubbleBase = bubble->Transform()->Position();
    Presentation().EventAggregator()->Trigger(std::make_shared<DepotEvents::StartCinematicCameraEvent>(true));
    // Twelve frames of 0.25 s take the film 3 s in, far enough for the bubble to follow the train
    // and for the objects behind it to be hidden.
    RunFrames(12, 0.25);
    EXPECT_TRUE(bubble->IsFollowing());
    EXPECT_FALSE(spawner->_trainBuyHideObjects.front()->ActiveSelf()) << "hidden while the bubble is opaque";
    EXPECT_NE(bubble->Transform()->Position().x, bubbleBase.x) << "it follows the train";
    Presentation().EventAggregator()->Trigger(std::make_shared<DepotEvents::SkipCinematicSequenceEvent>());
    // No frame runs between the skip and these checks, so the train, the bubble, the hidden
    // objects and the material must all be back by the time the trigger returns.
    EXPECT_FALSE(spawner->IsCinematicPlaying());
    EXPECT_FLOAT_EQ(X(spawner), spawner->BaseXPosition());
    EXPECT_FALSE(bubble->IsFollowing());
    EXPECT_FALSE(bubble->SceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(bubble->Transform()->Position().x, bubbleBase.x);
    EXPECT_TRUE(spawner->_trainBuyHideObjects.front()->ActiveSelf());
    EXPECT_FLOAT_EQ(spawner->_trainBuyBubbleMaterial->GetFloat(DepotTrainSpawner::TransparencyProperty), 0.0F);
    // A start that comes while a new train loads plays once it is in, on the depot screen.
    auto& definitions = *Presentation().Services().Definitions;
    Presentation().EventAggregator()->Trigger(std::make_shared<DepotEvents::DepotOpenedEvent>(
        definitions.Get<Definitions::LocomotiveDefinition>()->back(), nullptr, false));
    Presentation().EventAggregator()->Trigger(std::make_shared<DepotEvents::StartCinematicCameraEvent>(false));
    EXPECT_FALSE(spawner->IsCinematicPlaying());
    int collected = 0;
    // Registered while the new train is still loading, so a collected event sent too early, on the
    // load instead of at the film's end, would be counted.
    Presentation().EventAggregator()->Register<DepotEvents::TrainCollectedAfterCinematicEvent>(
        Quarrowe::Common::EventHandler<DepotEvents::TrainCollectedAfterCinematicEvent>::FromCallable(
            [&collected](const auto&) { ++collected; }));
    ASSERT_TRUE(RunUntil([spawner] { return !spawner->Vehicles().empty(); }));
    EXPECT_TRUE(spawner->IsCinematicPlaying()) << "the waiting start plays once the new train stands there";
    EXPECT_EQ(collected, 0) << "a train with its film is collected when the film ends, not before";
}

} // namespace
} // namespace Content
