#pragma once
// One request turned into one exchange over the runtime's HTTP client (no retries here).
#include <memory>
#include <optional>
#include <string>

#include "Quarrowe.Common.Backend/Http/RequestData.h"
#include "System/CancellationToken.h"
#include "System/Net/Http/HttpClient.h"
#include "System/TaskFwd.h"

namespace Quarrowe::Common::Backend {

class BackendTime;

class ISendBehaviour {
public:
    virtual ~ISendBehaviour() = default;
    virtual System::Task<RequestResult> SendAsync(std::shared_ptr<RequestData> requestData,
                                                  System::CancellationToken cancellationToken) = 0;
};

// The HTTP body of a request's data, with its content headers.
class HttpJsonContentBuilder {
public:
    struct Content {
        std::string Bytes;
        std::string ContentType;
        std::optional<std::string> ContentEncoding;
    };

    bool RequestGzipCompression = false;

    // None for no data. A text is sent unchanged and never compressed.
    std::optional<Content> CreateHttpContent(const RequestBody& content) const;
    static std::string SerializeJson(const Json& value);
};

class HttpClientSendBehaviour : public ISendBehaviour {
public:
    static constexpr double TimeoutSeconds = 30.0;

    HttpClientSendBehaviour();
    // A pass-on handler without a next handler gets the default handler as its next.
    explicit HttpClientSendBehaviour(std::shared_ptr<System::Net::Http::HttpMessageHandler> messageHandler);

    System::Task<RequestResult> SendAsync(std::shared_ptr<RequestData> requestData,
                                          System::CancellationToken cancellationToken) override;

    bool RequestGzipCompression() const noexcept { return _contentBuilder.RequestGzipCompression; }
    void SetRequestGzipCompression(bool value) noexcept { _contentBuilder.RequestGzipCompression = value; }

    // The default transport: system proxy, gzip and deflate answers, the system trust store plus
    // the application's certificate rule, and the extra CA file set below.
    static std::shared_ptr<System::Net::Http::HttpMessageHandler> CreateDefaultHandler();
    // An extra trusted CA bundle for every default handler made afterwards (tests and the local
    // backend); empty for none.
    static void SetAdditionalCaFile(std::string path);
    static std::string AdditionalCaFile();

protected:
    virtual System::Net::Http::HttpRequestMessage CreateRequest(const RequestData& requestData);

private:
    static std::shared_ptr<System::Net::Http::HttpClient> CreateHttpClient(
        std::shared_ptr<System::Net::Http::HttpMessageHandler> messageHandler);

    std::shared_ptr<System::Net::Http::HttpClient> _client;
    HttpJsonContentBuilder _contentBuilder;
};

// Stamps each request with its id, retry number and the backend clock's last time.
class NuvoHttpClientSendBehaviour : public HttpClientSendBehaviour {
public:
    NuvoHttpClientSendBehaviour(std::shared_ptr<const BackendTime> backendTime,
                                std::shared_ptr<System::Net::Http::HttpMessageHandler> messageHandler);

protected:
    System::Net::Http::HttpRequestMessage CreateRequest(const RequestData& requestData) override;

private:
    std::shared_ptr<const BackendTime> _backendTime;
};

} // namespace Quarrowe::Common::Backend
