#pragma once
// A component that hands the pointer entries its object receives to listeners listed by entry
// type: each entry of a type calls its listeners, in the order the entries were added. Entries
// are data of the object (a copy carries them, with their persistent listeners only).
#include <cstddef>
#include <string>
#include <deque>

#include "Engine/Component.h"
#include "Engine/ListenerEvent.h"
#include "Engine/UI/PointerEvents.h"

namespace Engine {

enum class EventTriggerType : int { PointerDown = 2, PointerUp = 3, Drag = 5 };

class EventTrigger : public Cloneable<EventTrigger>,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IDragHandler {
public:
    using TriggerEvent = ListenerEvent<const PointerEventData&>;
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerDown;
        TriggerEvent callback;
    };

    // A deque: adding an entry never moves the others (moving an event would drop its run-time
    // listeners, which only stay where they were added).
    std::deque<Entry> triggers;

    void OnPointerDown(PointerEventData& eventData) override { Run(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Run(EventTriggerType::PointerUp, eventData); }
    void OnDrag(const PointerEventData& eventData) override { Run(EventTriggerType::Drag, eventData); }

    std::string TypeName() const override { return "EventTrigger"; }

private:
    void Run(EventTriggerType type, const PointerEventData& eventData) const {
        // By index over the entries there at the start: a listener may add entries (the event
        // itself invokes over a snapshot of its listeners).
        const std::size_t count = triggers.size();
        for (std::size_t i = 0; i < count && i < triggers.size(); ++i) {
            if (triggers[i].eventID == type) triggers[i].callback.Invoke(eventData);
        }
    }
};

} // namespace Engine
