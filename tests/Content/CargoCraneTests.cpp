// The cargo cranes of the running game, booted against the test backend: a crane stands over each
// unload rail, follows the wagons of a train unloading there with its carriage, tower and
// animation so that each animation ends with its wagon's time, and goes back to rest when the
// train is done; and the crane's answers to each event on their own, over the booted scene.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/Object.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Game/Model/CrateAd/CrateData.h"
#include "Scripts/Game/Model/CrateAd/CrateEvents.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Train/TrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/CargoCrane/CargoCraneBehaviours.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainCargoManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainMarkerManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "TestBackend/TrainyardPlay.h"

namespace Content {
namespace {

using Game::Presentation::Trainyard::CargoCraneMoverBehaviour;
using Game::Presentation::Trainyard::CargoCraneUnloadBehaviour;
namespace TrainEvents = Game::Presentation::Train;
using WagonEvent = TrainEvents::TrainEvents::WagonCargoActionStartedEvent;

constexpr double FineStep = 0.05;

// The tower's turn about the vertical axis, in degrees from -180 to 180.
float TowerAngle(const CargoCraneUnloadBehaviour& crane) {
    const Engine::Transform* tower = crane.CraneTower.Get();
    if (tower == nullptr) return NAN;
    const Engine::Vector3 forward = tower->LocalRotation() * Engine::Vector3(0.0F, 0.0F, 1.0F);
    return std::atan2(forward.x, forward.z) * 180.0F / 3.14159265F;
}

float CraneX(const CargoCraneUnloadBehaviour& crane) { return crane.Transform()->Position().x; }

int Triggers(const CargoCraneUnloadBehaviour& crane, const char* name) {
    const Engine::Animator* animator = crane.Animator.Get();
    return animator != nullptr ? animator->TriggerCount(name) : -1;
}

struct WagonRecord {
    WagonEvent Event;
    double At = 0.0;
};

class CargoCraneTest : public Testing::BootedGameTest {
protected:
    void Boot() {
        BootToGame();
        if (HasFatalFailure()) return;
        Presentation().EventAggregator()->Register<WagonEvent>(
            Quarrowe::Common::MakeHandler<&CargoCraneTest::OnWagon>(this));
        Presentation().EventAggregator()->Register<TrainEvents::TrainEvents::TrainUnloadCompletedEvent>(
            Quarrowe::Common::MakeHandler<&CargoCraneTest::OnUnloaded>(this));
    }
    CargoCraneMoverBehaviour* Mover(const std::string& railId) {
        for (auto* mover : Engine::Object::FindObjectsOfType<CargoCraneMoverBehaviour>())
            if (mover->RailId == railId) return mover;
        return nullptr;
    }
    // Frames of game time: a second each, or `step` once fine() holds, until done() or the budget
    // of played seconds ends; frames while a collection is out do not count (see GameClock).
    template <class Done>
    bool PlayUntil(Done done, double seconds, double step = 1.0) {
        Testing::GameClock clock;
        double played = 0.0;
        while (played < seconds && !done() && !clock.Exhausted()) {
            const double frame = clock.NextFrame(Application());
            const double length = clock.Sending() ? frame : step;
            RunFrame(length);
            now += length;
            if (!clock.Sending()) played += length;
        }
        return done();
    }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += FineStep) {
            RunFrame(FineStep);
            now += FineStep;
        }
    }
    void OnWagon(const WagonEvent& evt) { wagons.push_back({evt, now}); }
    void OnUnloaded(const TrainEvents::TrainEvents::TrainUnloadCompletedEvent& evt) {
        if (evt.Train != nullptr) unloaded.push_back({evt.Train->RailId.Id(), now});
    }

    double now = 0.0;
    std::vector<WagonRecord> wagons;
    std::vector<std::pair<std::string, double>> unloaded;
};

} // namespace

TEST_F(CargoCraneTest, EachUnloadRailHasACraneAtRestOverIt) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    for (const char* rail : {"1", "2"}) {
        SCOPED_TRACE(rail);
        CargoCraneMoverBehaviour* mover = Mover(rail);
        ASSERT_NE(mover, nullptr);
        CargoCraneUnloadBehaviour* crane = mover->CargoCraneUnload.Get();
        ASSERT_NE(crane, nullptr);
        EXPECT_FLOAT_EQ(mover->BaseXPosition(), CraneX(*crane));
        EXPECT_NEAR(TowerAngle(*crane), CargoCraneUnloadBehaviour::RestAngle, 0.01F);
        EXPECT_FALSE(crane->IsRotated());
    }
}

TEST_F(CargoCraneTest, TheCraneFollowsTheInitialDataTrainsUnloadingAndEndsEachAnimationWithItsWagon) {
    TestBackend::TrainyardPlay::Install(Server(), {});
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    const Game::Model::Identifiers::LocomotiveReferenceId first(TestBackend::TrainyardPlay::FirstTrain);
    // The player taps the train's marker once it stands at its unload point.
    auto standing = [&]() -> Game::Presentation::Trainyard::TrainyardTrain* {
        auto* station = Presentation().TrainyardManager()->GetTrainyardStation();
        auto* cargo = station != nullptr ? station->CargoTrainManager() : nullptr;
        auto* train = cargo != nullptr ? cargo->GetTrainByLocomotiveReferenceId(first) : nullptr;
        return train != nullptr && train->MarkerManager() != nullptr && train->MarkerManager()->OnStationTrainMarker() != nullptr
                   ? train
                   : nullptr;
    };
    ASSERT_TRUE(PlayUntil([&] { return standing() != nullptr; }, 240.0));
    Game::Presentation::Trainyard::TrainyardTrain* train = standing();
    const std::string rail = train->RailId.Id();
    CargoCraneMoverBehaviour* mover = Mover(rail);
    ASSERT_NE(mover, nullptr) << rail;
    CargoCraneUnloadBehaviour* crane = mover->CargoCraneUnload.Get();
    CargoCraneMoverBehaviour* otherMover = Mover(rail == "1" ? "2" : "1");
    ASSERT_NE(otherMover, nullptr);
    CargoCraneUnloadBehaviour* other = otherMover->CargoCraneUnload.Get();
    const float otherRest = CraneX(*other);

    // From the tap on, fine frames: the crane's x and its animation triggers, each with its time.
    struct Frame {
        double At;
        float X;
        int Loads;
        int UnLoads;
    };
    std::vector<Frame> frames;
    train->MarkerManager()->ClickMarker();
    const auto watch = [&] {
        frames.push_back({now, CraneX(*crane), Triggers(*crane, "Load"), Triggers(*crane, "UnLoad")});
        return !unloaded.empty() && now > unloaded.front().second + CargoCraneMoverBehaviour::RESET_DURATION + 0.2;
    };
    ASSERT_TRUE(PlayUntil(watch, 600.0, FineStep)) << wagons.size() << " wagon actions";
    ASSERT_FALSE(wagons.empty());
    EXPECT_EQ(unloaded.front().first, rail);

    // Every wagon of this rail; each long enough for the animation fires "Load" (an unload) once,
    // started so that its 1.2 s end with the wagon's time, and after the carriage has reached it.
    int expectedLoads = 0;
    for (std::size_t i = 0; i < wagons.size(); ++i) {
        const WagonRecord& wagon = wagons[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(wagon.Event.RailId, rail);
        EXPECT_TRUE(wagon.Event.IsUnload);
        const float move = std::min(wagon.Event.Time, CargoCraneMoverBehaviour::MOVE_DURATION);
        // Where the carriage stands once its move is over, before the next wagon's.
        const double settledAt = wagon.At + move + FineStep;
        if (i + 1 == wagons.size() || wagons[i + 1].At > settledAt) {
            const auto settled = std::find_if(frames.begin(), frames.end(), [&](const Frame& f) { return f.At >= settledAt; });
            ASSERT_NE(settled, frames.end());
            const float low = mover->Transform()->Position().x - mover->AreaSize * 0.5F + crane->CraneSize * 0.5F;
            const float high = mover->Transform()->Position().x + mover->AreaSize * 0.5F - crane->CraneSize * 0.5F;
            EXPECT_NEAR(settled->X, std::clamp(wagon.Event.WagonPosition.x - crane->CraneArmOffset, low, high), 0.01F);
        }
        if (wagon.Event.Time < CargoCraneMoverBehaviour::ANIM_DURATION) continue;
        ++expectedLoads;
        const auto fired = std::find_if(frames.begin(), frames.end(), [&](const Frame& f) { return f.Loads >= expectedLoads; });
        ASSERT_NE(fired, frames.end());
        const double delay = wagon.Event.Time > move + CargoCraneMoverBehaviour::ANIM_DURATION
                                 ? move
                                 : wagon.Event.Time - CargoCraneMoverBehaviour::ANIM_DURATION;
        EXPECT_GE(fired->At, wagon.At + delay - 1e-6);
        EXPECT_LE(fired->At, wagon.At + delay + FineStep + 1e-6);
        EXPECT_LE(fired->At + CargoCraneMoverBehaviour::ANIM_DURATION, wagon.At + wagon.Event.Time + FineStep + 1e-6);
    }
    EXPECT_GT(expectedLoads, 0);
    EXPECT_EQ(frames.back().Loads, expectedLoads);
    EXPECT_EQ(frames.back().UnLoads, 0);
    // Done: back at rest, tower turned back; the crane of the other rail never moved.
    EXPECT_NEAR(CraneX(*crane), mover->BaseXPosition(), 0.01F);
    EXPECT_NEAR(TowerAngle(*crane), CargoCraneUnloadBehaviour::RestAngle, 0.01F);
    EXPECT_FALSE(crane->IsRotated());
    EXPECT_FLOAT_EQ(CraneX(*other), otherRest);
    EXPECT_EQ(Triggers(*other, "Load"), 0);
}

// One wagon action on a crane at rest: the carriage's move, the tower and the trigger, by time.
struct WagonRow {
    const char* Name;
    const char* Rail;
    float Time;
    float XFromFarEdge; // the wagon's x from the far edge of the area (0 is on it)
    bool Grab;
    bool IsUnload;
    bool Served;         // the carriage moves
    double FiredAfter;   // the trigger fires between this and one step later; below 0 never
};

class CargoCraneWagonTest : public CargoCraneTest, public ::testing::WithParamInterface<WagonRow> {};

TEST_P(CargoCraneWagonTest, TheCarriageTowerAndAnimationAnswerAWagonAction) {
    const WagonRow& row = GetParam();
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    CargoCraneMoverBehaviour* mover = Mover("1");
    ASSERT_NE(mover, nullptr);
    CargoCraneUnloadBehaviour* crane = mover->CargoCraneUnload.Get();
    const float rest = mover->BaseXPosition();
    const float farEdge = mover->Transform()->Position().x + mover->AreaSize * 0.5F + crane->CraneArmOffset;
    const float x = farEdge + row.XFromFarEdge;
    const char* trigger = row.IsUnload ? "Load" : "UnLoad";
    const int before = Triggers(*crane, trigger);
    Presentation().EventAggregator()->Trigger(WagonEvent(row.Rail, Engine::Vector3(x, 0.0F, 0.0F), row.Time, row.Grab, row.IsUnload));
    double fired = -1.0;
    for (double t = 0.0; t < 6.0; t += FineStep) {
        if (fired < 0.0 && Triggers(*crane, trigger) > before) fired = t;
        RunFrame(FineStep);
    }
    if (fired < 0.0 && Triggers(*crane, trigger) > before) fired = 6.0;
    // The carriage stays inside the area: the far edge's target is lowered by half the carriage.
    const float target = mover->Transform()->Position().x + mover->AreaSize * 0.5F - crane->CraneSize * 0.5F;
    EXPECT_NEAR(CraneX(*crane), row.Served ? target : rest, 0.01F);
    const bool turned = row.Served && row.Grab && row.Time >= CargoCraneMoverBehaviour::ANIM_DURATION;
    EXPECT_EQ(crane->IsRotated(), turned);
    EXPECT_NEAR(TowerAngle(*crane), turned ? CargoCraneUnloadBehaviour::GrabAngle : CargoCraneUnloadBehaviour::RestAngle, 0.01F);
    if (row.FiredAfter < 0.0) {
        EXPECT_LT(fired, 0.0);
    } else {
        EXPECT_GE(fired, row.FiredAfter);
        EXPECT_LE(fired, row.FiredAfter + 2 * FineStep + 1e-6);
    }
    EXPECT_EQ(Triggers(*crane, row.IsUnload ? "UnLoad" : "Load"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CargoCraneWagonTest,
    ::testing::Values(WagonRow{"ShortTimeOnlyMoves", "1", 1.0F, 0.0F, true, true, true, -1.0},
                      WagonRow{"AnimationLengthStartsAtOnce", "1", 1.2F, 0.0F, true, true, true, 0.0},
                      WagonRow{"StartsSoThatItEndsWithTheWagon", "1", 1.5F, 0.0F, true, true, true, 0.3},
                      WagonRow{"LongTimeStartsWhenTheMoveEnds", "1", 5.0F, 0.0F, false, true, true, 0.8},
                      WagonRow{"LoadingFiresUnLoad", "1", 2.0F, 0.0F, false, false, true, 0.8},
                      WagonRow{"JustBeyondTheAreaIsIgnored", "1", 2.0F, 0.01F, true, true, false, -1.0},
                      WagonRow{"AnotherRailIsIgnored", "7", 2.0F, 0.0F, true, true, false, -1.0}),
    [](const ::testing::TestParamInfo<WagonRow>& info) { return std::string(info.param.Name); });

TEST_F(CargoCraneTest, AGrabWhileGrabbingKeepsTheTowerAndOnlyItsOwnRailsEndSendsItHome) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    CargoCraneMoverBehaviour* mover = Mover("1");
    ASSERT_NE(mover, nullptr);
    CargoCraneUnloadBehaviour* crane = mover->CargoCraneUnload.Get();
    const float rest = mover->BaseXPosition();
    const float x = rest + crane->CraneArmOffset + 20.0F;
    auto* bus = Presentation().EventAggregator();
    bus->Trigger(WagonEvent("1", Engine::Vector3(x, 0.0F, 0.0F), 3.0F, true, true));
    Run(1.5);
    ASSERT_TRUE(crane->IsRotated());
    ASSERT_FALSE(Engine::Tweens::IsTweening(crane->CraneTower.Get()));
    bus->Trigger(WagonEvent("1", Engine::Vector3(x, 0.0F, 0.0F), 3.0F, true, true));
    EXPECT_FALSE(Engine::Tweens::IsTweening(crane->CraneTower.Get()));
    Run(3.0);
    // Another rail's end moves nothing; its own takes the carriage home over four seconds.
    bus->Trigger(TrainEvents::TrainEvents::TrainLoadCompletedEvent{"2"});
    Run(1.0);
    EXPECT_NEAR(CraneX(*crane), x - crane->CraneArmOffset, 0.01F);
    EXPECT_TRUE(crane->IsRotated());
    bus->Trigger(TrainEvents::TrainEvents::TrainLoadCompletedEvent{"1"});
    Run(2.0);
    EXPECT_GT(CraneX(*crane), rest + 0.5F);
    EXPECT_LT(CraneX(*crane), x - crane->CraneArmOffset - 0.5F);
    EXPECT_FALSE(crane->IsRotated());
    Run(2.2);
    EXPECT_NEAR(CraneX(*crane), rest, 0.01F);
    EXPECT_NEAR(TowerAngle(*crane), CargoCraneUnloadBehaviour::RestAngle, 0.01F);
}

// A claimed crate: the carriage goes to it and the tower turns to its platform's side; once there
// the tower turns back to rest only when the crate's own wagon action had turned it to grab (what
// the crate does before its claim).
struct CrateRow {
    const char* Name;
    int PlatformIndex;
    bool GrabFirst;
    float WhileMovingAbove; // the tower's angle is past this while the carriage moves
    float FinalAngle;
};

class CargoCraneCrateTest : public CargoCraneTest, public ::testing::WithParamInterface<CrateRow> {};

TEST_P(CargoCraneCrateTest, TheCraneReachesAClaimedCrateAndTurnsToItsPlatform) {
    const CrateRow& row = GetParam();
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    CargoCraneMoverBehaviour* mover = Mover("1");
    ASSERT_NE(mover, nullptr);
    CargoCraneUnloadBehaviour* crane = mover->CargoCraneUnload.Get();
    const float crateX = mover->BaseXPosition() + crane->CraneArmOffset + 15.0F;
    auto crate = std::make_shared<Game::Model::CrateAd::CrateData>(Game::Model::Identifiers::RailId("1"), row.PlatformIndex,
                                                                   Engine::Vector3());
    crate->SetPositionEnd(Engine::Vector3(crateX, 0.0F, 4.0F));
    auto* bus = Presentation().EventAggregator();
    if (row.GrabFirst) bus->Trigger(WagonEvent("1", crate->PositionEnd, 2.0F, true, true));
    bus->Trigger(Game::Model::CrateAd::CrateEvents::CrateClaimedEvent{crate});
    Run(0.7);
    EXPECT_GT(TowerAngle(*crane), row.WhileMovingAbove);
    Run(2.0);
    EXPECT_NEAR(CraneX(*crane), crateX - crane->CraneArmOffset, 0.01F);
    EXPECT_NEAR(TowerAngle(*crane), row.FinalAngle, 0.01F);
    EXPECT_FALSE(crane->IsRotated());
    EXPECT_EQ(Triggers(*crane, "Load"), row.GrabFirst ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, CargoCraneCrateTest,
                         ::testing::Values(CrateRow{"GrabbedThenPlatformBelowThenRest", 2, true, 90.0F, 60.0F},
                                           CrateRow{"GrabbedThenPlatformAboveThenRest", 1, true, 59.9F, 60.0F},
                                           CrateRow{"PlatformBelowStaysTurnedWithoutGrab", 2, false, 60.0F, 120.0F},
                                           CrateRow{"PlatformAboveStaysAtRestWithoutGrab", 0, false, 59.9F, 60.0F}),
                         [](const ::testing::TestParamInfo<CrateRow>& info) { return std::string(info.param.Name); });

} // namespace Content
