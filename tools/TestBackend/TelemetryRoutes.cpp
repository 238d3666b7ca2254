/*
 * Keeps telemetry posts for a test to inspect and picks the status each one is answered with.
 * Connection threads append in Handle while a test reads copies or sleeps in WaitForEvents, under
 * one mutex, and an append wakes the sleepers. Stop ends such waits early; the server calls it
 * before joining its threads.
 */
#include "TestBackend/TelemetryRoutes.h"

#include <chrono>

#include "TestBackend/TestBackend.h"

namespace TestBackend {

// With exceptions turned off, invalid text yields a discarded value, which the caller can detect
// with is_discarded().
TelemetryEndpoints::Json TelemetryEndpoints::Event::BodyJson() const { return Json::parse(Body, nullptr, false); }

std::vector<TelemetryEndpoints::Event> TelemetryEndpoints::Events() const {
    std::lock_guard lock(_mutex);
    return _events;
}

std::vector<std::string> TelemetryEndpoints::Names() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> names;
    for (const auto& event : _events) names.push_back(event.Name);
    return names;
}

bool TelemetryEndpoints::WaitForEvents(std::size_t count, double seconds) const {
    std::unique_lock lock(_mutex);
    // The count is tested again after the wait because a stop ends it too, and then too few events
    // must give false.
    return _arrived.wait_for(lock, std::chrono::duration<double>(seconds), [&] {
        return _stopping || _events.size() >= count;
    }) && _events.size() >= count;
}

void TelemetryEndpoints::FailEvent(const std::string& name, int status) {
    std::lock_guard lock(_mutex);
    if (status == 0) {
        _failing.erase(name);
    } else {
        _failing[name] = status;
    }
}

void TelemetryEndpoints::Stop() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _arrived.notify_all();
}

Reply TelemetryEndpoints::Handle(Server&, const RecordedRequest& request) {
    // A path without this prefix is still kept, with an empty name.
    const std::string prefix = std::string("/") + Key + "/";
    Event event;
    if (request.Path.rfind(prefix, 0) == 0) event.Name = request.Path.substr(prefix.size());
    event.Body = request.Body;
    event.Headers = request.Headers;
    int status = 200;
    {
        std::lock_guard lock(_mutex);
        if (auto found = _failing.find(event.Name); found != _failing.end()) status = found->second;
        _events.push_back(event);
    }
    _arrived.notify_all();
    Reply reply;
    reply.Status = status;
    return reply;
}

} // namespace TestBackend
