/*
 * Plays frames on a simulated clock and checks what each frame ran, in which order, on which
 * thread and at what time. Recorder components and phase callbacks push text to the shared hook
 * log. RunFrame plays one frame, and TakeLog returns the log and empties it, so a check sees only
 * what was logged since the previous take. Two tests call Run instead, which returns only because
 * a phase callback asks to quit. Work that is posted, injected or destroyed waits for its place in
 * a frame, so the tests set it up first and then play the frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Engine/Application.h"
#include "Engine/FrameDriver.h"
#include "Engine/LocalTime.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Tween/Tween.h"
#include "HookRecorder.h"
#include "System/DateTime.h"
#include "System/MainThread.h"
#include "System/Task.h"
#include "System/TaskCompletionSource.h"
#include "System/WallClock.h"

namespace EngineTests {
namespace {

using Engine::FramePhase;
using Engine::SceneObject;
using Engine::Time;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class FrameDriverTest : public HookTest {};

// The expected log interleaves three sources: the component's hooks, the posted continuation and
// one callback per phase. A phase's hooks come before its callback, except in DeferredDestroys,
// where the callback comes first.
TEST_F(FrameDriverTest, OneFrameRunsThePhasesInTheirFixedOrder) {
    // A component that starts this frame and is destroyed at its end, plus a callback per phase.
    auto* recorder = SceneObject::Create("C")->AddComponent<Recorder>();
    // Destroy only queues the object here. Its OnDisable and OnDestroy are logged at the end of
    // the frame, after the Layout, CameraBrain and EndOfFrameRoutines entries.
    recorder->onLateUpdate = [](Recorder& r) { Engine::Object::Destroy(r.SceneObject()); };
    System::MainThread::Post([] { HookLog().push_back("continuation"); });
    std::vector<std::uint64_t> ids;
    // Phases are numbered from 1, since CurrentPhase gives 0 between frames. The loop therefore
    // includes FramePhaseCount itself.
    for (int p = 1; p <= Engine::FramePhaseCount; ++p) {
        const auto phase = static_cast<FramePhase>(p);
        ids.push_back(Driver().AddPhaseCallback(phase, [phase] { HookLog().push_back(Engine::ToString(phase)); }));
    }
    // The focus change waits for the next frame, where it is delivered ahead of SceneLoads. If it
    // were delivered at once, the TakeLog below would swallow its entry.
    Driver().InjectFocus(false);
    // Drops the Awake and OnEnable entries that AddComponent has already logged.
    TakeLog();

    RunFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("C:Focus(false)", "SceneLoads", "Input", "C:Start", "Start", "C:Update",
                                       "Update", "Routines", "continuation", "MainThreadTasks", "Animation",
                                       "C:LateUpdate", "LateUpdate", "Layout", "CameraBrain", "EndOfFrameRoutines",
                                       "DeferredDestroys", "C:OnDisable", "C:OnDestroy"));

    for (auto id : ids) Driver().RemovePhaseCallback(id);
    // The callbacks are removed, the component is destroyed and the continuation has run once, so
    // a second frame has nothing left to log.
    RunFrame();
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(FrameDriverTest, AModulesStepRunsBeforeTheDriversOwnCallbacksOfItsPhase) {
    // A zero delay still waits for the tween step of the next frame. It fires once, which is why
    // the second frame logs only "own".
    Engine::Tweens::DelayedCall(0.0F, [] { HookLog().push_back("tween"); });
    Driver().AddPhaseCallback(FramePhase::Animation, [] { HookLog().push_back("own"); });
    RunFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("tween", "own"));
    RunFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("own"));
}

TEST_F(FrameDriverTest, AWorkerThreadsContinuationResumesOnTheMainThreadInPhaseSix) {
    std::atomic<bool> posted{false};
    int phaseSeen = 0;
    bool onMainThread = false;
    // The posted lambda writes plain locals by reference. That needs no lock, because it runs
    // inside RunFrame on this thread while the test function is still on the stack.
    std::thread worker([&] {
        System::MainThread::Post([&] {
            phaseSeen = Driver().CurrentPhase();
            onMainThread = System::MainThread::IsCurrent();
        });
        posted = true;
    });
    // Joining first guarantees that the post is queued before the frame starts. Without it the
    // frame could pass before the worker had posted.
    worker.join();
    ASSERT_TRUE(posted);
    EXPECT_EQ(phaseSeen, 0); // nothing runs between frames
    RunFrame();
    EXPECT_EQ(phaseSeen, static_cast<int>(FramePhase::MainThreadTasks));
    EXPECT_TRUE(onMainThread);
}

// The parameters are references that the coroutine writes after it has been suspended, so the
// caller's variables must outlive the task.
System::Task<> AwaitWorkerResult(System::Task<int> work, int& result, int& phase) {
    result = co_await work;
    phase = Engine::FrameDriver::Current()->CurrentPhase();
}

TEST_F(FrameDriverTest, AnAwaitingTaskResumesOnTheMainThreadInPhaseSixAfterAWorkerCompletesIt) {
    System::TaskCompletionSource<int> source;
    int result = 0;
    int phase = 0;
    // Called before the worker starts, so the coroutine reaches the co_await while the source is
    // still incomplete and has to suspend.
    System::Task<> task = AwaitWorkerResult(source.Task(), result, phase);
    std::thread worker([&source] { source.SetResult(42); });
    worker.join();
    EXPECT_EQ(result, 0); // posted to the main thread, not resumed on the worker
    RunFrame();
    EXPECT_EQ(result, 42);
    EXPECT_EQ(phase, static_cast<int>(FramePhase::MainThreadTasks));
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(FrameDriverTest, EngineObjectsAreRefusedOffTheMainThread) {
    SceneObject* object = SceneObject::Create("Main");
    bool createRefused = false;
    bool destroyRefused = false;
    // The exceptions are caught inside the thread function, since one that left it would call
    // std::terminate and end the whole test program.
    std::thread worker([&] {
        try {
            SceneObject::Create("Worker");
        } catch (const System::InvalidOperationException&) {
            createRefused = true;
        }
        try {
            Engine::Object::Destroy(object);
        } catch (const System::InvalidOperationException&) {
            destroyRefused = true;
        }
    });
    worker.join();
    EXPECT_TRUE(createRefused);
    EXPECT_TRUE(destroyRefused);
    // An accepted Destroy would take effect only at the end of a frame, so IsAlive proves the
    // refusal only after a frame has run.
    RunFrame();
    EXPECT_TRUE(object->IsAlive());
}

TEST_F(FrameDriverTest, RuntimeTimersFollowTheSimulatedClock) {
    bool fired = false;
    System::MainThread::AddTimer(System::Runtime::Now() + 1.0, [&] { fired = true; });
    // Two frames of 0.4 s reach 0.8 s, short of the 1.0 s due time. The 0.3 s frame below reaches
    // 1.1 s and passes it.
    RunFrames(2, 0.4);
    EXPECT_FALSE(fired);
    RunFrame(0.3);
    EXPECT_TRUE(fired);
}

TEST_F(FrameDriverTest, TimeAdvancesByTheFrameDeltaAndCountsFramesFromOne) {
    EXPECT_EQ(Time::FrameCount(), 0);
    RunFrame(0.25);
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25F);
    EXPECT_FLOAT_EQ(Time::GameTime(), 0.25F);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 0.25);
    RunFrame(0.5); // over the 1/3 s cap
    EXPECT_EQ(Time::FrameCount(), 2);
    // The cap applies to the scaled delta alone. Game time goes from 0.25 to about 0.583, while
    // unscaled time and real time take the full 0.5 and reach 0.75.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0F / 3.0F);
    EXPECT_FLOAT_EQ(Time::GameTime(), 0.25F + 1.0F / 3.0F);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.5F);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 0.75F);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 0.75);
    EXPECT_FLOAT_EQ(Time::RealtimeSinceStartupAsFloat(), 0.75F);

    Time::SetTimeScale(0.5F);
    // At scale 0.5 a frame of 0.2 s gives a game delta of 0.1 s and leaves the unscaled delta at
    // 0.2 s.
    RunFrame(0.2);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1F);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.2F);
}

TEST_F(FrameDriverTest, GameAndUnscaledTimeStayTheSumOfTheDeltasOverAnHour) {
    // A single-precision running total is 0.39 s ahead after this hour (and seconds off after a
    // few hours at 60 fps); the values read are floats, the totals must not be.
    RunFrames(12000, 0.3);
    // 12000 frames of 0.3 s make 3600 s. Each delta stays under the 1/3 s cap, so game time and
    // unscaled time must agree. Floats near 3600 are about 0.00024 apart, so the tolerance of 0.01
    // allows for rounding the value read but not for a drifting total.
    EXPECT_NEAR(Time::GameTime(), 3600.0F, 0.01F);
    EXPECT_NEAR(Time::UnscaledTime(), 3600.0F, 0.01F);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 3600.0, 1e-6);
}

TEST_F(FrameDriverTest, RealTimeCanMoveInsideAFrameWhileGameTimeStands) {
    double before = 0.0;
    double after = 0.0;
    auto* recorder = SceneObject::Create("Budget")->AddComponent<Recorder>();
    recorder->onUpdate = [&](Recorder&) {
        before = Time::RealtimeSinceStartup();
        // Moves real time in the middle of the hook. Game time was fixed when the frame began and
        // stays at 0.1 s.
        Clock().AdvanceRealTime(0.02);
        after = Time::RealtimeSinceStartup();
    };
    RunFrame(0.1);
    EXPECT_DOUBLE_EQ(after - before, 0.02);
    EXPECT_FLOAT_EQ(Time::GameTime(), 0.1F);
    EXPECT_DOUBLE_EQ(System::Runtime::Now(), Time::RealtimeSinceStartup());
}

// The wall clock moves inside a frame; every reader of the frame sees the frame's first reading,
// the local time of the clock's zone, and the next frame reads the clock again.
TEST_F(FrameDriverTest, TheLocalWallTimeIsReadOnceAFrameAndSharedByItsReaders) {
    const System::DateTime start(2026, 3, 10, 10, 0, 0);
    // The manual clock starts at 10:00 with a zone offset of two hours, so the local time at the
    // start is 12:00.
    auto wall = System::WallClock::UseManual(start, System::TimeSpan::FromHours(2));
    std::vector<System::DateTime> seen;
    for (const char* name : {"First", "Second"}) {
        SceneObject::Create(name)->AddComponent<Recorder>()->onUpdate = [&](Recorder&) {
            seen.push_back(Engine::FrameLocalNow());
            // Advancing after each read would show up in the second reader if the frame did not
            // keep its first reading. Both readers of frame one get 12:00:00 and both readers of
            // frame two get 12:00:02.
            wall->Advance(System::TimeSpan::FromSeconds(1));
        };
    }
    RunFrame(0.1);
    RunFrame(0.1);
    // The clock is restored before the ASSERT below, which leaves the test on failure and would
    // skip a later reset.
    System::WallClock::Reset();
    const System::DateTime local = start.AddHours(2);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], local);
    EXPECT_EQ(seen[1], local);
    EXPECT_EQ(seen[0].Kind(), System::DateTimeKind::Local);
    EXPECT_EQ(seen[2], local.AddSeconds(2));
    EXPECT_EQ(seen[3], local.AddSeconds(2));
}

TEST_F(FrameDriverTest, TargetFrameRateIsReadAndWritten) {
    EXPECT_EQ(Time::TargetFrameRate(), -1);
    Time::SetTargetFrameRate(60);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    Time::SetTargetFrameRate(-1);
    EXPECT_EQ(Time::TargetFrameRate(), -1);
}

TEST_F(FrameDriverTest, RunStopsAfterQuitIsDelivered) {
    SceneObject::Create("App")->AddComponent<Recorder>();
    int frames = 0;
    Driver().AddPhaseCallback(FramePhase::Update, [&] {
        // Run loops until a quit is delivered, so this request is what ends the test. Comparing
        // with == sends it once, although the fourth frame also gets here.
        if (++frames == 3) Driver().RequestQuit();
    });
    TakeLog();
    Driver().Run();
    EXPECT_EQ(frames, 4); // quit is delivered at the start of the fourth frame, which still runs
    EXPECT_THAT(TakeLog(), ::testing::Contains("App:Quit"));
}

TEST_F(FrameDriverTest, ApplicationQuitFromGameCodeEndsRunTheSameWay) {
    SceneObject::Create("App")->AddComponent<Recorder>();
    int frames = 0;
    Driver().AddPhaseCallback(FramePhase::Update, [&] {
        // Asked for in the second frame, the quit is delivered at the start of the third, which
        // still runs its Update callback. The count is therefore 3.
        if (++frames == 2) Engine::Application::Quit();
    });
    TakeLog();
    Driver().Run();
    Engine::Application::ResetForTests();
    EXPECT_EQ(frames, 3);
    EXPECT_THAT(TakeLog(), ::testing::Contains("App:Quit"));
}

} // namespace
} // namespace EngineTests
