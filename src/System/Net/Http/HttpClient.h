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
#include "System/Net/Http/ServerCertificateInfo.h"
#include "System/Task.h"

namespace System::Net::Http {

enum class HttpMethod : int { Get = 0, Head = 1, Post = 2, Put = 3, Delete = 4 };
const char* ToString(HttpMethod method) noexcept;

// Header names keep their case as given; lookups ignore case. A name that is not an HTTP token, or
// a value holding CR, LF or NUL, is refused with FormatException, as the runtime refuses it.
class HttpHeaders {
public:
    void Add(std::string name, std::string value);
    // Replaces every value of the name.
    void Set(std::string name, std::string value);
    bool Remove(const std::string& name);
    // The first value of the name.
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
    // Seconds the transport gives this exchange before it fails with TaskCanceledException. HttpClient
    // sets it from its Timeout when absent; absent at the transport = no limit.
    std::optional<double> Timeout;
};

struct HttpResponseMessage {
    int StatusCode = 0;
    // As the server sent it; the standard text for the status when its line carried none.
    std::string ReasonPhrase;
    HttpHeaders Headers;
    // Decoded body (gzip and deflate answers are decompressed when the handler asks for it).
    std::string Content;
    bool IsSuccessStatusCode() const noexcept { return StatusCode >= 200 && StatusCode <= 299; }
};

// Thrown (as the task's failure) when an exchange fails below HTTP: connection refused or dropped,
// name resolution, TLS verification, a body that cannot be decoded or is too large. The message is
// libcurl's error text.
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
// Without a next handler, SendAsync throws InvalidOperationException.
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

// Called on a worker thread during the TLS handshake. It can refuse a certificate that verification
// accepted; it can never accept one that verification refused (peer and host are always verified).
using ServerCertificateCallback = std::function<bool(const ServerCertificateInfo&)>;

// The certificates a PEM file offers as trust anchors, counted as the transport's trust store
// loads an additional CA file: 0 for a file that cannot be read or holds none (a store built
// over such a file would fail every TLS handshake).
int CountCaCertificates(const std::string& pemFile);

// What a transport handler is made with; fixed for the handler's life.
struct HttpClientHandlerSettings {
    bool AutomaticDecompression = true; // gzip and deflate answers
    bool UseProxy = true;               // the environment's proxy settings; loopback always bypasses
    // An extra CA bundle (PEM) trusted beside the system store (tests, the local backend); empty = none.
    std::string AdditionalCaFile;
    // Called for every server certificate on top of normal verification; empty = normal only.
    ServerCertificateCallback ServerCertificateCustomValidationCallback;
    // Largest decoded body accepted; bigger answers fail with HttpRequestException. Must be positive.
    std::int64_t MaxResponseContentBufferSize = 256LL * 1024 * 1024;
};

// The transport over libcurl: HTTP/1.1, TLS 1.2 or later, no automatic redirects (a 3xx is an
// answer like any other), keep-alive connections reused between exchanges of one handler.
//
// Each exchange goes out once: when a reused connection dies before any answer, the exchange fails
// with HttpRequestException instead of being sent again on a new connection, so a caller that
// retries sees every attempt it made and no other.
class HttpClientHandler : public HttpMessageHandler {
public:
    // ArgumentOutOfRangeException when MaxResponseContentBufferSize is not positive.
    explicit HttpClientHandler(HttpClientHandlerSettings settings = {});
    ~HttpClientHandler() override;
    HttpClientHandler(const HttpClientHandler&) = delete;
    HttpClientHandler& operator=(const HttpClientHandler&) = delete;

    const HttpClientHandlerSettings& Settings() const noexcept;

    Task<HttpResponseMessage> SendAsync(HttpRequestMessage request, CancellationToken token) override;

    struct Impl;

private:
    std::shared_ptr<Impl> _impl;
};

class HttpClient {
public:
    // Without a handler, a new HttpClientHandler.
    explicit HttpClient(std::shared_ptr<HttpMessageHandler> handler = nullptr);
    // Per-exchange time-out in seconds of real time, 100 s by default as the runtime's; expiry fails
    // with TaskCanceledException (naming no token, its inner error a TimeoutException). Infinity =
    // none; zero, negative or NaN makes SendAsync throw ArgumentOutOfRangeException.
    double Timeout = 100.0;
    // Cancelling token fails the exchange with TaskCanceledException naming token, promptly, also
    // while it waits for the server.
    Task<HttpResponseMessage> SendAsync(HttpRequestMessage request,
                                        CancellationToken token = CancellationToken::None());

    const std::shared_ptr<HttpMessageHandler>& Handler() const noexcept { return _handler; }

private:
    std::shared_ptr<HttpMessageHandler> _handler;
};

} // namespace System::Net::Http
