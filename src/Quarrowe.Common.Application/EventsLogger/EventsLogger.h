#pragma once
// Collects the event-log records carried by SaveLogRequestedEvent, in order of arrival, until its
// owner takes them. Dispose it (or destroy it) before its bus goes away.
#include <memory>
#include <vector>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Quarrowe.Common.Application/EventsLogger/IEventLog.h"

namespace Quarrowe::Common {

class EventsLogger {
public:
    struct SaveLogRequestedEvent {
        QUARROWE_VALUE_EVENT(SaveLogRequestedEvent, "Quarrowe.Common.EventsLogger+SaveLogRequestedEvent");
        std::shared_ptr<IEventLog> LogEvent;
    };

    // Registers at order 0 on eventAggregator; NullReferenceException without one.
    explicit EventsLogger(EventAggregator* eventAggregator);
    EventsLogger(const EventsLogger&) = delete;
    EventsLogger& operator=(const EventsLogger&) = delete;
    ~EventsLogger();

    // The entries collected so far, oldest first; the collector starts a new empty list.
    std::vector<std::shared_ptr<IEventLog>> ClearAndReturnLog();
    // Stops collecting; what was collected stays to be taken.
    void Dispose();

private:
    void OnSaveLogRequested(SaveLogRequestedEvent evt);

    std::vector<std::shared_ptr<IEventLog>> _eventLogs;
    EventAggregator* _eventAggregator;
    bool _registered = false;
};

} // namespace Quarrowe::Common
