/*
 * Tests a callback-driven state machine, frame slots derived from the frame count, the periodic
 * cycle with the components built on it, and a manager that switches between named animation
 * states. The state machine tests share a fixture whose callbacks append to one list, so a single
 * comparison checks both which callbacks ran and in what order. The component tests set public
 * fields, step the engine by a chosen frame length and then read the transform or the particle
 * system. Expected values therefore depend on accumulated game time, which is frame count times
 * frame length.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Engine/ParticleSystem.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Utils/PeriodicAnimation.h"
#include "Quarrowe.Common.Utils/PeriodicAnimationStateManager.h"
#include "Quarrowe.Common.Utils/PeriodicParticle.h"
#include "Quarrowe.Common.Utils/StateMachineSimple.h"
#include "Quarrowe.Common.Utils/UpdateState.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace UtilsTests {
namespace {

using namespace Quarrowe::Common::Utils;
using Callback = StateMachineSimple::StateCallback;

// Each callback except Unmapped leaves one entry in calls, so tests compare the whole sequence
// rather than separate counters.
class States {
public:
    void A() { calls.push_back("enter A"); }
    void B() { calls.push_back("enter B"); }
    void C() { calls.push_back("enter C"); }
    void ExitA() { calls.push_back("exit A"); }
    void ExitB() { calls.push_back("exit B"); }
    // Scaling by ten and cutting to an integer keeps float formatting out of the record: a step of
    // 0.5 is written as 5.
    void UpdateB(float dt) { calls.push_back("update B " + std::to_string(static_cast<int>(dt * 10))); }
    void Changed(int id) { calls.push_back("changed " + std::to_string(id)); }
    // The fixture never maps this method, so switching to it takes the failing path.
    void Unmapped() {}
    std::vector<std::string> calls;
};

class StateMachineTest : public ::testing::Test {
protected:
    // Ids follow the order of these calls: A is 0, B is 1, C is 2. The states differ on purpose: A
    // has no update callback, B has all three, and C has only its enter callback, so the tests
    // also cover absent callbacks.
    void SetUp() override {
        machine.MapState(Callback::Bind<&States::A>(&states), {}, Callback::Bind<&States::ExitA>(&states));
        machine.MapState(Callback::Bind<&States::B>(&states),
                         StateMachineSimple::UpdateCallback::Bind<&States::UpdateB>(&states),
                         Callback::Bind<&States::ExitB>(&states));
        machine.MapState(Callback::Bind<&States::C>(&states));
        machine.OnStateChanged() += System::Delegate<void(int)>::Bind<&States::Changed>(&states);
    }
    // Declared before the machine, so it is destroyed after it; the machine's callbacks are bound
    // to this object's address.
    States states;
    StateMachineSimple machine;
};

TEST_F(StateMachineTest, StatesAreIdentifiedByTheirEnterCallbacks) {
    EXPECT_EQ(machine.GetStateId(Callback::Bind<&States::A>(&states)), 0);
    EXPECT_EQ(machine.GetStateId(Callback::Bind<&States::B>(&states)), 1);
    EXPECT_EQ(machine.GetStateId(Callback::Bind<&States::C>(&states)), 2);
    EXPECT_EQ(machine.GetStateById(1), Callback::Bind<&States::B>(&states));
    // Same method on another target is another state.
    States other;
    TestSupport::LogCapture log;
    EXPECT_THROW(machine.GetStateId(Callback::Bind<&States::A>(&other)), System::KeyNotFoundException);
    EXPECT_TRUE(log.Contains("[StateMachine] Error: This state is not mapped, you must map all states, state:"));
    // An enter callback can be mapped only once. The refused attempt uses up no id, which is why
    // the next successful mapping gets 3.
    EXPECT_THROW(machine.MapState(Callback::Bind<&States::A>(&states)), System::ArgumentException);
    machine.MapState(Callback::Bind<&States::A>(&other));
    EXPECT_EQ(machine.GetStateId(Callback::Bind<&States::A>(&other)), 3);
}

TEST_F(StateMachineTest, SwitchExitsThenRaisesTheEventThenEnters) {
    // The first mapped state is current before any switch, but it has not been entered. The
    // expected list accordingly holds neither an enter A nor, when B takes over, an exit A.
    EXPECT_EQ(machine.GetCurrentState(), Callback::Bind<&States::A>(&states));
    machine.Update(0.5F);
    machine.SwitchToState(Callback::Bind<&States::B>(&states));
    machine.Update(0.5F);
    machine.SwitchToState(Callback::Bind<&States::C>(&states));
    machine.Update(0.5F);
    // Switching to the state that is already current is a full switch: the event is raised and the
    // enter callback runs again. C has no exit callback, so nothing is recorded between the two
    // entries.
    machine.SwitchToState(Callback::Bind<&States::C>(&states));
    EXPECT_EQ(states.calls, (std::vector<std::string>{"changed 1", "enter B", "update B 5", "exit B", "changed 2",
                                                      "enter C", "changed 2", "enter C"}));
    EXPECT_EQ(machine.GetCurrentState(), Callback::Bind<&States::C>(&states));
}

TEST_F(StateMachineTest, UnmappedSwitchLogsExitsAndFailsKeepingTheState) {
    machine.SwitchToState(Callback::Bind<&States::A>(&states));
    // Drops the records of entering A, so that whatever remains comes from the failed switch
    // alone.
    states.calls.clear();
    TestSupport::LogCapture log;
    // The exit callback of A runs before the failure surfaces, yet A stays current. A caller that
    // catches this exception therefore has a current state whose exit callback has already run.
    EXPECT_THROW(machine.SwitchToState(Callback::Bind<&States::Unmapped>(&states)), System::KeyNotFoundException);
    EXPECT_EQ(log.Conditions(Engine::LogType::Error),
              (std::vector<std::string>{"[StateMachine] Error: This state is not mapped, you must map all states"}));
    EXPECT_EQ(states.calls, (std::vector<std::string>{"exit A"}));
    EXPECT_EQ(machine.GetCurrentState(), Callback::Bind<&States::A>(&states));
}

TEST_F(StateMachineTest, UnknownIdLogsTheIdAndFails) {
    TestSupport::LogCapture log;
    // The fixture maps ids 0 to 2, so 7 belongs to no state.
    EXPECT_THROW(machine.GetStateById(7), System::KeyNotFoundException);
    EXPECT_TRUE(log.Contains("[StateMachine] Error: This state is not mapped, you must map all states, state id:7"));
}

class ReentrantStates {
public:
    // Starts a second switch while the first is still inside its enter callback.
    void First() { machine->SwitchToState(Callback::Bind<&ReentrantStates::Second>(this)); }
    void Second() { ++seconds; }
    StateMachineSimple* machine = nullptr;
    int seconds = 0;
};

TEST(StateMachineReentryTest, EnterCallbackMaySwitchAgain) {
    StateMachineSimple machine;
    ReentrantStates states;
    // Must be set before the switch below, because First dereferences it.
    states.machine = &machine;
    machine.MapState(Callback::Bind<&ReentrantStates::First>(&states));
    machine.MapState(Callback::Bind<&ReentrantStates::Second>(&states));
    machine.SwitchToState(Callback::Bind<&ReentrantStates::First>(&states));
    EXPECT_EQ(states.seconds, 1);
    // The inner switch has to win. If the outer one recorded its target after the enter callback
    // returned, First would be current here.
    EXPECT_EQ(machine.GetCurrentState(), Callback::Bind<&ReentrantStates::Second>(&states));
}

class UpdateStateTest : public TestSupport::EngineTest {};

TEST_F(UpdateStateTest, FrameSlotsFollowTheFrameCount) {
    struct Case {
        int frame;
        bool high, medium, low;
    };
    // The expected values fit divisors of 7, 13 and 29 for high, medium and low: 91 is 7 times 13,
    // 203 is 7 times 29 and 377 is 13 times 29. Frame 0 is a multiple of each, so the three slots
    // coincide there.
    const std::vector<Case> cases = {
        {0, true, true, true},   {1, false, false, false}, {14, true, false, false},
        {91, true, true, false}, {203, true, false, true}, {377, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frame));
        // Runs only the difference to the wanted frame, so the cases must stay in ascending order;
        // going from 1 to 14 takes 13 frames.
        RunFrames(c.frame - Engine::Time::FrameCount());
        ASSERT_EQ(Engine::Time::FrameCount(), c.frame);
        EXPECT_EQ(UpdateState::HighPriorityPrimeUpdate(), c.high);
        EXPECT_EQ(UpdateState::MediumPriorityPrimeUpdate(), c.medium);
        EXPECT_EQ(UpdateState::LowPriorityPrimeUpdate(), c.low);
    }
}

TEST(PeriodicCycleTest, HoldsAtTheFarPointAndAtTheStart) {
    // Period 2, amplitude 1, both delays 0.5: -1 at 0, +1 over [1, 1.5], back to -1 at 2.5, held to 3.
    const std::vector<std::pair<float, float>> samples = {
        {0.0F, -1.0F}, {0.5F, 0.0F},   {1.0F, 1.0F},  {1.25F, 1.0F}, {1.5F, 1.0F},  {2.0F, 0.0F},
        {2.5F, -1.0F}, {2.75F, -1.0F}, {3.0F, -1.0F}, {4.0F, 1.0F},  {-0.5F, 0.0F},
    };
    // The full cycle lasts 3, the period plus both delays, so 4.0 gives the value at 1.0. Negative
    // time is mirrored, not wrapped: -0.5 gives 0 like 0.5, whereas wrapping to 2.5 would give -1.
    for (const auto& [t, expected] : samples) {
        SCOPED_TRACE("t = " + std::to_string(t));
        EXPECT_NEAR(PeriodicTransformAnimation::AxisValue(t, 2.0F, 0.0F, 1.0F, 0.0F, 0.5F, 0.5F), expected, 1e-5F);
        // Negative periods and delays count by their absolute value.
        EXPECT_NEAR(PeriodicTransformAnimation::AxisValue(t, -2.0F, 0.0F, 1.0F, 0.0F, -0.5F, -0.5F), expected, 1e-5F);
    }
    // The offset of 1 moves time 0 to the far point, where the cycle is +1; amplitude 1 plus
    // amplitude offset 3 then makes 4.
    EXPECT_NEAR(PeriodicTransformAnimation::AxisValue(0.0F, 2.0F, 1.0F, 1.0F, 3.0F, 0.0F, 0.0F), 4.0F, 1e-5F);
}

class PeriodicComponentTest : public TestSupport::EngineTest {};

TEST_F(PeriodicComponentTest, MoverRotatorAndScalerApplyTheCycleToTheirBase) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Moving");
    object->Transform()->SetLocalPosition(Engine::Vector3(5, 5, 5));
    object->Transform()->SetLocalScale(Engine::Vector3(2, 2, 2));
    // An angle of -90 is read back as 270 below, so the rotator's expected values are written in
    // that range.
    object->Transform()->SetLocalEulerAngles(Engine::Vector3(0, -90, 0));
    auto* mover = object->AddComponent<PeriodicMover>();
    mover->Period = Engine::Vector3(2, 2, 2);
    mover->Amplitude = Engine::Vector3(0, 1, 0);
    auto* scaler = object->AddComponent<PeriodicScaler>();
    scaler->Period = Engine::Vector3(2, 2, 2);
    scaler->Amplitude = Engine::Vector3(1, 1, 1);
    auto* rotator = object->AddComponent<PeriodicRotator>();
    // With period 4, game time 1 is halfway to the far point and the cycle is 0 there. Only the
    // amplitude offset counts: 270 plus 45 gives 315.
    rotator->Period = Engine::Vector3(4, 4, 4);
    rotator->Amplitude = Engine::Vector3(0, 45, 0);
    rotator->AmplitudeOffset = Engine::Vector3(0, 45, 0);

    RunFrames(4, 0.25); // game time 1: the far point
    EXPECT_NEAR(object->Transform()->LocalPosition().y, 6.0F, 1e-4F);
    EXPECT_NEAR(object->Transform()->LocalPosition().x, 5.0F, 1e-4F);
    EXPECT_NEAR(object->Transform()->LocalScale().x, 3.0F, 1e-4F);
    EXPECT_NEAR(rotator->BaseEulerAngles().y, 270.0F, 1e-3F);
    EXPECT_NEAR(object->Transform()->LocalEulerAngles().y, 315.0F, 1e-2F);

    mover->ResetAndDisable();
    EXPECT_FALSE(mover->Enabled());
    // Compared exactly, because the reset puts the base position back; the frame that follows
    // shows that a disabled mover no longer writes to it.
    EXPECT_EQ(object->Transform()->LocalPosition(), Engine::Vector3(5, 5, 5));
    RunFrame(0.25);
    EXPECT_EQ(object->Transform()->LocalPosition(), Engine::Vector3(5, 5, 5));
}

TEST_F(PeriodicComponentTest, AZeroPeriodOnAnyAxisStopsAllMovement) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Still");
    auto* mover = object->AddComponent<PeriodicMover>();
    // Only y has a zero period, yet x and z must stay still too, although their period and
    // amplitude are not zero.
    mover->Period = Engine::Vector3(1, 0, 1);
    mover->Amplitude = Engine::Vector3(1, 1, 1);
    RunFrames(5, 0.1);
    EXPECT_EQ(object->Transform()->LocalPosition(), Engine::Vector3::zero);
}

TEST_F(PeriodicComponentTest, ParticlePlaysAtEachOffsetOncePerPeriod) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Sparks");
    auto* particles = object->AddComponent<Engine::ParticleSystem>();
    auto* periodic = object->AddComponent<PeriodicParticle>();
    periodic->Period = 4.0F;
    periodic->PeriodOffsets = {0.0F, 2.0F};
    // Off the frame boundaries, so that each crossing falls inside one frame.
    periodic->TimeOffset = 0.1F;
    std::vector<int> playFrames;
    for (int frame = 1; frame <= 32; ++frame) {
        RunFrame(0.25);
        if (frame == 1) {
            EXPECT_GE(particles->StopCount(), 1);
        }
        if (particles->IsPlaying()) {
            playFrames.push_back(frame);
            // Stopping after each recorded play makes the next IsPlaying report a new start and
            // not the same one still running.
            particles->Stop();
        }
    }
    // Cycle positions 2.1, 0.1, 2.1, 0.1: game times 2, 4, 6 and 8.
    EXPECT_EQ(playFrames, (std::vector<int>{8, 16, 24, 32}));
}

TEST_F(PeriodicComponentTest, ParticleWithZeroPeriodOrScaleDoesNothing) {
    for (const auto& [period, scale] : {std::pair{0.0F, 1.0F}, std::pair{4.0F, 0.0F}}) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Sparks");
        auto* particles = object->AddComponent<Engine::ParticleSystem>();
        auto* periodic = object->AddComponent<PeriodicParticle>();
        periodic->Period = period;
        periodic->TimeScale = scale;
        periodic->PeriodOffsets = {0.0F};
        // Plays are compared with this count and not with zero, so only those caused by the frames
        // below matter. Twenty frames of 0.25 cover 5 units, more than one period of 4.
        const int plays = particles->PlayCount();
        RunFrames(20, 0.25);
        EXPECT_EQ(particles->PlayCount(), plays);
    }
}

class StateManagerTest : public TestSupport::EngineTest {
protected:
    // Builds a state with one object and one mover on that same object, which is why IsShown can
    // look at just the front of each list.
    std::shared_ptr<PeriodicAnimationState> MakeState(const std::string& name) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        auto* mover = object->AddComponent<PeriodicMover>();
        return std::make_shared<PeriodicAnimationState>(
            name, std::vector<Engine::Ref<Engine::SceneObject>>{object},
            std::vector<Engine::Ref<PeriodicAnimation>>{Engine::Ref<PeriodicAnimation>(mover)});
    }
    // Needs both the active object and the enabled animation, so a false result means at least one
    // of them is off.
    static bool IsShown(const PeriodicAnimationState& state) {
        return state.Objects().front()->ActiveSelf() && state.Animations().front()->Enabled();
    }
};

TEST_F(StateManagerTest, FirstChangeHidesEverythingThenEntersTheNamedState) {
    auto* manager = Engine::SceneObject::Create("Manager")->AddComponent<PeriodicAnimationStateManager>();
    manager->States = {MakeState("Idle"), MakeState("Busy")};
    // The first change hides both states, which are shown until then, as the next test confirms.
    manager->ChangeStateTo("");
    EXPECT_FALSE(IsShown(*manager->States[0]));
    EXPECT_FALSE(IsShown(*manager->States[1]));

    manager->ChangeStateTo("Busy");
    EXPECT_TRUE(IsShown(*manager->States[1]));
    // A name that differs only in case must not hide Busy.
    manager->ChangeStateTo("busy");
    EXPECT_TRUE(IsShown(*manager->States[1]));
    manager->ChangeStateTo("Idle");
    EXPECT_TRUE(IsShown(*manager->States[0]));
    EXPECT_FALSE(IsShown(*manager->States[1]));
    EXPECT_EQ(manager->CurrentState(), manager->States[0]);
}

TEST_F(StateManagerTest, LeavesStatesAloneUntilTheFirstChangeAndOverridesTimeAtStart) {
    auto* manager = Engine::SceneObject::Create("Manager")->AddComponent<PeriodicAnimationStateManager>();
    manager->States = {MakeState("Idle"), MakeState("Busy")};
    manager->OverrideTime = true;
    manager->TimeOffset = 1.5F;
    manager->TimeScale = 2.0F;
    RunFrame();
    EXPECT_TRUE(IsShown(*manager->States[0]));
    EXPECT_TRUE(IsShown(*manager->States[1]));
    // The manager's time values must have reached the animations of both states after a single
    // frame, without a state change.
    for (const auto& state : manager->States) {
        EXPECT_EQ(state->Animations().front()->TimeOffset, 1.5F);
        EXPECT_EQ(state->Animations().front()->TimeScale, 2.0F);
    }
    // With no states in the list, a change must simply return; an exception here would fail the
    // test.
    PeriodicAnimationStateManager empty;
    empty.ChangeStateTo("Idle");
}

} // namespace
} // namespace UtilsTests
