/*
 * Pins down the delivery rules of the event bus: who receives an event, in what order, and what
 * happens when a handler stops, throws or registers others midway. A trigger goes through the
 * handlers of the event's own type group by group, then those of its interfaces, ending with
 * IEvent. Listeners and inline handlers append to one call log, which tests compare as a whole, so
 * an extra, missing or misplaced call fails. Queued events follow the same path once
 * DispatchAsyncEvents is called.
 */
#include "Quarrowe.Common.Application/Events/EventAggregator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Quarrowe.Common.Application/Events/TestEvents.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"

namespace {

using namespace Quarrowe::Common;
using namespace BusTests;
using Game::Model::Player::PlayerEvents;

struct Listener {
    // The log is held by reference and shared by the fixture's listeners, so calls to different
    // listeners keep their order relative to each other.
    Listener(CallLog& log, std::string name) : log(log), name(std::move(name)) {}
    CallLog& log;
    std::string name;
    void OnPing(Ping e) { log.Add(name + ":Ping" + std::to_string(e.Value)); }
    void OnPong(Pong) { log.Add(name + ":Pong"); }
    void OnAny(const AnyEvent& e) { log.Add(name + ":Any " + std::string(e.Type()->FullName)); }
    void OnPlayer(const AnyEvent&) { log.Add(name + ":Player"); }
    void OnLeveledUp(PlayerEvents::PlayerLeveledUpEvent) { log.Add(name + ":LeveledUp"); }
    void OnShared(const std::shared_ptr<Shared>& e) { log.Add(name + ":Shared" + std::to_string(e->Count)); }
    void OnThrow(Ping) {
        // Logged before the throw, so a test can tell a handler that failed from one that was
        // never called.
        log.Add(name + ":Throw");
        throw std::runtime_error("handler failed");
    }
};

class EventAggregatorTest : public ::testing::Test {
protected:
    EventAggregator bus;
    // Declared before the listeners because members are built in this order and each listener
    // binds a reference to it.
    CallLog log;
    Listener a{log, "a"};
    Listener b{log, "b"};
    Listener c{log, "c"};
};

TEST_F(EventAggregatorTest, NullEventRaisesFixedTextAndCallsNothing) {
    bus.Register<Ping>(MakeHandler<&Listener::OnPing>(&a));
    bus.Register<IEvent>(MakeHandler<IEvent, &Listener::OnAny>(&a));
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and could not share one initializer list.
    for (auto trigger : {+[](EventAggregator& x) { x.Trigger(AnyEvent()); },
                         +[](EventAggregator& x) { x.Trigger(std::shared_ptr<Shared>()); }}) {
        try {
            trigger(bus);
            FAIL() << "no error";
        } catch (const System::NullReferenceException& e) {
            EXPECT_STREQ(e.what(), "Event trigger argument is null");
        }
    }
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(EventAggregatorTest, NullEventInTheQueueFailsTheDrainAndLeavesTheRestQueued) {
    bus.Register<Ping>(MakeHandler<&Listener::OnPing>(&a));
    bus.TriggerAsync(Ping{1});
    bus.TriggerAsync(AnyEvent());
    bus.TriggerAsync(Ping{2});
    EXPECT_THROW(bus.DispatchAsyncEvents(), System::NullReferenceException);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Ping1"}));
    // The null event is taken off the queue before it fails, leaving Ping 2 alone. A later drain
    // can therefore carry on instead of failing on the same entry again.
    EXPECT_EQ(bus.QueuedEventCount(), 1u);
    bus.DispatchAsyncEvents();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Ping1", "a:Ping2"}));
}

TEST_F(EventAggregatorTest, TypeWithoutRegistrationsCallsNothingAndCreatesNoFlags) {
    bus.Register<Pong>(MakeHandler<&Listener::OnPong>(&a));
    bus.Trigger(Ping{});
    EXPECT_TRUE(log.calls.empty());
    // Triggering a type without handlers must leave no bookkeeping behind for it, even though the
    // bus holds handlers of another type.
    EXPECT_FALSE(bus.HasPropagationFlags(TypeOf<Ping>()));
    EXPECT_FALSE(bus.HasHandlersEntry(TypeOf<Ping>()));
}

TEST_F(EventAggregatorTest, PlayerEventReachesItsTypeThenPlayerInterfaceThenIEvent) {
    // Registered in the reverse of the expected order, so the result shows that delivery follows
    // the type, from the event itself to its interfaces, and not the time of registration.
    bus.Register<IEvent>(MakeHandler<IEvent, &Listener::OnAny>(&a));
    bus.Register<PlayerEvents::IPlayerEvent>(MakeHandler<PlayerEvents::IPlayerEvent, &Listener::OnPlayer>(&b));
    bus.Register<PlayerEvents::PlayerLeveledUpEvent>(MakeHandler<&Listener::OnLeveledUp>(&c));

    bus.Trigger(PlayerEvents::PlayerLeveledUpEvent{.Level = 3});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"c:LeveledUp", "b:Player",
                                                   "a:Any Game.Model.Player.PlayerEvents+PlayerLeveledUpEvent"}));
    log.calls.clear();
    bus.Trigger(Ping{});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Any BusTests.Ping"}));
}

// Lookups that found no handlers are remembered, so a registration for such a type must still be
// seen: between triggers, and by the rest of the trigger during which a handler made it.
TEST_F(EventAggregatorTest, HandlersOfATypeFoundEmptyBeforeAreReachedOnceRegistered) {
    struct Registrar {
        EventAggregator& bus;
        Listener& listener;
        void OnPing(Ping) { bus.Register<IEvent>(MakeHandler<IEvent, &Listener::OnAny>(&listener)); }
    } registrar{bus, c};
    bus.Register<Ping>(MakeHandler<&Listener::OnPing>(&a));
    bus.Trigger(Ping{1});
    // Reaches nobody and adds no line, but makes the bus look up IPlayerEvent while it is empty.
    // The same event after the registration must give b:Player.
    bus.Trigger(PlayerEvents::PlayerLeveledUpEvent{});
    bus.Register<PlayerEvents::IPlayerEvent>(MakeHandler<PlayerEvents::IPlayerEvent, &Listener::OnPlayer>(&b));
    bus.Trigger(PlayerEvents::PlayerLeveledUpEvent{});
    bus.Register<Ping>(MakeHandler<&Registrar::OnPing>(&registrar));
    // Here a:Ping2 comes first, then the registrar adds a handler for IEvent. The bus gets to
    // IEvent later in this same trigger, so c is called although it was not registered when the
    // trigger began.
    bus.Trigger(Ping{2});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Ping1", "b:Player", "a:Ping2", "c:Any BusTests.Ping"}));
}

TEST_F(EventAggregatorTest, EveryPlayerEventReachesThePlayerInterfaceHandler) {
    bus.Register<PlayerEvents::IPlayerEvent>(MakeHandler<PlayerEvents::IPlayerEvent, &Listener::OnPlayer>(&b));
    bus.Trigger(PlayerEvents::PlayerNameChangedEvent{});
    bus.Trigger(PlayerEvents::PlayerLeveledUpEvent{});
    bus.Trigger(PlayerEvents::PlayerLevelPointsChangedEvent{});
    bus.Trigger(PlayerEvents::PlayerCompanyLogoChangedEvent{});
    bus.Trigger(PlayerEvents::PlayerPayerChangedEvent{});
    bus.Trigger(PlayerEvents::PlayerDemographicSurveyCompleteEvent{});
    bus.Trigger(PlayerEvents::DebugTextsToggledEvent{});
    // Seven triggers, seven equal lines: an event type that did not count as a player event would
    // make the list shorter.
    EXPECT_EQ(log.calls, std::vector<std::string>(7, "b:Player"));
}

TEST_F(EventAggregatorTest, GroupsRunInAscendingOrderWithTheCallbackAfterEach) {
    bus.Register<Ping>(MakeHandler<&Listener::OnPing>(&b), 0);
    bus.Register<Ping>(MakeHandler<&Listener::OnPing>(&a), -1);
    bus.SetOnEventTriggered([this](const AnyEvent& e) { log.Add("after " + std::string(e.Type()->FullName)); });
    bus.Trigger(Ping{7});
    // Group -1 runs before group 0 although it was registered second. The callback comes once per
    // group, not once per trigger, hence two "after" lines for one Ping.
    EXPECT_EQ(log.calls,
              (std::vector<std::string>{"a:Ping7", "after BusTests.Ping", "b:Ping7", "after BusTests.Ping"}));
}

TEST_F(EventAggregatorTest, StopInGroupZeroSkipsLaterGroupsForThatTriggerOnly) {
    auto stopper = EventHandler<Ping>::FromCallable([this](Ping) {
        log.Add("stopper");
        bus.StopPropagation(TypeOf<Ping>());
    });
    bus.Register<Ping>(stopper, 0);
    bus.Register<Ping>(MakeHandler<&Listener::OnPing>(&a), 0);
    bus.Register<Ping>(MakeHandler<&Listener::OnPing>(&b), 1);
    bus.Register<IEvent>(MakeHandler<IEvent, &Listener::OnAny>(&c));

    bus.Trigger(Ping{1});
    // The stop lets group 0 finish, so a still runs, and skips group 1, so b does not. It covers
    // the handlers of Ping only, which is why the IEvent handler c is still reached.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"stopper", "a:Ping1", "c:Any BusTests.Ping"}));

    bus.Unregister<Ping>(stopper);
    log.calls.clear();
    bus.Trigger(Ping{2});
    // With the stopper gone b runs again, so the stop from the first trigger was not carried over.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Ping2", "b:Ping2", "c:Any BusTests.Ping"}));
}

TEST_F(EventAggregatorTest, StopOutsideADispatchHasNoEffect) {
    bus.Register<Ping>(MakeHandler<&Listener::OnPing>(&a), 0);
    bus.Register<Ping>(MakeHandler<&Listener::OnPing>(&b), 1);
    bus.StopPropagation(TypeOf<Ping>());
    bus.StopPropagationImmediately(TypeOf<Ping>());
    // Both stops were requested while no trigger was running. They must not be stored for later,
    // or this Ping would miss b, or both handlers.
    bus.Trigger(Ping{1});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Ping1", "b:Ping1"}));
    EXPECT_FALSE(bus.IsStoppedImmediately(TypeOf<Ping>()));
}

TEST_F(EventAggregatorTest, ImmediateStopEndsTheWholeTriggerAndStillSweeps) {
    auto stopper = EventHandler<Ping>::FromCallable([this](Ping) {
        log.Add("stopper");
        bus.StopPropagationImmediately(TypeOf<Ping>());
    });
    bus.RegisterOnce<Ping>(stopper, 0);
    bus.Register<Ping>(MakeHandler<&Listener::OnPing>(&a), 0);
    bus.Register<Ping>(MakeHandler<&Listener::OnPing>(&b), 1);
    bus.Register<IEvent>(MakeHandler<IEvent, &Listener::OnAny>(&c));

    bus.Trigger(Ping{1});
    // Unlike StopPropagation, the immediate stop also cuts off a in the same group and the IEvent
    // handler c.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"stopper"}));
    // The once-only stopper has been removed even though the trigger was cut short: of the two
    // handlers in group 0, one remains.
    EXPECT_EQ(bus.FindGroup(TypeOf<Ping>(), 0)->Count(TypeOf<Ping>()), 1u);

    // The swept set is idle again: a registration now takes effect at once.
    log.calls.clear();
    bus.Trigger(Ping{2});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Ping2", "b:Ping2", "c:Any BusTests.Ping"}));
}

TEST_F(EventAggregatorTest, EventQueuedDuringADrainIsDeliveredInTheSameDrainAfterEarlierOnes) {
    auto requeue = EventHandler<Ping>::FromCallable([this](Ping e) {
        log.Add("ping" + std::to_string(e.Value));
        if (e.Value == 1) bus.TriggerAsync(Pong{});
    });
    bus.Register<Ping>(requeue);
    bus.Register<Pong>(MakeHandler<&Listener::OnPong>(&a));
    bus.TriggerAsync(Ping{1});
    bus.TriggerAsync(Ping{2});
    EXPECT_TRUE(log.calls.empty());
    bus.DispatchAsyncEvents();
    // The queue goes from Ping 1, Ping 2 to Ping 2, Pong while the first is handled. Pong joins at
    // the end, so it comes after ping2, and the drain goes on until the queue is empty.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"ping1", "ping2", "a:Pong"}));
    EXPECT_EQ(bus.QueuedEventCount(), 0u);
}

TEST_F(EventAggregatorTest, TriggerByTypeReusesOneDefaultInstance) {
    std::vector<Shared*> seen;
    bus.Register<Shared>(EventHandler<Shared>::FromCallable([&](const std::shared_ptr<Shared>& e) {
        seen.push_back(e.get());
        ++e->Count;
    }));
    bus.Register<Ping>(MakeHandler<&Listener::OnPing>(&a));
    bus.Trigger(TypeOf<Shared>());
    bus.Trigger(TypeOf<Shared>());
    bus.Trigger(TypeOf<Ping>());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
    // The instance is reused without a reset, so changes made by a handler are still there at the
    // next trigger by type: Count goes to 1, then 2.
    EXPECT_EQ(seen[1]->Count, 2);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Ping0"}));
}

TEST_F(EventAggregatorTest, TriggerByTypeOfANonEventOrAnUncreatableType) {
    // A type that is no event pools nothing usable: every trigger of it is a null event.
    for (int i = 0; i < 2; ++i) {
        try {
            bus.Trigger(TypeOf<NotAnEvent>());
            FAIL() << "no error";
        } catch (const System::NullReferenceException& e) {
            EXPECT_STREQ(e.what(), "Event trigger argument is null");
        }
    }
    // A type that cannot be created raises a different error from a type that is no event, which
    // ends as a null event.
    EXPECT_THROW(bus.Trigger(TypeOf<Tagged>()), System::NotSupportedException);
    EXPECT_THROW(bus.Trigger(TypeOf<IEvent>()), System::NotSupportedException);
}

TEST_F(EventAggregatorTest, OnceOnlyHandlerRunsOnceAndTheNextOneInItsSetStillRuns) {
    bus.RegisterOnce<Ping>(MakeHandler<&Listener::OnPing>(&a));
    bus.Register<Ping>(MakeHandler<&Listener::OnPing>(&b));
    bus.Trigger(Ping{1});
    bus.Trigger(Ping{2});
    // Removing a after its one call must not shift b out of its turn in the same trigger; b:Ping1
    // shows that it does not.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Ping1", "b:Ping1", "b:Ping2"}));
}

TEST_F(EventAggregatorTest, ThrowingHandlerIsLoggedAndTheOthersStillRun) {
    LogCapture capture;
    bus.RegisterOnce<Ping>(MakeHandler<&Listener::OnThrow>(&a));
    bus.Register<Ping>(MakeHandler<&Listener::OnPing>(&b));
    bus.Trigger(Ping{1});
    bus.Trigger(Ping{2});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Throw", "b:Ping1", "b:Ping2"}));
    // One failure writes two records, an error naming the event type and then the exception
    // itself. The second trigger adds none, because a once-only handler is used up even when it
    // throws.
    ASSERT_EQ(capture.records.size(), 2u);
    EXPECT_EQ(capture.records[0].type, Engine::LogType::Error);
    EXPECT_EQ(capture.records[0].text, "EventAggregator: Exception occurred while aggregating BusTests.Ping event.");
    EXPECT_EQ(capture.records[1].type, Engine::LogType::Exception);
    EXPECT_NE(capture.records[1].text.find("handler failed"), std::string::npos);
}

TEST_F(EventAggregatorTest, FailingCallbackLeavesTheTriggerAndTheBusStaysSound) {
    bus.Register<Ping>(MakeHandler<&Listener::OnPing>(&a), 0);
    bus.Register<Ping>(MakeHandler<&Listener::OnPing>(&b), 1);
    bus.SetOnEventTriggered([](const AnyEvent&) { throw std::runtime_error("callback failed"); });
    // A handler's exception is logged and swallowed, but one from the callback reaches the caller.
    // It is thrown after group 0, so b in group 1 is not called.
    EXPECT_THROW(bus.Trigger(Ping{1}), std::runtime_error);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Ping1"}));

    bus.SetOnEventTriggered(nullptr);
    // A newly made handler for the same object and method matches the registered one. That a is
    // gone in the next trigger shows that the bus did not stay in its dispatching state after the
    // exception.
    bus.Unregister<Ping>(MakeHandler<&Listener::OnPing>(&a));
    log.calls.clear();
    bus.Trigger(Ping{2});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"b:Ping2"}));
}

TEST_F(EventAggregatorTest, ValueRecordIsEachHandlersOwnCopy) {
    std::vector<int> seen;
    auto changer = EventHandler<Ping>::FromCallable([&](Ping e) {
        seen.push_back(e.Value);
        // Changes the handler's own copy. The reader, called next, still gets 5 and "raised", not
        // 99 and "changed".
        e.Value = 99;
        e.Text = "changed";
    });
    auto reader = EventHandler<Ping>::FromCallable([&](Ping e) {
        seen.push_back(e.Value);
        EXPECT_EQ(e.Text, "raised");
    });
    bus.Register<Ping>(changer);
    bus.Register<Ping>(reader);
    Ping raised{5, "raised"};
    bus.Trigger(raised);
    EXPECT_EQ(seen, (std::vector<int>{5, 5}));
}

TEST_F(EventAggregatorTest, ObjectRecordIsOneObjectSeenByEveryHandler) {
    bus.Register<Shared>(EventHandler<Shared>::FromCallable([](const std::shared_ptr<Shared>& e) { e->Count += 1; }));
    bus.Register<Shared>(MakeHandler<&Listener::OnShared>(&a));
    auto raised = std::make_shared<Shared>();
    bus.Trigger(raised);
    // The first handler raises Count from 0 to 1 on the shared object, so a, called second,
    // already sees 1, and so does the caller afterwards.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Shared1"}));
    EXPECT_EQ(raised->Count, 1);
}

TEST_F(EventAggregatorTest, QueuedValueKeepsItsRaiseTimeValuesWhileAQueuedObjectShowsLaterChanges) {
    bus.Register<Ping>(MakeHandler<&Listener::OnPing>(&a));
    bus.Register<Shared>(MakeHandler<&Listener::OnShared>(&a));
    Ping ping{1};
    auto shared = std::make_shared<Shared>();
    bus.TriggerAsync(ping);
    bus.TriggerAsync(shared);
    // Ping was copied when it was queued, so this change comes too late and 1 is delivered. The
    // queue shares the Shared object with the caller, so its Count of 2 is what the handler sees.
    ping.Value = 2;
    shared->Count = 2;
    bus.DispatchAsyncEvents();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Ping1", "a:Shared2"}));
}

TEST_F(EventAggregatorTest, RecordsOfTheSameShortNameOrNestedInARecordAreSeparateTypes) {
    int first = 0, second = 0, line = 0, lineChanged = 0;
    bus.Register<FirstEvents::Arrived>(
        EventHandler<FirstEvents::Arrived>::FromCallable([&](FirstEvents::Arrived) { ++first; }));
    bus.Register<SecondEvents::Arrived>(
        EventHandler<SecondEvents::Arrived>::FromCallable([&](SecondEvents::Arrived) { ++second; }));
    bus.Register<LineEvents>(EventHandler<LineEvents>::FromCallable([&](LineEvents) { ++line; }));
    bus.Register<LineEvents::LineChangedEvent>(
        EventHandler<LineEvents::LineChangedEvent>::FromCallable([&](LineEvents::LineChangedEvent) { ++lineChanged; }));
    bus.Trigger(FirstEvents::Arrived{});
    // Raising the nested record must not reach handlers of the record around it: line stays 0
    // while lineChanged becomes 1.
    bus.Trigger(LineEvents::LineChangedEvent{});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(line, 0);
    EXPECT_EQ(lineChanged, 1);
}

TEST_F(EventAggregatorTest, InterfaceHandlerCanKeepTheEventItReceived) {
    AnyEvent kept;
    bus.Register<IEvent>(EventHandler<IEvent>::FromCallable([&](const AnyEvent& e) { kept = e; }));
    bus.Trigger(Ping{4, "kept"});
    ASSERT_TRUE(kept);
    // The raised Ping was a temporary and is gone by now, so the kept event must hold the data
    // itself. Reading it as another type throws instead of returning a wrong record.
    EXPECT_EQ(kept.As<Ping>().Text, "kept");
    EXPECT_THROW(kept.As<Pong>(), System::InvalidCastException);
}

} // namespace
