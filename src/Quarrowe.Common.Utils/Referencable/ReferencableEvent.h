#pragma once
// A serialisable reference to an event type of the event bus; converts to the type it names.
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Quarrowe::Common::Utils::Referencable {

struct ReferencableEvent {
    // Null when no type is chosen.
    const ::Quarrowe::Common::EventTypeInfo* EventType = nullptr;

    operator const ::Quarrowe::Common::EventTypeInfo*() const noexcept { return EventType; }
};

} // namespace Quarrowe::Common::Utils::Referencable
