/*
 * Checks how EventAggregator and its EventHandlers groups file, order, call and drop handlers,
 * above all when a handler changes the registrations from inside a dispatch. A table of scenarios
 * drives one parameterised test: each prepares a Scene, whose named handlers log their calls and
 * may act on the bus once, and the log of every step is compared with the expected one. The
 * fixture tests cover direct registration: equality, flags, order groups, bad input, dynamic
 * handlers and targets that die. Some tests fill an EventHandlers group without a bus, to reach
 * colliding hashes and mismatched record types.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/TestEvents.h"
#include "System/TrackedObject.h"

namespace {

using namespace Quarrowe::Common;
using namespace BusTests;

// A bus with named handlers; a handler may act on the bus during its first call.
struct Scene {
    using Action = std::function<void(Scene&)>;
    // Handlers made below capture the address of the Scene, so it must stay in place while the bus
    // can call them.
    EventAggregator bus;
    CallLog log;
    // The maps keep each handler under its name, so that a later action can unregister it or
    // register it again by an equal value. Making another handler with the same name replaces the
    // stored one.
    std::map<std::string, EventHandler<Ping>> ping;
    std::map<std::string, EventHandler<Pong>> pong;
    std::map<std::string, EventHandler<IEvent>> any;

    template <class E>
    EventHandler<E> Make(std::map<std::string, EventHandler<E>>& into, const std::string& name, Action firstCall) {
        // Shared by all copies of the handler, so however many the bus holds there is a single
        // first call.
        auto calls = std::make_shared<int>(0);
        auto handler = EventHandler<E>::FromCallable([this, name, firstCall, calls](EventArg<E>) {
            log.Add(name);
            // The counter goes up before firstCall runs. A firstCall that triggers the same event
            // re-enters this handler with the count at 1, so it logs again but does not recurse
            // further.
            if ((*calls)++ == 0 && firstCall) firstCall(*this);
        });
        into[name] = handler;
        return handler;
    }
    EventHandler<BusTests::Ping> OnPing(const std::string& name, Action firstCall = {}) {
        return Make<BusTests::Ping>(ping, name, std::move(firstCall));
    }
    EventHandler<BusTests::Pong> OnPong(const std::string& name, Action firstCall = {}) {
        return Make<BusTests::Pong>(pong, name, std::move(firstCall));
    }
    EventHandler<IEvent> OnAny(const std::string& name, Action firstCall = {}) {
        return Make<IEvent>(any, name, std::move(firstCall));
    }

    // One step: a Ping, then a Pong; returns what was called.
    std::vector<std::string> Step() {
        log.calls.clear();
        bus.Trigger(BusTests::Ping{});
        bus.Trigger(BusTests::Pong{});
        return log.calls;
    }
};

struct ReentrancyCase {
    const char* name;
    // A plain function pointer, so the setup lambdas can capture nothing and the inner ones get
    // the Scene as their argument.
    void (*setup)(Scene&);
    // One inner list per step, in call order; an empty list means that neither the Ping nor the
    // Pong reached a handler.
    std::vector<std::vector<std::string>> steps;
};

class Reentrancy : public ::testing::TestWithParam<ReentrancyCase> {};

TEST_P(Reentrancy, ChangesDuringAPassFollowTheDeferralRules) {
    Scene scene;
    GetParam().setup(scene);
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(scene.Step(), GetParam().steps[i]);
    }
}

// The rule behind the table: a set does not change while a pass walks it, so additions and
// removals there show from the next event, whereas a set not being walked changes at once. In the
// first case a registers b during the pass, which gives a alone and then a, b.
const ReentrancyCase kReentrancyCases[] = {
    {"RegisteringIntoTheWalkedSetWaitsForTheNextEvent",
     [](Scene& s) { s.bus.Register<Ping>(s.OnPing("a", [](Scene& s) { s.bus.Register<Ping>(s.OnPing("b")); })); },
     {{"a"}, {"a", "b"}}},
    {"RegisteringIntoALaterExistingGroupJoinsThisDispatch",
     [](Scene& s) {
         s.bus.Register<Ping>(s.OnPing("x"), 10);
         // Groups run in ascending order, so group 10 is still to come when a runs in group 0. Its
         // set is not being walked, so b joins behind x and is called in the same dispatch.
         s.bus.Register<Ping>(s.OnPing("a", [](Scene& s) { s.bus.Register<Ping>(s.OnPing("b"), 10); }));
     },
     {{"a", "x", "b"}, {"a", "x", "b"}}},
    {"RegisteringForAnotherTypeActsAtOnce",
     [](Scene& s) {
         // Only creates the handler and stores it by name. It is registered when a runs, before
         // the Pong of the same step, and so already hears that Pong.
         s.OnPong("pongB");
         s.bus.Register<Ping>(s.OnPing("a", [](Scene& s) { s.bus.Register<Pong>(s.pong["pongB"]); }));
     },
     {{"a", "pongB"}, {"a", "pongB"}}},
    {"OnceOnlyHandlerRegisteringItselfAgainRunsAtTheNextEvent",
     [](Scene& s) {
         // The first event uses up the first registration while the new one waits for the second
         // event. By then the action, limited to the first call, does nothing, so the third step
         // is empty.
         s.bus.RegisterOnce<Ping>(s.OnPing("once", [](Scene& s) { s.bus.RegisterOnce<Ping>(s.ping["once"]); }));
     },
     {{"once"}, {"once"}, {}}},
    {"PlainHandlerRegisteringItselfAgainStaysRegisteredOnce",
     [](Scene& s) { s.bus.Register<Ping>(s.OnPing("p", [](Scene& s) { s.bus.Register<Ping>(s.ping["p"]); })); },
     {{"p"}, {"p"}}},
    {"HandlerUnregisteringItselfRunsForTheFirstEventOnly",
     [](Scene& s) { s.bus.Register<Ping>(s.OnPing("self", [](Scene& s) { s.bus.Unregister<Ping>(s.ping["self"]); })); },
     {{"self"}, {}}},
    {"UnregisteringALaterHandlerOfThePassStillCallsItThisTime",
     [](Scene& s) {
         // b comes after a in the walked set, so its removal shows only from the second step,
         // although b has not run yet when a asks for it.
         s.bus.Register<Ping>(s.OnPing("a", [](Scene& s) { s.bus.Unregister<Ping>(s.ping["b"]); }));
         s.bus.Register<Ping>(s.OnPing("b"));
     },
     {{"a", "b"}, {"a"}}},
    {"UnregisteringAnEarlierHandlerOfThePass",
     [](Scene& s) {
         s.bus.Register<Ping>(s.OnPing("b"));
         s.bus.Register<Ping>(s.OnPing("a", [](Scene& s) { s.bus.Unregister<Ping>(s.ping["b"]); }));
     },
     {{"b", "a"}, {"a"}}},
    {"UnregisteringAHandlerOfAHigherOrderGroupKeepsItOutOfThisDispatch",
     [](Scene& s) {
         s.bus.Register<Ping>(s.OnPing("x"), 10);
         // x sits in a group that the pass has not reached, so the removal acts at once and x is
         // never called.
         s.bus.Register<Ping>(s.OnPing("a", [](Scene& s) { s.bus.Unregister<Ping>(s.ping["x"]); }));
     },
     {{"a"}, {"a"}}},
    {"RegisteringThenUnregisteringDuringThePassLeavesItRegistered",
     [](Scene& s) {
         s.bus.Register<Ping>(s.OnPing("a", [](Scene& s) {
             s.bus.Register<Ping>(s.OnPing("c"));
             // c is still waiting to be added, and this does not cancel the wait, so c runs from
             // the second step on.
             s.bus.Unregister<Ping>(s.ping["c"]);
         }));
     },
     {{"a"}, {"a", "c"}}},
    {"UnregisteringThenRegisteringAgainKeepsTheNewFlags",
     [](Scene& s) {
         s.bus.Register<Ping>(s.OnPing("p", [](Scene& s) {
             s.bus.Unregister<Ping>(s.ping["p"]);
             // The waiting once-only registration outlives the removal of the plain one: p runs in
             // the second step and is gone in the third.
             s.bus.RegisterOnce<Ping>(s.ping["p"]);
         }));
     },
     {{"p"}, {"p"}, {}}},
    {"UnregisteringAnInterfaceHandlerDuringTheConcretePassActsAtOnce",
     [](Scene& s) {
         s.bus.Register<IEvent>(s.OnAny("d"));
         // Handlers of IEvent are filed apart from those of Ping and run after them, so d is
         // dropped before this dispatch gets to it. Otherwise it would hear both events of each
         // step.
         s.bus.Register<Ping>(s.OnPing("a", [](Scene& s) { s.bus.Unregister<IEvent>(s.any["d"]); }));
     },
     {{"a"}, {"a"}}},
    // The dynamic registration makes the group's first set; the unregistration gives it the set of
    // Ping, which the pass over the group visits after the dynamic one.
    {"TypedHandlerRegisteredByADynamicHandlerRunsInTheSameDispatchOnceUnregistrationMadeItsSet",
     [](Scene& s) {
         // With the Ping set in place beforehand, typed joins a set that is not being walked yet.
         // A set first made during the pass is not visited by it, as
         // DynamicAndTypedHandlersShareAGroupWithoutDisturbingItsPass shows.
         s.bus.RegisterDynamic(s.OnAny("dyn", [](Scene& s) { s.bus.Register<Ping>(s.OnPing("typed")); }),
                               &TypeOf<Ping>());
         s.bus.Unregister<Ping>(s.OnPing("never"));
     },
     {{"dyn", "typed"}, {"dyn", "typed"}}},
    {"OnceOnlyHandlersInOnePass",
     [](Scene& s) {
         s.bus.RegisterOnce<Ping>(s.OnPing("o1"));
         s.bus.Register<Ping>(s.OnPing("b"));
         s.bus.RegisterOnce<Ping>(s.OnPing("o2"));
     },
     {{"o1", "b", "o2"}, {"b"}}},
    // A synchronous trigger of the type being dispatched runs a nested pass over the same,
    // unchanged set: every handler runs once per dispatch, a once-only handler once in all.
    {"SynchronousRetriggerOfTheDispatchedType",
     [](Scene& s) {
         // The first call of r starts the nested pass, which logs r, once, b, late. Back in the
         // outer pass once is spent and skipped, but b, though it unregistered itself, is called
         // again because the set stays unchanged until the outer pass is over.
         s.bus.Register<Ping>(s.OnPing("r", [](Scene& s) { s.bus.Trigger(BusTests::Ping{}); }));
         s.bus.RegisterOnce<Ping>(s.OnPing("once"));
         s.bus.Register<Ping>(s.OnPing("b", [](Scene& s) { s.bus.Unregister<Ping>(s.ping["b"]); }));
         s.bus.Register<Ping>(s.OnPing("late"));
     },
     {{"r", "r", "once", "b", "late", "b", "late"}, {"r", "late"}}},
    {"SynchronousRetriggerThatRegistersDuringTheNestedPass",
     [](Scene& s) {
         s.bus.Register<Ping>(s.OnPing("r", [](Scene& s) {
             s.bus.Trigger(BusTests::Ping{});
             // The nested pass has ended here, but the outer one still walks the set, so new must
             // wait: the first step logs r, r, b, b and new appears in the second.
             s.bus.Register<Ping>(s.OnPing("new"));
         }));
         s.bus.Register<Ping>(s.OnPing("b"));
     },
     {{"r", "r", "b", "b"}, {"r", "b", "new"}}},
};

// GoogleTest wants these names unique and made of letters, digits and underscores, so a new case
// must be named accordingly.
INSTANTIATE_TEST_SUITE_P(DuringADispatch, Reentrancy, ::testing::ValuesIn(kReentrancyCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct Target : System::TrackedObject {
    int calls = 0;
    void OnPing(Ping) { ++calls; }
    void OnOtherPing(Ping) { ++calls; }
    // Marks the object dead while its memory remains, so a test can still read calls afterwards.
    void Destroy() { MarkDead(); }
};

// A free function has no object to count in, so the test that uses this resets it first.
int g_freeCalls = 0;
void FreePing(Ping) { ++g_freeCalls; }

class RegistrationTest : public ::testing::Test {
protected:
    // Gives 0 both for a missing group and for an empty set; tests that need the difference ask
    // HasHandlersEntry or GroupCount.
    std::size_t Count(const EventTypeInfo& eventType, int order, const EventTypeInfo& handlerType) const {
        const EventHandlers* group = bus.FindGroup(eventType, order);
        return group == nullptr ? 0 : group->Count(handlerType);
    }
    EventAggregator bus;
    Target t1, t2;
};

TEST_F(RegistrationTest, AnEqualHandlerIsRegisteredOnceAndKeepsItsFirstFlags) {
    bus.Register<Ping>(MakeHandler<&Target::OnPing>(&t1));
    bus.Register<Ping>(MakeHandler<&Target::OnPing>(&t1));
    // The earlier plain registration wins: had the once-only flag replaced it, calls would stop at
    // 1, and a second copy would take it above 2.
    bus.RegisterOnce<Ping>(MakeHandler<&Target::OnPing>(&t1));
    bus.Trigger(Ping{});
    bus.Trigger(Ping{});
    EXPECT_EQ(t1.calls, 2);
    EXPECT_EQ(Count(TypeOf<Ping>(), 0, TypeOf<Ping>()), 1u);
}

TEST_F(RegistrationTest, OneHandlerUnderTwoOrdersRunsInEachAndOneUnregistrationRemovesBoth) {
    CallLog log;
    auto h = EventHandler<Ping>::FromCallable([&](Ping) { log.Add("h"); });
    auto g = EventHandler<Ping>::FromCallable([&](Ping) { log.Add("g"); });
    bus.Register<Ping>(h, 10);
    bus.Register<Ping>(g, 0);
    bus.Register<Ping>(h, -5);
    bus.Trigger(Ping{});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"h", "g", "h"}));
    // No order is given, so h leaves both groups 10 and -5. Emptied groups are kept, and
    // GroupCount still gives 3.
    bus.Unregister<Ping>(h);
    log.calls.clear();
    bus.Trigger(Ping{});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"g"}));
    EXPECT_EQ(bus.GroupCount(TypeOf<Ping>()), 3u);
}

TEST_F(RegistrationTest, BadInputRaisesTheFixedTextsAndCreatesNothing) {
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* text;
    };
    // The last case has both faults and expects the text about the type, which fixes that the type
    // is checked before the handler.
    const Case cases[] = {
        {"null handler", [&] { bus.Register<Ping>(EventHandler<Ping>()); }, "Event handler can not be null"},
        {"null once-only handler", [&] { bus.RegisterOnce<Ping>(EventHandler<Ping>()); },
         "Event handler can not be null"},
        {"type that is no event",
         [&] {
             bus.RegisterDynamic(EventHandler<IEvent>::FromCallable([](const AnyEvent&) {}), &TypeOf<NotAnEvent>());
         },
         "Type Quarrowe.Common.IEvent is not assignable from BusTests.NotAnEvent"},
        {"null handler and a type that is no event",
         [&] { bus.RegisterDynamic(EventHandler<IEvent>(), &TypeOf<NotAnEvent>()); },
         "Type Quarrowe.Common.IEvent is not assignable from BusTests.NotAnEvent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            ADD_FAILURE() << "no error";
        } catch (const System::NullReferenceException& e) {
            EXPECT_STREQ(e.what(), c.text);
        } catch (const System::InvalidCastException& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
    }
    // A rejected call must fail before it makes the entry for its type, or an empty one would
    // remain.
    EXPECT_FALSE(bus.HasHandlersEntry(TypeOf<Ping>()));
    EXPECT_FALSE(bus.HasHandlersEntry(TypeOf<NotAnEvent>()));
}

TEST_F(RegistrationTest, DynamicRegistrationForARecordType) {
    int calls = 0;
    auto h = EventHandler<IEvent>::FromCallable([&](const AnyEvent& e) {
        EXPECT_EQ(e.Type(), &TypeOf<Ping>());
        ++calls;
    });
    bus.RegisterDynamic(h, &TypeOf<Ping>());
    bus.Trigger(Ping{});
    bus.Trigger(Pong{});
    // The handler is filed under Ping and this looks only under IEvent, so it stays registered and
    // the last Ping brings calls to 2.
    bus.Unregister<IEvent>(h);
    bus.Trigger(Ping{});
    EXPECT_EQ(calls, 2);
}

TEST_F(RegistrationTest, DynamicRegistrationWithoutATypeHearsEveryEventAndOnceOnlyHearsOne) {
    int every = 0, once = 0;
    // A null type stands for every event, so this one counts Ping, Pong, Shared and Ping again,
    // four in all.
    bus.RegisterDynamic(EventHandler<IEvent>::FromCallable([&](const AnyEvent&) { ++every; }), nullptr);
    bus.RegisterDynamic(EventHandler<IEvent>::FromCallable([&](const AnyEvent&) { ++once; }), &TypeOf<Ping>(), 0, true);
    bus.Trigger(Ping{});
    bus.Trigger(Pong{});
    bus.Trigger(std::make_shared<Shared>());
    bus.Trigger(Ping{});
    EXPECT_EQ(every, 4);
    EXPECT_EQ(once, 1);
}

TEST_F(RegistrationTest, DynamicAndTypedHandlersShareAGroupWithoutDisturbingItsPass) {
    int typed = 0, dynamic = 0;
    auto dyn = EventHandler<IEvent>::FromCallable([&](const AnyEvent&) { ++dynamic; });
    // While the set of Ping is walked, the group gains its first set of another handler type.
    bus.Register<Ping>(EventHandler<Ping>::FromCallable([&](Ping) {
        ++typed;
        // The first Ping makes the group's set for dynamic handlers during the pass, which does
        // not visit it. At the second Ping an equal dyn is registered to no effect and the one
        // already there runs, so dynamic ends at 1.
        bus.RegisterDynamic(dyn, &TypeOf<Ping>());
    }));
    bus.Trigger(Ping{});
    bus.Trigger(Ping{});
    EXPECT_EQ(typed, 2);
    EXPECT_EQ(dynamic, 1);
}

TEST_F(RegistrationTest, UnregistrationMatchesTargetAndMethodOnly) {
    bus.Register<Ping>(MakeHandler<&Target::OnPing>(&t1));
    // Each MakeHandler call builds a new value, so a match rests on its contents; another target,
    // or another method of the same target, matches nothing.
    bus.Unregister<Ping>(MakeHandler<&Target::OnPing>(&t2));
    bus.Unregister<Ping>(MakeHandler<&Target::OnOtherPing>(&t1));
    bus.Trigger(Ping{});
    EXPECT_EQ(t1.calls, 1);
    bus.Unregister<Ping>(MakeHandler<&Target::OnPing>(&t1));
    bus.Trigger(Ping{});
    EXPECT_EQ(t1.calls, 1);
    EXPECT_EQ(Count(TypeOf<Ping>(), 0, TypeOf<Ping>()), 0u);
}

TEST_F(RegistrationTest, UnregisteringWhatWasNeverThereChangesNothing) {
    bus.Unregister<Ping>(MakeHandler<&Target::OnPing>(&t1));
    // An empty handler is tolerated here, whereas registering one throws.
    bus.Unregister<Ping>(EventHandler<Ping>());
    EXPECT_FALSE(bus.HasHandlersEntry(TypeOf<Ping>()));

    bus.RegisterOnce<Ping>(MakeHandler<&Target::OnPing>(&t1));
    bus.RegisterForHandlerLifeTime<Ping>(MakeHandler<&Target::OnPing>(&t2));
    // Neither the once-only nor the lifetime flag takes part in the match, so a plain handler
    // value removes both.
    bus.Unregister<Ping>(MakeHandler<&Target::OnPing>(&t1));
    bus.Unregister<Ping>(MakeHandler<&Target::OnPing>(&t2));
    bus.Trigger(Ping{});
    EXPECT_EQ(t1.calls + t2.calls, 0);
    // The group stays, empty, and takes the next registration.
    bus.Register<Ping>(MakeHandler<&Target::OnPing>(&t1));
    bus.Trigger(Ping{});
    EXPECT_EQ(t1.calls, 1);
    EXPECT_EQ(bus.GroupCount(TypeOf<Ping>()), 1u);
}

TEST_F(RegistrationTest, HandlerOfADestroyedTargetIsNotCalledAndIsSwept) {
    for (bool lifetimeBound : {true, false}) {
        SCOPED_TRACE(lifetimeBound ? "lifetime-bound" : "plain");
        EventAggregator local;
        Target target;
        auto handler = MakeHandler<&Target::OnPing>(&target);
        lifetimeBound ? local.RegisterForHandlerLifeTime<Ping>(handler) : local.Register<Ping>(handler);
        local.Trigger(Ping{});
        // From here a Trigger has to pass over the target silently: no call, no log record and an
        // empty set, for plain registrations as well as lifetime-bound ones.
        target.Destroy();
        LogCapture capture;
        local.Trigger(Ping{});
        EXPECT_EQ(target.calls, 1);
        EXPECT_EQ(local.FindGroup(TypeOf<Ping>(), 0)->Count(TypeOf<Ping>()), 0u);
        EXPECT_TRUE(capture.records.empty());
    }
}

TEST_F(RegistrationTest, HandlerOfADestroyedTargetIsSweptEvenAfterItsMemoryIsGone) {
    auto target = std::make_unique<Target>();
    bus.Register<Ping>(MakeHandler<&Target::OnPing>(target.get()));
    // The handler's target address now points to freed memory, so the bus has to find out that the
    // target is dead without reading it.
    target.reset();
    bus.Trigger(Ping{});
    EXPECT_EQ(Count(TypeOf<Ping>(), 0, TypeOf<Ping>()), 0u);
}

TEST_F(RegistrationTest, LifetimeBoundFreeFunctionIsNeverCalled) {
    g_freeCalls = 0;
    // With no target there is no lifetime to bind to, so this registration is swept uncalled. The
    // plain one of the same function, in group 1, gives the single call.
    bus.RegisterForHandlerLifeTime<Ping>(EventHandler<Ping>::From<&FreePing>());
    bus.Register<Ping>(EventHandler<Ping>::From<&FreePing>(), 1);
    bus.Trigger(Ping{});
    EXPECT_EQ(g_freeCalls, 1);
    EXPECT_EQ(Count(TypeOf<Ping>(), 0, TypeOf<Ping>()), 0u);
}

// Decorators whose hashes collide but whose handlers differ.
class FixedHashHandler final : public EventHandlers::ITypeHandler {
public:
    // The address of the counter serves as the target: two handlers over one counter are equal and
    // two over different counters are not, though all share the method and the hash 42.
    explicit FixedHashHandler(int& calls) : ITypeHandler(TypeOf<Ping>(), &calls, &kMethod, 42, false), _calls(calls) {}
    void Invoke(const AnyEvent&) override { ++_calls; }

private:
    static inline char kMethod = 0;
    int& _calls;
};

TEST(EventHandlersTest, HandlersWithCollidingHashesStayTwoSubscriptions) {
    EventHandlers group;
    int first = 0, second = 0;
    group.AddDecorator(TypeOf<Ping>(), std::make_unique<FixedHashHandler>(first));
    group.AddDecorator(TypeOf<Ping>(), std::make_unique<FixedHashHandler>(second));
    // Equal to the first one, so it is dropped, which leaves two subscriptions and one call on
    // each counter.
    group.AddDecorator(TypeOf<Ping>(), std::make_unique<FixedHashHandler>(first));
    EXPECT_EQ(group.Count(TypeOf<Ping>()), 2u);
    Ping ping;
    group.Trigger(AnyEvent::View(ping), PropagationFlags{});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(EventHandlersTest, AfterRemovalsNewHandlersRefillTheMostRecentlyVacatedSlotsFirst) {
    EventAggregator bus;
    CallLog log;
    std::map<std::string, EventHandler<Ping>> h;
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
        h[name] = EventHandler<Ping>::FromCallable([&log, n = std::string(name)](Ping) { log.Add(n); });
    }
    for (const char* name : {"A", "B", "C", "D"}) bus.Register<Ping>(h[name]);
    bus.Unregister<Ping>(h["B"]);
    bus.Unregister<Ping>(h["C"]);
    // The slots of B and C are free, that of C vacated last, so E takes C's place and F takes B's.
    // The pass goes by slot, which gives A, F, E, D and not the order of registration.
    bus.Register<Ping>(h["E"]);
    bus.Register<Ping>(h["F"]);
    bus.Trigger(Ping{});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"A", "F", "E", "D"}));

    // A set emptied by removals starts again from its first slot.
    for (const char* name : {"A", "D", "E", "F"}) bus.Unregister<Ping>(h[name]);
    bus.Register<Ping>(h["B"]);
    bus.Register<Ping>(h["C"]);
    log.calls.clear();
    bus.Trigger(Ping{});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"B", "C"}));
}

// A pass calls plain handlers straight from their slots; the cases below are those where a slot's
// kind, its target's life or its record type must still be honoured there.
struct Mortal : System::TrackedObject {
    int calls = 0;
    void OnPing(Ping) { ++calls; }
    void OnAny(const AnyEvent&) { ++calls; }
    void Destroy() { MarkDead(); }
};

TEST_F(RegistrationTest, ATargetDestroyedEarlierInThePassIsNotCalledLaterInItAndIsSwept) {
    Mortal typed, viaInterface, survivor;
    // Must be registered first, so that both targets die before the pass reaches them, one later
    // in the same set and the other among the IEvent handlers still to come.
    bus.Register<Ping>(EventHandler<Ping>::FromCallable([&](Ping) {
        typed.Destroy();
        viaInterface.Destroy();
    }));
    bus.Register<Ping>(MakeHandler<&Mortal::OnPing>(&typed));
    bus.Register<Ping>(MakeHandler<&Mortal::OnPing>(&survivor));
    bus.Register<IEvent>(MakeHandler<IEvent, &Mortal::OnAny>(&viaInterface));
    bus.Register<IEvent>(MakeHandler<IEvent, &Mortal::OnAny>(&survivor));
    LogCapture capture;
    bus.Trigger(Ping{});
    EXPECT_EQ(typed.calls, 0);
    EXPECT_EQ(viaInterface.calls, 0);
    EXPECT_EQ(survivor.calls, 2);
    EXPECT_EQ(Count(TypeOf<Ping>(), 0, TypeOf<Ping>()), 2u);
    EXPECT_EQ(Count(TypeOf<IEvent>(), 0, TypeOf<IEvent>()), 1u);
    EXPECT_TRUE(capture.records.empty());
}

TEST_F(RegistrationTest, AVacatedSlotTakesTheKindOfTheHandlerThatRefillsIt) {
    CallLog log;
    auto plain = EventHandler<Ping>::FromCallable([&](Ping) { log.Add("plain"); });
    auto once = EventHandler<Ping>::FromCallable([&](Ping) { log.Add("once"); });
    auto later = EventHandler<Ping>::FromCallable([&](Ping) { log.Add("later"); });
    bus.Register<Ping>(plain);
    bus.Register<Ping>(later);
    bus.Unregister<Ping>(plain);
    // Takes the slot that plain left. If that slot still counted as plain, once would run at both
    // events.
    bus.RegisterOnce<Ping>(once);
    bus.Trigger(Ping{});
    bus.Trigger(Ping{});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"once", "later", "later"}));

    // The once-only handler's slot, swept after its call, is taken by a plain handler again.
    log.calls.clear();
    // The other way round, a slot still marked once-only would drop plain after a single event.
    bus.Register<Ping>(plain);
    bus.Trigger(Ping{});
    bus.Trigger(Ping{});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"plain", "later", "plain", "later"}));
}

TEST_F(RegistrationTest, ManyHandlersRegisteredDuringAPassJoinInOrderAtTheNextEvent) {
    CallLog log;
    std::vector<EventHandler<Ping>> added;
    std::vector<std::string> expected{"r"};
    for (int i = 0; i < 50; ++i) {
        added.push_back(EventHandler<Ping>::FromCallable([&log, i](Ping) { log.Add(std::to_string(i)); }));
        expected.push_back(std::to_string(i));
    }
    bool first = true;
    bus.Register<Ping>(EventHandler<Ping>::FromCallable([&](Ping) {
        log.Add("r");
        if (!first) return;
        // Cleared before the nested Trigger, because that Trigger calls this handler again and
        // would otherwise recurse without end.
        first = false;
        for (const auto& h : added) bus.Register<Ping>(h);
        // The nested pass walks the same unchanged slots.
        bus.Trigger(Ping{});
    }));
    bus.Trigger(Ping{});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"r", "r"}));
    log.calls.clear();
    bus.Trigger(Ping{});
    EXPECT_EQ(log.calls, expected);
}

TEST(EventHandlersTest, AHandlerOfAnotherRecordTypeFiledInASetIsNeverGivenItsRecord) {
    EventHandlers group;
    int pongCalls = 0;
    group.AddDecorator(TypeOf<Ping>(), std::make_unique<EventHandlers::HandlerProperties<Pong>>(
                                           EventHandler<Pong>::FromCallable([&](Pong) { ++pongCalls; }), false, false));
    Ping ping{7, "seven"};
    const AnyEvent view = AnyEvent::View(ping);
    LogCapture capture;
    // The invoker hands over the Ping itself, so the handler's own record type has to be checked
    // first, or a Ping would be read as a Pong.
    group.Trigger(view, PropagationFlags{}, EventHandlers::RecordInvoker<Ping>{view, ping});
    EXPECT_EQ(pongCalls, 0);
    ASSERT_FALSE(capture.records.empty());
    // The text names the type of the handler, Pong, and not that of the triggered event.
    EXPECT_EQ(capture.records[0].text, "EventAggregator: Exception occurred while aggregating BusTests.Pong event.");
}

} // namespace
