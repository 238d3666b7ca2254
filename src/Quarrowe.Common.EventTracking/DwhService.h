#pragma once
// The telemetry queue: one HTTP POST per event to the URL template with every ":event_name:"
// replaced by the event's name, one request at a time in queue order. Events wait in the queue
// until a URL is set; a failed event is logged and dropped, never retried; events still queued
// when the service goes are lost.
//
// Main thread: the queue is plain, and the sending loop takes each event from it there, writes
// its URL and body into texts the service keeps (so a frame that sends allocates nothing once the
// texts have held as long), and hands the exchange to the worker pool; the exchange's outcome
// comes back to the main thread, where a failure is logged and the next event goes, in the
// main-thread phase after the one the outcome arrived in (so a frame always ends between an answer
// and the next request). The exchange keeps the queue and the client alive, so the service may go
// while a request is in flight.
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "Quarrowe.Common.EventTracking/DwhEvent.h"
#include "System/Net/Http/HttpClient.h"
#include "System/RingQueue.h"
#include "System/TaskFwd.h"

namespace Quarrowe::Common::EventTracking {

class DwhService {
public:
    // No URL, the default handler.
    DwhService();
    // A delegating handler without an inner one gets the default handler; none = the default
    // handler alone (system proxy, gzip and deflate answers). The client's time-out stays at its
    // default of 100 seconds.
    DwhService(std::optional<std::string> endpointUrl,
               std::shared_ptr<System::Net::Http::HttpMessageHandler> messageHandler);
    DwhService(const DwhService&) = delete;
    DwhService& operator=(const DwhService&) = delete;

    void SendEvent(std::string eventName, EventData eventData);
    // Replaces the template (unchecked; none makes every later send fail) and starts the loop.
    void SetEndpointUrl(std::optional<std::string> url);

    const std::optional<std::string>& BaseUrl() const noexcept;
    bool IsSendInProgress() const noexcept;
    std::size_t QueuedCount() const noexcept;

    // The body of one event: a text as it is, an event record as its JSON with secret members masked.
    static std::string SerializeEventData(const EventData& eventData);
    // The same body written into out, reusing its storage: a record that writes its own body
    // (DwhEventBase::WriteBody) does it there, anything else goes through SerializeEventData.
    static void SerializeEventData(const EventData& eventData, std::string& out);

private:
    struct State {
        std::optional<std::string> baseUrl;
        bool sendInProgress = false;
        // Its ring is reused, so queueing allocates nothing once the queue has been as long before.
        System::RingQueue<EventRequestData> sendQueue;
        std::shared_ptr<System::Net::Http::HttpClient> httpClient;
        // The exchange out: written by the main thread before the hand-over, read by the worker
        // until its outcome is posted back, then the main thread's again. The texts keep their
        // storage from one event to the next.
        std::string eventName;
        std::string requestUri;
        std::string body;
        bool refused = false;
        std::exception_ptr failure;
        // Keeps the state from the hand-over until the worker holds it.
        std::shared_ptr<State> handedOver;
    };
    void StartSending();
    // Main thread: hands the next event over, or ends the loop when none is left.
    static void SendNext(const std::shared_ptr<State>& state);
    // Worker: the exchange of the event handed over.
    static System::Task<> Exchange(std::shared_ptr<State> state);
    // Main thread, a phase after the outcome arrived: logs it and sends the next event.
    static void Finish(const std::shared_ptr<State>& state);

    std::shared_ptr<State> _state;
};

} // namespace Quarrowe::Common::EventTracking
