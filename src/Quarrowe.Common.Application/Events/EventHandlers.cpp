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

std::size_t EventHandlers::Count(const EventTypeInfo& handlerType) const noexcept {
    const TypeSet* set = FindTypeHandlers(handlerType);
    return set == nullptr ? 0 : set->Count;
}

bool EventHandlers::HasSet(const EventTypeInfo& handlerType) const noexcept {
    return FindTypeHandlers(handlerType) != nullptr;
}

} // namespace Quarrowe::Common
