/*
 * Returns the injected context's event bus, or null without a context; the header only
 * forward-declares PresentationContext.
 */
#include "Scripts/Game/Presentation/PresentationContextNonComponent.h"

#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation {

Quarrowe::Common::EventAggregator* PresentationContextNonComponent::SubscriptionEventAggregator() noexcept {
    return s_context != nullptr ? s_context->EventAggregator() : nullptr;
}

} // namespace Game::Presentation
