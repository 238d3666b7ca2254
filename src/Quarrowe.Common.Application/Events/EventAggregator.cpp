#include "Quarrowe.Common.Application/Events/EventAggregator.h"

#include <string>

namespace Quarrowe::Common {

void EventAggregator::Trigger(const AnyEvent& evt) {
    if (!evt) throw System::NullReferenceException("Event trigger argument is null");
    TriggerChecked(evt);
}

void EventAggregator::TriggerChecked(const AnyEvent& evt) {
    const EventTypeInfo& concrete = *evt.Type();
    PropagationFlags* concreteFlags = nullptr;
    if (Trigger_Internal(evt, concrete, concrete, concreteFlags)) return;
    for (EventTypeGetter eventInterface : concrete.Interfaces) {
        if (Trigger_Internal(evt, eventInterface(), concrete, concreteFlags)) return;
    }
}

void EventAggregator::Trigger(const EventTypeInfo& eventType) { Trigger(GetEmptyEventInstance(eventType)); }

EventAggregator::TypeEntry* EventAggregator::FindEntry(const EventTypeInfo& type) {
    if (&type == _lastType) return _lastEntry;
    auto it = _handlersDictionary.find(&type);
    if (it == _handlersDictionary.end()) return nullptr;
    _lastType = &type;
    _lastEntry = &it->second;
    return _lastEntry;
}

bool EventAggregator::Trigger_Internal(const AnyEvent& evt, const EventTypeInfo& triggerType,
                                       const EventTypeInfo& concreteType, PropagationFlags*& concreteFlags) {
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
    for (auto& [order, group] : entry.Groups) {
        const bool stoppedImmediately = group->Trigger(evt, *concreteFlags);
        if (_onEventTriggered) {
            // Held for the call: the callback may replace itself.
            std::shared_ptr<const EventTriggeredCallback> callback = _onEventTriggered;
            (*callback)(evt);
        }
        if (stoppedImmediately) return true;
        if (flags.Stopped) break;
    }
    return false;
}

void EventAggregator::TriggerAsync(AnyEvent evt) { _asyncEventQueue.push_back(std::move(evt)); }

void EventAggregator::DispatchAsyncEvents() {
    while (!_asyncEventQueue.empty()) {
        AnyEvent evt = std::move(_asyncEventQueue.front());
        _asyncEventQueue.pop_front();
        Trigger(evt);
    }
}

void EventAggregator::StopPropagation(const EventTypeInfo& type) { GetCurrentPropagationForType(type).Stopped = true; }

void EventAggregator::StopPropagationImmediately(const EventTypeInfo& type) {
    GetCurrentPropagationForType(type).StoppedImmediately = true;
}

bool EventAggregator::IsStoppedImmediately(const EventTypeInfo& type) {
    return GetCurrentPropagationForType(type).StoppedImmediately;
}

void EventAggregator::SetOnEventTriggered(EventTriggeredCallback callback) {
    _onEventTriggered = callback ? std::make_shared<const EventTriggeredCallback>(std::move(callback)) : nullptr;
}

void EventAggregator::ThrowNotAssignable(const EventTypeInfo& handlerType, const EventTypeInfo& eventType) {
    std::string message = "Type ";
    message.append(handlerType.FullName).append(" is not assignable from ").append(eventType.FullName);
    throw System::InvalidCastException(std::move(message));
}

EventHandlers& EventAggregator::GetGroup(const EventTypeInfo& eventType, std::int32_t order) {
    SortedHandlers& sorted = _handlersDictionary[&eventType].Groups;
    std::unique_ptr<EventHandlers>& group = sorted[order];
    if (!group) group = std::make_unique<EventHandlers>();
    return *group;
}

PropagationFlags& EventAggregator::GetCurrentPropagationForType(const EventTypeInfo& type) {
    return _propagationFlags[&type];
}

const AnyEvent& EventAggregator::GetEmptyEventInstance(const EventTypeInfo& eventType) {
    auto it = _emptyEventInstancePool.find(&eventType);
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
