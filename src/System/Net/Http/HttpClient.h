#pragma once
// The runtime's HTTP client: a pipeline of message handlers ending in the transport handler, which
// runs each exchange on the worker pool. Awaiting a send from the main thread resumes there.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "System/CancellationToken.h"
#include "System/Task.h"

namespace System::Net::Http {

enum class HttpMethod : int { Get = 0, Head = 1, Post = 2, Put = 3, Delete = 4 };
const char* ToString(HttpMethod method) noexcept;

// Header names keep their case as given; lookups ignore case.
class HttpHeaders {
public:
    void Add(std::string name, std::string value);
    // Replaces every value of the name.
    void Set(std::string name, std::string value);
    bool Remove(const std::string& name);
    std::optional<std::string> TryGet(const std::string& name) const;
    bool Contains(const std::string& name) const { return TryGet(name).has_value(); }
    const std::vector<std::pair<std::string, std::string>>& All() const noexcept { return _entries; }

private:
    std::vector<std::pair<std::string, std::string>> _entries;
};

struct HttpRequestMessage {
    HttpMethod Method = HttpMethod::Get;
    std::string RequestUri;
    HttpHeaders Headers;
    // The body as sent (already compressed when a Content-Encoding header says so); absent = none.
    std::optional<std::string> Content;
};

struct HttpResponseMessage {
    int StatusCode = 0;
    std::string ReasonPhrase;
    HttpHeaders Headers;
    // Decoded body (gzip and deflate answers are decompressed when the handler asks for it).
    std::string Content;
    bool IsSuccessStatusCode() const noexcept { return StatusCode >= 200 && StatusCode <= 299; }
};

// Thrown (as the task's failure) when an exchange fails below HTTP: connection refused or dropped,
// name resolution, TLS verification, a body that cannot be decoded.
class HttpRequestException : public Exception {
public:
    using Exception::Exception;
    const char* TypeName() const noexcept override { return "System.Net.Http.HttpRequestException"; }
};

class HttpMessageHandler {
public:
    virtual ~HttpMessageHandler() = default;
    // Fails with HttpRequestException, TaskCanceledException (time-out or cancellation).
    virtual Task<HttpResponseMessage> SendAsync(HttpRequestMessage request, CancellationToken token) = 0;
};

// A pass-on handler: may change the request, then hands it to the next handler.
class DelegatingHandler : public HttpMessageHandler {
public:
    DelegatingHandler() = default;
    explicit DelegatingHandler(std::shared_ptr<HttpMessageHandler> inner) : _inner(std::move(inner)) {}
    const std::shared_ptr<HttpMessageHandler>& InnerHandler() const noexcept { return _inner; }
    void SetInnerHandler(std::shared_ptr<HttpMessageHandler> inner) { _inner = std::move(inner); }
    Task<HttpResponseMessage> SendAsync(HttpRequestMessage request, CancellationToken token) override;

private:
    std::shared_ptr<HttpMessageHandler> _inner;
};

// What the transport hands to the certificate check for each server certificate, after OpenSSL's
// own verification against the trust store.
struct ServerCertificateInfo;
using ServerCertificateCallback = std::function<bool(const ServerCertificateInfo&)>;

// The transport over libcurl.
class HttpClientHandler : public HttpMessageHandler {
public:
    bool AutomaticDecompression = true;  // gzip and deflate answers
    bool UseProxy = true;                // the system's default proxy settings (environment)
    // An extra CA bundle trusted beside the system store (tests, the local backend); empty = none.
    std::string AdditionalCaFile;
    // Called for every server certificate on top of normal verification; empty = normal only.
    ServerCertificateCallback ServerCertificateCustomValidationCallback;
    // Largest body accepted; bigger answers fail with HttpRequestException.
    std::int64_t MaxResponseContentBufferSize = 256LL * 1024 * 1024;

    Task<HttpResponseMessage> SendAsync(HttpRequestMessage request, CancellationToken token) override;
};

class HttpClient {
public:
    explicit HttpClient(std::shared_ptr<HttpMessageHandler> handler = nullptr);
    // Per-exchange time-out, 100 s by default as the runtime's; expiry fails with
    // TaskCanceledException.
    double Timeout = 100.0;
    Task<HttpResponseMessage> SendAsync(HttpRequestMessage request, CancellationToken token = CancellationToken::None());

private:
    std::shared_ptr<HttpMessageHandler> _handler;
};

} // namespace System::Net::Http
