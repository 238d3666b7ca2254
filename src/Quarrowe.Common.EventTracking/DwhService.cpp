#include "Quarrowe.Common.EventTracking/DwhService.h"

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
    if (_state->baseUrl) _state->sendUrl = std::make_shared<const std::string>(*_state->baseUrl);
    if (!messageHandler) {
        messageHandler = Backend::HttpClientSendBehaviour::CreateDefaultHandler();
    } else if (auto* delegating = dynamic_cast<Http::DelegatingHandler*>(messageHandler.get());
               delegating && !delegating->InnerHandler()) {
        delegating->SetInnerHandler(Backend::HttpClientSendBehaviour::CreateDefaultHandler());
    }
    _state->httpClient = std::make_shared<Http::HttpClient>(std::move(messageHandler));
}

void DwhService::SendEvent(std::string eventName, EventData eventData) {
    _state->sendQueue.push_back(EventRequestData{std::move(eventName), std::move(eventData)});
    if (_state->baseUrl) StartSending();
}

void DwhService::SetEndpointUrl(std::optional<std::string> url) {
    _state->baseUrl = std::move(url);
    _state->sendUrl = _state->baseUrl ? std::make_shared<const std::string>(*_state->baseUrl) : nullptr;
    StartSending();
}

const std::optional<std::string>& DwhService::BaseUrl() const noexcept { return _state->baseUrl; }
bool DwhService::IsSendInProgress() const noexcept { return _state->sendInProgress; }
std::size_t DwhService::QueuedCount() const noexcept { return _state->sendQueue.size(); }

std::string DwhService::SerializeEventData(const EventData& eventData) {
    if (const auto* text = std::get_if<std::string>(&eventData)) return *text;
    const auto& record = std::get<std::shared_ptr<const DwhEventBase>>(eventData);
    if (!record) return "null";
    return Backend::BackendLog::Masked(record->ToJson()).dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

bool SerializesAnywhere(const EventData& eventData) {
    const auto* record = std::get_if<std::shared_ptr<const DwhEventBase>>(&eventData);
    return record == nullptr || *record == nullptr || (*record)->SerializesAnywhere();
}

void LogFailure(const std::string& eventName, const std::exception_ptr& failure) {
    ::Log::Warning(System::String::Format("DWH SendEvent failed! eventName={0} ex={1}", eventName,
                                          System::DescribeException(failure)));
}

} // namespace

void DwhService::StartSending() {
    if (_state->sendInProgress) return;
    SendNext(_state);
}

void DwhService::SendNext(const std::shared_ptr<State>& state) {
    State& s = *state;
    s.sendInProgress = true;
    while (!s.sendQueue.empty()) {
        EventRequestData request = std::move(s.sendQueue.front());
        s.sendQueue.pop_front();
        std::exception_ptr failure;
        try {
            if (!s.sendUrl) throw System::ArgumentNullException::ForParameter("requestUri");
            if (!SerializesAnywhere(request.EventData)) s.inFlightBody = SerializeEventData(request.EventData);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            s.inFlightBody.reset();
            LogFailure(request.EventName, failure);
            continue;
        }
        s.inFlight.emplace(std::move(request));
        s.inFlightUrl = s.sendUrl;
        s.handedOver = state;
        // A plain pointer: the work is stored without an allocation; handedOver keeps the state.
        System::ThreadPool::Post([raw = &s] { System::Forget(Exchange(std::move(raw->handedOver))); });
        return;
    }
    s.sendInProgress = false;
}

System::Task<> DwhService::Exchange(std::shared_ptr<State> state) {
    bool refused = false;
    std::exception_ptr failure;
    try {
        Http::HttpRequestMessage message;
        message.Method = Http::HttpMethod::Post;
        message.RequestUri =
            System::String::Replace(*state->inFlightUrl, EventNamePlaceholder, state->inFlight->EventName);
        message.Headers.Add("Content-Type", "application/json; charset=utf-8");
        message.Content =
            state->inFlightBody ? std::move(*state->inFlightBody) : SerializeEventData(state->inFlight->EventData);
        Http::HttpResponseMessage response = co_await state->httpClient->SendAsync(std::move(message));
        refused = !response.IsSuccessStatusCode();
    } catch (...) {
        failure = std::current_exception();
    }
    state->inFlightRefused = refused;
    state->inFlightFailure = failure;
    System::MainThread::Post([state = std::move(state)] { Finish(state); });
}

void DwhService::Finish(const std::shared_ptr<State>& state) {
    State& s = *state;
    EventRequestData request = std::move(*s.inFlight);
    s.inFlight.reset();
    s.inFlightUrl.reset();
    s.inFlightBody.reset();
    const std::exception_ptr failure = std::exchange(s.inFlightFailure, nullptr);
    if (s.inFlightRefused) ::Log::Warning("DWH SendEvent failed! eventName=" + request.EventName);
    if (failure) LogFailure(request.EventName, failure);
    SendNext(state);
}

} // namespace Quarrowe::Common::EventTracking
