#include "Quarrowe.Common.EventTracking/DwhService.h"

#include "Quarrowe.Common.Backend/BackendLog.h"
#include "Quarrowe.Common.Backend/Http/HttpClientSendBehaviour.h"
#include "System/Exception.h"
#include "System/String.h"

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

void DwhService::SerializeEventData(const EventData& eventData, std::string& out) {
    if (const auto* text = std::get_if<std::string>(&eventData)) {
        out.assign(*text);
        return;
    }
    const auto& record = std::get<std::shared_ptr<const DwhEventBase>>(eventData);
    if (record && record->WriteBody(out)) return;
    out.assign(SerializeEventData(eventData));
}

void DwhService::StartSending() {
    if (_state->sendInProgress) return;
    System::Forget(SendInternal(_state));
}

System::Task<> DwhService::SendInternal(std::shared_ptr<State> state) {
    state->sendInProgress = true;
    while (!state->sendQueue.empty()) {
        EventRequestData request = std::move(state->sendQueue.front());
        state->sendQueue.pop_front();
        std::exception_ptr failure;
        try {
            if (!state->baseUrl) throw System::ArgumentNullException::ForParameter("requestUri");
            Http::HttpRequestMessage message;
            message.Method = Http::HttpMethod::Post;
            message.RequestUri = System::String::Replace(*state->baseUrl, EventNamePlaceholder, request.EventName);
            message.Headers.Add("Content-Type", "application/json; charset=utf-8");
            std::string body;
            SerializeEventData(request.EventData, body);
            message.Content = std::move(body);
            Http::HttpResponseMessage response = co_await state->httpClient->SendAsync(std::move(message));
            if (!response.IsSuccessStatusCode()) ::Log::Warning("DWH SendEvent failed! eventName=" + request.EventName);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            ::Log::Warning(System::String::Format("DWH SendEvent failed! eventName={0} ex={1}", request.EventName,
                                                  System::DescribeException(failure)));
        }
    }
    state->sendInProgress = false;
}

} // namespace Quarrowe::Common::EventTracking
