#pragma once
// The local test backend: a server on 127.0.0.1 (an OS-chosen port unless one is given), plain
// HTTP or HTTPS with a generated certificate, that speaks the backend protocol.
//
// Routing. Every endpoint is served at "/<key>" under its discovery key (and "/<key>/<more>", so
// "api/<id>" and the telemetry template reach theirs); the discovery itself at "/discovery", the
// initial-data parts at "/initial_data/<part>" (endpoint "initial_data"), the definitions file at
// "/definitions/data.sqlite" (endpoint "definitions"). The one routing table
// is Routes() in TestBackend.cpp: a row per endpoint with its answering member.
// Keys without a row of their own answer a plain success envelope. To serve a new endpoint, add
// its key to EndpointKeys() and a row with one Handle member; everything below applies to it.
//
// Each request is, in order: recorded (method, path, query, headers, body after gunzip); then the
// endpoint's fault, when one is set and not used up, answers instead (a delay answers normally
// afterwards); then a handler set by the test, else the table's member, makes the answer; then the
// endpoint's answer encoding (gzip, deflate) is applied.
//
// Answers are HTTP 200 with the envelope {"Success", "Time", "Error"?, "Data"?}; backend errors
// are "Success": false with an "Error" {"Message", "ErrorMessage", "Code", "StatusCode", "Context"?}.
//
// All members are safe from any thread. The destructor stops the server, ending every delay at
// once, and waits for its threads.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestBackend/AccountRoutes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/DefinitionsRoutes.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/LogRoutes.h"
#include "TestBackend/PlayerRoutes.h"
#include "TestBackend/TelemetryRoutes.h"
#include "TestBackend/TestCertificates.h"

namespace TestBackend {

using Json = nlohmann::ordered_json;

struct RecordedRequest {
    std::string Method;
    std::string Path;     // without the query
    std::string Query;    // the raw text after "?", empty when none
    std::string Endpoint; // the key it was routed to; "discovery" for the discovery; empty = unknown
    std::vector<std::pair<std::string, std::string>> Headers; // as received, grouped by name
    std::string Body;                                         // decoded (gunzipped) when the request was compressed
    int RemotePort = 0; // the client's port: equal for requests over one kept-alive connection

    // The first value of the header, by name ignoring case.
    std::optional<std::string> Header(std::string_view name) const;
    // The body as JSON; null when it does not parse.
    Json BodyJson() const;
};

struct Reply {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json; charset=utf-8";
    std::vector<std::pair<std::string, std::string>> Headers;
    // The headers promise the whole body, but only this many bytes are sent before the
    // connection closes; none = the whole body.
    std::optional<std::size_t> SendOnly;

    static Reply Of(const Json& body, int status = 200) { return {status, body.dump()}; }
};

struct Fault {
    enum class Kind { ErrorCode, HttpStatus, MalformedJson, NullBody, EmptyBody, Delay, Drop };
    Kind What = Kind::ErrorCode;
    std::int64_t Code = 0;
    std::string Message;
    Json Context; // null = none
    int Status = 500;
    double Seconds = 0;

    // "Success": false with this error code.
    static Fault Error(std::int64_t code, std::string message = "Test error", Json context = nullptr);
    // This HTTP status, with an error envelope as the body.
    static Fault HttpStatus(int status);
    static Fault MalformedJson(); // 200 with a body that is not JSON
    static Fault NullBody();      // 200 with the body "null"
    static Fault EmptyBody();     // 200 with no body
    // Waits this long in real time (cut short when the server stops), then answers normally.
    static Fault Delay(double seconds);
    // Closes the connection after the status line and headers, mid-answer.
    static Fault Drop();
};

// The scripted player the login and restore calls answer with.
struct Player {
    std::string PlayerId = "player-1";
    std::string Email = "player@example.invalid";
    std::string GameAccessToken = "game-access-token-1";
    std::string RememberMeToken = "remember-me-token-1";
    std::vector<std::string> LoginTypes;
    bool ConsentRequired = false;
};

enum class Encoding { None, Gzip, Deflate };

// The one protocol version an HTTPS server speaks; Any = OpenSSL's own range and ciphers. A
// single version is served with RSA key exchange at OpenSSL's security level 0, as old servers are
// set up (OpenSSL would not speak 1.0 or 1.1 otherwise), so versions differ in nothing else; RSA
// key exchange needs the TrustedRsa certificate.
enum class TlsVersion { Any, Tls1_0, Tls1_1, Tls1_2 };

struct Options {
    bool Https = false;
    CertificateKind Certificate = CertificateKind::Trusted;
    int Port = 0;                // 0 = chosen by the system
    std::string DefinitionsFile; // served by "definitions" (DefinitionsRoutes.h); empty = none
    // One JSON file per model block, "<data name>.json", served as the initial-data part "1"
    // (InitialDataRoutes.h); empty = none.
    std::string InitialDataFolder;
    TlsVersion Tls = TlsVersion::Any;
};

class Server {
public:
    static constexpr int Always = -1;
    using Handler = std::function<Reply(const RecordedRequest&)>;

    explicit Server(Options options = {});
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    int Port() const noexcept;
    // "http://127.0.0.1:<port>" (https for an HTTPS server).
    std::string BaseUrl() const;
    // The API URL the client is configured with.
    std::string DiscoveryUrl() const { return BaseUrl() + "/discovery"; }
    // The URL discovery lists for key (templates included, e.g. ".../dwh_events/:event_name:").
    std::string Url(std::string_view key) const;

    // Every key discovery lists, in order.
    static const std::vector<std::string>& EndpointKeys();

    // ---- Scripting -----------------------------------------------------------------------
    void SetPlayer(Player player);
    Player CurrentPlayer() const;
    // The "Time" of every envelope; empty = the real UTC time, whole seconds.
    void SetServerTime(std::string time);
    // The next `times` logins of this type (Always = until cleared) answer this error code.
    void SetLoginError(const std::string& loginType, std::int64_t code, int times = Always);
    void ClearLoginErrors();
    // Impersonation tokens the login accepts.
    void SetImpersonationTokens(std::vector<std::string> tokens);
    // The "Result" of restore and load-progress answers: "ok" (default), "auto_restored", "conflict".
    void SetRestoreResult(std::string result, Json gameData = Json::object());
    void SetInitialDataUrls(std::vector<std::vector<std::string>> urls);
    // Discovery edits: a key listed twice, a key left out, a key's URL replaced.
    void DuplicateEndpoint(std::string key);
    void RemoveEndpoint(std::string key);
    void SetEndpointUrl(std::string key, std::string url);

    // The endpoint's next answers: times = how many (Always = until cleared).
    void SetFault(const std::string& endpoint, Fault fault, int times = Always);
    void ClearFault(const std::string& endpoint);
    void ClearFaults();
    // Replaces the table's member for the endpoint ("discovery" included); empty = back to the table.
    void SetHandler(const std::string& endpoint, Handler handler);
    void SetEncoding(const std::string& endpoint, Encoding encoding);

    // ---- Records -------------------------------------------------------------------------
    std::vector<RecordedRequest> Requests() const;
    std::vector<RecordedRequest> RequestsTo(std::string_view endpoint) const;
    std::size_t RequestCount(std::string_view endpoint) const;
    void ClearRequests();
    // Seconds of real time spent answering requests (from the record to the answer made) since the
    // start or ClearRequests: the server's share of a client's wall time.
    double HandlingSeconds() const;
    // Blocks until the endpoint has recorded count requests in all, or seconds of real time pass.
    bool WaitForRequests(std::string_view endpoint, std::size_t count, double seconds = 5.0) const;

    // Builds an envelope around data (null = no "Data").
    Json Envelope(const Json& data = nullptr) const;
    Json ErrorEnvelope(std::int64_t code, const std::string& message, const Json& context = nullptr,
                       int statusCode = 0) const;

    // The command endpoints and the initial-data parts (CommandRoutes.h, InitialDataRoutes.h).
    CommandEndpoints& Commands();
    InitialDataEndpoints& InitialData();
    // The player's profile requests (PlayerRoutes.h).
    PlayerEndpoints& Players();
    // The log upload, telemetry and account-service endpoints (LogRoutes.h, TelemetryRoutes.h,
    // AccountRoutes.h).
    LogEndpoints& Logs();
    TelemetryEndpoints& Telemetry();
    AccountEndpoints& Account();
    // The definitions version and file (DefinitionsRoutes.h).
    DefinitionsEndpoints& Definitions();
    // "<base>/initial_data/<part>".
    std::string InitialDataUrl(std::string_view part) const;

    struct State;

private:
    std::unique_ptr<State> _state;
};

} // namespace TestBackend
