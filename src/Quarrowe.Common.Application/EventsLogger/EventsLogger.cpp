/*
 * Queues the log records that arrive over the bus and hands them over in one batch. The
 * constructor subscribes, each event appends to the list, and taking the log empties it while the
 * subscription goes on.
 */
#include "Quarrowe.Common.Application/EventsLogger/EventsLogger.h"

#include <utility>

#include "System/Exception.h"

namespace Quarrowe::Common {

EventsLogger::EventsLogger(EventAggregator* eventAggregator) : _eventAggregator(eventAggregator) {
    if (_eventAggregator == nullptr) throw System::NullReferenceException();
    _eventAggregator->Register<SaveLogRequestedEvent>(
        EventHandler<SaveLogRequestedEvent>::Bind<&EventsLogger::OnSaveLogRequested>(this), 0);
    // Set only once Register has returned; the destructor reads it to skip a second removal after
    // Dispose.
    _registered = true;
}

// The bus holds a handler bound to this object; it must not outlive it.
EventsLogger::~EventsLogger() {
    if (_registered) Dispose();
}

void EventsLogger::OnSaveLogRequested(SaveLogRequestedEvent evt) { _eventLogs.push_back(std::move(evt.LogEvent)); }

std::vector<std::shared_ptr<IEventLog>> EventsLogger::ClearAndReturnLog() {
    std::vector<std::shared_ptr<IEventLog>> taken;
    // The swap moves the whole list out without copying its shared pointers.
    taken.swap(_eventLogs);
    return taken;
}

void EventsLogger::Dispose() {
    if (_eventAggregator == nullptr) return;
    _eventAggregator->Unregister<SaveLogRequestedEvent>(
        EventHandler<SaveLogRequestedEvent>::Bind<&EventsLogger::OnSaveLogRequested>(this));
    _registered = false;
}

} // namespace Quarrowe::Common
