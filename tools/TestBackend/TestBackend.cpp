/*
 * Runs a scriptable HTTP or HTTPS server on loopback that records what a client sends and answers
 * as the test has arranged. A request runs on its connection's thread: Serve records it, Answer
 * applies an armed fault or asks Route for a reply, and Route picks a custom handler, a table row
 * or the plain success answer. What a test sets sits in Server::State under one non-recursive
 * Mutex, so handlers copy what they need, release the lock and only then call back into the
 * Server, whose methods take it again. The constructor returns once the server is running; the
 * destructor wakes waiting handlers first and joins the threads last.
 */
#include "TestBackend/TestBackend.h"

#include "TestBackend/SpriteRoutes.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <dirent.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <zlib.h>

namespace TestBackend {

namespace {

// How long an idle connection stays open: as long as a common web server keeps one, so that the
// client loses a request on a closed connection only where a real server would close it.
constexpr time_t KeepAliveSeconds = 75;
// The library ends a connection after this many requests, so the next request has to open a new
// one.
constexpr std::size_t KeepAliveRequests = 1000;

// Shuts down, without closing (the server still owns them), the process's connected TCP sockets
// whose own end is the given port on IPv4: the connections the server on that port accepted.
void ShutDownAcceptedConnections(int port) {
    // Linux lists the process's open descriptors here, each under its number. Without this folder
    // nothing is shut down, and ConnectionThreads::shutdown then waits until the connections end
    // by themselves, which for an idle one means the keep-alive timeout.
    DIR* folder = ::opendir("/proc/self/fd");
    if (folder == nullptr) return;
    while (const dirent* entry = ::readdir(folder)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        // Skips "." and "..", which are not numbers, and the descriptor that this listing itself
        // has open.
        if (end == entry->d_name || *end != '\0' || fd == ::dirfd(folder)) continue;
        const int socket = static_cast<int>(fd);
        int type = 0;
        socklen_t length = sizeof type;
        // The call fails for descriptors that are not sockets, such as files and pipes, which
        // filters them out as well.
        if (::getsockopt(socket, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM) continue;
        sockaddr_in local{};
        // These calls overwrite length with the size they wrote, so it is set again before each
        // one.
        length = sizeof local;
        // A client in this same process has the server's port as its peer, not as its own end, so
        // its socket is passed over here and sees the close from the other side.
        if (::getsockname(socket, reinterpret_cast<sockaddr*>(&local), &length) != 0 || local.sin_family != AF_INET ||
            ntohs(local.sin_port) != port) {
            continue;
        }
        sockaddr_in peer{};
        length = sizeof peer;
        // The listening socket has no peer.
        if (::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) != 0) continue;
        ::shutdown(socket, SHUT_RDWR);
    }
    ::closedir(folder);
}

// A thread for every connection, so a connection never waits for another to go idle and close.
// Shutting down (after the server stopped accepting) ends the connections still open, idle ones
// included, and waits for their threads.
class ConnectionThreads final : public httplib::TaskQueue {
public:
    explicit ConnectionThreads(int port) : _port(port) {}

    // The library calls this for an accepted connection, and fn serves that connection until it
    // ends, through all its keep-alive requests. Finished threads are joined here on the way, so
    // the list does not grow with every connection ever made.
    void enqueue(std::function<void()> fn) override {
        // Held until the thread object is stored. A connection that ends at once has to wait for
        // this lock before it can set Done, so Reap never finds a finished entry whose Thread is
        // not assigned yet.
        std::lock_guard lock(_mutex);
        Reap();
        auto& connection = _connections.emplace_back();
        // The thread holds its own reference to the flag and so needs no pointer into the list
        // entry.
        connection.Done = std::make_shared<std::atomic<bool>>(false);
        connection.Thread = std::thread([this, fn = std::move(fn), done = connection.Done] {
            fn();
            // Under the lock, so that a join after seeing Done never waits for this lock.
            std::lock_guard lock(_mutex);
            done->store(true);
            _changed.notify_all();
        });
    }

    void shutdown() override {
        std::unique_lock lock(_mutex);
        // Repeated, because a connection accepted just before the stop may not have been reached
        // by the first pass. The wait releases the lock, which the threads need in order to set
        // Done, and the 20 ms limit starts the next pass even if no thread finishes.
        while (!AllDone()) {
            ShutDownAcceptedConnections(_port);
            _changed.wait_for(lock, std::chrono::milliseconds(20));
        }
        // Joining with the lock held cannot deadlock: every Done is set, and since a thread sets
        // it under this lock, each has already released it.
        for (auto& connection : _connections) connection.Thread.join();
        _connections.clear();
    }

private:
    struct Connection {
        std::thread Thread;
        std::shared_ptr<std::atomic<bool>> Done;
    };
    // The caller holds _mutex. True for an empty list, so a server that had no connections shuts
    // down at once.
    bool AllDone() const {
        return std::all_of(_connections.begin(), _connections.end(), [](const Connection& c) { return c.Done->load(); });
    }
    // Joins and drops the finished connections; the caller holds _mutex. A thread has to be joined
    // before its entry is erased, since destroying a joinable std::thread ends the process.
    void Reap() {
        for (auto it = _connections.begin(); it != _connections.end();) {
            if (!it->Done->load()) {
                ++it;
                continue;
            }
            it->Thread.join();
            it = _connections.erase(it);
        }
    }

    const int _port;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::list<Connection> _connections;
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // The casts matter too: std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A member of a JSON object by key ignoring case, as the client's reader matches them.
const Json* Member(const Json& object, std::string_view key) {
    // A body that did not parse arrives here as null, so it counts as an object without members.
    if (!object.is_object()) return nullptr;
    for (auto it = object.begin(); it != object.end(); ++it) {
        // The first match in the object's order wins. The pointer leads into object and is valid
        // only while that lives unchanged.
        if (EqualsIgnoreCase(it.key(), key)) return &it.value();
    }
    return nullptr;
}

// Missing, null and non-string members all read as an empty string, so callers can't tell them
// apart from one that was sent empty.
std::string Text(const Json& object, std::string_view key) {
    const Json* value = Member(object, key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

// Compresses the whole body in one call and throws if zlib refuses. Answer uses it just before
// handing the body to the library.
std::string Compress(const std::string& data, Encoding encoding) {
    z_stream stream{};
    // 15 + 16: a gzip wrapper; 15: the zlib wrapper HTTP's "deflate" means.
    int windowBits = encoding == Encoding::Gzip ? 15 + 16 : 15;
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    // deflateBound gives the largest size the result can have, which is what lets a single deflate
    // call with Z_FINISH complete. The string is cut to the real length afterwards.
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    // Frees zlib's state before the result is checked, so the throw below does not leak it.
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("deflate failed");
    return out;
}

// Pins the context to exactly one protocol version, or leaves the library's defaults for Any. A
// false return makes the certificate callback fail, and with it the server's construction.
bool RestrictTls(SSL_CTX& ctx, TlsVersion version) {
    int only = 0;
    switch (version) {
    case TlsVersion::Any: return true;
    case TlsVersion::Tls1_0: only = TLS1_VERSION; break;
    case TlsVersion::Tls1_1: only = TLS1_1_VERSION; break;
    case TlsVersion::Tls1_2: only = TLS1_2_VERSION; break;
    }
    if (SSL_CTX_set_min_proto_version(&ctx, only) != 1 || SSL_CTX_set_max_proto_version(&ctx, only) != 1) return false;
    // These suites exist in TLS 1.0, 1.1 and 1.2 alike. Level 0 is needed because newer OpenSSL
    // releases refuse the two older versions at their default security level.
    return SSL_CTX_set_cipher_list(&ctx, "AES128-SHA:AES256-SHA:@SECLEVEL=0") == 1;
}

std::string UtcNowText() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    // gmtime_r writes into the caller's struct. Connection threads may get here at the same time,
    // and plain gmtime shares one static result between them.
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

} // namespace

// Names are compared ignoring case, and the first of several equal names is returned. An absent
// header gives nullopt, which differs from a header sent with an empty value.
std::optional<std::string> RecordedRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : Headers) {
        if (EqualsIgnoreCase(key, name)) return value;
    }
    return std::nullopt;
}

Json RecordedRequest::BodyJson() const {
    Json parsed = Json::parse(Body, nullptr, false);
    // Invalid JSON becomes null, so handlers can pass the result to Text without a check and read
    // every field as empty.
    return parsed.is_discarded() ? Json() : parsed;
}

// A fault that answers with an error envelope built from these values. A null context leaves
// "Context" out of the envelope.
Fault Fault::Error(std::int64_t code, std::string message, Json context) {
    Fault fault;
    fault.What = Kind::ErrorCode;
    fault.Code = code;
    fault.Message = std::move(message);
    fault.Context = std::move(context);
    return fault;
}
// Answer uses the status twice: as the HTTP status and as the error code in the envelope.
Fault Fault::HttpStatus(int status) {
    Fault fault;
    fault.What = Kind::HttpStatus;
    fault.Status = status;
    return fault;
}
Fault Fault::MalformedJson() { return Fault{Kind::MalformedJson}; }
Fault Fault::NullBody() { return Fault{Kind::NullBody}; }
Fault Fault::EmptyBody() { return Fault{Kind::EmptyBody}; }
// The one kind that does not replace the answer: after the wait the request is routed as usual.
Fault Fault::Delay(double seconds) {
    Fault fault;
    fault.What = Kind::Delay;
    fault.Seconds = seconds;
    return fault;
}
Fault Fault::Drop() { return Fault{Kind::Drop}; }

struct ArmedFault {
    Fault What;
    // Answers left before the fault is disarmed. TakeFault counts it down, except when it is
    // Always.
    int Remaining = Server::Always;
};

// All that the server's threads and the test share. It lives on the heap, so the listener thread
// and the library's callbacks can keep a reference to it for the server's whole life.
struct Server::State {
    Server* Owner = nullptr;
    Options Settings;
    std::unique_ptr<httplib::Server> Http;
    std::thread Listener;
    int Port = 0;

    // Guards the plain fields from Stopping to LoginErrors. It is not recursive: code that holds
    // it must not call Server methods that lock it, such as Url, Envelope or CurrentPlayer.
    mutable std::mutex Mutex;
    mutable std::condition_variable Changed; // a request was recorded, or the server is stopping
    bool Stopping = false;
    std::vector<RecordedRequest> Records;
    // Summed over requests, so requests handled at the same time can add up to more than the time
    // that passed.
    double Handling = 0; // seconds
    std::map<std::string, ArmedFault> Faults;
    std::map<std::string, Handler> Handlers;
    std::map<std::string, Encoding> Encodings;
    Player CurrentPlayer;
    std::string ServerTime;
    std::vector<std::string> ImpersonationTokens{"impersonation-token"};
    std::string RestoreResult = "ok";
    Json RestoreGameData = Json::object();
    // Unset and empty mean the same to discovery: it lists the one address of part "1".
    std::optional<std::vector<std::vector<std::string>>> InitialDataUrls;
    // Duplicated and Removed change only what discovery lists; the endpoints themselves go on
    // answering.
    std::vector<std::string> Duplicated;
    std::vector<std::string> Removed;
    std::map<std::string, std::string> UrlOverrides;
    std::map<std::string, std::pair<std::int64_t, int>> LoginErrors; // type -> (code, remaining)

    void Serve(const httplib::Request& request, httplib::Response& response);
    std::optional<Fault> TakeFault(const std::string& endpoint);
    void Answer(const std::string& endpoint, const RecordedRequest& record, httplib::Response& response);
    Reply Route(const std::string& endpoint, const RecordedRequest& record);

    // The table's members.
    Reply HandleDiscovery(const RecordedRequest& request);
    Reply HandleLogin(const RecordedRequest& request);
    Reply HandleRestore(const RecordedRequest& request);
    Reply HandleRestoreDecision(const RecordedRequest& request);
    Reply HandleUpdateDeviceId(const RecordedRequest& request);
    Reply HandleDisconnectDeviceId(const RecordedRequest& request);
    Reply HandleStartGame(const RecordedRequest& request);
    Reply HandlePlain(const RecordedRequest& request);

    CommandEndpoints Commands;
    InitialDataEndpoints InitialData;
    Reply HandleCommandCollection(const RecordedRequest& request) { return Commands.HandleCollection(*Owner, request); }
    PlayerEndpoints Profile;
    Reply HandleCommandSingle(const RecordedRequest& request) {
        // Player commands share this endpoint with the scripted ones. Profile is asked first, and
        // only a request it declines, by returning nullopt, reaches Commands.
        if (std::optional<Reply> reply = Profile.Handle(*Owner, request)) return *reply;
        return Commands.HandleSingle(*Owner, request);
    }
    Reply HandleInitialData(const RecordedRequest& request) { return InitialData.Handle(*Owner, request); }
    LogEndpoints Logs;
    TelemetryEndpoints Telemetry;
    AccountEndpoints Account;
    GameServiceEndpoints GameServices;
    Reply HandleLogs(const RecordedRequest& request) { return Logs.Handle(*Owner, request); }
    Reply HandleTelemetry(const RecordedRequest& request) { return Telemetry.Handle(*Owner, request); }
    Reply HandleAccountUpdate(const RecordedRequest& request) { return Account.HandleUpdate(*Owner, request); }
    Reply HandleAccountConfig(const RecordedRequest& request) { return Account.HandleConfig(*Owner, request); }
    Reply HandleAccountHubConfig(const RecordedRequest& request) { return Account.HandleHubConfig(*Owner, request); }
    Reply HandleNotifications(const RecordedRequest& request) {
        return GameServices.HandleNotifications(*Owner, request);
    }
    Reply HandlePayment(const RecordedRequest& request) { return GameServices.HandlePayment(*Owner, request); }
    DefinitionsEndpoints Definitions;
    Reply HandleDefinitions(const RecordedRequest& request) { return Definitions.Handle(*Owner, request); }
    Reply HandleSprites(const RecordedRequest& request) { return SpriteEndpoints::Handle(*Owner, request); }

    Json ProfileJson(const Player& player) const;
    Json TokenError() const;
};

namespace {

// Key is compared with the first path segment, and Handle is called on the server's State.
struct Route {
    const char* Key;
    std::vector<std::string> Methods; // empty = any
    Reply (Server::State::*Handle)(const RecordedRequest&);
};

// The routing table: one row per endpoint with an answer of its own.
const std::vector<Route>& Routes() {
    static const std::vector<Route> routes = {
        {"discovery", {"GET"}, &Server::State::HandleDiscovery},
        {"login", {"POST"}, &Server::State::HandleLogin},
        {"login_restore_url", {"POST"}, &Server::State::HandleRestore},
        {"load_progress", {"POST"}, &Server::State::HandleRestore},
        {"restore_decision_url", {"POST"}, &Server::State::HandleRestoreDecision},
        {"update_device_id", {"POST"}, &Server::State::HandleUpdateDeviceId},
        {"disconnect_device_id", {"POST"}, &Server::State::HandleDisconnectDeviceId},
        {"start_game", {"POST"}, &Server::State::HandleStartGame},
        {"command_processing_collection", {"POST"}, &Server::State::HandleCommandCollection},
        {"command_processing", {"POST"}, &Server::State::HandleCommandSingle},
        {InitialDataEndpoints::Key, {"GET"}, &Server::State::HandleInitialData},
        {LogEndpoints::Key, {"POST"}, &Server::State::HandleLogs},
        {TelemetryEndpoints::Key, {"POST"}, &Server::State::HandleTelemetry},
        {AccountEndpoints::UpdateKey, {"POST"}, &Server::State::HandleAccountUpdate},
        {AccountEndpoints::ConfigKey, {"GET"}, &Server::State::HandleAccountConfig},
        {AccountEndpoints::HubConfigKey, {"GET"}, &Server::State::HandleAccountHubConfig},
        {GameServiceEndpoints::NotificationsKey, {"GET"}, &Server::State::HandleNotifications},
        {GameServiceEndpoints::PaymentKey, {"POST"}, &Server::State::HandlePayment},
        {DefinitionsEndpoints::Key, {"GET"}, &Server::State::HandleDefinitions},
        {SpriteEndpoints::Key, {"GET"}, &Server::State::HandleSprites},
    };
    return routes;
}

} // namespace

// The keys discovery lists and, with discovery, initial data and sprites, the first path segments
// Serve accepts. A new endpoint needs its key here, since a row in Routes alone leaves it answered
// with 404. A key without a row gets the plain success answer.
const std::vector<std::string>& Server::EndpointKeys() {
    static const std::vector<std::string> keys = {
        "login",
        "command_processing",
        "command_processing_collection",
        "api",
        "eula",
        "privacy",
        "support_url",
        "applogs",
        "dwh_events",
        "definitions",
        "start_game",
        "login_restore_url",
        "load_progress",
        "restore_decision_url",
        "update_nuvo_id",
        "nuvo_id_config",
        "nuvo_hub_config",
        "store_notification_token",
        "firebase_auth_token",
        "firebase_db",
        "update_device_id",
        "disconnect_device_id",
        "cdn_enpoint",
        "cdn_url",
        "impersonate_link",
        "web_authorized_url",
        "localized_eula",
        "localized_privacy",
        "notifications",
        "payment",
        "nuvo_benefits",
    };
    return keys;
}

// Returns with the server running or throws. The order matters: scripted data and the port have to
// be in place before the listener thread starts, because that thread and its connections read
// them.
Server::Server(Options options) : _state(std::make_unique<State>()) {
    // The tables every answer reads are made before any server, so they outlive each one, a server
    // held in a static included: its threads are stopped and joined before the tables go.
    (void)Routes();
    (void)EndpointKeys();
    auto& state = *_state;
    state.Owner = this;
    state.Settings = options;
    if (!options.DefinitionsFile.empty()) state.Definitions.SetFile(options.DefinitionsFile);
    if (!options.InitialDataFolder.empty()) state.InitialData.SetPartFromFolder("1", options.InitialDataFolder);
    if (options.Https) {
        // The callback below refers to this pair, and the library runs it while the SSLServer is
        // being constructed.
        const CertificateAndKey& pair = TestCertificates::Instance().For(options.Certificate);
        const TlsVersion tls = options.Tls;
        state.Http = std::make_unique<httplib::SSLServer>([&pair, tls](SSL_CTX& ctx) {
            if (!RestrictTls(ctx, tls)) return false;
            // The BIO reads straight from the string without copying it, and -1 makes it take the
            // length up to the terminating null.
            std::unique_ptr<BIO, decltype(&BIO_free)> certBio(BIO_new_mem_buf(pair.CertificatePem.data(), -1),
                                                              &BIO_free);
            std::unique_ptr<BIO, decltype(&BIO_free)> keyBio(BIO_new_mem_buf(pair.PrivateKeyPem.data(), -1), &BIO_free);
            if (!certBio || !keyBio) return false;
            std::unique_ptr<X509, decltype(&X509_free)> cert(
                PEM_read_bio_X509(certBio.get(), nullptr, nullptr, nullptr), &X509_free);
            std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
                PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
            // The context takes its own references, so the unique_ptrs can release theirs. The
            // certificate goes in first, which lets OpenSSL reject a key that doesn't belong to
            // it.
            return cert && key && SSL_CTX_use_certificate(&ctx, cert.get()) == 1 &&
                   SSL_CTX_use_PrivateKey(&ctx, key.get()) == 1;
        });
    } else {
        state.Http = std::make_unique<httplib::Server>();
    }
    // Also reached when the TLS callback returned false, for example on a PEM text that did not
    // parse.
    if (!state.Http->is_valid()) throw std::runtime_error("test backend: the server could not be set up");
    auto serve = [&state](const httplib::Request& request, httplib::Response& response) {
        state.Serve(request, response);
    };
    // One pattern takes every path, so the choice of endpoint, the 404 and the 405 are made by
    // Serve and Route, not by the library.
    state.Http->Get(R"(/.*)", serve);
    state.Http->Post(R"(/.*)", serve);
    state.Http->Put(R"(/.*)", serve);
    state.Http->Delete(R"(/.*)", serve);
    state.Http->set_keep_alive_timeout(KeepAliveSeconds);
    state.Http->set_keep_alive_max_count(KeepAliveRequests);
    // Called when listening starts, not here, so it reads the port that is bound below. The
    // library owns the returned queue and calls its shutdown() after the accept loop has ended.
    state.Http->new_task_queue = [&state] { return new ConnectionThreads(state.Port); };
    // Sends small answers at once instead of holding them back to be merged with later data.
    state.Http->set_tcp_nodelay(true);
    // Loopback only, whatever the caller asks for.
    if (options.Port == 0) {
        // The system picks a free port, so several servers can run side by side. A failure gives a
        // negative number, and a failed bind_to_port leaves Port at 0; the check below catches
        // both.
        state.Port = state.Http->bind_to_any_port("127.0.0.1");
    } else if (state.Http->bind_to_port("127.0.0.1", options.Port)) {
        state.Port = options.Port;
    }
    if (state.Port <= 0) throw std::runtime_error("test backend: no port to bind on 127.0.0.1");
    // Binding came first, so the port is known and connections can already queue up while this
    // thread is starting.
    state.Listener = std::thread([&state] { state.Http->listen_after_bind(); });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!state.Http->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The thread has to be joined before the throw: destroying State with a joinable Listener
    // would end the process.
    if (!state.Http->is_running()) {
        state.Http->stop();
        state.Listener.join();
        throw std::runtime_error("test backend: the server did not start");
    }
}

// Wakes whatever may be sleeping in a handler, then stops accepting, then joins. The listener
// thread ends only after ConnectionThreads::shutdown has joined the connections, so no handler
// still uses State when it is destroyed.
Server::~Server() {
    {
        std::lock_guard lock(_state->Mutex);
        // Ends a Delay fault that is still waiting. Otherwise its connection thread, and the join
        // below, would last for the rest of the delay.
        _state->Stopping = true;
    }
    _state->Changed.notify_all();
    _state->Commands.Stop();
    _state->InitialData.Stop();
    _state->Logs.Stop();
    _state->Telemetry.Stop();
    _state->Http->stop();
    if (_state->Listener.joinable()) _state->Listener.join();
}

int Server::Port() const noexcept { return _state->Port; }

// Reads without the lock: Settings and Port are fixed before the listener thread starts.
std::string Server::BaseUrl() const {
    return std::string(_state->Settings.Https ? "https" : "http") + "://127.0.0.1:" + std::to_string(_state->Port);
}

std::string Server::Url(std::string_view key) const {
    {
        std::lock_guard lock(_state->Mutex);
        auto found = _state->UrlOverrides.find(std::string(key));
        if (found != _state->UrlOverrides.end()) return found->second;
    }
    std::string url = BaseUrl() + "/" + std::string(key);
    if (key == "dwh_events") url += "/:event_name:";
    if (key == "localized_eula" || key == "localized_privacy") url += "/:language:";
    return url;
}

void Server::SetPlayer(Player player) {
    std::lock_guard lock(_state->Mutex);
    _state->CurrentPlayer = std::move(player);
}
Player Server::CurrentPlayer() const {
    std::lock_guard lock(_state->Mutex);
    return _state->CurrentPlayer;
}
void Server::SetServerTime(std::string time) {
    std::lock_guard lock(_state->Mutex);
    _state->ServerTime = std::move(time);
}
// Makes logins of this type fail with the code: a positive times is the number of failures, 0
// removes the error and a negative value keeps it until it is cleared. Setting it again replaces
// both the code and the count.
void Server::SetLoginError(const std::string& loginType, std::int64_t code, int times) {
    std::lock_guard lock(_state->Mutex);
    if (times == 0) {
        _state->LoginErrors.erase(loginType);
        return;
    }
    _state->LoginErrors[loginType] = {code, times < 0 ? Always : times};
}
void Server::ClearLoginErrors() {
    std::lock_guard lock(_state->Mutex);
    _state->LoginErrors.clear();
}
void Server::SetImpersonationTokens(std::vector<std::string> tokens) {
    std::lock_guard lock(_state->Mutex);
    _state->ImpersonationTokens = std::move(tokens);
}
// The result goes into the restore answer as it stands. Only "conflict" makes HandleRestore add
// the two players, and only then is gameData used.
void Server::SetRestoreResult(std::string result, Json gameData) {
    std::lock_guard lock(_state->Mutex);
    _state->RestoreResult = std::move(result);
    _state->RestoreGameData = std::move(gameData);
}
void Server::SetInitialDataUrls(std::vector<std::vector<std::string>> urls) {
    std::lock_guard lock(_state->Mutex);
    _state->InitialDataUrls = std::move(urls);
}
// Discovery lists the key a second time, with "/again" after its address. A default address of
// that form still reaches the same endpoint, because only the first path segment selects it.
void Server::DuplicateEndpoint(std::string key) {
    std::lock_guard lock(_state->Mutex);
    _state->Duplicated.push_back(std::move(key));
}
// A removed key is left out even if it is also duplicated, since discovery checks removal first.
void Server::RemoveEndpoint(std::string key) {
    std::lock_guard lock(_state->Mutex);
    _state->Removed.push_back(std::move(key));
}
void Server::SetEndpointUrl(std::string key, std::string url) {
    std::lock_guard lock(_state->Mutex);
    _state->UrlOverrides[std::move(key)] = std::move(url);
}
// Arms one fault per endpoint, and a later call replaces the earlier one. With times = 2 the next
// two requests get the fault and the third is answered normally; 0 disarms it and a negative value
// keeps it armed until it is cleared.
void Server::SetFault(const std::string& endpoint, Fault fault, int times) {
    std::lock_guard lock(_state->Mutex);
    if (times == 0) {
        _state->Faults.erase(endpoint);
        return;
    }
    _state->Faults[endpoint] = ArmedFault{std::move(fault), times < 0 ? Always : times};
}
void Server::ClearFault(const std::string& endpoint) {
    std::lock_guard lock(_state->Mutex);
    _state->Faults.erase(endpoint);
}
void Server::ClearFaults() {
    std::lock_guard lock(_state->Mutex);
    _state->Faults.clear();
}
// A custom handler takes the place of the table row, its method check included. An empty one
// restores the built-in answer.
void Server::SetHandler(const std::string& endpoint, Handler handler) {
    std::lock_guard lock(_state->Mutex);
    if (handler) {
        _state->Handlers[endpoint] = std::move(handler);
    } else {
        _state->Handlers.erase(endpoint);
    }
}
// Encoding::None is stored like the others and has the same effect as no entry.
void Server::SetEncoding(const std::string& endpoint, Encoding encoding) {
    std::lock_guard lock(_state->Mutex);
    _state->Encodings[endpoint] = encoding;
}

std::vector<RecordedRequest> Server::Requests() const {
    std::lock_guard lock(_state->Mutex);
    // Returns a copy, so the caller can go through it while further requests are being recorded.
    return _state->Records;
}
// An empty endpoint selects the requests that were answered with 404, because Serve leaves
// Endpoint empty for an unknown first segment.
std::vector<RecordedRequest> Server::RequestsTo(std::string_view endpoint) const {
    std::lock_guard lock(_state->Mutex);
    std::vector<RecordedRequest> found;
    for (const auto& record : _state->Records) {
        if (record.Endpoint == endpoint) found.push_back(record);
    }
    return found;
}
std::size_t Server::RequestCount(std::string_view endpoint) const {
    std::lock_guard lock(_state->Mutex);
    return static_cast<std::size_t>(std::count_if(_state->Records.begin(), _state->Records.end(),
                                                  [&](const RecordedRequest& r) { return r.Endpoint == endpoint; }));
}
// Resets the handling time as well, so both start from zero for the next part of a test. A request
// still being handled adds its whole time when it finishes.
void Server::ClearRequests() {
    std::lock_guard lock(_state->Mutex);
    _state->Records.clear();
    _state->Handling = 0;
}
double Server::HandlingSeconds() const {
    std::lock_guard lock(_state->Mutex);
    return _state->Handling;
}
// Counts from the start or the last ClearRequests, so it returns at once if enough have already
// come. A request is recorded before it is answered: true means it arrived, not that the client
// has its reply.
bool Server::WaitForRequests(std::string_view endpoint, std::size_t count, double seconds) const {
    std::unique_lock lock(_state->Mutex);
    auto enough = [&] {
        return static_cast<std::size_t>(
                   std::count_if(_state->Records.begin(), _state->Records.end(),
                                 [&](const RecordedRequest& r) { return r.Endpoint == endpoint; })) >= count;
    };
    return _state->Changed.wait_for(lock, std::chrono::duration<double>(seconds), enough);
}

// The references returned here and below lead into State and are valid as long as the server is.
CommandEndpoints& Server::Commands() { return _state->Commands; }
InitialDataEndpoints& Server::InitialData() { return _state->InitialData; }
PlayerEndpoints& Server::Players() { return _state->Profile; }
LogEndpoints& Server::Logs() { return _state->Logs; }
TelemetryEndpoints& Server::Telemetry() { return _state->Telemetry; }
AccountEndpoints& Server::Account() { return _state->Account; }
GameServiceEndpoints& Server::GameServices() { return _state->GameServices; }
DefinitionsEndpoints& Server::Definitions() { return _state->Definitions; }
// Built straight from the base address, so an override set with SetEndpointUrl does not change it.
std::string Server::InitialDataUrl(std::string_view part) const {
    return BaseUrl() + "/" + InitialDataEndpoints::Key + "/" + std::string(part);
}

// The outer object of the success answers. It takes the Mutex, so the caller must not hold it. The
// time is the one set by the test, or the current UTC time if that is empty.
Json Server::Envelope(const Json& data) const {
    std::string time;
    {
        std::lock_guard lock(_state->Mutex);
        time = _state->ServerTime;
    }
    Json envelope = {{"Success", true}, {"Time", time.empty() ? UtcNowText() : time}};
    // Null leaves "Data" out altogether, while an empty object is sent as "Data": {}.
    if (!data.is_null()) envelope["Data"] = data;
    return envelope;
}

Json Server::ErrorEnvelope(std::int64_t code, const std::string& message, const Json& context, int statusCode) const {
    // Starts from a success envelope without data, which supplies the time, and turns it into a
    // failure. The message is written under two names.
    Json envelope = Envelope();
    envelope["Success"] = false;
    Json error = {{"Message", message}, {"ErrorMessage", message}, {"Code", code}, {"StatusCode", statusCode}};
    if (!context.is_null()) error["Context"] = context;
    envelope["Error"] = error;
    return envelope;
}

// ---- Serving ----------------------------------------------------------------------------------

void Server::State::Serve(const httplib::Request& request, httplib::Response& response) {
    const auto started = std::chrono::steady_clock::now();
    // Its destructor adds the time on every way out of Serve, early returns and exceptions
    // included. It takes the Mutex, so no lock may still be held in Serve's own scope at that
    // point. The wait of a Delay fault is counted; a body sent later by a content provider is not.
    struct Timed {
        State& Owner;
        std::chrono::steady_clock::time_point Started;
        ~Timed() {
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - Started;
            std::lock_guard lock(Owner.Mutex);
            Owner.Handling += spent.count();
        }
    } timed{*this, started};
    RecordedRequest record;
    record.Method = request.method;
    record.Path = request.path;
    // The query is cut from the raw target, so it is recorded as the client encoded it, without
    // the question mark.
    auto question = request.target.find('?');
    if (question != std::string::npos) record.Query = request.target.substr(question + 1);
    for (const auto& [name, value] : request.headers) {
        // cpp-httplib adds these itself; they did not come from the client.
        if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT") continue;
        record.Headers.emplace_back(name, value);
    }
    record.Body = request.body;
    record.RemotePort = request.remote_port;
    // The first path segment names the endpoint: "/command_processing/abc" gives
    // "command_processing", and "/" gives an empty string, which ends in the 404 below.
    std::string first = request.path.size() > 1 ? request.path.substr(1) : std::string();
    first = first.substr(0, first.find('/'));
    const auto& keys = EndpointKeys();
    if (first == "discovery" || first == InitialDataEndpoints::Key || first == SpriteEndpoints::Key ||
        std::find(keys.begin(), keys.end(), first) != keys.end()) {
        record.Endpoint = first;
    }
    {
        // Recorded before any answer is made, so unknown paths and faulted requests are kept too,
        // and a custom handler finds its own request among the records.
        std::lock_guard lock(Mutex);
        Records.push_back(record);
    }
    Changed.notify_all();

    if (record.Endpoint.empty()) {
        Reply reply = Reply::Of(Owner->ErrorEnvelope(404, "No such endpoint: " + request.path), 404);
        response.status = reply.Status;
        response.set_content(reply.Body, reply.ContentType.c_str());
        return;
    }
    Answer(record.Endpoint, record, response);
}

// Uses up one count of the endpoint's fault. Looking up and counting down happen under one lock,
// so two requests at the same time cannot both take the last one.
std::optional<Fault> Server::State::TakeFault(const std::string& endpoint) {
    std::lock_guard lock(Mutex);
    auto found = Faults.find(endpoint);
    if (found == Faults.end()) return std::nullopt;
    // Copied before the entry may be erased on the next line.
    Fault fault = found->second.What;
    if (found->second.Remaining != Always && --found->second.Remaining <= 0) Faults.erase(found);
    return fault;
}

// Turns a recorded request into the response: first a fault or the routed reply, then the status
// and headers, and last the body, either cut short, compressed or plain.
void Server::State::Answer(const std::string& endpoint, const RecordedRequest& record, httplib::Response& response) {
    Reply reply;
    std::optional<Fault> fault = TakeFault(endpoint);
    if (fault && fault->What == Fault::Kind::Delay) {
        std::unique_lock lock(Mutex);
        // The wait releases the Mutex, so other requests go on meanwhile. They signal Changed as
        // well, but only Stopping or the time limit ends this wait.
        Changed.wait_for(lock, std::chrono::duration<double>(fault->Seconds), [this] { return Stopping; });
        // With the fault cleared, the request is routed below as if none had been armed.
        fault.reset();
    }
    // A fault takes the place of routing: no handler runs, so a faulted request does not change
    // what the handlers keep or count.
    if (fault) {
        switch (fault->What) {
        case Fault::Kind::ErrorCode:
            reply = Reply::Of(Owner->ErrorEnvelope(fault->Code, fault->Message, fault->Context));
            break;
        case Fault::Kind::HttpStatus:
            reply =
                Reply::Of(Owner->ErrorEnvelope(fault->Status, "HTTP " + std::to_string(fault->Status)), fault->Status);
            break;
        case Fault::Kind::MalformedJson: reply.Body = R"({"Success": tru)"; break;
        case Fault::Kind::NullBody: reply.Body = "null"; break;
        case Fault::Kind::EmptyBody: reply.Body.clear(); break;
        case Fault::Kind::Drop:
            // Headers promise a body that never comes: the connection closes mid-answer.
            response.status = 200;
            // The library runs the provider after Answer has returned. Returning false at the
            // first call ends the connection with none of the 1024 promised bytes sent.
            response.set_content_provider(1024, "application/json",
                                          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        case Fault::Kind::Delay: break;
        }
    } else {
        reply = Route(endpoint, record);
    }

    Encoding encoding = Encoding::None;
    {
        std::lock_guard lock(Mutex);
        auto found = Encodings.find(endpoint);
        if (found != Encodings.end()) encoding = found->second;
    }
    response.status = reply.Status;
    for (const auto& [name, value] : reply.Headers) response.set_header(name, value);
    if (reply.SendOnly) {
        // The length of the whole body is promised; the connection closes after the first part.
        auto body = std::make_shared<std::string>(std::move(reply.Body));
        // Limited to the body's size, so a larger value sends the whole body.
        const std::size_t sendOnly = std::min(*reply.SendOnly, body->size());
        response.set_content_provider(body->size(), reply.ContentType.c_str(),
                                      [body, sendOnly](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          // For a body of 100 bytes with SendOnly 10, the first
                                          // call at offset 0 writes 10 bytes; the next, at offset
                                          // 10, returns false and the connection ends 90 bytes
                                          // short.
                                          if (offset >= sendOnly) return false;
                                          return sink.write(body->data() + offset, sendOnly - offset);
                                      });
        // A cut body leaves here, before compression, so it is sent plain whatever encoding is set
        // for the endpoint.
        return;
    }
    // An empty body stays empty: compressing it would produce a wrapper of some bytes, and the
    // EmptyBody fault would no longer send nothing.
    if (encoding != Encoding::None && !reply.Body.empty()) {
        response.set_header("Content-Encoding", encoding == Encoding::Gzip ? "gzip" : "deflate");
        reply.Body = Compress(reply.Body, encoding);
    }
    // A content type the library would compress again is not used here: it is exact-matched.
    response.set_content(reply.Body, reply.ContentType.c_str());
}

// Chooses who answers: the test's own handler first, then the table row with the endpoint's key,
// and last the plain success answer.
Reply Server::State::Route(const std::string& endpoint, const RecordedRequest& record) {
    Handler custom;
    {
        std::lock_guard lock(Mutex);
        auto found = Handlers.find(endpoint);
        // Copied so that it runs without the lock. It can then call the server's methods, and a
        // test can replace it while it is running.
        if (found != Handlers.end()) custom = found->second;
    }
    if (custom) return custom(record);
    for (const auto& route : Routes()) {
        if (endpoint != route.Key) continue;
        if (!route.Methods.empty() &&
            std::find(route.Methods.begin(), route.Methods.end(), record.Method) == route.Methods.end()) {
            return Reply::Of(Owner->ErrorEnvelope(405, record.Method + " is not served here"), 405);
        }
        return (this->*route.Handle)(record);
    }
    // Reached by known keys without a row, for which any method that gets here is accepted.
    return HandlePlain(record);
}

Json Server::State::ProfileJson(const Player& player) const {
    Json profile = {{"PlayerId", player.PlayerId}, {"Email", player.Email}, {"LoginTypes", player.LoginTypes}};
    // The linked profile is added only when the account endpoints have one; otherwise the member
    // is absent, not null.
    if (Json linked = Account.LinkedProfile(); !linked.is_null()) profile["NuvoIdProfile"] = std::move(linked);
    return profile;
}

// Code 2 is for login tokens; HandleStartGame answers 3 for an access token.
Json Server::State::TokenError() const { return Owner->ErrorEnvelope(2, "Invalid or expired login token"); }

Reply Server::State::HandleDiscovery(const RecordedRequest&) {
    std::vector<std::string> removed, duplicated;
    std::vector<std::vector<std::string>> initialData;
    {
        // The lists are copied first, since Url and Envelope below take the same Mutex.
        std::lock_guard lock(Mutex);
        removed = Removed;
        duplicated = Duplicated;
        if (InitialDataUrls) initialData = *InitialDataUrls;
    }
    if (initialData.empty()) initialData = {{Owner->InitialDataUrl("1")}};
    Json endpoints = Json::array();
    for (const auto& key : EndpointKeys()) {
        if (std::find(removed.begin(), removed.end(), key) != removed.end()) continue;
        // Url applies overrides, so an address set by the test appears here, and in the duplicate
        // as well.
        endpoints.push_back({{"Name", key}, {"Url", Owner->Url(key)}});
        if (std::find(duplicated.begin(), duplicated.end(), key) != duplicated.end()) {
            endpoints.push_back({{"Name", key}, {"Url", Owner->Url(key) + "/again"}});
        }
    }
    return Reply::Of(Owner->Envelope({{"Endpoints", endpoints}, {"InitialDataUrls", initialData}}));
}

// A scripted error for the login type comes first, before the type or the identity is checked, so
// it also works for types the server does not support. Otherwise the identity is checked as the
// type requires, and the current player is returned.
Reply Server::State::HandleLogin(const RecordedRequest& request) {
    Json body = request.BodyJson();
    std::string type = Text(body, "LoginType");
    std::string identity = Text(body, "Identity");
    Player player;
    std::vector<std::string> impersonation;
    std::optional<std::int64_t> scripted;
    {
        std::lock_guard lock(Mutex);
        player = CurrentPlayer;
        impersonation = ImpersonationTokens;
        if (auto found = LoginErrors.find(type); found != LoginErrors.end()) {
            scripted = found->second.first;
            // Counted down under the lock that also found the entry: an error set for one time is
            // used by this login and gone for the next.
            if (found->second.second != Always && --found->second.second <= 0) LoginErrors.erase(found);
        }
    }
    if (scripted) return Reply::Of(Owner->ErrorEnvelope(*scripted, "Scripted login error for " + type));
    if (type == "remember_me_token") {
        // The empty test is needed because a missing identity reads as an empty string, which
        // would match a player whose token is empty.
        if (identity.empty() || identity != player.RememberMeToken) return Reply::Of(TokenError());
    } else if (type == "impersonate") {
        // Any token in the list is accepted, and the answer still holds the current player's
        // tokens and profile.
        if (std::find(impersonation.begin(), impersonation.end(), identity) == impersonation.end()) {
            return Reply::Of(TokenError());
        }
    } else if (type != "device_id" && type != "device_id_with_migration" && type != "guest") {
        return Reply::Of(Owner->ErrorEnvelope(400, "Unsupported login type: " + type));
    }
    Json data = {{"GameAccessToken", player.GameAccessToken},
                 {"RememberMeToken", player.RememberMeToken},
                 {"Profile", ProfileJson(player)},
                 {"ConsentManagement", {{"Required", player.ConsentRequired}}}};
    return Reply::Of(Owner->Envelope(data));
}

// Serves both "login_restore_url" and "load_progress". The caller has to hold the current player's
// token; the outcome is the one scripted with SetRestoreResult.
Reply Server::State::HandleRestore(const RecordedRequest& request) {
    Json body = request.BodyJson();
    Player player;
    std::string result;
    Json gameData;
    {
        std::lock_guard lock(Mutex);
        player = CurrentPlayer;
        result = RestoreResult;
        gameData = RestoreGameData;
    }
    if (Text(body, "CurrentRememberMeToken") != player.RememberMeToken) return Reply::Of(TokenError());
    // Only the login restore goes through the account check, and a refusal it returns is sent as
    // the answer. The Mutex is already released, as the check is given the server itself.
    if (request.Endpoint == "login_restore_url") {
        if (std::optional<Json> refused = Account.CheckRestore(*Owner, body)) return Reply::Of(*refused);
    }
    // A token scripted in the game services replaces the player's own in the top level of the
    // answer; the conflict data below does not use it.
    const std::string token = GameServices.RestoreRememberMeToken().value_or(player.RememberMeToken);
    Json data = {{"Result", result}, {"RememberMeToken", token}, {"Profile", ProfileJson(player)}};
    // A conflict offers the client two players to choose from. The restored one is derived from
    // the current: token "abc" becomes "restored-abc", and the player id changes likewise. Both
    // carry the same game data.
    if (result == "conflict") {
        Json restored = {{"RememberMeToken", "restored-" + player.RememberMeToken},
                         {"Profile", {{"PlayerId", "restored-" + player.PlayerId}, {"LoginTypes", Json::array()}}},
                         {"GameData", gameData},
                         {"PlayerId", "restored-" + player.PlayerId}};
        data["CurrentPlayer"] = {{"RememberMeToken", player.RememberMeToken},
                                 {"Profile", ProfileJson(player)},
                                 {"GameData", gameData},
                                 {"PlayerId", player.PlayerId}};
        data["RestoredPlayer"] = restored;
    }
    return Reply::Of(Owner->Envelope(data));
}

// The client's choice after a conflict: "restore" returns the restored token the client sent,
// "replace" keeps the current one. The choice is not stored, so later requests are still checked
// against the current player until SetPlayer changes it.
Reply Server::State::HandleRestoreDecision(const RecordedRequest& request) {
    Json body = request.BodyJson();
    Player player = Owner->CurrentPlayer();
    if (Text(body, "CurrentRememberMeToken") != player.RememberMeToken) return Reply::Of(TokenError());
    std::string action = Text(body, "Action");
    if (action != "restore" && action != "replace")
        return Reply::Of(Owner->ErrorEnvelope(400, "Unknown action: " + action));
    std::string token = action == "restore" ? Text(body, "RestoredRememberMeToken") : player.RememberMeToken;
    Json data = {{"RememberMeToken", token}, {"Profile", ProfileJson(player)}, {"LoginTypes", player.LoginTypes}};
    return Reply::Of(Owner->Envelope(data));
}

Reply Server::State::HandleUpdateDeviceId(const RecordedRequest& request) {
    Json body = request.BodyJson();
    Player player = Owner->CurrentPlayer();
    if (Text(body, "RememberMeToken") != player.RememberMeToken) return Reply::Of(TokenError());
    // Nothing is updated here: the answer repeats the current token and profile.
    return Reply::Of(Owner->Envelope({{"RememberMeToken", player.RememberMeToken}, {"Profile", ProfileJson(player)}}));
}

Reply Server::State::HandleDisconnectDeviceId(const RecordedRequest& request) {
    Json body = request.BodyJson();
    if (Text(body, "RememberMeToken") != Owner->CurrentPlayer().RememberMeToken) return Reply::Of(TokenError());
    // An empty object rather than null, so that the answer has a "Data" member.
    return Reply::Of(Owner->Envelope(Json::object()));
}

Reply Server::State::HandleStartGame(const RecordedRequest& request) {
    // Header gives an optional, and an absent header is unequal to any token, an empty one
    // included, so a request without it is refused.
    if (request.Header("QRWE-Game-Access-Token") != Owner->CurrentPlayer().GameAccessToken) {
        return Reply::Of(Owner->ErrorEnvelope(3, "Invalid or expired access token"));
    }
    return Reply::Of(Owner->Envelope());
}

// Success without a "Data" member, for endpoints whose answer carries nothing more.
Reply Server::State::HandlePlain(const RecordedRequest&) { return Reply::Of(Owner->Envelope()); }

} // namespace TestBackend
