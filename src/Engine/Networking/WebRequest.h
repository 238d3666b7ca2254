#pragma once
// The engine's web request: one HTTP(S) exchange over the runtime's HttpClient (so TLS verification,
// the certificate callback and time-outs behave as for every other client), started from the main
// thread and completing there, in the main-thread continuation phase of a later frame.
//
//   auto request = WebRequest::Get(url);
//   auto operation = request->SendWebRequest();
//   co_await *operation;   // or poll operation->IsDone() / IsDone() in a routine
//   if (request->Result() == WebRequestResult::Success) use(request->Download()->Data());
//
// Results: Success for any answer below 400 (redirects are not followed, so a 3xx is an answer),
// ProtocolError for 400 and above (the body is still downloaded), ConnectionError when no answer
// came (refused, dropped, TLS refused, time-out, abort), DataProcessingError when the download
// buffer could not take the body (over its limit once decoded, or an encoding it cannot decode).
//
// Only http and https URLs and the verbs GET, HEAD, POST, PUT and DELETE are spoken. The request
// decodes gzip and deflate answers itself (so an undecodable body is the download's error), and
// asks for them unless an Accept-Encoding header was set.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/AsyncOperation.h"
#include "System/Net/Http/HttpClient.h"

namespace Engine::Networking {

enum class WebRequestResult : int {
    InProgress = 0,
    Success = 1,
    ConnectionError = 2,
    ProtocolError = 3,
    DataProcessingError = 4
};

// Keeps the whole answer body in memory, decoded.
class DownloadBuffer {
public:
    static constexpr std::size_t DefaultMaxBytes = 64U * 1024U * 1024U;

    // maxBytes bounds both the body as received and as decoded; 0 throws ArgumentOutOfRangeException.
    explicit DownloadBuffer(std::size_t maxBytes = DefaultMaxBytes);

    std::size_t MaxBytes() const noexcept { return _maxBytes; }
    bool IsDone() const noexcept { return _done; }
    // The decoded body; empty until done and after an error.
    const std::vector<std::uint8_t>& Data() const noexcept { return _data; }
    std::string Text() const { return std::string(_data.begin(), _data.end()); }
    // Why the body could not be taken; empty when it was.
    const std::string& Error() const noexcept { return _error; }

private:
    friend class WebRequest;
    // contentEncoding: the answer's Content-Encoding, absent for none. False on an error.
    bool Receive(const std::string& body, const std::optional<std::string>& contentEncoding);

    std::size_t _maxBytes;
    bool _done = false;
    std::vector<std::uint8_t> _data;
    std::string _error;
};

// Done once the exchange has finished, whatever its result; it never fails as an operation.
class WebRequestAsyncOperation final : public AsyncOperation {};

class WebRequest {
public:
    // No time-out: the exchange waits as long as the server takes.
    static constexpr double NoTimeout = 0.0;

    // ArgumentException for a verb other than GET, HEAD, POST, PUT, DELETE (upper case).
    WebRequest(std::string url, std::string method);
    // Aborts an exchange still in flight (its operation completes with a connection error).
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // A GET into a new download buffer.
    static std::unique_ptr<WebRequest> Get(std::string url);

    // ---- Before sending (InvalidOperationException once sent) ----------------------------
    const std::string& Url() const noexcept { return _url; }
    void SetUrl(std::string url);
    const std::string& Method() const noexcept { return _method; }
    void SetMethod(std::string method);
    // The body and its Content-Type (which an explicit Content-Type header overrides).
    void SetUploadData(std::string bytes, std::string contentType);
    const std::optional<std::string>& UploadData() const noexcept { return _upload; }
    // Replaces an earlier value of the name. FormatException for a name or value HTTP cannot carry.
    void SetRequestHeader(std::string name, std::string value);
    std::optional<std::string> GetRequestHeader(const std::string& name) const { return _headers.TryGet(name); }
    // Seconds of real time for the whole exchange; NoTimeout (0) for none. Negative or NaN throws
    // ArgumentOutOfRangeException.
    double Timeout() const noexcept { return _timeout; }
    void SetTimeout(double seconds);
    // Called for each server certificate on top of normal verification; it can only refuse.
    void SetCertificateHandler(System::Net::Http::ServerCertificateCallback handler);
    // A CA bundle trusted beside the system store; empty for none.
    void SetAdditionalCaFile(std::string path);
    // Without a buffer the body is discarded.
    const std::shared_ptr<DownloadBuffer>& Download() const noexcept { return _download; }
    void SetDownloadBuffer(std::shared_ptr<DownloadBuffer> buffer);

    // Main thread only, once (InvalidOperationException otherwise). A URL that is not http(s)
    // completes on a later frame with ConnectionError "Unsupported Protocol".
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
    // Ends an exchange in flight with ConnectionError "Request aborted"; nothing otherwise.
    void Abort();

    // ---- After sending -------------------------------------------------------------------
    bool IsDone() const noexcept { return _outcome->Result != WebRequestResult::InProgress; }
    WebRequestResult Result() const noexcept { return _outcome->Result; }
    // The HTTP status; 0 when no answer came.
    long ResponseCode() const noexcept { return _outcome->ResponseCode; }
    // Empty on success.
    const std::string& Error() const noexcept { return _outcome->Error; }
    const std::vector<std::pair<std::string, std::string>>& GetResponseHeaders() const noexcept {
        return _outcome->ResponseHeaders;
    }
    std::optional<std::string> GetResponseHeader(const std::string& name) const;

private:
    // Shared with the exchange in flight, which may outlive the request.
    struct Outcome {
        WebRequestResult Result = WebRequestResult::InProgress;
        long ResponseCode = 0;
        std::string Error;
        std::vector<std::pair<std::string, std::string>> ResponseHeaders;
    };

    static System::Task<> Exchange(std::shared_ptr<Outcome> outcome, std::shared_ptr<DownloadBuffer> download,
                                   std::shared_ptr<System::Net::Http::HttpClient> client,
                                   System::Net::Http::HttpRequestMessage message, System::CancellationToken token,
                                   std::shared_ptr<WebRequestAsyncOperation> operation,
                                   std::shared_ptr<const bool> sending);
    void ThrowIfSent() const;

    std::string _url;
    std::string _method;
    std::optional<std::string> _upload;
    std::string _uploadContentType;
    System::Net::Http::HttpHeaders _headers;
    double _timeout = NoTimeout;
    System::Net::Http::ServerCertificateCallback _certificateHandler;
    std::string _additionalCaFile;
    std::shared_ptr<DownloadBuffer> _download;

    bool _sent = false;
    std::shared_ptr<Outcome> _outcome = std::make_shared<Outcome>();
    std::shared_ptr<System::CancellationTokenSource> _abort;
};

} // namespace Engine::Networking
