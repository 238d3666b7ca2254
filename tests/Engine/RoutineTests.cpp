/*
 * Checks in which frame and phase a routine resumes after each kind of wait, and what ends it. A
 * routine runs its first step inside StartRoutine, belongs to a component, and is then resumed by
 * the frame driver. One parameterized suite compares recorded frame and phase pairs for the waits;
 * another ends an endless counting routine in different ways. The remaining tests cover
 * exceptions, nesting, stopping from within and refused starts. Routines write through plain
 * pointers into the test's locals, which therefore have to outlive them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/FrameDriver.h"
#include "Engine/Routine.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace EngineTests {
namespace {

using Engine::Routine;
using Engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// One point in time as a routine sees it. The defaulted comparison lets the matchers compare whole
// lists of marks.
struct Mark {
    int frame;
    int phase;
    bool operator==(const Mark&) const = default;
};
// Found by the test framework through the argument's type, so a failed comparison prints frame and
// phase instead of raw bytes.
void PrintTo(const Mark& mark, std::ostream* os) { *os << "(frame " << mark.frame << ", phase " << mark.phase << ")"; }

class Host : public Engine::Cloneable<Host> {};

// What the routines under test see: where they are, and what they record.
struct Probe {
    std::vector<Mark> marks;
    bool flag = false;
    // Has to be set before the Operation routine starts, since that routine dereferences it in its
    // first step.
    std::shared_ptr<Engine::AsyncOperation> operation;

    // Records the current frame and phase, with phase 0 when no driver is current.
    void Here() {
        const auto* driver = Engine::FrameDriver::Current();
        marks.push_back({Engine::Time::FrameCount(), driver != nullptr ? driver->CurrentPhase() : 0});
    }
};

Routine NextFrame(Probe* probe) {
    probe->Here();
    co_await Engine::WaitForNextFrame{};
    probe->Here();
}

Routine GameSeconds(Probe* probe, float seconds) {
    probe->Here();
    co_await Engine::WaitForSeconds{seconds};
    probe->Here();
}

Routine RealSeconds(Probe* probe, double seconds) {
    probe->Here();
    co_await Engine::WaitForSecondsRealtime{seconds};
    probe->Here();
}

Routine Until(Probe* probe) {
    probe->Here();
    co_await Engine::WaitUntil{[probe] { return probe->flag; }};
    probe->Here();
}

// Waits twice to show both cases: the first wait, begun in Update, ends in the same frame; the
// second, begun at the end of that frame, lasts until the end of the next.
Routine EndOfFrame(Probe* probe) {
    probe->Here();
    co_await Engine::WaitForEndOfFrame{};
    probe->Here();
    co_await Engine::WaitForEndOfFrame{};
    probe->Here();
}

Routine Inner(Probe* probe) {
    probe->Here();
    co_await Engine::WaitForNextFrame{};
    probe->Here();
}

// Awaiting another routine runs its first step at once and suspends this one until the inner one
// has finished. Both then go on in the same phase, which gives the marks {1, 4}, {1, 4}, {2, 5},
// {2, 5}.
Routine Outer(Probe* probe) {
    probe->Here();
    co_await Inner(probe);
    probe->Here();
}

Routine Operation(Probe* probe) {
    probe->Here();
    co_await *probe->operation;
    probe->Here();
}

// One row of the table: how to make the routine and the marks it must leave. The maker is given
// the probe, so a row can also prepare it before the routine runs.
struct WaitCase {
    std::string name;
    std::function<Routine(Probe*)> make;
    std::vector<Mark> expected;
    float timeScale = 1.0F;
    // Called in the Update phase of frame 3.
    bool raiseFlagInFrame3 = false;
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

// Each routine starts in the Update phase (4) of frame 1; frames are 0.25 s long.
class RoutineWaitTest : public TestSupport::EngineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesInThePhaseAndFrameOfItsWait) {
    const WaitCase& c = GetParam();
    Engine::Time::SetTimeScale(c.timeScale);
    Engine::SceneManager::RegisterScene("Assets/Scenes/Probe.scene", {});
    Host* host = SceneObject::Create("Host")->AddComponent<Host>();
    Probe probe;
    // Starting from inside the Update phase gives every case the same first mark {1, 4}. The
    // callback holds references to the test's locals and runs only within RunFrames below.
    Driver().AddPhaseCallback(Engine::FramePhase::Update, [&] {
        const int frame = Engine::Time::FrameCount();
        if (frame == 1) {
            // The operation is made before the routine, which may await it in its first step.
            probe.operation = Engine::SceneManager::LoadSceneAsync("Probe", Engine::LoadSceneMode::Additive);
            Engine::StartRoutine(host, c.make(&probe));
        }
        // Phase 5 follows Update in the same frame, so a routine waiting for the flag goes on at
        // {3, 5} and not a frame later.
        if (frame == 3 && c.raiseFlagInFrame3) probe.flag = true;
    });

    // Six frames cover the slowest case. Half a second takes two frames of 0.25 s, so it ends in
    // frame 3; at a time scale of 0.5 each frame counts 0.125 s, so it takes four and ends in
    // frame 5.
    RunFrames(6, 0.25);

    EXPECT_THAT(probe.marks, ElementsAreArray(c.expected));
    EXPECT_EQ(Engine::RunningRoutineCount(host), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    ::testing::Values(
        WaitCase{"NextFrame", [](Probe* p) { return NextFrame(p); }, {{1, 4}, {2, 5}}},
        WaitCase{"HalfASecond", [](Probe* p) { return GameSeconds(p, 0.5F); }, {{1, 4}, {3, 5}}},
        WaitCase{"ZeroSecondsNeverInTheSameFrame", [](Probe* p) { return GameSeconds(p, 0.0F); }, {{1, 4}, {2, 5}}},
        WaitCase{
            "GameSecondsFollowTheTimeScale", [](Probe* p) { return GameSeconds(p, 0.5F); }, {{1, 4}, {5, 5}}, 0.5F},
        WaitCase{"RealSecondsIgnoreTheTimeScale", [](Probe* p) { return RealSeconds(p, 0.5); }, {{1, 4}, {3, 5}}, 0.5F},
        WaitCase{"UntilTheConditionHolds", [](Probe* p) { return Until(p); }, {{1, 4}, {3, 5}}, 1.0F, true},
        WaitCase{"UntilAlreadyTrueGoesStraightOn",
                 [](Probe* p) {
                     // Raised before the routine starts, so the wait finds its condition true and
                     // does not suspend: both marks are {1, 4}.
                     p->flag = true;
                     return Until(p);
                 },
                 {{1, 4}, {1, 4}}},
        WaitCase{"EndOfFrameSameFrameThenNext", [](Probe* p) { return EndOfFrame(p); }, {{1, 4}, {1, 11}, {2, 11}}},
        WaitCase{"NestedRunsAtOnceAndTheOuterFollowsItsEnd",
                 [](Probe* p) { return Outer(p); },
                 {{1, 4}, {1, 4}, {2, 5}, {2, 5}}},
        WaitCase{"OperationDoneFlag", [](Probe* p) { return Operation(p); }, {{1, 4}, {2, 5}}}),
    [](const auto& info) { return info.param.name; });

// Counts before it waits, so starting it gives 1 and each full frame adds one: after two frames
// the count is 3. It never returns by itself, so when it stops counting, something else has ended
// it.
Routine Counting(int* counter) {
    for (;;) {
        ++*counter;
        co_await Engine::WaitForNextFrame{};
    }
}

// One way to end a routine, given both the owner and the owner's parent so that a case can act on
// either.
struct EndCase {
    std::string name;
    std::function<void(SceneObject* parent, Host* host)> end;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class RoutineEndTest : public TestSupport::EngineTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RoutineEndTest, EndsTheRoutineForGood) {
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* child = SceneObject::Create("Child", parent->Transform());
    // The owner sits on a child object, which lets the cases that deactivate the parent act
    // through the hierarchy.
    Host* host = child->AddComponent<Host>();
    int counter = 0;
    auto handle = Engine::StartRoutine(host, Counting(&counter));
    RunFrames(2);
    ASSERT_EQ(counter, 3);

    GetParam().end(parent, host);
    // Three more frames would raise the count to 6 if the routine were still alive or came back to
    // life.
    RunFrames(3);

    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(counter, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, RoutineEndTest,
    ::testing::Values(
        EndCase{"ComponentDisabled", [](SceneObject*, Host* host) { host->SetEnabled(false); }},
        EndCase{"ComponentDisabledAndEnabledLater",
                [](SceneObject*, Host* host) {
                    // Enabled again only in the LateUpdate of a following frame, so frames pass
                    // with the component on again; the routine must not pick up where it left off.
                    host->SetEnabled(false);
                    Engine::FrameDriver::Current()->AddPhaseCallback(Engine::FramePhase::LateUpdate,
                                                                     [host] { host->SetEnabled(true); });
                }},
        EndCase{"ComponentDisabledAndEnabledAtOnce",
                [](SceneObject*, Host* host) {
                    // Off and on again with no frame in between: the disabling itself ends the
                    // routine, not a check made at the next resume.
                    host->SetEnabled(false);
                    host->SetEnabled(true);
                }},
        EndCase{"ObjectDeactivated", [](SceneObject*, Host* host) { host->SceneObject()->SetActive(false); }},
        EndCase{"ParentDeactivatedAndReactivated",
                [](SceneObject* parent, Host*) {
                    parent->SetActive(false);
                    parent->SetActive(true);
                }},
        EndCase{"AllStoppedForTheComponent", [](SceneObject*, Host* host) { Engine::StopAllRoutines(host); }}),
    [](const auto& info) { return info.param.name; });

class RoutineTest : public TestSupport::EngineTest {};

TEST_F(RoutineTest, DestroyEndsTheRoutineAtTheEndOfTheFrame) {
    Host* host = SceneObject::Create("Host")->AddComponent<Host>();
    int counter = 0;
    auto handle = Engine::StartRoutine(host, Counting(&counter));
    // Destroy takes effect only at the end of the frame. In frame 2 the routine therefore still
    // resumes in phase 5, after the Update that destroyed its owner, and brings the count to 3.
    Driver().AddPhaseCallback(Engine::FramePhase::Update, [&] {
        if (Engine::Time::FrameCount() == 2) Engine::Object::Destroy(host);
    });
    RunFrame(); // counter 2
    RunFrame(); // destroyed in Update; still alive in phase 5, gone after phase 12
    EXPECT_EQ(counter, 3);
    RunFrame();
    EXPECT_EQ(counter, 3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectStartsNothingAndLogsAnError) {
    SceneObject* object = SceneObject::Create("Sleeper");
    Host* host = object->AddComponent<Host>();
    // The component itself stays enabled; the inactive object is enough to refuse the start.
    object->SetActive(false);
    TestSupport::LogCapture log;
    int counter = 0;

    auto handle = Engine::StartRoutine(host, Counting(&counter));
    RunFrames(2);

    // Not even the first step has run. The caller gets a handle that is not running, and the
    // reason is logged as an error instead of thrown.
    EXPECT_EQ(counter, 0);
    EXPECT_FALSE(handle.IsRunning());
    auto errors = log.Conditions(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("'Sleeper' is inactive"));
}

TEST_F(RoutineTest, StartingOnAPrototypeStartsNothing) {
    SceneObject* prototype = SceneObject::CreatePrototype("Template");
    Host* host = prototype->AddComponent<Host>();
    TestSupport::LogCapture log;
    int counter = 0;
    Engine::StartRoutine(host, Counting(&counter));
    RunFrame();
    // A prototype's components cannot own routines either, and the refusal is logged in the same
    // way.
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(log.Conditions(Engine::LogType::Error).size(), 1U);
}

// Throws in its second step, once it has been resumed by the driver, so the exception has no
// caller in the test that could catch it.
Routine Throwing(int* steps) {
    ++*steps;
    co_await Engine::WaitForNextFrame{};
    ++*steps;
    throw std::runtime_error("step failed");
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsThatRoutineOnly) {
    Host* host = SceneObject::Create("Host")->AddComponent<Host>();
    TestSupport::LogCapture log;
    int steps = 0;
    int counter = 0;
    auto failing = Engine::StartRoutine(host, Throwing(&steps));
    auto healthy = Engine::StartRoutine(host, Counting(&counter));

    RunFrames(3);

    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(healthy.IsRunning());
    // One step at the start and one in each of three frames: the routine on the same owner does
    // not notice the other's failure.
    EXPECT_EQ(counter, 4);
    auto exceptions = log.Conditions(Engine::LogType::Exception);
    ASSERT_EQ(exceptions.size(), 1U);
    EXPECT_THAT(exceptions[0], ::testing::HasSubstr("step failed"));
}

// The wait stands after the try block because the language does not allow co_await inside a catch
// handler.
Routine CatchingOuter(int* steps, std::string* caught) {
    try {
        co_await Throwing(steps);
    } catch (const std::exception& e) {
        *caught = e.what();
    }
    co_await Engine::WaitForNextFrame{};
    ++*steps;
}

TEST_F(RoutineTest, ANestedRoutinesExceptionReachesTheOuterAtItsAwait) {
    Host* host = SceneObject::Create("Host")->AddComponent<Host>();
    TestSupport::LogCapture log;
    int steps = 0;
    std::string caught;
    auto handle = Engine::StartRoutine(host, CatchingOuter(&steps, &caught));

    // Starting brings steps to 1. Frame 1 raises it to 2 and throws, which the outer catches
    // before it waits again; frame 2 brings it to 3 and ends the routine.
    RunFrames(2);

    EXPECT_EQ(caught, "step failed");
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(handle.IsRunning());
    // An exception the outer routine catches counts as handled and is not logged.
    EXPECT_TRUE(log.Conditions(Engine::LogType::Exception).empty());
}

// Counts how often a routine's locals are destroyed, which shows that its frame was released, and
// only once.
struct Guard {
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

Routine StopsItself(Host* host, int* after, int* destroyed) {
    Guard guard{destroyed};
    co_await Engine::WaitForNextFrame{};
    // The routine is running while it is stopped, so its frame cannot be destroyed here; the code
    // goes on until the next wait.
    Engine::StopAllRoutines(host);
    ++*after; // runs up to the next wait
    // The condition is already true, and such a wait would normally go straight on. After the stop
    // it ends the routine instead, so the last increment is not reached.
    co_await Engine::WaitUntil{[] { return true; }};
    ++*after;
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    Host* host = SceneObject::Create("Host")->AddComponent<Host>();
    int after = 0;
    int destroyed = 0;
    auto handle = Engine::StartRoutine(host, StopsItself(host, &after, &destroyed));
    RunFrames(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(handle.IsRunning());
}

// Runs without end, so its guard can be destroyed only by stopping it from outside.
Routine GuardedInner(int* destroyed) {
    Guard guard{destroyed};
    for (;;) co_await Engine::WaitForNextFrame{};
}

Routine GuardedOuter(int* destroyed) {
    Guard guard{destroyed};
    co_await GuardedInner(destroyed);
}

TEST_F(RoutineTest, StoppingAnOuterRoutineDestroysTheNestedOneOnce) {
    Host* host = SceneObject::Create("Host")->AddComponent<Host>();
    int destroyed = 0;
    auto handle = Engine::StartRoutine(host, GuardedOuter(&destroyed));
    RunFrames(2);
    EXPECT_EQ(destroyed, 0);
    Engine::StopRoutine(handle);
    // Both guards are gone as soon as StopRoutine returns, without waiting for a frame. The frames
    // run afterwards must not destroy either one again.
    EXPECT_EQ(destroyed, 2);
    RunFrames(2);
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(handle.IsRunning());
}

Routine FailsAtOnce() {
    throw std::runtime_error("first step failed");
    // Not reached, but it makes the function a coroutine. Without it the exception would be thrown
    // by the plain call, before StartRoutine was entered.
    co_return;
}

TEST_F(RoutineTest, AnExceptionInTheFirstStepIsLoggedNotThrown) {
    Host* host = SceneObject::Create("Host")->AddComponent<Host>();
    TestSupport::LogCapture log;
    Engine::RoutineHandle handle;
    // The handle is declared outside so that it can be checked afterwards: the failed start still
    // returns one, and it is not running.
    EXPECT_NO_THROW(handle = Engine::StartRoutine(host, FailsAtOnce()));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(log.Conditions(Engine::LogType::Exception), ElementsAre(::testing::HasSubstr("first step failed")));
}

TEST_F(RoutineTest, StoppingOneRoutineLeavesTheOthers) {
    Host* host = SceneObject::Create("Host")->AddComponent<Host>();
    int first = 0;
    int second = 0;
    auto a = Engine::StartRoutine(host, Counting(&first));
    auto b = Engine::StartRoutine(host, Counting(&second));
    Engine::StopRoutine(a);
    // Stopping a routine that has already ended does nothing, and the other one keeps running.
    Engine::StopRoutine(a);
    RunFrames(2);
    // The first step ran inside StartRoutine, before the stop, so the count is 1 and not 0.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    EXPECT_EQ(Engine::RunningRoutineCount(host), 1);
}

Routine Starter(Host* host, int* counter) {
    // A routine started from a routine runs its first step inside the call.
    Engine::StartRoutine(host, Counting(counter));
    EXPECT_EQ(*counter, 1);
    // Makes this a coroutine, as it has no wait of its own.
    co_return;
}

TEST_F(RoutineTest, RoutinesStartedFromRoutinesRunAtOnce) {
    Host* host = SceneObject::Create("Host")->AddComponent<Host>();
    int counter = 0;
    Engine::StartRoutine(host, Starter(host, &counter));
    RunFrame();
    // One from the start inside Starter and one from the frame: the started routine belongs to the
    // host and goes on after Starter has finished.
    EXPECT_EQ(counter, 2);
}

TEST_F(RoutineTest, NullOwnerOrEmptyRoutineIsRefused) {
    Host* host = SceneObject::Create("Host")->AddComponent<Host>();
    int counter = 0;
    EXPECT_THROW(Engine::StartRoutine(nullptr, Counting(&counter)), System::NullReferenceException);
    EXPECT_THROW(Engine::StartRoutine(host, Routine()), System::ArgumentNullException);
    // Calling Counting only creates the routine; its body waits for a successful start, so the
    // refused one has counted nothing.
    EXPECT_EQ(counter, 0);
}

} // namespace
} // namespace EngineTests
