/*
 * Files handler decorators into the per-type sets of an order group, sweeps out the spent ones and
 * logs what handlers throw. An addition is placed at once or parked in the group's queue while its
 * set is being walked. Both routes end in AddToTypeHandler, so duplicates and slot choice are
 * settled at placement, not at registration. Sets are made on demand and never erased.
 */
#include "Quarrowe.Common.Application/Events/EventHandlers.h"

#include <string>

#include "Engine/Logger.h"
#include "Quarrowe.Common.Application/CommonApplication.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"

namespace Quarrowe::Common {

namespace Detail {

// Rethrows the captured exception to recover its type, so `failure` must not be null.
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
    // Each set is held by pointer, so its address outlives growth of `_items`; running passes and
    // queued additions rely on that.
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
    // Filling a slot now could reallocate `Slots` under the raw pointers WalkSlots holds.
    if (set.Walking > 0) {
        _addActionQueue.emplace_back(&set, std::move(decorator));
        return;
    }
    AddToTypeHandler(set, std::move(decorator));
}

void EventHandlers::AddToTypeHandler(TypeSet& set, std::unique_ptr<ITypeHandler> decorator) {
    for (const auto& entry : set.Slots) {
        if (entry.Handler && entry.Handler->SameHandler(*decorator)) return;
    }
    Slot filled;
    const ITypeHandler& d = *decorator;
    // Called directly only as a handler of the set's own type, whose bare call has that type.
    if (d._call == nullptr || d._handlerType != set.HandlerType || d._invokeOnce) {
        filled.Flags = ThroughHandler;
    } else {
        filled.Object = d._callObject;
        filled.Call = d._call;
        filled.Life = d._life;
        filled.Flags = d._life != nullptr ? TrackedTarget : 0;
    }
    filled.Handler = std::move(decorator);
    // With slots 0 to 2 filled, removing 0 and then 2 sends the next additions to 2, 0 and 3, so
    // visiting order can differ from registration order.
    if (!set.Free.empty()) {
        const std::uint32_t slot = set.Free.back();
        set.Free.pop_back();
        set.Slots[slot] = std::move(filled);
    } else {
        set.Slots.push_back(std::move(filled));
    }
    ++set.Count;
}

void EventHandlers::Sweep(TypeSet& set) {
    set.Marked = false;
    // Takes handlers unregistered during a walk, once-only ones already called, and those whose
    // target was found dead.
    RemoveWhere(set, [](const ITypeHandler& d) { return d.IsDisposable(); });
}

void EventHandlers::AddEnqueuedHandlers() {
    while (!_addActionQueue.empty()) {
        auto [set, decorator] = std::move(_addActionQueue.front());
        // Popped before filing: dropping a duplicate destroys its captures, which may re-enter the
        // bus.
        _addActionQueue.pop_front();
        if (set->Walking > 0) {
            // Only reachable from a failure unwinding through an outer pass: keep it for later.
            _addActionQueue.emplace_back(set, std::move(decorator));
            return;
        }
        AddToTypeHandler(*set, std::move(decorator));
    }
}

std::size_t EventHandlers::Count(const EventTypeInfo& handlerType) const noexcept {
    const TypeSet* set = FindTypeHandlers(handlerType);
    // During a walk, marked decorators still count and queued additions do not yet.
    return set == nullptr ? 0 : set->Count;
}

bool EventHandlers::HasSet(const EventTypeInfo& handlerType) const noexcept {
    // Stays true for a set that has been emptied.
    return FindTypeHandlers(handlerType) != nullptr;
}

} // namespace Quarrowe::Common
