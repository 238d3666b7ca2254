// OpenSSL's stack type must be declared before the transport's certificate record names it.
#include <openssl/x509.h>

#include "Quarrowe.Common.Backend/Http/HttpClientSendBehaviour.h"

#include <mutex>
#include <span>

#include "Quarrowe.Common.Backend/BackendTime.h"
#include "Quarrowe.Common.Backend/Http/CommonRequestHeaders.h"
#include "Quarrowe.Common.Application/Security/ServerCertificateValidation.h"
#include "Quarrowe.Common.Utils/GzipUtils.h"
#include "System/String.h"

namespace Quarrowe::Common::Backend {

namespace Http = System::Net::Http;

namespace {
std::mutex& CaMutex() {
    static std::mutex mutex;
    return mutex;
}
std::string& CaFile() {
    static std::string path;
    return path;
}

Http::HttpMethod ToHttpMethod(RequestMethod method) {
    // The runtime's verbs in the same index order.
    return static_cast<Http::HttpMethod>(static_cast<int>(method));
}
} // namespace

std::optional<HttpJsonContentBuilder::Content> HttpJsonContentBuilder::CreateHttpContent(
    const RequestBody& content) const {
    if (std::holds_alternative<std::monostate>(content)) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&content)) {
        return Content{*text, "application/json; charset=utf-8", std::nullopt};
    }
    std::string json = SerializeJson(std::get<Json>(content));
    if (!RequestGzipCompression) return Content{std::move(json), "application/json", std::nullopt};
    const auto* data = reinterpret_cast<const std::uint8_t*>(json.data());
    const auto compressed = Utils::GzipUtils::Compress(std::span<const std::uint8_t>(data, json.size()));
    return Content{std::string(compressed.begin(), compressed.end()), "application/json", std::string("gzip")};
}

std::string HttpJsonContentBuilder::SerializeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

HttpClientSendBehaviour::HttpClientSendBehaviour() : _client(CreateHttpClient(nullptr)) {}

HttpClientSendBehaviour::HttpClientSendBehaviour(std::shared_ptr<Http::HttpMessageHandler> messageHandler)
    : _client(CreateHttpClient(std::move(messageHandler))) {}

void HttpClientSendBehaviour::SetAdditionalCaFile(std::string path) {
    std::lock_guard lock(CaMutex());
    CaFile() = std::move(path);
}

std::string HttpClientSendBehaviour::AdditionalCaFile() {
    std::lock_guard lock(CaMutex());
    return CaFile();
}

std::shared_ptr<Http::HttpMessageHandler> HttpClientSendBehaviour::CreateDefaultHandler() {
    Http::HttpClientHandlerSettings settings;
    settings.UseProxy = true;
    settings.AutomaticDecompression = true;
    settings.AdditionalCaFile = AdditionalCaFile();
    settings.ServerCertificateCustomValidationCallback = [](const Http::ServerCertificateInfo& info) {
        Security::ServerCertificateReport report;
        report.PolicyErrors = static_cast<Security::SslPolicyErrors>(static_cast<std::uint32_t>(info.PolicyErrors));
        for (const auto& status : info.ChainStatus) {
            report.ChainStatus.push_back(Security::X509ChainStatus{
                static_cast<Security::ChainStatusFlags>(static_cast<std::uint32_t>(status.Status)),
                status.StatusInformation});
        }
        return Security::RemoteCertificateValidationCallback(report, [&info] {
            return Security::RebuildWithRevocationCheck(info.TrustStore, info.Leaf, info.Untrusted);
        });
    };
    return std::make_shared<Http::HttpClientHandler>(std::move(settings));
}

std::shared_ptr<Http::HttpClient> HttpClientSendBehaviour::CreateHttpClient(
    std::shared_ptr<Http::HttpMessageHandler> messageHandler) {
    if (!messageHandler) {
        messageHandler = CreateDefaultHandler();
    } else if (auto* delegating = dynamic_cast<Http::DelegatingHandler*>(messageHandler.get());
               delegating && !delegating->InnerHandler()) {
        delegating->SetInnerHandler(CreateDefaultHandler());
    }
    auto client = std::make_shared<Http::HttpClient>(std::move(messageHandler));
    client->Timeout = TimeoutSeconds;
    return client;
}

Http::HttpRequestMessage HttpClientSendBehaviour::CreateRequest(const RequestData& requestData) {
    Http::HttpRequestMessage request;
    request.Method = ToHttpMethod(requestData.RequestMethod());
    request.RequestUri = requestData.Url();
    if (const auto& headers = requestData.Headers()) {
        for (const auto& [name, value] : *headers) request.Headers.Add(name, value);
    }
    if (auto content = _contentBuilder.CreateHttpContent(requestData.Data)) {
        request.Headers.Add("Content-Type", content->ContentType);
        if (content->ContentEncoding) request.Headers.Add("Content-Encoding", *content->ContentEncoding);
        request.Content = std::move(content->Bytes);
    }
    return request;
}

System::Task<RequestResult> HttpClientSendBehaviour::SendAsync(std::shared_ptr<RequestData> requestData,
                                                               System::CancellationToken cancellationToken) {
    std::optional<RequestResult> failure;
    try {
        auto request = CreateRequest(*requestData);
        auto response = co_await _client->SendAsync(std::move(request), cancellationToken);
        if (!response.IsSuccessStatusCode()) {
            failure = RequestResult::Fail(response.ReasonPhrase, response.StatusCode);
        } else if (requestData->IsBinary()) {
            co_return RequestResult::Ok(std::vector<std::uint8_t>(response.Content.begin(), response.Content.end()));
        } else {
            co_return RequestResult::Ok(std::move(response.Content));
        }
    } catch (const System::OperationCanceledException& e) {
        const bool requested = System::CancellationTokenOf(e).IsCancellationRequested();
        failure = RequestResult::Fail(
            e.Message(), requested ? RequestSendErrorCodes::TaskCanceledException : RequestSendErrorCodes::Timeout);
    } catch (const Http::HttpRequestException& e) {
        failure = RequestResult::Fail(e.Message(), RequestSendErrorCodes::HttpRequestException);
    } catch (const std::exception& e) {
        failure = RequestResult::Fail(e.what(), RequestSendErrorCodes::UnknownException);
    } catch (...) {
        failure = RequestResult::Fail("Unknown exception", RequestSendErrorCodes::UnknownException);
    }
    co_return std::move(*failure);
}

NuvoHttpClientSendBehaviour::NuvoHttpClientSendBehaviour(std::shared_ptr<const BackendTime> backendTime,
                                                         std::shared_ptr<Http::HttpMessageHandler> messageHandler)
    : HttpClientSendBehaviour(std::move(messageHandler)), _backendTime(std::move(backendTime)) {}

Http::HttpRequestMessage NuvoHttpClientSendBehaviour::CreateRequest(const RequestData& requestData) {
    auto request = HttpClientSendBehaviour::CreateRequest(requestData);
    request.Headers.Add(NuvoHttpHeaders::QRWE_REQUEST_ID, requestData.RequestId);
    request.Headers.Add(NuvoHttpHeaders::QRWE_RETRY_NO, System::String::ValueToString(requestData.RetryNo));
    const auto sentAt = _backendTime ? _backendTime->GetLastTime() : System::DateTime();
    request.Headers.Add(NuvoHttpHeaders::QRWE_SENT_AT, sentAt.ToString(NuvoHttpHeaders::HEADER_SENT_AT_FORMAT));
    return request;
}

} // namespace Quarrowe::Common::Backend
