/*
 * Drives a scheduler by hand: a test moves the real-time clock forward, calls Tick, and reads from
 * a shared journal which callbacks ran and in what order. Hooks let a callback act in the middle
 * of a tick, where it reschedules, unschedules, clears, throws, or disposes of the scheduler.
 * Moving the clock inside a hook stands for time spent in the callback and uses up the tick's
 * budget. What is stored but has not run is inspected by copying the entries out.
 */
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "System/Exception.h"
#include "System/TimeSpan.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace {

using Quarrowe::Common::UpdateScheduler::AnnonymousDisposablePtr;
using Quarrowe::Common::UpdateScheduler::ScheduledEntry;
using Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using Quarrowe::Common::UpdateScheduler::Scheduler;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Named callbacks that write what ran into a shared journal; `hook` lets a test act from inside.
struct Timer {
    std::string name;
    // Not owned; the journal has to outlive the timer.
    std::vector<std::string>* journal;
    std::function<void()> hook;

    void Fire() {
        // Written before the hook runs, so a run is recorded even when the hook throws or destroys
        // the scheduler.
        journal->push_back(name);
        if (hook) hook();
    }
    // A second method on the same target, to show that the method is part of a callback's
    // identity.
    void Other() { journal->push_back(name + ".Other"); }
    // Builds a new callback on each call; those from one timer compare equal, so a test can
    // schedule with one and unschedule with another.
    ScheduledUpdate Callback() { return ScheduledUpdate::Bind<&Timer::Fire>(this); }
};

// A free function has no target to carry the journal, so it goes through this pointer, which is
// valid only between SetUp and TearDown.
std::vector<std::string>* freeJournal = nullptr;
void FreeCallback() { freeJournal->push_back("free"); }

class SchedulerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        freeJournal = &journal;
    }
    void TearDown() override {
        freeJournal = nullptr;
        EngineTest::TearDown();
    }

    // Each timer has its own allocation, so growing the vector does not move it. Callbacks hold
    // the timer's address, and the returned reference stays good for the whole test.
    Timer& MakeTimer(const std::string& name) {
        timers.push_back(std::make_unique<Timer>(Timer{name, &journal, {}}));
        return *timers.back();
    }
    // Shows entries in stored order, which before a tick is the order of scheduling and not of due
    // times.
    std::vector<ScheduledEntry> Entries() const {
        std::vector<ScheduledEntry> entries(static_cast<std::size_t>(scheduler.Count()));
        scheduler.CopyTo(entries, 0);
        return entries;
    }
    // Moves the clock and runs nothing; callbacks wait for the next Tick. Called from a hook, it
    // makes the callback seem to take that long.
    void Advance(double seconds) { Clock().AdvanceRealTime(seconds); }
    // Empties the journal as it returns it, so the next check sees only what ran since.
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
    std::vector<std::unique_ptr<Timer>> timers;
    // Declared last and so destroyed first, while the timers its entries point to still exist.
    Scheduler scheduler;
};

TEST_F(SchedulerTest, DueEntriesRunInOrderOfTheirDueTimes) {
    scheduler.ScheduleOnce(MakeTimer("c").Callback(), 0.3);
    scheduler.ScheduleOnce(MakeTimer("a").Callback(), 0.1);
    scheduler.ScheduleOnce(MakeTimer("later").Callback(), 2.0);
    scheduler.ScheduleOnce(MakeTimer("b").Callback(), 0.2);
    Advance(0.5);
    scheduler.Tick();
    EXPECT_THAT(TakeJournal(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(scheduler.Count(), 1);
}

TEST_F(SchedulerTest, AnEntryIsDueFromItsNextCallOnNotBefore) {
    // Starting away from zero shows that due times count from now: 1.0 + 0.25 gives 1.25, and the
    // ticks come at 1.125 and 1.25. These values are exact in binary, so the second tick falls
    // precisely on the due time.
    Advance(1.0);
    scheduler.ScheduleOnce(MakeTimer("t").Callback(), 0.25);
    Advance(0.125);
    scheduler.Tick();
    EXPECT_THAT(journal, IsEmpty());
    Advance(0.125);
    scheduler.Tick();
    EXPECT_THAT(journal, ElementsAre("t"));
}

TEST_F(SchedulerTest, DueTimesAndPeriodsAreRaisedToTheBudget) {
    struct Case {
        const char* name;
        double dueTime;
        double period;
        double expectedDue;
        double expectedPeriod;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The budget is 0.016 s. A due time that is below it or NaN becomes 0.016, so the entry is due
    // at 10.016. A period of 0.005 becomes 0.016 as well, but zero and negative periods are kept,
    // because they mark a one-shot entry.
    const Case cases[] = {
        {"zero due time", 0.0, 0.0, 0.016, 0.0},  {"negative due time", -5.0, 0.0, 0.016, 0.0},
        {"NaN due time", nan, 0.0, 0.016, 0.0},   {"due time above the budget", 0.5, 0.0, 0.5, 0.0},
        {"short period", 1.0, 0.005, 1.0, 0.016}, {"negative period stays one-shot", 1.0, -1.0, 1.0, -1.0},
        {"long period", 1.0, 2.0, 1.0, 2.0},
    };
    Advance(10.0);
    Timer& timer = MakeTimer("t");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Using the same callback for every case replaces the previous entry, so there is exactly
        // one to look at.
        scheduler.Schedule(timer.Callback(), c.dueTime, c.period);
        const auto entries = Entries();
        ASSERT_EQ(entries.size(), 1U);
        EXPECT_DOUBLE_EQ(entries[0].NextCall, 10.0 + c.expectedDue);
        EXPECT_DOUBLE_EQ(entries[0].Period, c.expectedPeriod);
    }
}

TEST_F(SchedulerTest, TimeSpanOverloadsUseFractionalSeconds) {
    Timer& once = MakeTimer("once");
    Timer& periodic = MakeTimer("periodic");
    scheduler.ScheduleOnce(once.Callback(), System::TimeSpan::FromMilliseconds(1500));
    scheduler.Schedule(periodic.Callback(), System::TimeSpan::FromSeconds(0.25), System::TimeSpan::FromSeconds(0.75));
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 2U);
    // The one-shot entry comes first though it is due later, as no tick has sorted the entries
    // yet.
    EXPECT_DOUBLE_EQ(entries[0].NextCall, 1.5);
    EXPECT_DOUBLE_EQ(entries[0].Period, 0.0);
    EXPECT_DOUBLE_EQ(entries[1].NextCall, 0.25);
    EXPECT_DOUBLE_EQ(entries[1].Period, 0.75);
}

TEST_F(SchedulerTest, ScheduledForTheNextTickItRunsOneBudgetLaterNeverAtOnce) {
    Timer& next = MakeTimer("next");
    Timer& first = MakeTimer("first");
    // Scheduled from inside a tick with real time standing still: not in that tick.
    first.hook = [&] { scheduler.ScheduleOnce(next.Callback(), 0.0); };
    scheduler.ScheduleOnce(first.Callback(), 0.0);
    // The first callback is due at 0.016 and runs now. Its hook schedules the next one with the
    // clock still at 0.016, so that one is due at 0.032.
    Advance(0.016);
    scheduler.Tick();
    EXPECT_THAT(TakeJournal(), ElementsAre("first"));
    scheduler.Tick();
    EXPECT_THAT(TakeJournal(), IsEmpty());
    // The clock reaches 0.0319, just short of 0.032, and the next step takes it to 0.0321. The
    // small margins on both sides keep rounding from deciding the result.
    Advance(0.0159);
    scheduler.Tick();
    EXPECT_THAT(TakeJournal(), IsEmpty());
    Advance(0.0002);
    scheduler.Tick();
    EXPECT_THAT(TakeJournal(), ElementsAre("next"));
}

TEST_F(SchedulerTest, SchedulingAgainReplacesTheEntry) {
    Timer& timer = MakeTimer("t");
    scheduler.Schedule(timer.Callback(), 1.0, 0.5);
    scheduler.ScheduleOnce(timer.Callback(), 0.2);
    ASSERT_EQ(scheduler.Count(), 1);
    Advance(0.3);
    scheduler.Tick();
    // At 2.3 the replaced periodic entry would have been due at 1.0, so a leftover would show up
    // as a second run.
    Advance(2.0);
    scheduler.Tick();
    EXPECT_THAT(journal, ElementsAre("t"));
    EXPECT_EQ(scheduler.Count(), 0);
}

TEST_F(SchedulerTest, CallbacksMadeSeparatelyFromOneMethodAndTargetAreOneCallback) {
    Timer& timer = MakeTimer("t");
    Timer& other = MakeTimer("other");
    scheduler.ScheduleOnce(ScheduledUpdate::Bind<&Timer::Fire>(&timer), 1.0);
    scheduler.ScheduleOnce(ScheduledUpdate::Bind<&Timer::Other>(&timer), 1.0);
    scheduler.ScheduleOnce(ScheduledUpdate::Bind<&Timer::Fire>(&other), 1.0);
    // Equal to the first of the four callbacks, so it replaces that entry and three remain.
    scheduler.ScheduleOnce(ScheduledUpdate::Bind<&Timer::Fire>(&timer), 1.0);
    EXPECT_EQ(scheduler.Count(), 3);
    scheduler.Unschedule(ScheduledUpdate::Bind<&Timer::Fire>(&timer));
    Advance(2.0);
    scheduler.Tick();
    // Both entries are due at 1.0; their order is left open because this test is about identity.
    EXPECT_THAT(journal, ::testing::UnorderedElementsAre("t.Other", "other"));
}

TEST_F(SchedulerTest, EmptyOrUnknownCallbacksChangeNothing) {
    Timer& stored = MakeTimer("stored");
    Timer& unknown = MakeTimer("unknown");
    scheduler.ScheduleOnce(stored.Callback(), 1.0);
    // An empty callback yields a null handle and stores nothing, so callers have to expect null
    // here.
    EXPECT_EQ(scheduler.Schedule(ScheduledUpdate(), 1.0, 1.0), nullptr);
    EXPECT_EQ(scheduler.ScheduleOnce(ScheduledUpdate(), 1.0), nullptr);
    scheduler.Unschedule(ScheduledUpdate());
    scheduler.Unschedule(unknown.Callback());
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].Callback, stored.Callback());
}

TEST_F(SchedulerTest, AHandleUnschedulesOnceAndActsByCallback) {
    Timer& timer = MakeTimer("t");
    // Both handles refer to the same callback, and the second call replaces the first entry. A
    // handle removes whatever entry its callback has at that moment.
    AnnonymousDisposablePtr old = scheduler.ScheduleOnce(timer.Callback(), 1.0);
    AnnonymousDisposablePtr newer = scheduler.ScheduleOnce(timer.Callback(), 2.0);
    ASSERT_NE(old, nullptr);
    EXPECT_FALSE(old->IsDisposed());
    old->Dispose();
    EXPECT_TRUE(old->IsDisposed());
    EXPECT_EQ(scheduler.Count(), 0); // the older handle removed the newer entry

    scheduler.ScheduleOnce(timer.Callback(), 1.0);
    old->Dispose(); // disarmed: does nothing now
    EXPECT_EQ(scheduler.Count(), 1);
}

TEST_F(SchedulerTest, HandlesStaySafeAfterTheSchedulerIsGone) {
    Timer& timer = MakeTimer("t");
    auto owned = std::make_unique<Scheduler>();
    AnnonymousDisposablePtr handle = owned->ScheduleOnce(timer.Callback(), 1.0);
    AnnonymousDisposablePtr afterDispose = owned->ScheduleOnce(MakeTimer("u").Callback(), 1.0);
    // The two handles cover two stages: one is disposed while the scheduler is disposed but still
    // exists, the other after the object is gone.
    owned->Dispose();
    afterDispose->Dispose();
    owned.reset();
    handle->Dispose();
    EXPECT_TRUE(handle->IsDisposed());
}

// A handle dropped at once leaves its memory to the next one: each must still act on its own
// callback alone, and re-arming from inside a tick keeps the order of what is due.
TEST_F(SchedulerTest, HandlesMadeFromReusedMemoryActOnTheirOwnCallbacksOnly) {
    Timer& a = MakeTimer("a");
    Timer& b = MakeTimer("b");
    Timer& c = MakeTimer("c");
    // The returned handle is dropped on this line, so its memory is free for the next one.
    // Dropping a handle does not unschedule: this entry still runs later.
    scheduler.ScheduleOnce(a.Callback(), 1.0);
    AnnonymousDisposablePtr forB = scheduler.ScheduleOnce(b.Callback(), 1.0);
    AnnonymousDisposablePtr forC = scheduler.ScheduleOnce(c.Callback(), 1.0);
    forB->Dispose();
    ASSERT_EQ(Entries().size(), 2U);
    EXPECT_EQ(Entries()[0].Callback, a.Callback());
    EXPECT_EQ(Entries()[1].Callback, c.Callback());

    forC.reset();
    int runs = 0;
    // As a model re-arms its timer: unschedule, then schedule again, the handle dropped each time.
    a.hook = [&] {
        // On the later runs the entry is periodic and its next occurrence is already stored, so
        // this removes that copy before a new one is added.
        scheduler.Unschedule(a.Callback());
        if (++runs < 3) scheduler.Schedule(a.Callback(), 0.5, 1.0);
    };
    AnnonymousDisposablePtr kept = scheduler.Schedule(c.Callback(), 0.5, 0.5);
    TakeJournal();
    for (int i = 0; i < 4; ++i) {
        Advance(0.5);
        scheduler.Tick();
    }
    // The tick at 0.5 runs c alone. At 1.0, 1.5 and 2.0 both are due at the same time, and a comes
    // first because it was stored before c was re-armed. On its third run a does not schedule
    // itself again, so only c is left.
    EXPECT_THAT(TakeJournal(), ElementsAre("c", "a", "c", "a", "c", "a", "c"));
    kept->Dispose();
    EXPECT_EQ(scheduler.Count(), 0);
}

TEST_F(SchedulerTest, PeriodicEntriesAreReArmedFromTheTickStartBeforeTheirCallback) {
    Timer& timer = MakeTimer("t");
    std::vector<ScheduledEntry> seenInside;
    timer.hook = [&] {
        seenInside = Entries();
        Advance(0.25); // the re-armed time counts from the tick start, not from now
    };
    scheduler.Schedule(timer.Callback(), 1.0, 1.0);
    // Several periods have passed, yet the callback runs once. The next call is 6.0 + 1.0 = 7.0,
    // so missed periods are not made up.
    Advance(6.0); // five periods late
    scheduler.Tick();
    EXPECT_THAT(TakeJournal(), ElementsAre("t"));
    ASSERT_EQ(seenInside.size(), 1U);
    EXPECT_DOUBLE_EQ(seenInside[0].NextCall, 7.0);
    EXPECT_DOUBLE_EQ(seenInside[0].Period, 1.0);

    // The hook left the clock at 6.25, so this reaches 6.75 and the next step exactly 7.0. Counted
    // from the end of the callback, the entry would not be due until 7.25.
    Advance(0.5);
    scheduler.Tick();
    EXPECT_THAT(TakeJournal(), IsEmpty());
    Advance(0.25);
    scheduler.Tick();
    EXPECT_THAT(TakeJournal(), ElementsAre("t"));
}

TEST_F(SchedulerTest, APeriodicCallbackThatUnschedulesItselfDoesNotRunAgain) {
    Timer& timer = MakeTimer("t");
    // The entry is re-armed before its callback runs, so Unschedule finds the next occurrence and
    // removes it.
    timer.hook = [&] { scheduler.Unschedule(timer.Callback()); };
    scheduler.Schedule(timer.Callback(), 0.1, 0.1);
    for (int i = 0; i < 5; ++i) {
        Advance(0.1);
        scheduler.Tick();
    }
    EXPECT_THAT(journal, ElementsAre("t"));
    EXPECT_EQ(scheduler.Count(), 0);
}

TEST_F(SchedulerTest, AOneShotCallbackThatSchedulesItselfRunsAgainAtTheNewTime) {
    Timer& timer = MakeTimer("t");
    int runs = 0;
    timer.hook = [&] {
        if (++runs < 3) scheduler.ScheduleOnce(timer.Callback(), 0.5);
    };
    scheduler.ScheduleOnce(timer.Callback(), 0.5);
    // Runs fall at 0.5, 1.0 and 1.5. The eight steps go on to 2.0, where an unwanted fourth run
    // would appear.
    for (int i = 0; i < 8; ++i) {
        Advance(0.25);
        scheduler.Tick();
    }
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(scheduler.Count(), 0);
}

TEST_F(SchedulerTest, AThrowingCallbackIsLoggedOnceItsEntryRemovedAndTheNextOneRuns) {
    struct Case {
        const char* name;
        std::function<void()> throwIt;
        std::string expectedLine;
    };
    // The thrown int does not derive from any exception class and has no message, so the log shows
    // a fixed text instead.
    const std::vector<Case> cases = {
        {"system exception", [] { throw System::InvalidOperationException("boom"); },
         "[Scheduler] Callback failed: boom"},
        {"standard exception", [] { throw std::runtime_error("bad"); }, "[Scheduler] Callback failed: bad"},
        {"foreign exception", [] { throw 42; }, "[Scheduler] Callback failed: Unknown exception"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the check sees the line of this case alone.
        TestSupport::LogCapture log;
        Timer& failing = MakeTimer("failing");
        failing.hook = c.throwIt;
        scheduler.Schedule(failing.Callback(), 0.1, 0.1); // periodic, and still gone afterwards
        scheduler.ScheduleOnce(MakeTimer("next").Callback(), 0.2);
        Advance(0.3);
        scheduler.Tick();
        EXPECT_THAT(TakeJournal(), ElementsAre("failing", "next"));
        EXPECT_THAT(log.Conditions(Engine::LogType::Error), ElementsAre(c.expectedLine));
        EXPECT_EQ(scheduler.Count(), 0);
        // Far enough for the periodic entry to be due again if its re-armed copy had survived the
        // failure.
        Advance(1.0);
        scheduler.Tick();
        EXPECT_THAT(TakeJournal(), IsEmpty());
    }
}

TEST_F(SchedulerTest, AFailingCallbackThatRescheduledItselfLosesThatEntry) {
    TestSupport::LogCapture log;
    Timer& timer = MakeTimer("t");
    timer.hook = [&] {
        // The new entry is stored before the throw. Removal after a failure goes by callback, so
        // it takes this entry too, while the bystander with another callback stays.
        scheduler.ScheduleOnce(timer.Callback(), 5.0);
        throw System::Exception("late failure");
    };
    scheduler.ScheduleOnce(timer.Callback(), 0.1);
    scheduler.ScheduleOnce(MakeTimer("bystander").Callback(), 5.0);
    Advance(0.2);
    scheduler.Tick();
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_NE(entries[0].Callback, timer.Callback());
}

TEST_F(SchedulerTest, TheBudgetEndsATickAndLeftoversRunOldestFirst) {
    Timer& slow = MakeTimer("slow");
    // One run takes 0.02, more than the budget of 0.016, so the tick stops with b and c still
    // waiting although both are due.
    slow.hook = [&] { Advance(0.02); };
    scheduler.ScheduleOnce(slow.Callback(), 0.1);
    scheduler.ScheduleOnce(MakeTimer("b").Callback(), 0.2);
    scheduler.ScheduleOnce(MakeTimer("c").Callback(), 0.3);
    Advance(0.35);
    scheduler.Tick();
    EXPECT_THAT(TakeJournal(), ElementsAre("slow"));

    // Fell due later than the leftovers, so it runs after them.
    scheduler.ScheduleOnce(MakeTimer("d").Callback(), 0.016);
    // The clock stood at 0.35 + 0.02 = 0.37 when d was scheduled, so d is due at 0.386, behind b
    // at 0.2 and c at 0.3. None of the three moves the clock, so one tick runs them all.
    Advance(1.0);
    scheduler.Tick();
    EXPECT_THAT(TakeJournal(), ElementsAre("b", "c", "d"));
}

TEST_F(SchedulerTest, TheTickGoesOnUntilItsCallbacksHaveUsedTheBudget) {
    for (const char* name : {"a", "b", "c"}) {
        Timer& t = MakeTimer(name);
        // After a the tick has used 0.01, which is below 0.016, so b still starts. After b it has
        // used 0.02, and c has to wait.
        t.hook = [&] { Advance(0.01); };
    }
    scheduler.ScheduleOnce(timers[0]->Callback(), 0.1);
    scheduler.ScheduleOnce(timers[1]->Callback(), 0.2);
    scheduler.ScheduleOnce(timers[2]->Callback(), 0.3);
    Advance(0.5);
    scheduler.Tick();
    EXPECT_THAT(TakeJournal(), ElementsAre("a", "b"));
}

TEST_F(SchedulerTest, ClearFromInsideACallbackEndsTheTickAndDropsTheReArmedCopy) {
    Timer& clearing = MakeTimer("clearing");
    // The clearing entry is periodic, so its next occurrence is already stored when the hook runs;
    // Clear has to remove that one as well as b.
    clearing.hook = [&] { scheduler.Clear(); };
    scheduler.Schedule(clearing.Callback(), 0.1, 0.1);
    scheduler.ScheduleOnce(MakeTimer("b").Callback(), 0.2);
    Advance(0.3);
    scheduler.Tick();
    EXPECT_THAT(TakeJournal(), ElementsAre("clearing"));
    EXPECT_EQ(scheduler.Count(), 0);
    scheduler.ScheduleOnce(MakeTimer("usable").Callback(), 0.1);
    Advance(0.2);
    scheduler.Tick();
    EXPECT_THAT(TakeJournal(), ElementsAre("usable"));
}

TEST_F(SchedulerTest, RemovalsDuringATickTakeEffectAtOnce) {
    Timer& victim = MakeTimer("victim");
    Timer& handleVictim = MakeTimer("handleVictim");
    // Declared ahead of the hook that captures it by reference, and filled in below before the
    // tick starts.
    AnnonymousDisposablePtr handle;
    Timer& killer = MakeTimer("killer");
    killer.hook = [&] {
        scheduler.Unschedule(victim.Callback());
        handle->Dispose();
    };
    scheduler.ScheduleOnce(killer.Callback(), 0.1);
    scheduler.ScheduleOnce(victim.Callback(), 0.2);
    handle = scheduler.ScheduleOnce(handleVictim.Callback(), 0.2);
    scheduler.ScheduleOnce(MakeTimer("survivor").Callback(), 0.3);
    // All four entries are due in this one tick, so the removals made by the first callback must
    // be noticed before the next entry is picked.
    Advance(0.5);
    scheduler.Tick();
    EXPECT_THAT(journal, ElementsAre("killer", "survivor"));
}

TEST_F(SchedulerTest, ANestedTickDoesNothing) {
    Timer& outer = MakeTimer("outer");
    outer.hook = [&] { scheduler.Tick(); };
    scheduler.ScheduleOnce(outer.Callback(), 0.1);
    scheduler.ScheduleOnce(MakeTimer("b").Callback(), 0.2);
    Advance(0.3);
    scheduler.Tick();
    EXPECT_THAT(journal, ElementsAre("outer", "b"));
}

TEST_F(SchedulerTest, ADisposedSchedulerRefusesWorkAndIgnoresRemovals) {
    Timer& timer = MakeTimer("t");
    AnnonymousDisposablePtr handle = scheduler.ScheduleOnce(timer.Callback(), 0.1);
    scheduler.Dispose();
    EXPECT_TRUE(scheduler.IsDisposed());
    EXPECT_EQ(scheduler.Count(), 0);
    EXPECT_THROW(scheduler.ScheduleOnce(timer.Callback(), 0.1), System::ObjectDisposedException);
    EXPECT_THROW(scheduler.Schedule(timer.Callback(), 0.1, 1.0), System::ObjectDisposedException);
    // On a live scheduler an empty callback gives null without an error. Here it throws, so the
    // disposed state is checked before the callback.
    EXPECT_THROW(scheduler.ScheduleOnce(ScheduledUpdate(), 0.1), System::ObjectDisposedException);
    EXPECT_THROW(scheduler.Schedule(ScheduledUpdate(), 0.1, 1.0), System::ObjectDisposedException);
    EXPECT_THROW(scheduler.Tick(), System::ObjectDisposedException);
    // Calls that only take work away do nothing after disposal, so owners can shut down in any
    // order.
    EXPECT_NO_THROW(scheduler.Unschedule(timer.Callback()));
    EXPECT_NO_THROW(scheduler.Clear());
    EXPECT_NO_THROW(handle->Dispose());
    EXPECT_NO_THROW(scheduler.Dispose());
}

TEST_F(SchedulerTest, DisposingOrDestroyingTheSchedulerFromACallbackEndsTheTick) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "disposed");
        auto owned = std::make_unique<Scheduler>();
        Timer& ending = MakeTimer("ending");
        ending.hook = [&] {
            if (destroy) {
                // This destroys the scheduler while its own Tick is still on the stack; once the
                // callback returns, Tick must not touch any member.
                owned.reset();
            } else {
                owned->Dispose();
            }
        };
        owned->Schedule(ending.Callback(), 0.1, 0.1);
        owned->ScheduleOnce(MakeTimer("b").Callback(), 0.2);
        Advance(0.3);
        owned->Tick();
        // The second entry was due in the same tick but is not called once the scheduler has
        // ended.
        EXPECT_THAT(TakeJournal(), ElementsAre("ending"));
    }
}

// A component that counts its runs, for the tests where the target's lifetime or active state in
// the engine matters.
class Ticker : public Engine::Cloneable<Ticker> {
public:
    void Fire() { ++fired; }
    int fired = 0;
};

TEST_F(SchedulerTest, AnEntryOfADestroyedEngineObjectIsNeverCalledAgain) {
    TestSupport::LogCapture log;
    Engine::SceneObject* object = Engine::SceneObject::Create("Owner");
    Ticker* ticker = object->AddComponent<Ticker>();
    scheduler.Schedule(ScheduledUpdate::Bind<&Ticker::Fire>(ticker), 0.1, 0.1);
    Advance(0.2);
    scheduler.Tick();
    ASSERT_EQ(ticker->fired, 1);

    Engine::Object::Destroy(object);
    RunFrame(); // destroys it at the end of the frame
    Advance(1.0);
    scheduler.Tick();
    // Checks the count and the log and not the ticker, because the component no longer exists and
    // its counter must not be read.
    EXPECT_EQ(scheduler.Count(), 0);
    EXPECT_THAT(log.Conditions(Engine::LogType::Error), IsEmpty());
}

TEST_F(SchedulerTest, SkipEmptyTargetsRunsAFreeFunctionEntryOnlyOnce) {
    Scheduler skipping(Scheduler::DefaultTimePerFrame, Scheduler::Options::SkipEmptyTargets);
    Timer& targeted = MakeTimer("targeted");
    // An entry made from a free function has no target. The option is applied after the callback
    // has run, so it runs once and is not kept for its next period.
    skipping.Schedule(ScheduledUpdate::From<&FreeCallback>(), 0.1, 0.1);
    skipping.Schedule(targeted.Callback(), 0.1, 0.1);
    for (int i = 0; i < 3; ++i) {
        Advance(0.1);
        skipping.Tick();
    }
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "free"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "targeted"), 3);
}

TEST_F(SchedulerTest, SkipInactiveComponentsDropsAnEntryWhoseObjectIsInactiveAfterItRuns) {
    Scheduler skipping(Scheduler::DefaultTimePerFrame, Scheduler::Options::SkipInactiveComponents);
    Ticker* active = Engine::SceneObject::Create("Active")->AddComponent<Ticker>();
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    Ticker* inactive = Engine::SceneObject::Create("Child", parent->Transform())->AddComponent<Ticker>();
    // The child's own active flag is not touched, so the entry is dropped only if the scheduler
    // looks at the state in the whole hierarchy.
    parent->SetActive(false); // inactive in the hierarchy through its parent
    skipping.Schedule(ScheduledUpdate::Bind<&Ticker::Fire>(active), 0.1, 0.1);
    skipping.Schedule(ScheduledUpdate::Bind<&Ticker::Fire>(inactive), 0.1, 0.1);
    for (int i = 0; i < 3; ++i) {
        Advance(0.1);
        skipping.Tick();
    }
    EXPECT_EQ(active->fired, 3);
    EXPECT_EQ(inactive->fired, 1);
    // The entry that remains belongs to the active component.
    EXPECT_EQ(skipping.Count(), 1);
}

// The counterpart of the two tests above: with default options the same kinds of entry run on all
// three ticks.
TEST_F(SchedulerTest, WithoutOptionsFreeFunctionsAndInactiveComponentsKeepRunning) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Inactive");
    Ticker* ticker = object->AddComponent<Ticker>();
    object->SetActive(false);
    scheduler.Schedule(ScheduledUpdate::From<&FreeCallback>(), 0.1, 0.1);
    scheduler.Schedule(ScheduledUpdate::Bind<&Ticker::Fire>(ticker), 0.1, 0.1);
    for (int i = 0; i < 3; ++i) {
        Advance(0.1);
        scheduler.Tick();
    }
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "free"), 3);
    EXPECT_EQ(ticker->fired, 3);
}

TEST(SchedulerConstruction, ANaNBudgetIsRefused) {
    // NaN compares false with every number, so elapsed time could never be found to have reached
    // such a budget.
    EXPECT_THROW(Scheduler(std::numeric_limits<double>::quiet_NaN()), System::ArgumentOutOfRangeException);
    EXPECT_DOUBLE_EQ(Scheduler().TimePerFrame(), 0.016);
}

} // namespace
