/*
 * Checks EventSubscriptions, which registers handlers on a bus and remembers them so that they are
 * removed together, on Clear or when the owner ends. Listener plays such an owner. The tests take
 * it through the end of its scope, repeated disposal and a bus that ends first, and then try a
 * registration that throws.
 */
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Quarrowe.Common.Application/Events/TestEvents.h"

namespace {

using namespace Quarrowe::Common;
using namespace BusTests;

// An owner of two subscriptions, one by method and one by handler value.
class Listener {
public:
    // The bus gets handlers that point to this object, so a Listener must stay at its address
    // while subscribed.
    Listener(EventAggregator& bus, CallLog& log) : _log(log) {
        _subscriptions.Add<&Listener::OnPing>(bus, this);
        _subscriptions.Add<IEvent>(bus, MakeHandler<IEvent, &Listener::OnAny>(this));
    }
    void Dispose() { _subscriptions.Clear(); }
    std::size_t Count() const { return _subscriptions.Count(); }

private:
    void OnPing(Ping evt) { _log.Add("ping " + std::to_string(evt.Value)); }
    void OnAny(const AnyEvent&) { _log.Add("any"); }

    CallLog& _log;
    EventSubscriptions _subscriptions;
};

TEST(EventSubscriptionsTests, HandlersHearUntilTheOwnerEnds) {
    EventAggregator bus;
    CallLog log;
    {
        Listener listener(bus, log);
        EXPECT_EQ(listener.Count(), 2u);
        bus.Trigger(Ping{1, ""});
    }
    bus.Trigger(Ping{2, ""});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"ping 1", "any"}));
    // The emptied groups remain after the removal, so FindGroup still returns one to count in.
    EXPECT_EQ(bus.FindGroup(TypeOf<Ping>(), 0)->Count(TypeOf<Ping>()), 0u);
    EXPECT_EQ(bus.FindGroup(TypeOf<IEvent>(), 0)->Count(TypeOf<IEvent>()), 0u);
}

TEST(EventSubscriptionsTests, DisposingTwiceUnregistersOnceAndLeavesOthers) {
    EventAggregator bus;
    CallLog log;
    Listener first(bus, log);
    Listener second(bus, log);
    first.Dispose();
    // Finds nothing left to remove. The handlers of second stay, as they have the same methods but
    // another target.
    first.Dispose();
    EXPECT_EQ(first.Count(), 0u);
    bus.Trigger(Ping{3, ""});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"ping 3", "any"}));
}

TEST(EventSubscriptionsTests, AnOwnerOutlivingItsBusTouchesNothingAtItsEnd) {
    CallLog log;
    auto bus = std::make_unique<EventAggregator>();
    auto listener = std::make_unique<Listener>(*bus, log);
    bus.reset();
    // Under the address sanitizer a removal from the ended bus would be a use after free.
    listener->Dispose();
    listener.reset();
    EXPECT_TRUE(log.calls.empty());
}

TEST(EventSubscriptionsTests, AFailedRegistrationIsNotKept) {
    EventAggregator bus;
    EventSubscriptions subscriptions;
    // The throw must leave no record behind, or the owner would later try to remove a registration
    // that was never made.
    EXPECT_THROW(subscriptions.Add<Ping>(bus, EventHandler<Ping>()), System::NullReferenceException);
    EXPECT_TRUE(subscriptions.Empty());
}

} // namespace
