/*
 * Tests the widgets that show time left or time gone: a countdown label, a time indicator and a
 * production ring. The label writes its own text, while the other two send start values to an
 * animation graph, whose recorded events the tests read. Server time is the fixture's now, so
 * starts and ends are given relative to it. SentEvents empties the recording and Attribute only
 * looks into it, which is why several tests make the same call twice: first to check which events
 * were sent, then to read the data they carried.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphController.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Other/GlobalGameEvents.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/CountdownBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ProductionIndicatorBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/TimeIndicatorBehaviour.h"
#include "WidgetsFixture.h"

namespace {

using namespace Game::Presentation::SharedWidgets;
using Engine::UIGraph::GraphData;
using System::TimeSpan;
using WidgetsTesting::Strings;

class TimeDisplaysTest : public WidgetsTesting::WidgetsFixture {
protected:
    TimeIndicatorBehaviour* MakeIndicator(bool withGraph = true) {
        auto* object = Engine::UIRect::Create("TimeIndicator")->SceneObject();
        auto* indicator = object->AddComponent<TimeIndicatorBehaviour>();
        if (withGraph) indicator->Animations.GraphController = Engine::Ref(AddGraph(object));
        return indicator;
    }
    // Builds a ring with two child texts, one for the remaining time and one inside the "Finished"
    // holder, which tests reach as SubComponents[0]. The graph is also kept in the fixture so that
    // a test can raise the graph's own events; a further call replaces it with the graph of the
    // newest ring.
    ProductionIndicatorBehaviour* MakeProduction() {
        auto* object = Engine::UIRect::Create("ProductionRing")->SceneObject();
        auto* ring = object->AddComponent<ProductionIndicatorBehaviour>();
        graph = AddGraph(object);
        ring->Animations.GraphController = Engine::Ref(graph);
        ring->Image = Engine::Ref(object->AddComponent<Engine::Image>());
        auto* time = Engine::UIRect::Create("Time", Engine::Ref<Engine::Transform>(object->Transform()));
        ring->Text = Engine::Ref(time->SceneObject()->AddComponent<Engine::TextComponent>());
        auto* holder = Engine::UIRect::Create("Finished", Engine::Ref<Engine::Transform>(object->Transform()));
        auto* label = holder->SceneObject()->AddComponent<Engine::TextComponent>();
        ring->SubComponents.push_back({"Finished", Engine::Ref(holder), {}, Engine::Ref(label)});
        return ring;
    }
    void FocusRegained() {
        presentation->EventAggregator()->Trigger(Game::Other::GlobalGameEvents::GameGainedFocusEvent{});
    }
    // Reads from the last event of that name and leaves the recording in place, so several
    // attributes can be checked in a row. It throws when nothing was sent, because the fatal gtest
    // assertions need a function returning void; gtest reports the exception as a failure of the
    // test.
    template <class T>
    static T Attribute(const char* eventName, const char* attribute) {
        const auto* sent = LastSent(eventName);
        if (sent == nullptr) throw std::runtime_error(std::string("not sent: ") + eventName);
        return sent->Data.GetAttribute<T>(attribute);
    }
    Engine::UIGraph::GraphController* graph = nullptr;
};

// --- CountdownBehaviour -------------------------------------------------------------------------

TEST_F(TimeDisplaysTest, ACountdownShowsTheTwoHighestUnitsAndTakesItsColour) {
    struct Case {
        TimeSpan left;
        const char* shown;
    };
    // Units below the two shown are left out, so 5h 3m 20s reads "5h 3m". A zero in the second
    // unit stays, as in "1d 0h" for a day and five seconds, while seconds alone stand without a
    // partner.
    const Case cases[] = {{TimeSpan(2, 5, 10, 0), "2d 5h"},
                          {TimeSpan(0, 5, 3, 20), "5h 3m"},
                          {TimeSpan(0, 0, 3, 9), "3m 9s"},
                          {TimeSpan(0, 0, 0, 9), "9s"},
                          {TimeSpan(1, 0, 0, 5), "1d 0h"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        auto* object = Engine::SceneObject::Create("Countdown");
        auto* timer = object->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
        timer->Text = Engine::Ref(object->AddComponent<Engine::TextComponent>());
        auto* countdown = object->AddComponent<CountdownBehaviour>();
        countdown->_timer = Engine::Ref(timer);
        // The end is a point in server time. Since now does not move in this loop, the text right
        // after Init shows the full span of the case.
        countdown->Init(now + c.left, std::nullopt, "");
        EXPECT_EQ(timer->Text->Text(), c.shown);
        countdown->SetColor(Engine::Color32(200, 10, 20, 255));
        EXPECT_EQ(timer->Text->Color(), Engine::Color32(200, 10, 20, 255));
        // The objects of earlier cases stay in the scene, so each countdown is stopped before the
        // next one is made.
        countdown->Stop();
    }
}

// --- TimeIndicatorBehaviour ---------------------------------------------------------------------

TEST_F(TimeDisplaysTest, ATimeIndicatorFeedsTheGraphItsStartValuesAsCountdownOrTimer) {
    auto* indicator = MakeIndicator();
    // The fraction shows that seconds are cut off before dividing: 30.9 of 120.9 would give about
    // 0.256, and rounding up to 31 of 121 would too, whereas 30 of 120 gives exactly 0.25.
    indicator->Init(presentation, now - TimeSpan::FromSeconds(30.9), now + TimeSpan::FromSeconds(90.0));
    indicator->StartTimer(true);
    EXPECT_EQ(SentEvents(), Strings{"OnStartCountdown"}) << "nothing before the start but the one play";
    indicator->StartTimer(true);
    // 30 of 120 whole seconds are gone.
    EXPECT_FLOAT_EQ(Attribute<float>("OnStartCountdown", "currentValue"), 0.25F);
    EXPECT_EQ(Attribute<TimeSpan>("OnStartCountdown", "deltaTimeSpan"), TimeSpan::FromSeconds(90.0));
    EXPECT_FLOAT_EQ(Attribute<float>("OnStartCountdown", "duration"), 90.0F);
    EXPECT_FLOAT_EQ(Attribute<float>("OnStartCountdown", "divisor"), 90.0F);
    // Drops the repeated countdown event, so that the next list holds only what the timer mode
    // sends.
    SentEvents();

    indicator->StartTimer(false);
    EXPECT_EQ(SentEvents(), Strings{"OnStartTimer"});
    indicator->StartTimer(false);
    // A timer counts up, so it is handed the 30 whole seconds already gone and not the 90 still to
    // go.
    EXPECT_EQ(Attribute<TimeSpan>("OnStartTimer", "additionalTimeSpan"), TimeSpan::FromSeconds(30.0));
    EXPECT_TRUE(indicator->IsCountdown() == false);
}

TEST_F(TimeDisplaysTest, AStartInTheFutureGivesZeroProgressAndMoreThanTheWholeSpanToGo) {
    auto* indicator = MakeIndicator();
    // The span is 100 s long but begins in 60 s, which would make the progress -0.6. It is held at
    // 0, while the time to go is measured from now to the end and so comes to 160 s.
    indicator->Init(presentation, now + TimeSpan::FromSeconds(60.0), now + TimeSpan::FromSeconds(160.0));
    indicator->StartTimer(true);
    EXPECT_FLOAT_EQ(Attribute<float>("OnStartCountdown", "currentValue"), 0.0F);
    EXPECT_EQ(Attribute<TimeSpan>("OnStartCountdown", "deltaTimeSpan"), TimeSpan::FromSeconds(160.0));
}

TEST_F(TimeDisplaysTest, ADisabledGraphLinkIsNotPlayed) {
    auto* indicator = MakeIndicator();
    // The graph stays attached, so this flag alone keeps the event from being sent.
    indicator->Animations.Enabled = false;
    indicator->Init(presentation, now, now + TimeSpan::FromSeconds(60.0));
    indicator->StartTimer(true);
    EXPECT_TRUE(SentEvents().empty());
}

TEST_F(TimeDisplaysTest, RegainedFocusRestartsFromTheServerClockOnceHoweverOftenInitRan) {
    auto* indicator = MakeIndicator();
    indicator->Init(presentation, now, now + TimeSpan::FromSeconds(100.0));
    // A second Init must not add a second focus handler; with two of them, one regained focus
    // would send OnStartTimer twice.
    indicator->Init(presentation, now, now + TimeSpan::FromSeconds(100.0));
    indicator->StartTimer(false);
    SentEvents();
    // The clock is moved without running a frame, so the 40 s can reach the indicator only by its
    // reading server time again when focus returns. That makes 40 of 100 s, a progress of 0.4.
    now = now + TimeSpan::FromSeconds(40.0);
    FocusRegained();
    EXPECT_EQ(SentEvents(), Strings{"OnStartTimer"}) << "one handler, in the last mode";
    FocusRegained();
    EXPECT_FLOAT_EQ(Attribute<float>("OnStartTimer", "currentValue"), 0.4F);
    EXPECT_EQ(Attribute<TimeSpan>("OnStartTimer", "additionalTimeSpan"), TimeSpan::FromSeconds(40.0));
    SentEvents();

    // The event aggregator outlives the indicator, so a handler left behind would be called for a
    // destroyed object. The frame lets the destruction happen before the event is raised.
    Engine::Object::Destroy(indicator->SceneObject());
    Tick(0.1);
    FocusRegained();
    EXPECT_TRUE(SentEvents().empty()) << "a destroyed indicator no longer listens";
}

// --- ProductionIndicatorBehaviour ---------------------------------------------------------------

TEST_F(TimeDisplaysTest, ProductionStartsTheGraphWithTheRemainingTimeOfTheProduct) {
    struct Case {
        float progress;
        TimeSpan productionTime;
        TimeSpan remaining;
        int divisor;
    };
    // The time remaining is the production time multiplied by one minus the progress, with a
    // negative progress taken as 0: a quarter of 4 minutes done leaves 3. In these cases the
    // divisor equals the seconds beyond whole minutes: 75 s is 1 min 15 s and gives 15, while 3
    // and 4 minutes give 0.
    const Case cases[] = {
        {0.25F, TimeSpan::FromMinutes(4.0), TimeSpan::FromMinutes(3.0), 0},
        {0.0F, TimeSpan::FromMinutes(4.0), TimeSpan::FromMinutes(4.0), 0},
        {-0.5F, TimeSpan::FromMinutes(4.0), TimeSpan::FromMinutes(4.0), 0},
        {0.5F, TimeSpan::FromSeconds(150.0), TimeSpan::FromSeconds(75.0), 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        auto* ring = MakeProduction();
        ring->ChangeStateBasedOnProgress(c.progress, c.productionTime, 12);
        EXPECT_EQ(SentEvents(), Strings{"OnStartProduction"});
        ring->ChangeStateBasedOnProgress(c.progress, c.productionTime, 12);
        EXPECT_FLOAT_EQ(Attribute<float>("OnStartProduction", "currentProgressValue"), std::max(c.progress, 0.0F));
        EXPECT_EQ(Attribute<TimeSpan>("OnStartProduction", "deltaTimeSpan"), c.remaining);
        EXPECT_FLOAT_EQ(Attribute<float>("OnStartProduction", "duration"),
                        static_cast<float>(c.remaining.TotalSeconds()));
        EXPECT_EQ(Attribute<int>("OnStartProduction", "divisor"), c.divisor);
        EXPECT_TRUE(ring->Text->SceneObject()->ActiveSelf());
        EXPECT_FALSE(ring->SubComponents[0].MainHolder->SceneObject()->ActiveSelf());
        SentEvents();
    }
}

TEST_F(TimeDisplaysTest, TheGraphsCompletionShowsTheRememberedAmount) {
    auto* ring = MakeProduction();
    ring->ChangeStateBasedOnProgress(0.9F, TimeSpan::FromSeconds(60.0), 1200);
    SentEvents();
    // The data raised here is empty, so the amount shown must be the 1200 the ring kept from the
    // earlier call. It is written with a space between the thousands.
    graph->Raise("OnProductionComplete", std::make_shared<GraphData>());
    EXPECT_EQ(ring->SubComponents[0].Text->Text(), "1 200");
    EXPECT_EQ(SentEvents(), Strings{"OnFinishProduction"});
    // Starts the same ring again: if each start added another completion handler, the single Raise
    // below would send OnFinishProduction twice.
    ring->ChangeStateBasedOnProgress(0.2F, TimeSpan::FromSeconds(60.0), 5);
    graph->Raise("OnProductionComplete", std::make_shared<GraphData>());
    EXPECT_EQ(SentEvents(), (Strings{"OnStartProduction", "OnFinishProduction"})) << "listened to once";
}

TEST_F(TimeDisplaysTest, FullProgressOrAReadySlotShowsTheFinishedStateAtOnce) {
    auto* ring = MakeProduction();
    // Begins with a running production, so that the next call has to switch from the visible time
    // to the finished state and not merely set it up.
    ring->ChangeStateBasedOnProgress(0.5F, TimeSpan::FromSeconds(60.0), 3);
    SentEvents();
    ring->ChangeStateBasedOnProgress(1.0F, TimeSpan::FromSeconds(60.0), 4500);
    EXPECT_TRUE(SentEvents().empty()) << "no production is started";
    EXPECT_FLOAT_EQ(ring->Image->FillAmount(), 1.0F);
    EXPECT_FALSE(ring->Text->SceneObject()->ActiveSelf());
    EXPECT_TRUE(ring->SubComponents[0].MainHolder->SceneObject()->ActiveSelf());
    EXPECT_EQ(ring->SubComponents[0].Text->Text(), "4 500");
    // Puts the given text into the label that held the amount, without a progress or a production
    // time.
    ring->ChangeStateToFinished("Done");
    EXPECT_EQ(ring->SubComponents[0].Text->Text(), "Done");
}

} // namespace
