// The libcurl transport. One exchange runs on a worker thread inside its own loop over a multi
// handle, so that cancellation can wake it at once (curl_multi_wakeup) instead of waiting for the
// next progress tick. Multi handles are kept between exchanges of one handler: their connection
// caches are how keep-alive connections get reused.
#include "System/Net/Http/HttpClient.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include "System/NumberFormat.h"
#include "System/String.h"
#include "System/ThreadPool.h"

namespace System::Net::Http {

namespace {

using HandlerSettings = HttpClientHandlerSettings;

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// ---- TLS: the server certificate check ---------------------------------------------------------

// What one connection's certificate check needs; owned by that connection's SSL_CTX.
struct TlsPolicy {
    std::string Host;
    ServerCertificateCallback Callback;
};

void FreePolicy(void*, void* ptr, CRYPTO_EX_DATA*, int, long, void*) { delete static_cast<TlsPolicy*>(ptr); }

int PolicyIndex() {
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, &FreePolicy);
    return index;
}

int RecordingIndex() {
    static const int index = X509_STORE_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

void Record(std::vector<X509ChainStatus>& statuses, int error) {
    X509ChainStatusFlags kind = ChainStatusOf(error);
    if (kind == X509ChainStatusFlags::NoError) return;
    bool known =
        std::any_of(statuses.begin(), statuses.end(), [kind](const X509ChainStatus& s) { return s.Status == kind; });
    if (!known) statuses.push_back({kind, X509_verify_cert_error_string(error), error});
}

// Lets verification go on past each problem, so the list is complete; the decision comes after.
int RecordingVerify(int ok, X509_STORE_CTX* ctx) {
    auto* statuses = static_cast<std::vector<X509ChainStatus>*>(X509_STORE_CTX_get_ex_data(ctx, RecordingIndex()));
    if (ok == 0 && statuses != nullptr) Record(*statuses, X509_STORE_CTX_get_error(ctx));
    return 1;
}

bool HostMatches(X509* leaf, const std::string& host) {
    if (host.empty()) return false;
    int ip = X509_check_ip_asc(leaf, host.c_str(), 0);
    if (ip != -2) return ip == 1; // -2: not an IP address
    return X509_check_host(leaf, host.data(), host.size(), 0, nullptr) == 1;
}

std::string Der(X509* cert) {
    int length = i2d_X509(cert, nullptr);
    if (length <= 0) return {};
    std::string bytes(static_cast<std::size_t>(length), '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    i2d_X509(cert, &out);
    return bytes;
}

// Replaces OpenSSL's chain verification for the handshake: the normal verification, the host check
// (also done by libcurl after the handshake), then the callback, which may only refuse.
int VerifyServerCertificate(X509_STORE_CTX* ctx, void* arg) {
    const auto* policy = static_cast<const TlsPolicy*>(arg);
    ServerCertificateInfo info;
    info.Host = policy != nullptr ? policy->Host : std::string();
    X509* leaf = X509_STORE_CTX_get0_cert(ctx);
    bool accepted = false;
    int refusal = X509_V_OK;
    if (leaf == nullptr) {
        info.PolicyErrors = SslPolicyErrors::RemoteCertificateNotAvailable;
        refusal = X509_V_ERR_UNSPECIFIED;
    } else {
        X509_STORE_CTX_verify_cb previous = X509_STORE_CTX_get_verify_cb(ctx);
        X509_STORE_CTX_set_ex_data(ctx, RecordingIndex(), &info.ChainStatus);
        X509_STORE_CTX_set_verify_cb(ctx, &RecordingVerify);
        int verified = X509_verify_cert(ctx);
        X509_STORE_CTX_set_verify_cb(ctx, previous);
        X509_STORE_CTX_set_ex_data(ctx, RecordingIndex(), nullptr);
        if (verified <= 0 && info.ChainStatus.empty()) {
            int error = X509_STORE_CTX_get_error(ctx);
            if (error == X509_V_OK) error = X509_V_ERR_UNSPECIFIED;
            info.ChainStatus.push_back({X509ChainStatusFlags::OtherError, X509_verify_cert_error_string(error), error});
        }
        info.LeafDer = Der(leaf);
        if (STACK_OF(X509)* chain = X509_STORE_CTX_get0_chain(ctx)) {
            for (int i = 0; i < sk_X509_num(chain); ++i) info.ChainDer.push_back(Der(sk_X509_value(chain, i)));
        }
        if (!info.ChainStatus.empty()) {
            info.PolicyErrors |= SslPolicyErrors::RemoteCertificateChainErrors;
            info.VerifyResult = info.ChainStatus.front().VerifyError;
            refusal = info.VerifyResult;
        }
        if (!HostMatches(leaf, info.Host)) {
            info.PolicyErrors |= SslPolicyErrors::RemoteCertificateNameMismatch;
            if (refusal == X509_V_OK) refusal = X509_V_ERR_HOSTNAME_MISMATCH;
        }
        info.TrustStore = X509_STORE_CTX_get0_store(ctx);
        info.Leaf = leaf;
        info.Untrusted = X509_STORE_CTX_get0_untrusted(ctx);
        accepted = info.PolicyErrors == SslPolicyErrors::None;
    }
    if (policy != nullptr && policy->Callback) {
        bool approved = false;
        try {
            approved = policy->Callback(info);
        } catch (...) {
            approved = false; // a failing rule refuses
        }
        if (!approved && accepted) {
            accepted = false;
            refusal = X509_V_ERR_APPLICATION_VERIFICATION;
        }
    }
    X509_STORE_CTX_set_error(ctx, accepted ? X509_V_OK : refusal);
    return accepted ? 1 : 0;
}

// ---- TLS: the trust store ---------------------------------------------------------------------

struct StoreDeleter {
    void operator()(X509_STORE* store) const noexcept { X509_STORE_free(store); }
};
using StorePtr = std::unique_ptr<X509_STORE, StoreDeleter>;

// The system store (libcurl's built-in bundle and folder) plus the extra CA file, built once per
// process for each extra file: decoding the system bundle costs far more than a handshake. Once
// built a store is only read, by every connection's verification on any thread; the chain-building
// flags are the ones libcurl gives a store of its own. A store that fails to load is not kept, so
// the next connection tries again and fails the same way until the file is there.
class TrustStores {
public:
    static TrustStores& Instance() {
        static TrustStores stores;
        return stores;
    }

    // The store for connections trusting `extraCaFile` beside the system store, or null when a
    // file does not load.
    X509_STORE* For(const std::string& extraCaFile) {
        std::lock_guard lock(_mutex);
        if (auto found = _stores.find(extraCaFile); found != _stores.end()) return found->second.get();
        StorePtr store = Build(extraCaFile);
        if (!store) return nullptr;
        return _stores.emplace(extraCaFile, std::move(store)).first->second.get();
    }

private:
    TrustStores() {
        // The built-in locations, whatever a handle's options say.
        CURL* easy = curl_easy_init();
        if (easy == nullptr) return;
        char* text = nullptr;
        if (curl_easy_getinfo(easy, CURLINFO_CAINFO, &text) == CURLE_OK && text != nullptr) _systemFile = text;
        text = nullptr;
        if (curl_easy_getinfo(easy, CURLINFO_CAPATH, &text) == CURLE_OK && text != nullptr) _systemFolder = text;
        curl_easy_cleanup(easy);
    }

    StorePtr Build(const std::string& extraCaFile) const {
        StorePtr store(X509_STORE_new());
        if (!store) return nullptr;
        if (!_systemFile.empty() && X509_STORE_load_file(store.get(), _systemFile.c_str()) != 1) return nullptr;
        if (!_systemFolder.empty() && X509_STORE_load_path(store.get(), _systemFolder.c_str()) != 1) return nullptr;
        if (!extraCaFile.empty() && X509_STORE_load_file(store.get(), extraCaFile.c_str()) != 1) return nullptr;
        // Issuers from the store first; a trusted intermediate is an anchor of its own.
        X509_STORE_set_flags(store.get(), X509_V_FLAG_TRUSTED_FIRST | X509_V_FLAG_PARTIAL_CHAIN);
        return store;
    }

    std::mutex _mutex;
    std::map<std::string, StorePtr> _stores;
    std::string _systemFile;
    std::string _systemFolder;
};

} // namespace

int CountCaCertificates(const std::string& pemFile) {
    if (pemFile.empty()) return 0;
    StorePtr store(X509_STORE_new());
    if (!store || X509_STORE_load_file(store.get(), pemFile.c_str()) != 1) return 0;
    int count = 0;
    STACK_OF(X509_OBJECT)* objects = X509_STORE_get0_objects(store.get());
    for (int i = 0; i < sk_X509_OBJECT_num(objects); ++i) {
        if (X509_OBJECT_get_type(sk_X509_OBJECT_value(objects, i)) == X509_LU_X509) ++count;
    }
    return count;
}

namespace {

// ---- One exchange ----------------------------------------------------------------------------

// Shared with the cancellation callback, which may run on another thread at any time.
struct CancelState {
    std::mutex Mutex;
    CURLM* Multi = nullptr; // cleared before the exchange lets go of the multi handle
    std::atomic<bool> Requested{false};
};

struct Exchange {
    const HandlerSettings* Options = nullptr;
    std::string Host;
    HttpResponseMessage Response;
    bool TooLarge = false;
    int Starts = 0;      // requests libcurl began to send for this exchange
    bool Resent = false; // libcurl tried to send it again on its own
    std::shared_ptr<CancelState> Cancel;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* exchange = static_cast<Exchange*>(user);
    std::size_t bytes = size * count;
    auto limit = static_cast<std::uint64_t>(exchange->Options->MaxResponseContentBufferSize);
    if (exchange->Response.Content.size() + bytes > limit) {
        exchange->TooLarge = true;
        return 0;
    }
    exchange->Response.Content.append(data, bytes);
    return bytes;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* exchange = static_cast<Exchange*>(user);
    std::size_t bytes = size * count;
    std::string_view line(data, bytes);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        // A new status line (after a 100 Continue, say): the headers start again.
        exchange->Response.Headers = HttpHeaders();
        exchange->Response.ReasonPhrase.clear();
        auto first = line.find(' ');
        if (first != std::string_view::npos) {
            auto second = line.find(' ', first + 1);
            if (second != std::string_view::npos)
                exchange->Response.ReasonPhrase = std::string(line.substr(second + 1));
        }
        return bytes;
    }
    auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return bytes;
    std::string name(line.substr(0, colon));
    std::string value = String::Trim(line.substr(colon + 1));
    try {
        exchange->Response.Headers.Add(std::move(name), std::move(value));
    } catch (const FormatException&) {
        // A header the runtime could not hold is left out rather than failing the answer.
    }
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* exchange = static_cast<Exchange*>(user);
    return exchange->Cancel->Requested.load() ? 1 : 0;
}

// libcurl sends a request again, on a new connection, when the reused connection it went out on dies
// before any answer. That second start is refused: the exchange fails, and a caller that retries
// makes the next attempt itself, so every request the server sees was sent on purpose.
int OnRequestStart(void* user, char*, char*, int, int) {
    auto* exchange = static_cast<Exchange*>(user);
    if (++exchange->Starts == 1) return CURL_PREREQFUNC_OK;
    exchange->Resent = true;
    return CURL_PREREQFUNC_ABORT;
}

CURLcode OnSslContext(CURL*, void* sslContext, void* user) {
    auto* exchange = static_cast<Exchange*>(user);
    auto* ctx = static_cast<SSL_CTX*>(sslContext);
    // The peer's chain is verified against the shared store. The context's own store stays empty:
    // libcurl fills it after this call, and with no CA options it loads nothing there.
    X509_STORE* store = TrustStores::Instance().For(exchange->Options->AdditionalCaFile);
    if (store == nullptr) return CURLE_SSL_CACERT_BADFILE;
    if (SSL_CTX_set1_verify_cert_store(ctx, store) != 1) return CURLE_OUT_OF_MEMORY;
    SSL_CTX_set_options(ctx, SSL_OP_NO_RENEGOTIATION);
    // The floor is set here as well as through libcurl, so no library default can lower it.
    if (SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION) != 1) return CURLE_SSL_CONNECT_ERROR;
    auto policy = std::make_unique<TlsPolicy>(
        TlsPolicy{exchange->Host, exchange->Options->ServerCertificateCustomValidationCallback});
    if (SSL_CTX_set_ex_data(ctx, PolicyIndex(), policy.get()) != 1) return CURLE_OUT_OF_MEMORY;
    SSL_CTX_set_cert_verify_callback(ctx, &VerifyServerCertificate, policy.release());
    return CURLE_OK;
}

std::string HostOf(const std::string& url) {
    std::string host;
    CURLU* parsed = curl_url();
    if (parsed == nullptr) return host;
    char* part = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK && part != nullptr) {
        host = part;
        if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    }
    curl_free(part);
    curl_url_cleanup(parsed);
    return host;
}

std::string NoProxyList() {
    std::string list;
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            list = value;
            break;
        }
    }
    if (!list.empty()) list += ",";
    return list + "localhost,127.0.0.0/8,::1";
}

// The runtime's text for a status whose line came without a reason phrase; empty for other codes.
const char* StatusDescription(long status) noexcept {
    switch (status) {
    case 100: return "Continue";
    case 101: return "Switching Protocols";
    case 102: return "Processing";
    case 103: return "Early Hints";
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 203: return "Non-Authoritative Information";
    case 204: return "No Content";
    case 205: return "Reset Content";
    case 206: return "Partial Content";
    case 207: return "Multi-Status";
    case 208: return "Already Reported";
    case 226: return "IM Used";
    case 300: return "Multiple Choices";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 305: return "Use Proxy";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 402: return "Payment Required";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 406: return "Not Acceptable";
    case 407: return "Proxy Authentication Required";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 411: return "Length Required";
    case 412: return "Precondition Failed";
    case 413: return "Request Entity Too Large";
    case 414: return "Request-Uri Too Long";
    case 415: return "Unsupported Media Type";
    case 416: return "Requested Range Not Satisfiable";
    case 417: return "Expectation Failed";
    case 421: return "Misdirected Request";
    case 422: return "Unprocessable Entity";
    case 423: return "Locked";
    case 424: return "Failed Dependency";
    case 426: return "Upgrade Required";
    case 428: return "Precondition Required";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 451: return "Unavailable For Legal Reasons";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    case 505: return "Http Version Not Supported";
    case 506: return "Variant Also Negotiates";
    case 507: return "Insufficient Storage";
    case 508: return "Loop Detected";
    case 510: return "Not Extended";
    case 511: return "Network Authentication Required";
    default: return "";
    }
}

struct SlistDeleter {
    void operator()(curl_slist* list) const noexcept { curl_slist_free_all(list); }
};

} // namespace

// A multi handle with its one easy handle; used by one exchange at a time.
struct Slot {
    CURLM* Multi = curl_multi_init();
    CURL* Easy = curl_easy_init();
    ~Slot() {
        if (Easy != nullptr) curl_easy_cleanup(Easy);
        if (Multi != nullptr) curl_multi_cleanup(Multi);
    }
};

struct HttpClientHandler::Impl {
    static constexpr std::size_t MaxIdleSlots = 8;

    explicit Impl(HandlerSettings settings) : Options(std::move(settings)) {}

    const HandlerSettings Options;
    std::mutex Mutex;
    std::vector<std::unique_ptr<Slot>> Idle;

    std::unique_ptr<Slot> Take() {
        {
            std::lock_guard lock(Mutex);
            if (!Idle.empty()) {
                auto slot = std::move(Idle.back());
                Idle.pop_back();
                return slot;
            }
        }
        auto slot = std::make_unique<Slot>();
        if (slot->Multi == nullptr || slot->Easy == nullptr) throw HttpRequestException("libcurl could not start.");
        return slot;
    }

    void Give(std::unique_ptr<Slot> slot) {
        std::lock_guard lock(Mutex);
        if (Idle.size() < MaxIdleSlots) Idle.push_back(std::move(slot));
    }

    HttpResponseMessage Perform(const HttpRequestMessage& request, const CancellationToken& token);
};

HttpResponseMessage HttpClientHandler::Impl::Perform(const HttpRequestMessage& request,
                                                     const CancellationToken& token) {
    const HandlerSettings& settings = Options;
    GlobalInit();
    auto slot = Take();
    CURL* easy = slot->Easy;
    curl_easy_reset(easy);

    Exchange exchange;
    exchange.Options = &settings;
    exchange.Host = HostOf(request.RequestUri);
    exchange.Cancel = std::make_shared<CancelState>();
    exchange.Cancel->Multi = slot->Multi;
    char errorText[CURL_ERROR_SIZE] = {};

    std::unique_ptr<curl_slist, SlistDeleter> headers;
    auto addHeader = [&](const std::string& line) {
        curl_slist* grown = curl_slist_append(headers.get(), line.c_str());
        if (grown == nullptr) throw HttpRequestException("Out of memory while building the request headers.");
        headers.release();
        headers.reset(grown);
    };
    for (const auto& [name, value] : request.Headers.All()) {
        // "Name;" is libcurl's way to send a header with an empty value.
        addHeader(value.empty() ? name + ";" : name + ": " + value);
    }
    // Leave out what libcurl would add on its own and the runtime does not send.
    if (!request.Headers.Contains("Accept")) addHeader("Accept:");
    if (!request.Headers.Contains("Expect")) addHeader("Expect:");
    if (!request.Headers.Contains("Content-Type")) addHeader("Content-Type:");

    curl_easy_setopt(easy, CURLOPT_URL, request.RequestUri.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());

    const std::string* body = request.Content ? &*request.Content : nullptr;
    static const std::string noBody;
    switch (request.Method) {
    case HttpMethod::Get: curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L); break;
    case HttpMethod::Head: curl_easy_setopt(easy, CURLOPT_NOBODY, 1L); break;
    case HttpMethod::Post:
        if (body == nullptr) body = &noBody; // Content-Length: 0, as the runtime sends
        break;
    case HttpMethod::Put:
    case HttpMethod::Delete: curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, ToString(request.Method)); break;
    }
    if (body != nullptr && request.Method != HttpMethod::Head) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body->data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        if (request.Method == HttpMethod::Get) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "GET");
    }

    if (settings.AutomaticDecompression) curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    if (settings.UseProxy) {
        const std::string noProxy = NoProxyList();
        curl_easy_setopt(easy, CURLOPT_NOPROXY, noProxy.c_str()); // copied by libcurl
    } else {
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }

    // Peer and host are always verified and TLS below 1.2 is refused; nothing here can turn that off.
    curl_easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &OnSslContext);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &exchange);
    // The trust store is the process's shared one (OnSslContext); libcurl loads none of its own.
    // Every new connection makes a full handshake, so the extra CA and the callback of this handler
    // are what each certificate is checked against.
    curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_SESSIONID_CACHE, 0L);

    if (request.Timeout && std::isfinite(*request.Timeout) && *request.Timeout > 0) {
        double ms = std::ceil(*request.Timeout * 1000.0);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::min(ms, 2.0e9)));
    }

    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &exchange);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &exchange);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &exchange);
    curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &OnRequestStart);
    curl_easy_setopt(easy, CURLOPT_PREREQDATA, &exchange);

    std::weak_ptr<CancelState> weakCancel = exchange.Cancel;
    CancellationTokenRegistration registration = token.Register([weakCancel] {
        auto cancel = weakCancel.lock();
        if (!cancel) return;
        cancel->Requested = true;
        std::lock_guard lock(cancel->Mutex);
        if (cancel->Multi != nullptr) curl_multi_wakeup(cancel->Multi);
    });

    CURLcode result = CURLE_OK;
    bool finished = false;
    if (curl_multi_add_handle(slot->Multi, easy) != CURLM_OK) {
        result = CURLE_FAILED_INIT;
        finished = true;
    }
    bool added = !finished;
    while (!finished && !exchange.Cancel->Requested.load()) {
        int running = 0;
        CURLMcode code = curl_multi_perform(slot->Multi, &running);
        if (code != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(slot->Multi, &queued)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
                result = message->data.result;
                finished = true;
            }
        }
        if (finished || exchange.Cancel->Requested.load()) break;
        curl_multi_poll(slot->Multi, nullptr, 0, 1000, nullptr);
    }
    registration.Dispose();
    {
        std::lock_guard lock(exchange.Cancel->Mutex);
        exchange.Cancel->Multi = nullptr;
    }
    if (added) curl_multi_remove_handle(slot->Multi, easy);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // The handle must not keep pointers into this frame.
    curl_easy_reset(easy);
    Give(std::move(slot));

    if (token.IsCancellationRequested() && (!finished || result != CURLE_OK)) {
        throw TaskCanceledException("The operation was canceled.", token);
    }
    if (!finished) throw HttpRequestException("The exchange could not be run.");
    if (result == CURLE_OK) {
        exchange.Response.StatusCode = static_cast<int>(status);
        if (exchange.Response.ReasonPhrase.empty()) exchange.Response.ReasonPhrase = StatusDescription(status);
        return std::move(exchange.Response);
    }
    std::string text = errorText[0] != '\0' ? std::string(errorText) : std::string(curl_easy_strerror(result));
    if (result == CURLE_OPERATION_TIMEDOUT) {
        throw TaskCanceledException(
            String::Format("The request was canceled due to the configured HttpClient.Timeout of {0} seconds elapsing.",
                           request.Timeout.value_or(0.0)),
            CancellationToken::None(), std::make_shared<TimeoutException>(text));
    }
    if (exchange.Resent) {
        throw HttpRequestException("The connection closed before the answer; the request was not sent again.");
    }
    if (exchange.TooLarge) {
        throw HttpRequestException(
            String::Format("Cannot write more bytes to the buffer than the configured maximum buffer size: {0}.",
                           settings.MaxResponseContentBufferSize));
    }
    throw HttpRequestException(text);
}

namespace {
std::shared_ptr<HttpClientHandler::Impl> MakeImpl(HandlerSettings settings) {
    if (settings.MaxResponseContentBufferSize <= 0) {
        throw ArgumentOutOfRangeException("MaxResponseContentBufferSize must be positive.");
    }
    return std::make_shared<HttpClientHandler::Impl>(std::move(settings));
}
} // namespace

// The library (and OpenSSL under it) is set up on the thread that makes the first handler, usually
// the main thread: set up first on a short-lived worker, OpenSSL keeps per-thread state it never frees.
HttpClientHandler::HttpClientHandler(HttpClientHandlerSettings settings) : _impl(MakeImpl(std::move(settings))) {
    GlobalInit();
}

HttpClientHandler::~HttpClientHandler() = default;

const HttpClientHandlerSettings& HttpClientHandler::Settings() const noexcept { return _impl->Options; }

Task<HttpResponseMessage> HttpClientHandler::SendAsync(HttpRequestMessage request, CancellationToken token) {
    if (token.IsCancellationRequested()) return Task<>::FromCanceled<HttpResponseMessage>(token);
    // The exchange holds the pool and the settings, so it may outlive this handler.
    auto exchange = [impl = _impl, request = std::move(request), token = std::move(token)] {
        return impl->Perform(request, token);
    };
    // A caller on a worker already stands where the exchange would go: it runs there, and no
    // other worker is woken for it. Failures and cancellation reach the task as from Run.
    if (ThreadPool::IsWorkerThread()) {
        return [](decltype(exchange) run) -> Task<HttpResponseMessage> { co_return run(); }(std::move(exchange));
    }
    return Task<>::Run(std::move(exchange));
}

} // namespace System::Net::Http
