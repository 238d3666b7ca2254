#pragma once
// Base of the presentation objects that are not scene components (the tutorial's actions and
// triggers, for one): they reach the one presentation context, and its bus, statically. The
// context sets itself here when it is constructed and clears itself at its disposal.
#include <utility>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventSubscriber.h"
#include "System/Exception.h"

namespace Game::Presentation {

class PresentationContext;

class PresentationContextNonComponent : public Quarrowe::Common::EventSubscriber<PresentationContextNonComponent> {
public:
    static void Inject(PresentationContext* context) noexcept { s_context = context; }
    // Null before the context exists and once it is disposed.
    static PresentationContext* Context() noexcept { return s_context; }

    static Quarrowe::Common::EventAggregator* SubscriptionEventAggregator() noexcept;

protected:
    PresentationContextNonComponent() = default;

    using EventSubscriber<PresentationContextNonComponent>::RegisterEvent;
    using EventSubscriber<PresentationContextNonComponent>::UnregisterEvent;

    template <class E>
    void TriggerEvent(E&& eventData) {
        Bus().Trigger(std::forward<E>(eventData));
    }
    template <class E>
    void TriggerEventAsync(E&& eventData) {
        Bus().TriggerAsync(std::forward<E>(eventData));
    }

private:
    static Quarrowe::Common::EventAggregator& Bus() {
        Quarrowe::Common::EventAggregator* bus = SubscriptionEventAggregator();
        if (bus == nullptr) throw System::NullReferenceException();
        return *bus;
    }

    static inline PresentationContext* s_context = nullptr;
};

} // namespace Game::Presentation
