/*
 * Checks how applications and their contexts reach engine components. A host component builds the
 * application, ticks it each frame and disposes it when destroyed, while widgets schedule
 * callbacks and exchange events through the context of their type. Widgets hold no reference to
 * the application, so a host must exist before their operations can work. Tests drive this by
 * running frames, or by ticking the scheduler directly where exact times matter, and read results
 * from the widget's counters, the journal or the captured log.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Component.h"
#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/CommonApplication.h"
#include "Quarrowe.Common.Application/EngineDepend/ApplicationComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Quarrowe::Common {
namespace {

struct Spoken {
    QUARROWE_VALUE_EVENT(Spoken, "EngineDependTests.Spoken");
    int Value{};
};

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class ViewContext : public ModuleContext<> {
public:
    void Dispose() override { Journal().push_back("ViewContext.Dispose"); }

protected:
    void Init() override { Journal().push_back("ViewContext.Init"); }
};

class HostedApplication : public CommonApplication {
public:
    // Static because the host creates the application itself, leaving the test no object to
    // configure. It must be set before CreateHost, and SetUp puts it back to false for the next
    // test.
    static inline bool failConstruction = false;
    HostedApplication() {
        Journal().push_back("HostedApplication()");
        // The context is added before the possible throw, so a failed construction has something
        // to clean up, namely a component context that already points at ViewContext.
        AddContext<ViewContext>();
        if (failConstruction) throw System::InvalidOperationException("no application today");
    }
};

class Host : public Engine::Cloneable<Host, Plugins::Quarrowe::Common::ApplicationComponent<HostedApplication>> {};

// Never added by any application.
class OrphanContext : public ModuleContext<> {
public:
    void Dispose() override {}

protected:
    void Init() override {}
};

template <class TContext>
class WidgetOf : public Engine::Cloneable<WidgetOf<TContext>, NuvoEngineBehavior<TContext>> {
    using Widget = WidgetOf;
    using Base = NuvoEngineBehavior<TContext>;

public:
    int turns = 0;
    std::vector<int> heard;

    void Turn() { ++turns; }
    void OnSpoken(Spoken evt) { heard.push_back(evt.Value); }

    // The protected operations, opened for the test.
    auto DoScheduleOnNextTick() { return Base::ScheduleOnNextTick(this->template Callback<&Widget::Turn>()); }
    // The callback is named by method and built anew on each call. DoUnschedule builds its own as
    // well, so entries are matched by widget and method and no handle has to be kept.
    auto DoScheduleOnce(double seconds) {
        return Base::ScheduleOnce(this->template Callback<&Widget::Turn>(), seconds);
    }
    auto DoSchedule(double due, double period) {
        return Base::Schedule(this->template Callback<&Widget::Turn>(), due, period);
    }
    void DoUnschedule() { Base::Unschedule(this->template Callback<&Widget::Turn>()); }
    void Listen() { this->template RegisterEvent<&Widget::OnSpoken>(); }
    void StopListening() { this->template UnregisterEvent<&Widget::OnSpoken>(); }
    void Say(int value) { Base::TriggerEvent(Spoken{.Value = value}); }
    void SayLater(int value) { Base::TriggerEventAsync(Spoken{.Value = value}); }
};
using Widget = WidgetOf<ViewContext>;
using Orphan = WidgetOf<OrphanContext>;

class EngineDependTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
        HostedApplication::failConstruction = false;
    }

    Host* CreateHost() { return Engine::SceneObject::Create("Host")->AddComponent<Host>(); }
    Widget* CreateWidget() { return Engine::SceneObject::Create("Widget")->AddComponent<Widget>(); }
};

TEST_F(EngineDependTest, HostBuildsTheApplicationKeepsItAcrossLoadsAndInjectsItself) {
    Host* host = CreateHost();
    ASSERT_NE(host->Application(), nullptr);
    // Root is set after construction, so the constructor and the Init of contexts added there
    // cannot rely on it.
    EXPECT_EQ(host->Application()->Root(), host);
    EXPECT_EQ(host->SceneObject()->Scene(), Engine::Scene::DontDestroyOnLoadScene());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"HostedApplication()", "ViewContext.Init"}));
}

TEST_F(EngineDependTest, HostTicksEveryFrameAndDisposesWhenDestroyed) {
    Host* host = CreateHost();
    Widget* widget = CreateWidget();
    widget->DoSchedule(0.0, 0.016);
    RunFrames(4, 0.02);
    // Each 0.02 s frame is longer than the 0.016 s period, so four frames give about one turn
    // each. Asking for at least three leaves room for the first frame.
    EXPECT_GE(widget->turns, 3);

    Engine::Object::Destroy(host->SceneObject());
    // Destroy takes effect at the next frame, not at once. Clearing the journal after the call
    // proves it: the Dispose line still turns up, written during RunFrame.
    Journal().clear();
    RunFrame();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"ViewContext.Dispose"}));
    EXPECT_EQ(NuvoEngineBehavior<ViewContext>::Context(), nullptr);
}

TEST_F(EngineDependTest, FailedConstructionLeavesAHostWithoutApplicationThatFailsCleanly) {
    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    HostedApplication::failConstruction = true;
    Host* host = CreateHost();
    EXPECT_EQ(host->Application(), nullptr);
    // The half-built application took its component contexts with it.
    EXPECT_EQ(NuvoEngineBehavior<ViewContext>::Context(), nullptr);
    // The host has no application to tick or dispose. The resulting errors end up in the log
    // instead of leaving RunFrame, which is why the test looks for them in the capture.
    RunFrame();
    Engine::Object::Destroy(host->SceneObject());
    RunFrame();
    EXPECT_TRUE(log.Contains("no application today"));
    EXPECT_TRUE(log.Contains("NullReferenceException"));
}

TEST_F(EngineDependTest, ScheduleOnNextTickIsDueOneBudgetLaterNeverAtOnce) {
    CreateHost();
    Widget* widget = CreateWidget();
    RunFrame();
    widget->DoScheduleOnNextTick();
    auto* scheduler = NuvoEngineBehavior<ViewContext>::Context()->Scheduler();
    // Ticking the scheduler by hand keeps the clock still, so nothing is due yet. After 0.015 s
    // the entry is still waiting, and with 0.001 s more, 0.016 s in total, it runs.
    scheduler->Tick();
    EXPECT_EQ(widget->turns, 0);
    Clock().AdvanceRealTime(0.015);
    scheduler->Tick();
    EXPECT_EQ(widget->turns, 0);
    Clock().AdvanceRealTime(0.001);
    scheduler->Tick();
    EXPECT_EQ(widget->turns, 1);
}

TEST_F(EngineDependTest, ScheduleAndUnscheduleByMethodThroughTheContext) {
    CreateHost();
    Widget* widget = CreateWidget();
    widget->DoScheduleOnce(0.05);
    widget->DoUnschedule();
    // Five frames of 0.02 s make 0.1 s, well past the 0.05 s due time, so a count of 0 means the
    // entry was removed and not merely late.
    RunFrames(5, 0.02);
    EXPECT_EQ(widget->turns, 0);

    auto handle = widget->DoScheduleOnce(0.05);
    ASSERT_NE(handle, nullptr);
    RunFrames(5, 0.02);
    EXPECT_EQ(widget->turns, 1);
}

TEST_F(EngineDependTest, EventsReachTheComponentThroughItsContextsBus) {
    CreateHost();
    Widget* widget = CreateWidget();
    widget->Listen();
    widget->Say(1);
    widget->SayLater(2);
    // Say delivers before it returns, while SayLater only queues. The 2 is heard once a frame has
    // ticked the application and drained the queue.
    EXPECT_EQ(widget->heard, (std::vector<int>{1}));
    RunFrame();
    EXPECT_EQ(widget->heard, (std::vector<int>{1, 2}));
    widget->StopListening();
    widget->Say(3);
    EXPECT_EQ(widget->heard, (std::vector<int>{1, 2}));
}

TEST_F(EngineDependTest, BeforeTheContextIsAddedOperationsFailWithNullReference) {
    CreateHost();
    // The hosted application adds ViewContext only, so this widget's context stays null even
    // though a host is running.
    Orphan* widget = Engine::SceneObject::Create("Orphan")->AddComponent<Orphan>();
    EXPECT_EQ(NuvoEngineBehavior<OrphanContext>::Context(), nullptr);
    EXPECT_THROW(widget->DoScheduleOnce(1.0), System::NullReferenceException);
    EXPECT_THROW(widget->Say(1), System::NullReferenceException);
    EXPECT_THROW(widget->Listen(), System::NullReferenceException);
    EXPECT_THROW(widget->DoUnschedule(), System::NullReferenceException);
    EXPECT_THROW(widget->StopListening(), System::NullReferenceException);
}

TEST_F(EngineDependTest, AfterDisposalUnschedulingIsANoOpAndSchedulingFails) {
    Host* host = CreateHost();
    Widget* widget = CreateWidget();
    widget->DoSchedule(0.0, 1.0);
    widget->Listen();
    host->Application()->Dispose();

    // Undoing is tolerated after disposal, so a component may outlive the application and still
    // clean up. This differs from a context that was never added, where the same two calls throw.
    EXPECT_NO_THROW(widget->DoUnschedule());
    EXPECT_NO_THROW(widget->StopListening());
    EXPECT_THROW(widget->DoScheduleOnce(1.0), System::NullReferenceException);
    EXPECT_THROW(widget->DoScheduleOnNextTick(), System::NullReferenceException);
    EXPECT_THROW(widget->Say(1), System::NullReferenceException);
}

TEST_F(EngineDependTest, ADestroyedComponentsEntryNeverRuns) {
    CreateHost();
    Widget* widget = CreateWidget();
    widget->DoSchedule(0.0, 0.016);
    Engine::Object::Destroy(widget->SceneObject());
    RunFrames(3, 0.02); // the widget's memory is gone after the first; its entry must not call it
    // Passing means that the frames ran without a crash. The turn count cannot be checked, as the
    // widget no longer exists.
    SUCCEED();
}

} // namespace
} // namespace Quarrowe::Common
