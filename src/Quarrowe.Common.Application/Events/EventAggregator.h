#pragma once
// The application's one event bus. Handlers are grouped by event type and by an integer order
// (ascending); a trigger reaches the handlers of the event's concrete type and then those of each
// event interface it implements, in declared order. Main thread only; no locks.
//
// Re-entrancy: handlers may register, unregister, queue events and trigger synchronously, also
// the very type being dispatched (see EventHandlers for how a running pass stays sound).
// An immediate stop ends the running pass; the group still runs its deferred additions and the
// after-group callback, and the whole trigger ends there (no later group, no interface dispatch).
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Application/Events/EventHandlers.h"
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "System/Exception.h"

namespace Quarrowe::Common {

namespace Detail {
struct BusAccess;
}

class EventAggregator {
public:
    // The tag under which handler failures are logged.
    static constexpr std::string_view LogTag = "EventAggregator";
    using EventTriggeredCallback = std::function<void(const AnyEvent&)>;

    EventAggregator() = default;
    EventAggregator(const EventAggregator&) = delete;
    EventAggregator& operator=(const EventAggregator&) = delete;

    // Dispatches at once. A value record is copied once here; each handler gets its own copy.
    template <ValueEvent T>
    void Trigger(T evt) {
        const AnyEvent view = AnyEvent::View(evt);
        const EventTypeInfo& concrete = TypeOf<T>();
        PropagationFlags* concreteFlags = nullptr;
        if (Trigger_Internal(view, concrete, concrete, concreteFlags, EventHandlers::RecordInvoker<T>{view, evt})) {
            return;
        }
        if (FindInterfaceLookup(concrete).AnyEntry) TriggerInterfaces(view, concreteFlags);
    }
    template <ObjectEvent T>
    void Trigger(const std::shared_ptr<T>& evt) {
        Trigger(AnyEvent(evt));
    }
    void Trigger(const AnyEvent& evt);
    // Dispatches the pooled default instance of the type, made on first use.
    void Trigger(const EventTypeInfo& eventType);

    // Queues for the next drain; a value record is copied now, an object record is kept shared.
    template <ValueEvent T>
    void TriggerAsync(const T& evt) {
        TriggerAsync(AnyEvent::Box(evt));
    }
    template <ObjectEvent T>
    void TriggerAsync(std::shared_ptr<T> evt) {
        TriggerAsync(AnyEvent(std::move(evt)));
    }
    void TriggerAsync(AnyEvent evt);
    // Delivers queued events oldest first, also those queued while draining.
    void DispatchAsyncEvents();

    void StopPropagation(const EventTypeInfo& type);
    void StopPropagationImmediately(const EventTypeInfo& type);
    bool IsStoppedImmediately(const EventTypeInfo& type);

    // Called with the event after each group's dispatch.
    const EventTriggeredCallback* OnEventTriggered() const noexcept { return _onEventTriggered.get(); }
    void SetOnEventTriggered(EventTriggeredCallback callback);

    template <EventOrInterface T>
    void Register(const EventHandler<T>& handler, std::int32_t customOrder = 0) {
        Register_Internal<T>(handler, nullptr, customOrder, false, false);
    }
    template <EventOrInterface T>
    void RegisterOnce(const EventHandler<T>& handler, std::int32_t customOrder = 0) {
        Register_Internal<T>(handler, nullptr, customOrder, true, false);
    }
    template <EventOrInterface T>
    void RegisterForHandlerLifeTime(const EventHandler<T>& handler, std::int32_t customOrder = 0) {
        Register_Internal<T>(handler, nullptr, customOrder, false, true);
    }
    // A handler of any event for a type known at run time; null registers under IEvent itself.
    void RegisterDynamic(const EventHandler<IEvent>& handler, const EventTypeInfo* dynamicType,
                         std::int32_t customOrder = 0, bool triggerOnce = false, bool disposeIfTargetIsNull = false) {
        Register_Internal<IEvent>(handler, dynamicType, customOrder, triggerOnce, disposeIfTargetIsNull);
    }

    // Removes the handler from every order group of T (marks it in a group walking its set).
    template <EventOrInterface T>
    void Unregister(const EventHandler<T>& handler) {
        auto it = _handlersDictionary.find(&TypeOf<T>());
        if (it == _handlersDictionary.end()) return;
        for (auto& [order, group] : it->second.Groups) group->template RemoveAll<T>(handler);
    }

    // Inspection, for diagnostics and tests.
    bool HasHandlersEntry(const EventTypeInfo& eventType) const noexcept;
    bool HasPropagationFlags(const EventTypeInfo& eventType) const noexcept;
    // The group of an event type and order, or null.
    const EventHandlers* FindGroup(const EventTypeInfo& eventType, std::int32_t order) const noexcept;
    std::size_t GroupCount(const EventTypeInfo& eventType) const noexcept;
    std::size_t QueuedEventCount() const noexcept { return _asyncEventQueue.size(); }

    // Expires when the bus ends: a holder of registrations asks it before it unregisters.
    std::weak_ptr<const void> Liveness() const noexcept { return _liveness; }

private:
    friend struct Detail::BusAccess;

    template <EventOrInterface T>
    void Register_Internal(const EventHandler<T>& handler, const EventTypeInfo* dynamicType, std::int32_t customOrder,
                           bool triggerOnce, bool disposeIfTargetIsNull) {
        const EventTypeInfo& handlerType = TypeOf<T>();
        const EventTypeInfo& eventType = dynamicType != nullptr ? *dynamicType : handlerType;
        if (!handlerType.IsAssignableFrom(eventType)) ThrowNotAssignable(handlerType, eventType);
        if (!handler) throw System::NullReferenceException("Event handler can not be null");
        GetGroup(eventType, customOrder).Add<T>(handler, triggerOnce, disposeIfTargetIsNull);
    }

    [[noreturn]] static void ThrowNotAssignable(const EventTypeInfo& handlerType, const EventTypeInfo& eventType);
    void TriggerChecked(const AnyEvent& evt);
    // The dispatch to the handlers of each event interface of the event's type, after its own.
    void TriggerInterfaces(const AnyEvent& evt, PropagationFlags*& concreteFlags);
    // Returns true when an immediate stop ended the whole trigger.
    // concreteFlags is the concrete type's entry in _propagationFlags, found on first need.
    template <class Invoker>
    bool Trigger_Internal(const AnyEvent& evt, const EventTypeInfo& triggerType, const EventTypeInfo& concreteType,
                          PropagationFlags*& concreteFlags, const Invoker& invoke);
    EventHandlers& GetGroup(const EventTypeInfo& eventType, std::int32_t order);
    PropagationFlags& GetCurrentPropagationForType(const EventTypeInfo& type);
    const AnyEvent& GetEmptyEventInstance(const EventTypeInfo& eventType);

    using SortedHandlers = std::map<std::int32_t, std::unique_ptr<EventHandlers>>;
    struct TypeEntry {
        SortedHandlers Groups;
        PropagationFlags* Flags = nullptr; // the type's entry in _propagationFlags, once it has one
    };
    struct Lookup {
        const EventTypeInfo* Type = nullptr;
        TypeEntry* Entry = nullptr;
    };
    // What the interface dispatch of a concrete type needs: whether any of its event interfaces
    // has an entry (without one it would find nothing to do) and, once asked for, the concrete
    // type's propagation flags (their node never moves).
    struct InterfaceLookup {
        const EventTypeInfo* Type = nullptr; // a concrete type
        bool AnyEntry = false;
        PropagationFlags* ConcreteFlags = nullptr;
    };
    static constexpr int LookupSlotBits = 5;
    static constexpr std::size_t LookupSlots = std::size_t{1} << LookupSlotBits;
    // Descriptors sit a few dozen bytes apart and are often aligned beyond their type: a
    // multiplicative hash spreads nearby addresses over the slots.
    static std::size_t LookupSlot(const EventTypeInfo& type) noexcept {
        const std::uint64_t address = reinterpret_cast<std::uintptr_t>(&type) / alignof(EventTypeInfo);
        return static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ull) >> (64 - LookupSlotBits));
    }
    TypeEntry* FindEntry(const EventTypeInfo& type) {
        Lookup& lookup = _lookups[LookupSlot(type)];
        if (lookup.Type == &type) return lookup.Entry;
        return FindEntryUncached(type, lookup);
    }
    TypeEntry* FindEntryUncached(const EventTypeInfo& type, Lookup& lookup);
    InterfaceLookup& FindInterfaceLookup(const EventTypeInfo& concrete) {
        InterfaceLookup& lookup = _interfaceLookups[LookupSlot(concrete)];
        if (lookup.Type == &concrete) return lookup;
        return FillInterfaceLookup(concrete, lookup);
    }
    InterfaceLookup& FillInterfaceLookup(const EventTypeInfo& concrete, InterfaceLookup& lookup);
    std::unordered_map<const EventTypeInfo*, TypeEntry> _handlersDictionary;
    // Recent lookups, found or not (null), by the type's address: entries are never erased and
    // their nodes never move, so only a new entry makes a remembered answer stale, and making one
    // forgets them all (both tables). A trigger looks up its type and each of its interfaces.
    std::array<Lookup, LookupSlots> _lookups{};
    std::array<InterfaceLookup, LookupSlots> _interfaceLookups{};
    std::unordered_map<const EventTypeInfo*, PropagationFlags> _propagationFlags;
    std::unordered_map<const EventTypeInfo*, AnyEvent> _emptyEventInstancePool;
    std::deque<AnyEvent> _asyncEventQueue;
    std::shared_ptr<const EventTriggeredCallback> _onEventTriggered;
    std::shared_ptr<const int> _liveness = std::make_shared<const int>(0);
};

template <class Invoker>
bool EventAggregator::Trigger_Internal(const AnyEvent& evt, const EventTypeInfo& triggerType,
                                       const EventTypeInfo& concreteType, PropagationFlags*& concreteFlags,
                                       const Invoker& invoke) {
    TypeEntry* found = FindEntry(triggerType);
    if (found == nullptr) return false;
    TypeEntry& entry = *found;
    if (entry.Flags == nullptr) entry.Flags = &GetCurrentPropagationForType(triggerType);
    PropagationFlags& flags = *entry.Flags;
    flags = PropagationFlags{};
    if (&triggerType == &concreteType) {
        concreteFlags = &flags;
    } else if (concreteFlags == nullptr) {
        concreteFlags = &GetCurrentPropagationForType(concreteType);
    }
    // Map iterators survive insertion, so a group added during the dispatch at a higher order is
    // still reached by it.
    for (auto it = entry.Groups.begin(); it != entry.Groups.end(); ++it) {
        const bool stoppedImmediately = it->second->Trigger(evt, *concreteFlags, invoke);
        if (_onEventTriggered) {
            // Held for the call: the callback may replace itself.
            std::shared_ptr<const EventTriggeredCallback> callback = _onEventTriggered;
            (*callback)(evt);
        }
        if (stoppedImmediately) return true;
        if (flags.Stopped) break;
        // Groups are never erased: a lone group is the last one, and needs no step to find that out.
        if (entry.Groups.size() == 1) break;
    }
    return false;
}

namespace Detail {
// Registration of a prepared decorator, for the run-time typed helpers.
struct BusAccess {
    static void AddTypeHandler(EventAggregator& bus, const EventTypeInfo& eventType, std::int32_t order,
                               std::unique_ptr<EventHandlers::ITypeHandler> decorator) {
        const EventTypeInfo& setType = decorator->HandlerType();
        bus.GetGroup(eventType, order).AddDecorator(setType, std::move(decorator));
    }
};
} // namespace Detail

} // namespace Quarrowe::Common
