#include "Quarrowe.Common.Backend/Http/EngineWebRequestSendBehaviour.h"

#include "Quarrowe.Common.Backend/BackendTime.h"
#include "Quarrowe.Common.Backend/Http/CommonRequestHeaders.h"
#include "System/String.h"

namespace Quarrowe::Common::Backend {

namespace Networking = Engine::Networking;

std::string EngineWebRequestSendBehaviour::SerializeToBytes(const Json& value) const {
    return _contentBuilder.CreateHttpContent(RequestBody(value))->Bytes;
}

std::unique_ptr<Networking::WebRequest> EngineWebRequestSendBehaviour::CreateRequest(const RequestData& requestData) {
    auto request = std::make_unique<Networking::WebRequest>(requestData.Url(), ToString(requestData.RequestMethod()));
    if (const auto* text = std::get_if<std::string>(&requestData.Data)) {
        request->SetUploadData(*text, "application/json");
    } else if (const auto* json = std::get_if<Json>(&requestData.Data)) {
        auto content = _contentBuilder.CreateHttpContent(RequestBody(*json));
        request->SetUploadData(std::move(content->Bytes), "application/json");
        if (content->ContentEncoding) request->SetRequestHeader("Content-Encoding", *content->ContentEncoding);
    }
    if (const auto& headers = requestData.Headers()) {
        for (const auto& [name, value] : *headers) request->SetRequestHeader(name, value);
    }
    request->SetDownloadBuffer(std::make_shared<Networking::DownloadBuffer>());
    request->SetTimeout(_timeout);
    // The same trust as the HTTP client's default transport.
    const auto defaults = std::dynamic_pointer_cast<System::Net::Http::HttpClientHandler>(
        HttpClientSendBehaviour::CreateDefaultHandler());
    if (defaults) {
        request->SetCertificateHandler(defaults->Settings().ServerCertificateCustomValidationCallback);
        request->SetAdditionalCaFile(defaults->Settings().AdditionalCaFile);
    }
    return request;
}

System::Task<RequestResult> EngineWebRequestSendBehaviour::SendAsync(std::shared_ptr<RequestData> requestData,
                                                                     System::CancellationToken) {
    auto request = CreateRequest(*requestData);
    requestData->LogElapsedTime("BeforeSendWebRequest");
    auto operation = request->SendWebRequest();
    co_await *operation;
    requestData->LogElapsedTime("OnComplete");

    const auto statusCode = static_cast<std::int32_t>(request->ResponseCode());
    if (!operation->IsDone()) co_return RequestResult::Fail("Request is in not done!", statusCode);
    switch (request->Result()) {
    case Networking::WebRequestResult::InProgress: co_return RequestResult::Fail("Request is in progress!", statusCode);
    case Networking::WebRequestResult::DataProcessingError:
        co_return RequestResult::Fail(request->Download()->Error(), statusCode);
    case Networking::WebRequestResult::ConnectionError:
    case Networking::WebRequestResult::ProtocolError: co_return RequestResult::Fail(request->Error(), statusCode);
    case Networking::WebRequestResult::Success: break;
    }
    auto headers = request->GetResponseHeaders();
    if (requestData->IsBinary()) co_return RequestResult::Ok(request->Download()->Data(), std::move(headers));
    co_return RequestResult::Ok(request->Download()->Text(), std::move(headers));
}

NuvoEngineWebRequestSendBehaviour::NuvoEngineWebRequestSendBehaviour(
    std::shared_ptr<const CommonRequestHeaders> commonHeaders, std::shared_ptr<BackendTime> backendTime)
    : _commonHeaders(std::move(commonHeaders)), _backendTime(std::move(backendTime)) {}

std::unique_ptr<Networking::WebRequest> NuvoEngineWebRequestSendBehaviour::CreateRequest(
    const RequestData& requestData) {
    auto request = EngineWebRequestSendBehaviour::CreateRequest(requestData);
    if (_commonHeaders) {
        for (const auto& [name, value] : _commonHeaders->Snapshot()) request->SetRequestHeader(name, value);
    }
    request->SetRequestHeader(NuvoHttpHeaders::QRWE_REQUEST_ID, requestData.RequestId);
    request->SetRequestHeader(NuvoHttpHeaders::QRWE_RETRY_NO, System::String::ValueToString(requestData.RetryNo));
    const auto sentAt = _backendTime ? _backendTime->GetTime() : System::DateTime();
    request->SetRequestHeader(NuvoHttpHeaders::QRWE_SENT_AT, sentAt.ToString(NuvoHttpHeaders::HEADER_SENT_AT_FORMAT));
    return request;
}

} // namespace Quarrowe::Common::Backend
