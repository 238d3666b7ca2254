#pragma once
// One request turned into one exchange over the engine's web request instead of the HTTP client.
// Nothing in the game uses it; it stays a complete alternative transport. Main thread only: the
// engine's web request starts and completes there (a send from another thread fails its task with
// InvalidOperationException).
#include <memory>
#include <string>

#include "Engine/Networking/WebRequest.h"
#include "Quarrowe.Common.Backend/Http/HttpClientSendBehaviour.h"

namespace Quarrowe::Common::Backend {

class BackendTime;
class CommonRequestHeaders;

class EngineWebRequestSendBehaviour : public ISendBehaviour {
public:
    static constexpr double TimeoutSeconds = 30.0;

    EngineWebRequestSendBehaviour() = default;

    // The cancellation token is not used: the web request runs to its end or its time-out.
    System::Task<RequestResult> SendAsync(std::shared_ptr<RequestData> requestData,
                                          System::CancellationToken cancellationToken) override;

    bool RequestGzipCompression() const noexcept { return _contentBuilder.RequestGzipCompression; }
    void SetRequestGzipCompression(bool value) noexcept { _contentBuilder.RequestGzipCompression = value; }
    // Seconds per exchange; TimeoutSeconds unless a test shortens it.
    double Timeout() const noexcept { return _timeout; }
    void SetTimeout(double seconds) noexcept { _timeout = seconds; }

    // The JSON bytes of a body object, gzip-compressed under RequestGzipCompression: the HTTP
    // client's serialisation and compression rule.
    std::string SerializeToBytes(const Json& value) const;

protected:
    // Verb, URL, body with content type "application/json", the record's extra headers in order,
    // time-out, a download buffer, and the HTTP client's certificate rule and extra CA file.
    virtual std::unique_ptr<Engine::Networking::WebRequest> CreateRequest(const RequestData& requestData);

private:
    HttpJsonContentBuilder _contentBuilder;
    double _timeout = TimeoutSeconds;
};

// Adds the common headers itself, then the request id, retry number and a fresh reading of the
// backend clock.
class NuvoEngineWebRequestSendBehaviour : public EngineWebRequestSendBehaviour {
public:
    NuvoEngineWebRequestSendBehaviour(std::shared_ptr<const CommonRequestHeaders> commonHeaders,
                                      std::shared_ptr<BackendTime> backendTime);

protected:
    std::unique_ptr<Engine::Networking::WebRequest> CreateRequest(const RequestData& requestData) override;

private:
    std::shared_ptr<const CommonRequestHeaders> _commonHeaders;
    std::shared_ptr<BackendTime> _backendTime;
};

} // namespace Quarrowe::Common::Backend
