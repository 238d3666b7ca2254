/*
 * Moves queued events out as HTTP POSTs by passing one shared State between the main thread and a
 * pool worker. SendNext takes an event, writes its request texts into the State and posts Exchange
 * to the pool; Exchange awaits the answer, records the outcome and posts Finish back, and Finish
 * calls SendNext again. sendInProgress stays true for the whole round trip, so an event added
 * meanwhile only joins the queue. There are no locks: the order of these hand-overs decides which
 * thread may touch the request texts and the outcome.
 */
#include "Quarrowe.Common.EventTracking/DwhService.h"

#include <functional>
#include <utility>

#include "Quarrowe.Common.Backend/BackendLog.h"
#include "Quarrowe.Common.Backend/Http/HttpClientSendBehaviour.h"
#include "System/Exception.h"
#include "System/MainThread.h"
#include "System/String.h"
#include "System/Task.h"
#include "System/ThreadPool.h"

namespace Quarrowe::Common::EventTracking {

namespace Http = System::Net::Http;

namespace {
constexpr std::string_view EventNamePlaceholder = ":event_name:";
} // namespace

DwhService::DwhService() : DwhService(std::nullopt, nullptr) {}

DwhService::DwhService(std::optional<std::string> endpointUrl, std::shared_ptr<Http::HttpMessageHandler> messageHandler)
    : _state(std::make_shared<State>()) {
    _state->baseUrl = std::move(endpointUrl);
    if (!messageHandler) {
        messageHandler = Backend::HttpClientSendBehaviour::CreateDefaultHandler();
    } else if (auto* delegating = dynamic_cast<Http::DelegatingHandler*>(messageHandler.get());
               delegating && !delegating->InnerHandler()) {
        // This changes the caller's own handler object. A delegating handler passes requests to
        // its inner one, so without this it would have nowhere to send them.
        delegating->SetInnerHandler(Backend::HttpClientSendBehaviour::CreateDefaultHandler());
    }
    _state->httpClient = std::make_shared<Http::HttpClient>(std::move(messageHandler));
}

void DwhService::SendEvent(std::string eventName, EventData eventData) {
    _state->sendQueue.push_back(EventRequestData{std::move(eventName), std::move(eventData)});
    // Without a URL the event has to stay queued: starting the loop now would take it out and drop
    // it at the URL check in SendNext.
    if (_state->baseUrl) StartSending();
}

void DwhService::SetEndpointUrl(std::optional<std::string> url) {
    // An exchange in flight keeps the requestUri already written, so the new template applies from
    // the next event taken.
    _state->baseUrl = std::move(url);
    StartSending();
}

const std::optional<std::string>& DwhService::BaseUrl() const noexcept { return _state->baseUrl; }
bool DwhService::IsSendInProgress() const noexcept { return _state->sendInProgress; }
std::size_t DwhService::QueuedCount() const noexcept { return _state->sendQueue.size(); }

std::string DwhService::SerializeEventData(const EventData& eventData) {
    if (const auto* text = std::get_if<std::string>(&eventData)) return *text;
    const auto& record = std::get<std::shared_ptr<const DwhEventBase>>(eventData);
    // A null record is sent as the JSON text null and does not count as a failure.
    if (!record) return "null";
    // Invalid UTF-8 in a member is replaced instead of making dump throw, so one bad string does
    // not cost the event.
    return Backend::BackendLog::Masked(record->ToJson()).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void DwhService::SerializeEventData(const EventData& eventData, std::string& out) {
    if (const auto* text = std::get_if<std::string>(&eventData)) {
        out.assign(*text);
        return;
    }
    const auto& record = std::get<std::shared_ptr<const DwhEventBase>>(eventData);
    // A null record, or one whose WriteBody returns false, takes the JSON path below, where assign
    // overwrites whatever out holds by then.
    if (record && record->WriteBody(out)) return;
    out.assign(SerializeEventData(eventData));
}

namespace {

// The template with every placeholder replaced by the name, written over out.
void WriteRequestUri(std::string& out, std::string_view urlTemplate, std::string_view eventName) {
    out.clear();
    std::size_t from = 0;
    // With "/e/:event_name:/x" and the name "login", the first find gives 3: "/e/" and "login" are
    // appended and from becomes 3 + 12 = 15. The next find fails and the tail "/x" follows. The
    // search runs over the template only, so a name that contains the placeholder is not expanded
    // again.
    for (std::size_t at = urlTemplate.find(EventNamePlaceholder); at != std::string_view::npos;
         at = urlTemplate.find(EventNamePlaceholder, from)) {
        out.append(urlTemplate.substr(from, at - from));
        out.append(eventName);
        from = at + EventNamePlaceholder.size();
    }
    out.append(urlTemplate.substr(from));
}

void LogFailure(const std::string& eventName, const std::exception_ptr& failure) {
    ::Log::Warning(System::String::Format("DWH SendEvent failed! eventName={0} ex={1}", eventName,
                                          System::DescribeException(failure)));
}

} // namespace

void DwhService::StartSending() {
    // A second loop would overwrite requestUri and body while the worker may still be reading
    // them.
    if (_state->sendInProgress) return;
    SendNext(_state);
}

void DwhService::SendNext(const std::shared_ptr<State>& state) {
    State& s = *state;
    s.sendInProgress = true;
    // Goes round again only for events that fail before the hand-over; a successful post leaves
    // the function with sendInProgress still true.
    while (!s.sendQueue.empty()) {
        EventRequestData request = std::move(s.sendQueue.front());
        s.sendQueue.pop_front();
        std::exception_ptr failure;
        try {
            // Checked for each event, because SetEndpointUrl may have removed the URL since the
            // last one.
            if (!s.baseUrl) throw System::ArgumentNullException::ForParameter("requestUri");
            WriteRequestUri(s.requestUri, *s.baseUrl, request.EventName);
            SerializeEventData(request.EventData, s.body);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            LogFailure(request.EventName, failure);
            continue;
        }
        // Kept in the State for the log lines in Finish, as request ends with this pass of the
        // loop.
        s.eventName = std::move(request.EventName);
        // Exchange sets refused only when an answer arrives, so a true left by the event before
        // would be logged for an exchange that threw.
        s.refused = false;
        s.failure = nullptr;
        // The State now owns itself; the cycle ends when the work item moves the pointer out, or
        // at the reset below if the post fails.
        s.handedOver = state;
        // A work item of one pointer is stored without an allocation; handedOver keeps the state.
        std::function<void()> work = [raw = &s] { System::Forget(Exchange(std::move(raw->handedOver))); };
        if (System::ThreadPool::TryPost(work)) return;
        // The pool has closed at process exit: nothing goes out any more.
        s.handedOver.reset();
        // The event already taken is lost; those behind it stay in the queue.
        break;
    }
    s.sendInProgress = false;
}

System::Task<> DwhService::Exchange(std::shared_ptr<State> state) {
    try {
        Http::HttpRequestMessage message;
        message.Method = Http::HttpMethod::Post;
        // Assigned without a move, as is the body, so the State's texts keep their storage for the
        // next event.
        message.RequestUri = state->requestUri;
        message.Headers.Add("Content-Type", "application/json; charset=utf-8");
        message.Content = state->body;
        Http::HttpResponseMessage response = co_await state->httpClient->SendAsync(std::move(message));
        state->refused = !response.IsSuccessStatusCode();
    } catch (...) {
        // Kept, not rethrown: the post to the main thread below must still happen, or
        // sendInProgress would stay true and the queue would stand still.
        state->failure = std::current_exception();
    }
    // The loop resumes on the main thread a phase after the outcome arrives there, so a frame ends
    // between an answer and the next request. Both steps are made here: the main thread only
    // moves the second into its queue. A step dropped unrun releases the state.
    std::function<void()> finish = [state = std::move(state)] { Finish(state); };
    System::MainThread::Post([finish = std::move(finish)]() mutable { System::MainThread::Post(std::move(finish)); });
}

void DwhService::Finish(const std::shared_ptr<State>& state) {
    State& s = *state;
    if (s.refused) ::Log::Warning("DWH SendEvent failed! eventName=" + s.eventName);
    if (s.failure) LogFailure(s.eventName, std::exchange(s.failure, nullptr));
    // Runs after success and failure alike, so a failed event does not hold up the rest; on an
    // empty queue it clears sendInProgress.
    SendNext(state);
}

} // namespace Quarrowe::Common::EventTracking
