#pragma once
// The backend client's single entry point: endpoint discovery, login state, start of the game and
// every backend call not owned by a more specific component. One per process, made by the session.
//
// Main thread: every operation starts there and its continuations (clock sync, URL map, handler
// chain) run there; the requests themselves run on the worker pool. Tasks hold the facade by
// address, so it must outlive every call it started.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Logger.h"
#include "Quarrowe.Common.Backend/BackendTime.h"
#include "Quarrowe.Common.Backend/Commands/AsyncCommandSender.h"
#include "Quarrowe.Common.Backend/Commands/CommandsSender.h"
#include "Quarrowe.Common.Backend/Commands/HeartbeatSender.h"
#include "Quarrowe.Common.Backend/Http/BackendConfiguration.h"
#include "Quarrowe.Common.Backend/Http/CommonRequestHeaders.h"
#include "Quarrowe.Common.Backend/Http/NuvoRequestSender.h"
#include "Quarrowe.Common.Backend/IBackendFacade.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Quarrowe.Common.Backend/Json/JsonParserPolymorph.h"
#include "Quarrowe.Common.Backend/Login/LoginData.h"
#include "Quarrowe.Common.Backend/Logs/LogSender.h"
#include "Quarrowe.Common.Backend/NuvoEndpoints.h"
#include "Quarrowe.Common.Backend/ResponseDataHandler.h"
#include "System/Task.h"
#include <tsl/ordered_map.h>

namespace Quarrowe::Common::Backend {

class Login;
class BackendFacade;

// Opens the standard authorised pages with the login's remember-me token.
class WebAuthorizedUrlOpener {
public:
    explicit WebAuthorizedUrlOpener(BackendFacade& backendFacade) : _backendFacade(backendFacade) {}
    void OpenWebAuthorizedUrlForRedeemCode(const std::optional<std::string>& code = std::nullopt);
    void OpenWebAuthorizedUrlForCga(const std::string& target);
    void OpenNuvoIdProfile();
    static NameValuePairs GetWebAuthorizedParamDataForRedeemCode(const std::optional<std::string>& code);
    static NameValuePairs GetWebAuthorizedParamDataForCga(const std::string& target);

private:
    BackendFacade& _backendFacade;
};

class BackendFacade : public IBackendFacade {
public:
    static constexpr const char* LogTag = "Backend";
    static constexpr const char* BackendDateFormat = "yyyy'-'MM'-'dd'T'HH':'mm':'ssK";
    static constexpr const char* SupportNodeParameterName = "node";
    // The backend's logger: the last facade made sets it.
    static Engine::Logger& Logger() { return BackendLog::Logger(); }

    using LostConnectionWarningCallback = std::function<void(System::DateTime)>;

    BackendFacade(std::string defaultLogEndpointUrl, Backend::ClientInformation clientInformation,
                  std::shared_ptr<ResponseDataHandler> responseDataHandler,
                  LostConnectionWarningCallback lostConnectionWarningCallback, Engine::Logger* logger = nullptr);
    ~BackendFacade();
    BackendFacade(const BackendFacade&) = delete;
    BackendFacade& operator=(const BackendFacade&) = delete;

    BackendConfiguration& Configuration() noexcept { return *_configuration; }
    CommonRequestHeaders& CommonHeaders() noexcept { return *_commonHeaders; }
    // The same headers, for a handler that outlives this call (the telemetry service's).
    std::shared_ptr<const CommonRequestHeaders> SharedCommonHeaders() const noexcept { return _commonHeaders; }
    Backend::BackendTime& BackendTime() noexcept override { return *_backendTime; }
    NuvoRequestSender& RequestSender() noexcept override { return *_requestSender; }
    const IJsonParser& JsonParser() const noexcept { return *_jsonParserPolymorph; }
    Backend::Login& Login() noexcept { return *_login; }
    Backend::WebAuthorizedUrlOpener& WebAuthorizedUrlOpener() noexcept { return _webAuthorizedUrlOpener; }
    Backend::ClientInformation& ClientInformation() noexcept { return _clientInformation; }
    const std::string& LogEndpointUrl() const noexcept { return _logEndpointUrl; }
    System::DateTime GameStarted() const noexcept { return _gameStarted; }
    const std::optional<std::string>& NotificationToken() const noexcept { return _notificationToken; }
    const std::optional<std::vector<std::vector<std::string>>>& InitialDataUrls() const noexcept {
        return _initialDataUrls;
    }
    // The device id set by SetDeviceId, else the platform's unique device identifier.
    std::string DeviceId() const;

    // The discovered URL of the key; empty when unknown or before a successful discovery.
    std::string GetUrl(const std::string& key) const override;
    System::DateTime GetTime() override { return _backendTime->GetTime(); }
    void SetDeviceId(std::string deviceId);
    void UpdateClientInformation();
    bool IsSessionInitialized() const;

    // A successful discovery answers a fresh envelope with only Success set; a failed one is
    // returned as it came. A repeated endpoint name fails the task with ArgumentException after
    // the clock sync, leaving the URLs as they were.
    System::Task<ResponseData> GetEndpointsAsync(std::string apiUrl) override;
    System::Task<LoginResponse> LoginAsync(LoginRequestData loginRequestData);
    // InvalidOperationException "Not logged in!" without a game access token.
    System::Task<ResponseData> StartGameAsync() override;
    void HandleResponseData(const ResponseData& responseData);

    System::Task<RequestResult> SendApiGetRequestAsync(const std::string& getId) override;
    System::Task<DefinitionsResponse> LoadDefinitionsVersionAsync();
    System::Task<RequestResult> DownloadDefinitionsAsync(std::string url);
    System::Task<ResponseData> StoreNotificationToken(std::string token);
    System::Task<FirebaseAuthTokenResponse> GetFirebaseAuthTokenAsync();

    // Commands and initial data. InitSenders makes new senders on every call (numbering starts
    // again at 1); the command operations need it to have run.
    void InitSenders();
    // Every frame: the collection sender's automatic send and connection check, the single-command
    // sender, and on frames whose count is a multiple of 60 the heartbeat, then the log upload.
    void Update(float deltaTime) override;
    // Stops the collection sender for good, then sends every queued log record in one request and
    // closes the log sender.
    void Dispose();
    void BeginTransaction() override;
    void EndTransaction() override;
    void SendCommand(CommandData commandData, bool sendAsap = false) override;
    void SendAsyncCommand(CommandData commandData) override;
    // Do nothing while no heartbeat sender exists.
    void SetHeartbeatAutoSendTimeCallback(HeartbeatAutoSendTimeCallback callback) override;
    void ForceHeartbeat();
    // The heartbeat interval in force; none before InitSenders.
    std::optional<System::TimeSpan> HeartbeatInterval() const {
        if (!_heartbeatSender) return std::nullopt;
        return _heartbeatSender->AutoSendInterval();
    }
    bool IsCommandSenderActive() const noexcept { return _commandsSender && !_commandsSender->IsStopped(); }
    bool IsLostConnectionWarningSet() const noexcept {
        return _commandsSender && _commandsSender->IsLostConnectionWarningSet();
    }
    // Null before InitSenders.
    const Backend::CommandsSender* GetCommandsSender() const noexcept { return _commandsSender.get(); }

    // Any thread: only queues the record; it leaves on a later log tick, up to 100 in one request.
    void SendLogAsync(Json data) override;
    const Backend::LogSender& GetLogSender() const noexcept { return *_logSender; }

    // The discovered lists in order, the URLs of one list together; answers are handed to the
    // parser in URL order once the whole list is in. The first failed answer goes to the handler
    // chain and ends the download with false. Needs a successful discovery (else the task fails
    // with InvalidOperationException).
    System::Task<bool> LoadInitialData(std::shared_ptr<IDataParser> parser) override;

    // One command sent as its own request to "command_processing", one retry; the input record
    // names its wire name with `static constexpr AsyncCommandAttribute AsyncCommand{...}`. The
    // caller gets the answer and handles it. Without the attribute the task fails with
    // InvalidOperationException "Missing AsyncCommand attribute!".
    template <Envelope T, Common::ValueInputRecord TInput>
    System::Task<T> SendApiCommandAsync(const TInput& inputData) {
        if constexpr (requires { TInput::AsyncCommand.CommandName(); }) {
            CommandData commandData;
            commandData.Command = std::string(TInput::AsyncCommand.CommandName());
            commandData.Parameters = Common::CommandInput::Box(inputData);
            commandData.Time = GetTime();
            commandData.IncludeDebugData = commandData.Parameters.IncludeDebugData();
            return _requestSender->SendDataAsync<T>(GetUrl(NuvoEndpoints::CommandProcessing), commandData, 1,
                                                    commandData.IncludeDebugData);
        } else {
            BackendLog::Error(
                "Missing AsyncCommand attribute on '" + std::string(Common::InputTypeOf<TInput>.Name) + "'!", LogTag);
            return System::Task<>::FromException<T>(
                std::make_exception_ptr(System::InvalidOperationException("Missing AsyncCommand attribute!")));
        }
    }

    // Both return at once; failures open nothing and reach no one.
    void OpenSupport(const std::string& supportNode);
    void OpenSupport(const NameValuePairs& parameters);
    System::Task<std::optional<std::string>> GetWebAuthorizedUrl(
        std::string target, std::optional<NameValuePairs> data = std::nullopt,
        std::optional<std::string> customRememberMeToken = std::nullopt);
    void OpenWebAuthorizedUrl(std::string target, std::optional<NameValuePairs> data = std::nullopt,
                              std::optional<std::string> customRememberMeToken = std::nullopt);

private:
    void CreateCommonHeaders();
    std::string ClientInformationJson() const;
    System::Task<> OpenSupportAsync(std::string url);
    System::Task<> OpenWebAuthorizedUrlAsync(std::string target, std::optional<NameValuePairs> data,
                                             std::optional<std::string> customRememberMeToken);

    Engine::Logger* _logger;
    std::shared_ptr<BackendConfiguration> _configuration;
    std::optional<tsl::ordered_map<std::string, std::string>> _urls;
    std::optional<std::vector<std::vector<std::string>>> _initialDataUrls;
    std::shared_ptr<JsonParserPolymorph> _jsonParserPolymorph;
    std::shared_ptr<ResponseDataHandler> _responseDataHandler;
    LostConnectionWarningCallback _lostConnectionWarningCallback;
    std::shared_ptr<CommonRequestHeaders> _commonHeaders;
    std::shared_ptr<Backend::BackendTime> _backendTime;
    std::shared_ptr<NuvoRequestSender> _requestSender;
    System::DateTime _gameStarted;
    std::string _logEndpointUrl;
    std::unique_ptr<Backend::LogSender> _logSender;
    Backend::ClientInformation _clientInformation;
    std::optional<std::string> _notificationToken;
    Backend::WebAuthorizedUrlOpener _webAuthorizedUrlOpener;
    std::unique_ptr<Backend::Login> _login;
    std::optional<std::string> _deviceId;
    std::shared_ptr<Backend::CommandsSender> _commandsSender;
    std::unique_ptr<AsyncCommandSender> _asyncCommandSender;
    std::unique_ptr<HeartbeatSender> _heartbeatSender;
};

} // namespace Quarrowe::Common::Backend
