#include "Quarrowe.Common.Application/Events/EventHandlers.h"

#include <string>

#include "Engine/Logger.h"
#include "Quarrowe.Common.Application/CommonApplication.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"

namespace Quarrowe::Common {

namespace Detail {

void LogHandlerFailure(std::string_view handlerTypeName, const std::exception_ptr& failure) {
    std::string message = "Exception occurred while aggregating ";
    message.append(handlerTypeName).append(" event.");
    CommonApplication::Logger().LogError(EventAggregator::LogTag, message);
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        CommonApplication::Logger().LogException(e);
    } catch (...) {
        CommonApplication::Logger().LogException(System::Exception("A handler threw an object that is no exception."));
    }
}

} // namespace Detail

EventHandlers::TypeSet& EventHandlers::GetTypeHandlers(const EventTypeInfo& type) {
    if (TypeSet* set = FindTypeHandlers(type)) return *set;
    auto set = std::make_unique<TypeSet>();
    set->HandlerType = &type;
    _items.push_back(std::move(set));
    return *_items.back();
}

EventHandlers::TypeSet* EventHandlers::FindTypeHandlers(const EventTypeInfo& type) const noexcept {
    for (const auto& set : _items) {
        if (set->HandlerType == &type) return set.get();
    }
    return nullptr;
}

void EventHandlers::AddDecorator(const EventTypeInfo& setType, std::unique_ptr<ITypeHandler> decorator) {
    TypeSet& set = GetTypeHandlers(setType);
    if (set.Walking > 0) {
        _addActionQueue.emplace_back(&set, std::move(decorator));
        return;
    }
    AddToTypeHandler(set, std::move(decorator));
}

void EventHandlers::AddToTypeHandler(TypeSet& set, std::unique_ptr<ITypeHandler> decorator) {
    for (const auto& entry : set.Slots) {
        if (entry && entry->SameHandler(*decorator)) return;
    }
    if (!set.Free.empty()) {
        const std::uint32_t slot = set.Free.back();
        set.Free.pop_back();
        set.Slots[slot] = std::move(decorator);
    } else {
        set.Slots.push_back(std::move(decorator));
    }
    ++set.Count;
}

void EventHandlers::LeaveWalk(TypeSet& set) {
    if (--set.Walking != 0 || !set.Marked) return;
    set.Marked = false;
    RemoveWhere(set, [](const ITypeHandler& d) { return d.IsDisposable(); });
}

void EventHandlers::AddEnqueuedHandlers() {
    while (!_addActionQueue.empty()) {
        auto [set, decorator] = std::move(_addActionQueue.front());
        _addActionQueue.pop_front();
        if (set->Walking > 0) {
            // Only reachable from a failure unwinding through an outer pass: keep it for later.
            _addActionQueue.emplace_back(set, std::move(decorator));
            return;
        }
        AddToTypeHandler(*set, std::move(decorator));
    }
}

bool EventHandlers::Trigger(const AnyEvent& evt, const PropagationFlags& concreteFlags) {
    ++_depth;
    bool stopped = false;
    try {
        stopped = Trigger_Internal(evt, concreteFlags);
    } catch (...) {
        if (--_depth == 0) AddEnqueuedHandlers();
        throw;
    }
    if (--_depth == 0) AddEnqueuedHandlers();
    return stopped;
}

bool EventHandlers::Trigger_Internal(const AnyEvent& evt, const PropagationFlags& concreteFlags) {
    const EventTypeInfo& concrete = *evt.Type();
    // Sets added during the pass (a new handler type) are not visited by it.
    const std::size_t setCount = _items.size();
    for (std::size_t i = 0; i < setCount; ++i) {
        TypeSet& set = *_items[i];
        if (!set.HandlerType->IsAssignableFrom(concrete)) continue;
        bool stopped = false;
        ++set.Walking;
        try {
            // Nothing can add to or vacate a slot of a walked set, so the slots stay put.
            for (std::size_t slot = 0; slot < set.Slots.size(); ++slot) {
                ITypeHandler* handler = set.Slots[slot].get();
                if (handler == nullptr) continue;
                if (handler->_invokeOnce) {
                    if (handler->_called) continue;
                    handler->_called = true;
                }
                handler->Invoke(evt);
                if (handler->_invokeOnce) handler->_isDisposable = true;
                if (handler->_isDisposable) set.Marked = true;
                if (concreteFlags.StoppedImmediately) {
                    stopped = true;
                    break;
                }
            }
        } catch (...) {
            LeaveWalk(set);
            throw;
        }
        LeaveWalk(set);
        if (stopped) return true;
    }
    return false;
}

std::size_t EventHandlers::Count(const EventTypeInfo& handlerType) const noexcept {
    const TypeSet* set = FindTypeHandlers(handlerType);
    return set == nullptr ? 0 : set->Count;
}

bool EventHandlers::HasSet(const EventTypeInfo& handlerType) const noexcept {
    return FindTypeHandlers(handlerType) != nullptr;
}

} // namespace Quarrowe::Common
