/*
 * Delivers events to handlers grouped by event type and order, first under the event's concrete
 * type and then under the interfaces that type lists. Triggering goes through small lookup caches
 * over the handler dictionary, which GetGroup resets whenever it adds a type. Queued events wait
 * until DispatchAsyncEvents sends them down the same path as direct ones. Propagation flags are
 * kept per type, apart from the handlers, and are made on first use.
 */
#include "Quarrowe.Common.Application/Events/EventAggregator.h"

#include <cstdint>
#include <string>

namespace Quarrowe::Common {

void EventAggregator::Trigger(const AnyEvent& evt) {
    if (!evt) throw System::NullReferenceException("Event trigger argument is null");
    TriggerChecked(evt);
}

void EventAggregator::TriggerChecked(const AnyEvent& evt) {
    const EventTypeInfo& concrete = *evt.Type();
    PropagationFlags* concreteFlags = nullptr;
    // A true result ends the whole trigger, so the interfaces are not visited. The call can also
    // fill in concreteFlags, which the interface passes then reuse.
    if (Trigger_Internal(evt, concrete, concrete, concreteFlags, EventHandlers::AnyInvoker{evt})) return;
    // AnyEntry spares the interface walk for events none of whose interfaces has an entry.
    if (FindInterfaceLookup(concrete).AnyEntry) TriggerInterfaces(evt, concreteFlags);
}

void EventAggregator::TriggerInterfaces(const AnyEvent& evt, PropagationFlags*& concreteFlags) {
    const EventTypeInfo& concrete = *evt.Type();
    if (concreteFlags == nullptr) {
        // The concrete type has no entry of its own. An interface of it has one, and its pass
        // takes the concrete type's flags before anything runs; found here once for every trigger.
        InterfaceLookup& lookup = FindInterfaceLookup(concrete);
        if (lookup.ConcreteFlags == nullptr) lookup.ConcreteFlags = &GetCurrentPropagationForType(concrete);
        concreteFlags = lookup.ConcreteFlags;
    }
    for (EventTypeGetter eventInterface : concrete.Interfaces) {
        // Handlers are looked up under the interface, but the concrete type and its flags go along
        // on each pass. Interfaces are visited in their listed order, and a true result skips the
        // rest.
        if (Trigger_Internal(evt, eventInterface(), concrete, concreteFlags, EventHandlers::AnyInvoker{evt})) return;
    }
}

void EventAggregator::Trigger(const EventTypeInfo& eventType) { Trigger(GetEmptyEventInstance(eventType)); }

EventAggregator::TypeEntry* EventAggregator::FindEntryUncached(const EventTypeInfo& type, Lookup& lookup) {
    auto it = _handlersDictionary.find(&type);
    lookup.Type = &type;
    // A miss is cached too, as a null entry, so repeated triggers of a type without handlers need
    // no dictionary search. This is correct only while GetGroup clears the caches on adding a
    // type.
    lookup.Entry = it == _handlersDictionary.end() ? nullptr : &it->second;
    return lookup.Entry;
}

EventAggregator::InterfaceLookup& EventAggregator::FillInterfaceLookup(const EventTypeInfo& concrete,
                                                                       InterfaceLookup& lookup) {
    bool any = false;
    for (EventTypeGetter eventInterface : concrete.Interfaces) {
        if (FindEntry(eventInterface()) != nullptr) {
            any = true;
            break;
        }
    }
    // ConcreteFlags starts out null and is filled by TriggerInterfaces the first time it is
    // needed.
    lookup = InterfaceLookup{&concrete, any, nullptr};
    return lookup;
}

// Nothing is checked here: a null event is accepted and makes Trigger throw when the queue is
// drained.
void EventAggregator::TriggerAsync(AnyEvent evt) { _asyncEventQueue.push_back(std::move(evt)); }

void EventAggregator::DispatchAsyncEvents() {
    while (!_asyncEventQueue.empty()) {
        AnyEvent evt = std::move(_asyncEventQueue.front());
        // The event leaves the queue before its handlers run, so if one throws, this event is not
        // sent again and those behind it wait for the next drain. Events queued by handlers go out
        // in this same drain: with A and B queued, a C added while A is handled follows B.
        _asyncEventQueue.pop_front();
        Trigger(evt);
    }
}

void EventAggregator::StopPropagation(const EventTypeInfo& type) { GetCurrentPropagationForType(type).Stopped = true; }

void EventAggregator::StopPropagationImmediately(const EventTypeInfo& type) {
    GetCurrentPropagationForType(type).StoppedImmediately = true;
}

bool EventAggregator::IsStoppedImmediately(const EventTypeInfo& type) {
    // Asking creates the type's flags if it had none, so HasPropagationFlags reports true
    // afterwards.
    return GetCurrentPropagationForType(type).StoppedImmediately;
}

void EventAggregator::SetOnEventTriggered(EventTriggeredCallback callback) {
    // An empty callback is stored as null. Setting a new one replaces the shared object instead of
    // changing it, so a pointer copied earlier keeps the old callback alive.
    _onEventTriggered = callback ? std::make_shared<const EventTriggeredCallback>(std::move(callback)) : nullptr;
}

void EventAggregator::ThrowNotAssignable(const EventTypeInfo& handlerType, const EventTypeInfo& eventType) {
    std::string message = "Type ";
    message.append(handlerType.FullName).append(" is not assignable from ").append(eventType.FullName);
    throw System::InvalidCastException(std::move(message));
}

EventHandlers& EventAggregator::GetGroup(const EventTypeInfo& eventType, std::int32_t order) {
    auto [it, made] = _handlersDictionary.try_emplace(&eventType);
    if (made) {
        // The caches may hold a null entry, or AnyEntry false, for the type just added; left in
        // place, they would hide its handlers from later triggers. A new order within a known type
        // needs no reset, since the caches refer to the type's entry and not to its groups.
        _lookups.fill(Lookup{});
        _interfaceLookups.fill(InterfaceLookup{});
        // Made with the entry, so the first trigger of a type that has handlers allocates nothing.
        it->second.Flags = &GetCurrentPropagationForType(eventType);
    }
    SortedHandlers& sorted = it->second.Groups;
    // The index operator adds a null slot for an order not seen before, which the next line fills.
    // The group is held by pointer, so its address stays the same when the container changes.
    std::unique_ptr<EventHandlers>& group = sorted[order];
    if (!group) group = std::make_unique<EventHandlers>();
    return *group;
}

PropagationFlags& EventAggregator::GetCurrentPropagationForType(const EventTypeInfo& type) {
    return _propagationFlags[&type];
}

const AnyEvent& EventAggregator::GetEmptyEventInstance(const EventTypeInfo& eventType) {
    auto it = _emptyEventInstancePool.find(&eventType);
    // One default instance per type is made on first request and reused, so triggers by type alone
    // share the same event object.
    if (it != _emptyEventInstancePool.end()) return it->second;
    if (eventType.CreateDefault == nullptr) {
        if (eventType.Kind == EventTypeKind::Interface) {
            throw System::NotSupportedException("Cannot create an instance of an interface.");
        }
        std::string message = "No parameterless constructor defined for type '";
        message.append(eventType.FullName).append("'.");
        throw System::NotSupportedException(std::move(message));
    }
    return _emptyEventInstancePool.emplace(&eventType, eventType.CreateDefault()).first->second;
}

bool EventAggregator::HasHandlersEntry(const EventTypeInfo& eventType) const noexcept {
    return _handlersDictionary.contains(&eventType);
}

bool EventAggregator::HasPropagationFlags(const EventTypeInfo& eventType) const noexcept {
    return _propagationFlags.contains(&eventType);
}

const EventHandlers* EventAggregator::FindGroup(const EventTypeInfo& eventType, std::int32_t order) const noexcept {
    // Searches with find instead of calling GetGroup, so a query adds neither an entry nor a
    // group.
    auto it = _handlersDictionary.find(&eventType);
    if (it == _handlersDictionary.end()) return nullptr;
    auto group = it->second.Groups.find(order);
    return group == it->second.Groups.end() ? nullptr : group->second.get();
}

std::size_t EventAggregator::GroupCount(const EventTypeInfo& eventType) const noexcept {
    auto it = _handlersDictionary.find(&eventType);
    return it == _handlersDictionary.end() ? 0 : it->second.Groups.size();
}

} // namespace Quarrowe::Common
