/*
 * Checks EventSubscriber, the base through which a class registers its own methods on a bus it
 * looks up itself. The class above it supplies that bus through SubscriptionEventAggregator,
 * either from one static context shared by all subclasses or from a context held by each object;
 * Widget and Model try the two ways. A context with a bus must be in place before registering,
 * otherwise the call throws.
 */
#include "Quarrowe.Common.Application/Events/EventSubscriber.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quarrowe.Common.Application/Events/TestEvents.h"

namespace {

using namespace Quarrowe::Common;
using namespace BusTests;

// A context with a bus, as the module contexts will have.
struct Context {
    EventAggregator* Bus = nullptr;
};

// A base class with a static context shared by all its subclasses, as the component base has.
class StaticContextBase : public EventSubscriber<StaticContextBase> {
public:
    static void Inject(Context* context) { _context = context; }
    // Static here and a const member in the other base; EventSubscriber works with either. A null
    // result makes registration throw.
    static EventAggregator* SubscriptionEventAggregator() { return _context == nullptr ? nullptr : _context->Bus; }

private:
    static inline Context* _context = nullptr;
};

// A base class with a context of its own, as the model base has.
class InstanceContextBase : public EventSubscriber<InstanceContextBase> {
public:
    void Init(Context* context) { _context = context; }
    EventAggregator* SubscriptionEventAggregator() const { return _context == nullptr ? nullptr : _context->Bus; }

private:
    Context* _context = nullptr;
};

class Widget : public StaticContextBase {
public:
    explicit Widget(CallLog& log) : _log(log) {}
    void Show() { RegisterEvent<&Widget::OnPing>(); }
    // Needs nothing kept from Show, since a handler for the same object and method is equal to the
    // registered one.
    void Hide() { UnregisterEvent<&Widget::OnPing>(); }
    void OnPing(Ping) { _log.Add("widget"); }

private:
    CallLog& _log;
};

class Model : public InstanceContextBase {
public:
    explicit Model(CallLog& log) : _log(log) {}
    void Start() { RegisterEvent<&Model::OnShared>(); }
    void Stop() { UnregisterEvent<&Model::OnShared>(); }
    void ListenToEverything() { RegisterEvent<IEvent>(MakeHandler<IEvent, &Model::OnAny>(this)); }
    // Passes an empty handler, which must neither throw nor create an entry for Pong.
    void UnlistenFromPong() { UnregisterEvent<Pong>(EventHandler<Pong>()); }
    void OnShared(const std::shared_ptr<Shared>&) { _log.Add("model"); }
    void OnAny(const AnyEvent&) { _log.Add("model:any"); }

private:
    CallLog& _log;
};

class EventSubscriberTest : public ::testing::Test {
protected:
    void SetUp() override { StaticContextBase::Inject(&context); }
    // The injected pointer is static and outlives the fixture, so it is cleared before the context
    // it points to ends.
    void TearDown() override { StaticContextBase::Inject(nullptr); }

    EventAggregator bus;
    Context context{&bus};
    CallLog log;
};

TEST_F(EventSubscriberTest, SubscriptionJoinsOrderGroupZeroBesideDirectRegistrations) {
    Widget widget(log);
    bus.Register<Ping>(EventHandler<Ping>::FromCallable([this](Ping) { log.Add("direct-1"); }), -1);
    bus.Register<Ping>(EventHandler<Ping>::FromCallable([this](Ping) { log.Add("direct0"); }), 0);
    // Show gives no order and lands in group 0, behind direct0, which was registered there first.
    widget.Show();
    bus.Register<Ping>(EventHandler<Ping>::FromCallable([this](Ping) { log.Add("direct1"); }), 1);
    bus.Trigger(Ping{});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"direct-1", "direct0", "widget", "direct1"}));
    EXPECT_EQ(bus.FindGroup(TypeOf<Ping>(), 0)->Count(TypeOf<Ping>()), 2u);
}

TEST_F(EventSubscriberTest, ComponentsOfOneContextShareTheBusAndUnsubscribeByEquality) {
    Widget first(log), second(log);
    first.Show();
    second.Show();
    bus.Register<Ping>(MakeHandler<&Widget::OnPing>(&first), 10);
    // Removes first from group 10 as well as group 0, although the former was registered directly;
    // only second is left to log.
    first.Hide();
    bus.Trigger(Ping{});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"widget"}));
}

TEST_F(EventSubscriberTest, InstanceContextReachesTheSameBus) {
    Model model(log);
    model.Init(&context);
    model.Start();
    model.ListenToEverything();
    model.UnlistenFromPong();
    bus.Trigger(std::make_shared<Shared>());
    // Stop removes the Shared handler alone, so the second event still logs model:any.
    model.Stop();
    bus.Trigger(std::make_shared<Shared>());
    EXPECT_EQ(log.calls, (std::vector<std::string>{"model", "model:any", "model:any"}));
    EXPECT_FALSE(bus.HasHandlersEntry(TypeOf<Pong>()));
}

TEST_F(EventSubscriberTest, WithoutAContextOrBusNothingIsRegistered) {
    Model model(log);
    EXPECT_THROW(model.Start(), System::NullReferenceException);
    // A context without a bus fails the same way as no context at all.
    Context noBus;
    model.Init(&noBus);
    EXPECT_THROW(model.Start(), System::NullReferenceException);
    StaticContextBase::Inject(nullptr);
    Widget widget(log);
    EXPECT_THROW(widget.Show(), System::NullReferenceException);
    EXPECT_FALSE(bus.HasHandlersEntry(TypeOf<Shared>()));
    EXPECT_FALSE(bus.HasHandlersEntry(TypeOf<Ping>()));
}

} // namespace
