/*
 * Sends one HTTP request per object and reports its result through a shared outcome and an
 * operation that completes on a later frame. Settings are collected first and frozen by
 * SendWebRequest, which builds a message and a client and starts the Exchange coroutine. Exchange
 * awaits the response, passes the body to the download buffer for size checks and decompression,
 * sorts the ending into a result, publishes it and completes the operation. The coroutine works on
 * shared pointers rather than the request itself, so it can finish after the request is destroyed.
 */
#include "Engine/Networking/WebRequest.h"

#include <cmath>
#include <limits>

#include <zlib.h>

#include "System/Exception.h"
#include "System/MainThread.h"
#include "System/String.h"

namespace Engine::Networking {

namespace Http = System::Net::Http;

namespace {

// Matches exact upper-case verbs, so "get" yields nullopt. SetMethod uses this to reject a verb,
// and SendWebRequest to translate the accepted one.
std::optional<Http::HttpMethod> MethodOf(const std::string& verb) {
    if (verb == "GET") return Http::HttpMethod::Get;
    if (verb == "HEAD") return Http::HttpMethod::Head;
    if (verb == "POST") return Http::HttpMethod::Post;
    if (verb == "PUT") return Http::HttpMethod::Put;
    if (verb == "DELETE") return Http::HttpMethod::Delete;
    return std::nullopt;
}

bool IsHttpUrl(const std::string& url) {
    using System::String;
    return String::StartsWith(url, "http://", System::StringComparison::OrdinalIgnoreCase) ||
           String::StartsWith(url, "https://", System::StringComparison::OrdinalIgnoreCase);
}

enum class Inflated { Done, TooLarge, Corrupt };

// windowBits as zlib takes them: 15 + 16 for gzip, 15 for a zlib stream, -15 for raw deflate.
Inflated Inflate(const std::string& input, int windowBits, std::size_t maxBytes, std::vector<std::uint8_t>& output) {
    // Zeroed, which leaves the allocator fields null so that zlib uses its own.
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK) return Inflated::Corrupt;
    // Frees zlib's state on every return below. It is created only after inflateInit2 has
    // succeeded.
    struct End {
        z_stream& s;
        ~End() { inflateEnd(&s); }
    } end{stream};
    // Needed for the second attempt at "deflate", which passes in the same vector the failed one
    // may have partly filled.
    output.clear();
    std::size_t offset = 0;
    std::uint8_t chunk[16384];
    int code = Z_OK;
    while (code != Z_STREAM_END) {
        if (stream.avail_in == 0 && offset < input.size()) {
            // avail_in is a uInt, so a body longer than that type can count is fed in several
            // pieces.
            const std::size_t take = std::min<std::size_t>(input.size() - offset, std::numeric_limits<uInt>::max());
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data() + offset));
            stream.avail_in = static_cast<uInt>(take);
            offset += take;
        }
        stream.next_out = chunk;
        stream.avail_out = sizeof(chunk);
        code = inflate(&stream, Z_NO_FLUSH);
        // Also covers Z_BUF_ERROR, which zlib returns when it can make no progress, and
        // Z_NEED_DICT, as no preset dictionary is supplied.
        if (code != Z_OK && code != Z_STREAM_END) return Inflated::Corrupt;
        const std::size_t produced = sizeof(chunk) - stream.avail_out;
        // Checked before appending, so output never grows past maxBytes and a small body that
        // expands hugely stops early. With a limit of 20000, a second full chunk would make 32768
        // and is refused.
        if (output.size() + produced > maxBytes) return Inflated::TooLarge;
        output.insert(output.end(), chunk, chunk + produced);
        // No progress with all input used: the stream ends early.
        if (code == Z_OK && produced == 0 && stream.avail_in == 0 && offset >= input.size()) return Inflated::Corrupt;
    }
    return Inflated::Done;
}

std::string TooLargeText(std::size_t maxBytes) {
    return System::String::Format("Download exceeds the buffer's limit of {0} bytes.",
                                  static_cast<std::uint64_t>(maxBytes));
}

} // namespace

DownloadBuffer::DownloadBuffer(std::size_t maxBytes) : _maxBytes(maxBytes) {
    if (maxBytes == 0) throw System::ArgumentOutOfRangeException("A download buffer needs room for at least one byte.");
}

bool DownloadBuffer::Receive(const std::string& body, const std::optional<std::string>& contentEncoding) {
    // Set before any decoding, so a body that fails to decode still counts as received.
    _done = true;
    const std::string encoding =
        contentEncoding ? System::String::ToLowerInvariant(System::String::Trim(*contentEncoding)) : "";
    Inflated inflated = Inflated::Done;
    // A missing header means the body was sent as it is, and the limit then applies to its raw
    // size.
    if (encoding.empty() || encoding == "identity") {
        if (body.size() > _maxBytes) {
            inflated = Inflated::TooLarge;
        } else {
            _data.assign(body.begin(), body.end());
        }
    } else if (encoding == "gzip" || encoding == "x-gzip") {
        inflated = Inflate(body, 15 + 16, _maxBytes, _data);
    } else if (encoding == "deflate") {
        // Servers send either a zlib stream or raw deflate under this name.
        inflated = Inflate(body, 15, _maxBytes, _data);
        // Only a corrupt result leads to the raw attempt; TooLarge stands, because the format was
        // right.
        if (inflated == Inflated::Corrupt) inflated = Inflate(body, -15, _maxBytes, _data);
    } else {
        _error = "Unsupported content encoding: " + encoding;
        return false;
    }
    if (inflated == Inflated::Done) return true;
    // Discards what was decoded before the failure, so a reader sees either the whole body or
    // nothing.
    _data.clear();
    _error = inflated == Inflated::TooLarge ? TooLargeText(_maxBytes) : "Failed to decompress data";
    return false;
}

WebRequest::WebRequest(std::string url, std::string method) : _url(std::move(url)) { SetMethod(std::move(method)); }

// Cancels an exchange still running. The coroutine holds its own references to the outcome, buffer
// and client, so it can still wind up afterwards.
WebRequest::~WebRequest() { Abort(); }

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    auto request = std::make_unique<WebRequest>(std::move(url), "GET");
    request->SetDownloadBuffer(std::make_shared<DownloadBuffer>());
    return request;
}

// Called first in every setter, before anything is changed, so a refused call leaves the request
// as it was.
void WebRequest::ThrowIfSent() const {
    if (_sent)
        throw System::InvalidOperationException("The web request has already been sent; its settings cannot change.");
}

void WebRequest::SetUrl(std::string url) {
    ThrowIfSent();
    _url = std::move(url);
}

void WebRequest::SetMethod(std::string method) {
    ThrowIfSent();
    // Checking here is what allows SendWebRequest to dereference MethodOf without a test.
    if (!MethodOf(method)) throw System::ArgumentException("Unsupported HTTP method: " + method);
    _method = std::move(method);
}

void WebRequest::SetUploadData(std::string bytes, std::string contentType) {
    ThrowIfSent();
    _upload = std::move(bytes);
    _uploadContentType = std::move(contentType);
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    ThrowIfSent();
    _headers.Set(std::move(name), std::move(value));
}

void WebRequest::SetTimeout(double seconds) {
    ThrowIfSent();
    // NaN needs its own test, since NaN < 0 is false. Zero is accepted and means no time limit.
    if (std::isnan(seconds) || seconds < 0) throw System::ArgumentOutOfRangeException("A time-out cannot be negative.");
    _timeout = seconds;
}

void WebRequest::SetCertificateHandler(Http::ServerCertificateCallback handler) {
    ThrowIfSent();
    _certificateHandler = std::move(handler);
}

void WebRequest::SetAdditionalCaFile(std::string path) {
    ThrowIfSent();
    _additionalCaFile = std::move(path);
}

void WebRequest::SetDownloadBuffer(std::shared_ptr<DownloadBuffer> buffer) {
    ThrowIfSent();
    _download = std::move(buffer);
}

std::optional<std::string> WebRequest::GetResponseHeader(const std::string& name) const {
    // Header names are compared without regard to case, and the first match is returned.
    for (const auto& [key, value] : _outcome->ResponseHeaders) {
        if (System::String::EqualsIgnoreCase(key, name)) return value;
    }
    return std::nullopt;
}

void WebRequest::Abort() {
    // _abort is null until an exchange has been started, so calling this earlier, or after a
    // refused URL, does nothing.
    if (_abort && !IsDone()) _abort->Cancel();
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    if (!System::MainThread::IsCurrent())
        throw System::InvalidOperationException("SendWebRequest can only be called from the main thread.");
    if (_sent) throw System::InvalidOperationException("The web request has already been sent.");
    // Set before the URL is checked, so a request with an unsupported scheme is used up as well.
    _sent = true;
    auto operation = std::make_shared<WebRequestAsyncOperation>();

    if (!IsHttpUrl(_url)) {
        _outcome->Result = WebRequestResult::ConnectionError;
        _outcome->Error = "Unsupported Protocol";
        // Completion still belongs to a later frame, as for every other request.
        System::MainThread::Post([operation] { operation->Complete(); });
        return operation;
    }

    Http::HttpRequestMessage message;
    message.Method = *MethodOf(_method);
    message.RequestUri = _url;
    message.Headers = _headers;
    // A value set by the caller is kept. The default names only encodings that
    // DownloadBuffer::Receive can decode.
    if (!message.Headers.Contains("Accept-Encoding")) message.Headers.Add("Accept-Encoding", "gzip, deflate");
    if (_upload) {
        // A Content-Type set as a header takes precedence over the one given with the upload data.
        if (!message.Headers.Contains("Content-Type") && !_uploadContentType.empty())
            message.Headers.Add("Content-Type", _uploadContentType);
        message.Content = *_upload;
    }

    // One transport per request: its certificate rule and CA file are this request's own.
    Http::HttpClientHandlerSettings settings;
    // Receive decodes the body itself, guided by Content-Encoding, and applies its limit to the
    // decoded size.
    settings.AutomaticDecompression = false;
    settings.UseProxy = true;
    settings.AdditionalCaFile = _additionalCaFile;
    settings.ServerCertificateCustomValidationCallback = _certificateHandler;
    // Limits the body as transferred; the decoded size is limited separately in Receive.
    if (_download) settings.MaxResponseContentBufferSize = static_cast<std::int64_t>(_download->MaxBytes());
    auto client = std::make_shared<Http::HttpClient>(std::make_shared<Http::HttpClientHandler>(std::move(settings)));
    // The client needs an explicit infinity for "no limit", which the setting expresses as 0.
    client->Timeout = _timeout > 0 ? _timeout : std::numeric_limits<double>::infinity();

    _abort = std::make_shared<System::CancellationTokenSource>();
    // An exchange that is over before its first wait (the pool was quicker than this thread) would
    // otherwise complete inside this call, before the caller could look at the operation.
    auto sending = std::make_shared<bool>(true);
    // Exchange receives the flag as a pointer and reads it when it finishes: still true means this
    // call has not returned yet.
    System::Forget(Exchange(_outcome, _download, std::move(client), std::move(message), _abort->Token(), operation,
                            sending));
    *sending = false;
    return operation;
}

System::Task<> WebRequest::Exchange(std::shared_ptr<Outcome> outcome, std::shared_ptr<DownloadBuffer> download,
                                    std::shared_ptr<Http::HttpClient> client, Http::HttpRequestMessage message,
                                    System::CancellationToken token,
                                    std::shared_ptr<WebRequestAsyncOperation> operation,
                                    std::shared_ptr<const bool> sending) {
    // Filled in, then published at once, so the request never shows half a result.
    Outcome done;
    try {
        auto response = co_await client->SendAsync(std::move(message), token);
        done.ResponseCode = response.StatusCode;
        done.ResponseHeaders = response.Headers.All();
        const bool received =
            !download || download->Receive(response.Content, response.Headers.TryGet("Content-Encoding"));
        // Tested before the status, so a 404 whose body cannot be decoded reports
        // DataProcessingError. The body of an error response is still received and readable.
        if (!received) {
            done.Result = WebRequestResult::DataProcessingError;
            done.Error = "Data Processing Error, see Download Handler error";
        } else if (response.StatusCode >= 400) {
            // A 404 gives "HTTP/1.1 404 Not Found" when that is the server's reason phrase. Codes
            // below 400, such as 304, count as success.
            done.Result = WebRequestResult::ProtocolError;
            done.Error = System::String::Format("HTTP/1.1 {0} {1}", response.StatusCode, response.ReasonPhrase);
        } else {
            done.Result = WebRequestResult::Success;
        }
    } catch (const System::OperationCanceledException&) {
        done.Result = WebRequestResult::ConnectionError;
        // Abort and time-out arrive as the same exception. Only Abort cancels this token, so an
        // uncancelled token means the time ran out.
        done.Error = token.IsCancellationRequested() ? "Request aborted" : "Request timeout";
    } catch (const std::exception& e) {
        done.Result = WebRequestResult::ConnectionError;
        done.Error = e.what();
    }
    *outcome = std::move(done);
    // Completion belongs to a later frame, even for an exchange that never waited.
    if (*sending) {
        // The outcome is already published at this point, so whoever is notified can read the
        // final result.
        System::MainThread::Post([operation] { operation->Complete(); });
    } else {
        operation->Complete();
    }
}

} // namespace Engine::Networking
