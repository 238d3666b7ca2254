#pragma once
// A once-only action for an event type known only at run time. Every event type carries its own
// descriptor, so the table of typed registrations is the set of descriptors: any value or object
// record is served, and any other type (an interface, a type that is no event) is ignored.
#include <functional>
#include <memory>
#include <utility>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "System/Exception.h"

namespace Utils {

class EventReflectionUtils {
public:
    EventReflectionUtils() = delete;

    // Runs `onCall` once, at the next event of `eventType` on `eventAggregator` (order 0, with the
    // event type's own handlers). No bus or a type that is no event type: nothing happens. An empty
    // action fails when the event comes, and that failure is logged like any handler's.
    static void RegisterOnce(Quarrowe::Common::EventAggregator* eventAggregator,
                             const Quarrowe::Common::EventTypeInfo* eventType, std::function<void()> onCall) {
        if (eventType == nullptr) throw System::ArgumentNullException::ForParameter("eventType");
        if (!eventType->IsEvent() || eventAggregator == nullptr) return;
        Quarrowe::Common::Detail::BusAccess::AddTypeHandler(
            *eventAggregator, *eventType, 0, std::make_unique<ActionAdapter>(*eventType, std::move(onCall)));
    }

private:
    // The once-only handler of one registration; its identity is its own, so nothing else equals it.
    class ActionAdapter final : public Quarrowe::Common::EventHandlers::ITypeHandler {
    public:
        ActionAdapter(const Quarrowe::Common::EventTypeInfo& eventType, std::function<void()> action)
            : ITypeHandler(eventType, this, &MethodTag, std::hash<const void*>{}(this), true),
              _action(std::move(action)) {}

        void Invoke(const Quarrowe::Common::AnyEvent&) override {
            try {
                if (!_action) throw System::NullReferenceException();
                _action();
            } catch (...) {
                Quarrowe::Common::Detail::LogHandlerFailure(HandlerType().FullName, std::current_exception());
            }
        }

    private:
        static inline char MethodTag = 0;
        std::function<void()> _action;
    };
};

} // namespace Utils
