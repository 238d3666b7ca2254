/*
 * Checks how an application adds, ticks and disposes its contexts, and how the event queue and
 * scheduler fit into one tick. Numbered contexts write a line to a shared journal at each Init,
 * tick and Dispose, then run a script set by the test, which can throw, queue an event or look
 * something up. Tests compare the whole journal, so both the order and the absence of calls are
 * checked. Journal and scripts are static and outlive a test, so SetUp resets them before the test
 * body runs.
 */
#include "Quarrowe.Common.Application/CommonApplication.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Application/Context/IEngineUpdateContext.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "System/Delegate.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace Quarrowe::Common {
namespace {

struct Queued {
    QUARROWE_VALUE_EVENT(Queued, "AppTests.Queued");
    std::string From;
};

// Shared by the contexts, the event listener and the tests, so lines from different sources land
// in one sequence. Tests clear it after AddAll when the Init lines would be in the way.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class TestApplication;

// What each context does at its Init, tick and Dispose; set by the test.
struct Script {
    std::function<void(ModuleContext<>&)> init;
    std::function<void(ModuleContext<>&)> tick;
    std::function<void()> dispose;
};

template <int N>
class NumberedContext : public ModuleContext<TestApplication> {
public:
    // Each N has its own static script, so it can be set before the context object exists, as the
    // Init test needs. First and NumberedContext<1> share one, because the ticking class uses its
    // base's.
    static inline Script script;
    static std::string Name() { return "C" + std::to_string(N); }

    void Dispose() override {
        // The line is written before the script runs, so a script that throws still leaves proof
        // that the call was reached. The tests of failing ticks and disposals rely on this.
        Journal().push_back(Name() + ".Dispose");
        if (script.dispose) script.dispose();
    }

protected:
    void Init() override {
        Journal().push_back(Name() + ".Init");
        if (script.init) script.init(*this);
    }
};

template <int N>
class TickingContext : public NumberedContext<N>, public IEngineUpdateContext {
public:
    void TickUpdate() override {
        Journal().push_back(NumberedContext<N>::Name() + ".Tick");
        if (NumberedContext<N>::script.tick) NumberedContext<N>::script.tick(*this);
    }
};

using First = TickingContext<1>;
using Second = TickingContext<2>;
using Third = NumberedContext<3>;
using NeverAdded = NumberedContext<9>;

class TestApplication : public CommonApplication {
public:
    TestApplication() = default;
};

class CommonApplicationTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
        First::script = {};
        Second::script = {};
        Third::script = {};
    }
    void TearDown() override {
        // The application goes before the base fixture is torn down, so its destruction still runs
        // within the engine set-up.
        app.reset();
        EngineTest::TearDown();
    }

    // Records every delivery of Queued in the journal.
    void ListenToQueued() { app->EventAggregator().Register<Queued>(EventHandler<Queued>::From<&OnQueued>()); }
    static void OnQueued(Queued evt) { Journal().push_back("event from " + evt.From); }

    void AddAll() {
        app->AddContext<First>();
        app->AddContext<Second>();
        app->AddContext<Third>();
    }

    // Built with the fixture object, before SetUp runs. No numbered context exists until a test
    // adds one, so no Init line is lost when SetUp clears the journal.
    std::unique_ptr<TestApplication> app = std::make_unique<TestApplication>();
};

TEST_F(CommonApplicationTest, ContextsInitInOrderOfAddition) {
    AddAll();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"C1.Init", "C2.Init", "C3.Init"}));
    EXPECT_EQ(app->ContextCount(), 3u);
    EXPECT_EQ(&app->GetContext<Second>(), NuvoEngineBehavior<Second>::Context());
}

TEST_F(CommonApplicationTest, DuringInitTheContextIsReachableOnlyThroughComponents) {
    bool ownLookupFailed = false;
    bool earlierFound = false;
    bool componentSeesIt = false;
    bool rootNull = false;
    // The script runs inside AddContext<Second>, while the context is still being initialised. At
    // that point the application's lookup throws for it, yet the component side already points at
    // it, and First, added earlier, can be found. Results go into flags and are checked after
    // AddContext returns.
    Second::script.init = [&](ModuleContext<>& self) {
        try {
            app->GetContext<Second>();
        } catch (const System::KeyNotFoundException&) {
            ownLookupFailed = true;
        }
        earlierFound = &app->GetContext<First>() == NuvoEngineBehavior<First>::Context();
        componentSeesIt = NuvoEngineBehavior<Second>::Context() == &self;
        rootNull = app->Root() == nullptr;
    };
    app->AddContext<First>();
    app->AddContext<Second>();
    EXPECT_TRUE(ownLookupFailed);
    EXPECT_TRUE(earlierFound);
    EXPECT_TRUE(componentSeesIt);
    EXPECT_TRUE(rootNull);
}

TEST_F(CommonApplicationTest, ContextNeverAddedFailsWithTheMissingKeyError) {
    AddAll();
    try {
        app->GetContext<NeverAdded>();
        FAIL() << "no error";
    } catch (const System::KeyNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("NumberedContext<9>"), std::string::npos) << e.what();
    }
    EXPECT_EQ(NuvoEngineBehavior<NeverAdded>::Context(), nullptr);
}

TEST_F(CommonApplicationTest, AddingATypeAgainReplacesItInPlace) {
    AddAll();
    // The replacement keeps the first position: the tick below still gives C1 before C2. Had it
    // been appended, the order would be C2, C1.
    First& replaced = app->AddContext<First>();
    EXPECT_EQ(&app->GetContext<First>(), &replaced);
    EXPECT_EQ(NuvoEngineBehavior<First>::Context(), &replaced);
    Journal().clear();
    app->TickUpdate();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"C1.Tick", "C2.Tick"}));
}

TEST_F(CommonApplicationTest, QueueIsDrainedBeforeEachContextTick) {
    AddAll();
    ListenToQueued();
    // The event queued in C1's tick waits for the drain ahead of C2's tick, so it appears between
    // the two. Third has no tick, being no IEngineUpdateContext, and adds no line.
    First::script.tick = [&](ModuleContext<>& self) { self.EventAggregator()->TriggerAsync(Queued{.From = "C1"}); };
    auto fromScheduler = System::Delegate<void()>::FromCallable([&] {
        Journal().push_back("scheduled");
        // The scheduler runs after the contexts, when this tick's drains are over. Its event
        // therefore stays queued and is the first line of the next tick, ahead of C1.Tick.
        app->EventAggregator().TriggerAsync(Queued{.From = "scheduler"});
    });
    app->Scheduler()->ScheduleOnce(fromScheduler, 0.0);
    Journal().clear();

    Clock().AdvanceRealTime(0.02);
    app->TickUpdate();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"C1.Tick", "event from C1", "C2.Tick", "scheduled"}));
    Journal().clear();
    app->TickUpdate();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"event from scheduler", "C1.Tick", "event from C1", "C2.Tick"}));
}

TEST_F(CommonApplicationTest, WithoutContextsOnlyTheSchedulerRuns) {
    ListenToQueued();
    // Draining belongs to the ticking of contexts. With none added, the event is still queued
    // after two ticks, while the scheduled callback has run once.
    app->EventAggregator().TriggerAsync(Queued{.From = "nobody"});
    int runs = 0;
    app->Scheduler()->ScheduleOnce(System::Delegate<void()>::FromCallable([&] { ++runs; }), 0.0);
    Clock().AdvanceRealTime(0.02);
    app->TickUpdate();
    app->TickUpdate();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(app->EventAggregator().QueuedEventCount(), 1u);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(CommonApplicationTest, FailingContextTickEndsTheTickThere) {
    AddAll();
    int runs = 0;
    app->Scheduler()->Schedule(System::Delegate<void()>::FromCallable([&] { ++runs; }), 0.0, 0.016);
    bool fail = true;
    First::script.tick = [&](ModuleContext<>&) {
        if (fail) throw System::InvalidOperationException("tick failed");
    };
    Journal().clear();
    Clock().AdvanceRealTime(0.02);
    // The exception leaves TickUpdate at C1, so neither C2 nor the scheduler gets its turn and
    // runs stays 0.
    EXPECT_THROW(app->TickUpdate(), System::InvalidOperationException);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"C1.Tick"}));
    EXPECT_EQ(runs, 0);

    fail = false;
    Journal().clear();
    // The clock has not moved since the failed tick. The entry that was missed is still due and
    // runs now, which brings runs to 1.
    app->TickUpdate();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"C1.Tick", "C2.Tick"}));
    EXPECT_EQ(runs, 1);
}

TEST_F(CommonApplicationTest, DisposeDisposesInOrderAndDropsTheScheduler) {
    AddAll();
    Second& second = app->GetContext<Second>();
    EXPECT_EQ(second.Scheduler(), app->Scheduler());
    Journal().clear();
    app->Dispose();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"C1.Dispose", "C2.Dispose", "C3.Dispose"}));
    EXPECT_EQ(app->ContextCount(), 0u);
    EXPECT_EQ(app->Scheduler(), nullptr);
    EXPECT_EQ(NuvoEngineBehavior<First>::Context(), nullptr);
    EXPECT_EQ(NuvoEngineBehavior<Third>::Context(), nullptr);
    EXPECT_THROW(app->GetContext<First>(), System::KeyNotFoundException);
    // Later ticks reach only the missing scheduler.
    EXPECT_THROW(app->TickUpdate(), System::NullReferenceException);
    // A second Dispose is harmless although the scheduler is already null, unlike TickUpdate,
    // which throws in that state.
    EXPECT_NO_THROW(app->Dispose());
}

TEST_F(CommonApplicationTest, FailingContextDisposeStopsDisposalButClearsComponentContexts) {
    AddAll();
    Second::script.dispose = [] { throw System::InvalidOperationException("dispose failed"); };
    Journal().clear();
    // C2 throws, so C3 is never asked to dispose, and the context list and scheduler stay in
    // place. The component contexts are cleared all the same, including that of C3.
    EXPECT_THROW(app->Dispose(), System::InvalidOperationException);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"C1.Dispose", "C2.Dispose"}));
    EXPECT_EQ(app->ContextCount(), 3u);
    EXPECT_NE(app->Scheduler(), nullptr);
    EXPECT_EQ(NuvoEngineBehavior<First>::Context(), nullptr);
    EXPECT_EQ(NuvoEngineBehavior<Third>::Context(), nullptr);
}

TEST_F(CommonApplicationTest, DisposeContextRemovesOneContext) {
    AddAll();
    Journal().clear();
    // Disposing a type that was never added does nothing: no journal line, no error, and the count
    // stays 3.
    app->DisposeContext<NeverAdded>();
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(app->ContextCount(), 3u);

    app->DisposeContext<First>();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"C1.Dispose"}));
    EXPECT_THROW(app->GetContext<First>(), System::KeyNotFoundException);
    // The components keep it until the application goes.
    ASSERT_NE(NuvoEngineBehavior<First>::Context(), nullptr);
    Journal().clear();
    app->TickUpdate();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"C2.Tick"}));
    app->Dispose();
    EXPECT_EQ(NuvoEngineBehavior<First>::Context(), nullptr);
}

TEST_F(CommonApplicationTest, ANewApplicationReplacesTheComponentContexts) {
    AddAll();
    app->Dispose();
    auto next = std::make_unique<TestApplication>();
    // The component context is held per context type, not per application, so adding First to the
    // new application makes components see the new object.
    First& fresh = next->AddContext<First>();
    EXPECT_EQ(NuvoEngineBehavior<First>::Context(), &fresh);
    // The old application going does not clear the new one's.
    app.reset();
    EXPECT_EQ(NuvoEngineBehavior<First>::Context(), &fresh);
    next.reset();
    EXPECT_EQ(NuvoEngineBehavior<First>::Context(), nullptr);
}

} // namespace
} // namespace Quarrowe::Common
