#pragma once
// The subscribe and unsubscribe helpers of the framework's base classes (components, managers,
// models, popups, plain presentation objects). A base class derives from EventSubscriber<Itself>
// and provides (publicly, or befriending EventSubscriber)
//     EventAggregator* SubscriptionEventAggregator() const;   // static or member
// returning its context's bus, or null while it has no context (or the context has no bus yet).
//
//     RegisterEvent<&HUDFuel::OnFuelChanged>();         // binds this object's method
//     UnregisterEvent<&HUDFuel::OnFuelChanged>();       // a new, equal handler finds the old one
//     RegisterEvent<IEvent>(handler);                   // any handler value
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "System/Exception.h"

namespace Quarrowe::Common {

template <class Owner>
class EventSubscriber {
protected:
    EventSubscriber() = default;
    ~EventSubscriber() = default;

    // Order 0, as every subscription of the client.
    template <EventOrInterface TEvent>
    void RegisterEvent(const EventHandler<TEvent>& handler) {
        Bus().template Register<TEvent>(handler, 0);
    }
    // From every order group of the event type.
    template <EventOrInterface TEvent>
    void UnregisterEvent(const EventHandler<TEvent>& handler) {
        Bus().template Unregister<TEvent>(handler);
    }

    template <auto Method>
    void RegisterEvent() {
        RegisterEvent<HandlerEventOf<Method>>(MakeHandler<Method>(Self<Method>()));
    }
    template <auto Method>
    void UnregisterEvent() {
        UnregisterEvent<HandlerEventOf<Method>>(MakeHandler<Method>(Self<Method>()));
    }

private:
    EventAggregator& Bus() const {
        EventAggregator* bus = static_cast<const Owner*>(this)->SubscriptionEventAggregator();
        if (bus == nullptr) throw System::NullReferenceException();
        return *bus;
    }

    template <auto Method>
    auto* Self() {
        using Class = HandlerClassOf<Method>;
        static_assert(std::is_base_of_v<Owner, std::remove_const_t<Class>>,
                      "the handler must be a method of the subscribing class");
        return static_cast<Class*>(static_cast<Owner*>(this));
    }
};

} // namespace Quarrowe::Common
