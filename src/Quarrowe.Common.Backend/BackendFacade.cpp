/*
 * Wires the backend client together and forwards its calls. The constructor builds the
 * configuration, headers, clock and request sender that the other parts share; most calls then
 * turn an endpoint key into a URL through GetUrl and hand the request to that sender.
 * GetEndpointsAsync has to succeed first, because it fills the map GetUrl reads. InitSenders comes
 * after it, since the command senders are given the URLs known at that moment, and Update then
 * drives them from the frame loop. StartGameAsync also needs a game access token from the login.
 */
#include "Quarrowe.Common.Backend/BackendFacade.h"

#include "Engine/Application.h"
#include "Engine/Time.h"
#include "Platform/AndroidBridge.h"
#include "Quarrowe.Common.Backend/Login/Login.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Backend {

// A null logger selects the engine's default one, so _logger is never null. The URL opener only
// stores the reference to this facade, which is why it can be made before the facade is complete.
BackendFacade::BackendFacade(std::string defaultLogEndpointUrl, Backend::ClientInformation clientInformation,
                             std::shared_ptr<ResponseDataHandler> responseDataHandler,
                             LostConnectionWarningCallback lostConnectionWarningCallback, Engine::Logger* logger)
    : _logger(logger ? logger : &Engine::Debug::DefaultLogger()),
      _configuration(std::make_shared<BackendConfiguration>()),
      _jsonParserPolymorph(std::make_shared<JsonParserPolymorph>()),
      _responseDataHandler(std::move(responseDataHandler)),
      _lostConnectionWarningCallback(std::move(lostConnectionWarningCallback)),
      _commonHeaders(std::make_shared<CommonRequestHeaders>()), _backendTime(std::make_shared<Backend::BackendTime>()),
      _logEndpointUrl(std::move(defaultLogEndpointUrl)), _clientInformation(std::move(clientInformation)),
      _webAuthorizedUrlOpener(*this) {
    // Set before the parts below are built, so that anything they log through BackendLog already
    // goes to this logger.
    BackendLog::SetLogger(_logger);
    _logSender = std::make_unique<Backend::LogSender>(_logEndpointUrl);
    // Needs the parser and the client information, both initialised above. The request sender gets
    // the same header object, so a header changed later by SetDeviceId or UpdateClientInformation
    // changes the shared object.
    CreateCommonHeaders();
    _requestSender =
        std::make_shared<NuvoRequestSender>(_commonHeaders, _backendTime, _jsonParserPolymorph, _configuration);
    // Made last because Login receives the facade itself and may find the request sender, clock
    // and headers in place.
    _login = std::make_unique<Backend::Login>(*this);
}

// The logger is reset only while it is still this facade's own, so a facade made later with a
// different logger keeps that one.
BackendFacade::~BackendFacade() {
    // Answers still on their way reach no one once the facade is gone.
    if (_commandsSender) _commandsSender->Stop();
    if (_asyncCommandSender) _asyncCommandSender->Dispose();
    // A logger given by the caller may die with this facade; fall back to the engine's.
    if (&BackendLog::Logger() == _logger) BackendLog::SetLogger(nullptr);
}

std::string BackendFacade::ClientInformationJson() const {
    return SerializeObject(*_jsonParserPolymorph, _clientInformation);
}

void BackendFacade::CreateCommonHeaders() {
    _commonHeaders->Add(NuvoHttpHeaders::QRWE_CLIENT_INFO, ClientInformationJson());
    _commonHeaders->Add(NuvoHttpHeaders::QRWE_CLIENT_VERSION, _clientInformation.Version.value_or(""));
    _commonHeaders->Add(NuvoHttpHeaders::QRWE_DEVICE_TOKEN, DeviceId());
}

// An id set by the caller wins. Otherwise the platform is asked on each call and nothing is
// stored.
std::string BackendFacade::DeviceId() const {
    if (_deviceId) return *_deviceId;
    return Platform::AndroidBridge::Current()->DeviceUniqueIdentifier();
}

// An unknown key and a missing discovery both give an empty string, so a caller that must not send
// to an empty address checks for it, as OpenSupport and GetWebAuthorizedUrl do.
std::string BackendFacade::GetUrl(const std::string& key) const {
    if (!_urls) return std::string();
    const auto it = _urls->find(key);
    return it == _urls->end() ? std::string() : it->second;
}

// The header is filled from the member, because the parameter has already been moved from.
void BackendFacade::SetDeviceId(std::string deviceId) {
    _deviceId = std::move(deviceId);
    _commonHeaders->Add(NuvoHttpHeaders::QRWE_DEVICE_TOKEN, *_deviceId);
}

// Edits made through ClientInformation() do not show in the header until this runs, since the
// header holds serialised text and not the record.
void BackendFacade::UpdateClientInformation() {
    _commonHeaders->Add(NuvoHttpHeaders::QRWE_CLIENT_INFO, ClientInformationJson());
}

bool BackendFacade::IsSessionInitialized() const { return !System::String::IsNullOrEmpty(_login->GameAccessToken()); }

System::Task<ResponseData> BackendFacade::GetEndpointsAsync(std::string apiUrl) {
    EndpointsResponseData response = co_await _requestSender->SendGetAsync<EndpointsResponseData>(std::move(apiUrl), 1);
    // A failed discovery is logged and returned but not given to the handler chain, unlike in
    // StartGameAsync, so reacting to it is up to the caller.
    if (!response.Success) {
        BackendLog::Info("Error: " + response.Error.ToString(), LogTag);
        co_return static_cast<ResponseData>(response);
    }
    _backendTime->SyncTime(response.Time);
    const EndpointsData data = response.Data.value_or(EndpointsData{});
    // Filled aside and moved into _urls only when complete. A second discovery therefore replaces
    // the whole map; keys missing from the new answer are gone.
    tsl::ordered_map<std::string, std::string> urls;
    for (const auto& endpoint : data.Endpoints.value_or(std::vector<EndpointData>{})) {
        // A missing name counts as the empty name, so two endpoints without a name collide and the
        // second one throws.
        const std::string name = endpoint.Name.value_or("");
        if (!urls.emplace(name, endpoint.Url.value_or("")).second)
            throw System::ArgumentException("An item with the same key has already been added. Key: " + name);
    }
    // Must come before the AppLogs lookup below, which reads the new map through GetUrl.
    _urls = std::move(urls);
    _initialDataUrls = data.InitialDataUrls;
    // Without an AppLogs endpoint the log address in force stays: the constructor's default, or
    // the one from an earlier discovery.
    if (const std::string logs = GetUrl(NuvoEndpoints::AppLogs); !logs.empty()) _logEndpointUrl = logs;
    _logSender->SetUrl(_logEndpointUrl);
    ResponseData success;
    success.Success = true;
    co_return success;
}

System::Task<LoginResponse> BackendFacade::LoginAsync(LoginRequestData loginRequestData) {
    return _login->LoginAsync(std::move(loginRequestData));
}

System::Task<ResponseData> BackendFacade::StartGameAsync() {
    if (!IsSessionInitialized()) throw System::InvalidOperationException("Not logged in!");
    ResponseData response =
        co_await _requestSender->SendAsync<ResponseData>(RequestData::Post(GetUrl(NuvoEndpoints::StartGame)), 3);
    if (response.Success) {
        // The clock sync and the recorded start use the same server time. On failure _gameStarted
        // keeps its former value, and the answer goes both to the handler chain and to the caller.
        _backendTime->SyncTime(response.Time);
        _gameStarted = response.Time;
    } else {
        HandleResponseData(response);
    }
    co_return response;
}

// Without a handler the answer is dropped silently.
void BackendFacade::HandleResponseData(const ResponseData& responseData) {
    if (_responseDataHandler) _responseDataHandler->HandleResponseData(responseData);
}

// The id is appended unescaped, so it may span path segments: "shop/list" gives the Api URL
// followed by "/shop/list".
System::Task<RequestResult> BackendFacade::SendApiGetRequestAsync(const std::string& getId) {
    return _requestSender->SendRawAsync(RequestData::Get(GetUrl(NuvoEndpoints::Api) + "/" + getId), 3);
}

System::Task<DefinitionsResponse> BackendFacade::LoadDefinitionsVersionAsync() {
    return _requestSender->SendGetAsync<DefinitionsResponse>(GetUrl(NuvoEndpoints::Definitions), 3);
}

// Takes a complete URL from the caller, not an endpoint key, so it does not consult the discovered
// map.
System::Task<RequestResult> BackendFacade::DownloadDefinitionsAsync(std::string url) {
    return _requestSender->SendRawAsync(RequestData::GetBinary(std::move(url)), 3);
}

// The token is copied to the member before it is moved into the request. It is kept whether or not
// the backend accepts it.
System::Task<ResponseData> BackendFacade::StoreNotificationToken(std::string token) {
    _notificationToken = token;
    return _requestSender->SendDataAsync<ResponseData>(GetUrl(NuvoEndpoints::StoreNotificationToken),
                                                       StoreNotificationTokenRequestData{std::move(token)}, 3);
}

System::Task<FirebaseAuthTokenResponse> BackendFacade::GetFirebaseAuthTokenAsync() {
    return _requestSender->SendGetAsync<FirebaseAuthTokenResponse>(GetUrl(NuvoEndpoints::FirebaseAuthToken), 3);
}

void BackendFacade::OpenSupport(const std::string& supportNode) {
    OpenSupport(NameValuePairs{{SupportNodeParameterName, supportNode}});
}

void BackendFacade::OpenSupport(const NameValuePairs& parameters) {
    std::string url = GetUrl(NuvoEndpoints::SupportUrl);
    // No support URL was discovered, so there is nothing to open.
    if (url.empty()) return;
    for (const auto& [name, value] : parameters) {
        // Pairs with an empty name or value are left out. On a URL without a query, node = "shop
        // 1" adds "?node=shop%201", and a following lang = "en" adds "&lang=en".
        if (!name.empty() && !value.empty()) url = UriUtils::AppendQueryParam(url, name, value);
    }
    System::Forget(OpenSupportAsync(std::move(url)));
}

// The URL is taken by value so that it lives in the coroutine frame; OpenSupport has returned long
// before the answer arrives.
System::Task<> BackendFacade::OpenSupportAsync(std::string url) {
    SupportUrlResponse response = co_await _requestSender->SendGetAsync<SupportUrlResponse>(std::move(url), 1);
    if (response.Success && response.Data) Engine::Application::OpenURL(response.Data->Url.value_or(""));
}

System::Task<std::optional<std::string>> BackendFacade::GetWebAuthorizedUrl(
    std::string target, std::optional<NameValuePairs> data, std::optional<std::string> customRememberMeToken) {
    const std::string url = GetUrl(NuvoEndpoints::WebAuthorizedUrl);
    // Ends here with no request sent. The caller sees the same nullopt as for a failed answer.
    if (url.empty() || target.empty()) co_return std::nullopt;
    // A custom token wins whenever it holds a value, even an empty one; only nullopt falls back to
    // the login's token.
    AuthorizedUrlRequestData body(customRememberMeToken ? customRememberMeToken : _login->RememberMeToken(), target,
                                  data);
    WebUrlResponse response = co_await _requestSender->SendDataAsync<WebUrlResponse>(url, body, 1);
    if (!response.Success) {
        HandleResponseData(response);
        co_return std::nullopt;
    }
    co_return response.Data ? response.Data->Url : std::nullopt;
}

void BackendFacade::OpenWebAuthorizedUrl(std::string target, std::optional<NameValuePairs> data,
                                         std::optional<std::string> customRememberMeToken) {
    System::Forget(OpenWebAuthorizedUrlAsync(std::move(target), std::move(data), std::move(customRememberMeToken)));
}

System::Task<> BackendFacade::OpenWebAuthorizedUrlAsync(std::string target, std::optional<NameValuePairs> data,
                                                        std::optional<std::string> customRememberMeToken) {
    const auto url = co_await GetWebAuthorizedUrl(std::move(target), std::move(data), std::move(customRememberMeToken));
    // Nothing opens for nullopt or an empty URL. A failed answer has already gone to the handler
    // chain inside GetWebAuthorizedUrl.
    if (url && !url->empty()) Engine::Application::OpenURL(*url);
}

// The URLs are passed as strings, so a later discovery changes the map but not the senders already
// made; call this again to build senders with the new addresses.
void BackendFacade::InitSenders() {
    _commandsSender = std::make_shared<Backend::CommandsSender>(
        _configuration, GetUrl(NuvoEndpoints::CommandProcessingCollection), _backendTime, _responseDataHandler,
        _requestSender, _lostConnectionWarningCallback);
    _asyncCommandSender = std::make_unique<AsyncCommandSender>(GetUrl(NuvoEndpoints::CommandProcessing), _backendTime,
                                                               _responseDataHandler, _requestSender);
    // Made after the collection sender and tied to it. Replacing one without the other would leave
    // heartbeats going to the old sender.
    _heartbeatSender = std::make_unique<HeartbeatSender>(_commandsSender);
}

// The command senders are null until InitSenders has run, hence the checks. The log sender exists
// from construction on and needs none.
void BackendFacade::Update(float deltaTime) {
    if (_commandsSender) {
        _commandsSender->TryAutoSend();
        _commandsSender->CheckConnection();
    }
    if (_asyncCommandSender) _asyncCommandSender->Update();
    // Counted in frames, so the pace follows the frame rate: once a second at 60 frames per
    // second, every two seconds at 30.
    if (Engine::Time::FrameCount() % 60 == 0) {
        if (_heartbeatSender) _heartbeatSender->Update(deltaTime);
        _logSender->Update();
    }
}

// The single-command sender is not touched here; the destructor disposes it.
void BackendFacade::Dispose() {
    if (_commandsSender) _commandsSender->Dispose();
    _logSender->Dispose();
}

void BackendFacade::SendLogAsync(Json data) { _logSender->Send(std::move(data)); }

namespace {
// Turns a command call made before InitSenders into a NullReferenceException instead of a null
// dereference.
template <class T>
T& Require(T* sender) {
    if (sender == nullptr) throw System::NullReferenceException();
    return *sender;
}
} // namespace

void BackendFacade::BeginTransaction() { Require(_commandsSender.get()).BeginTransaction(); }
void BackendFacade::EndTransaction() { Require(_commandsSender.get()).EndTransaction(); }
void BackendFacade::SendCommand(CommandData commandData, bool sendAsap) {
    Require(_commandsSender.get()).AddCommand(std::move(commandData), sendAsap);
}
void BackendFacade::SendAsyncCommand(CommandData commandData) {
    Require(_asyncCommandSender.get()).Send(std::move(commandData));
}

// The callback belongs to the current heartbeat sender. Set before InitSenders it is lost, and
// after another InitSenders it has to be set again.
void BackendFacade::SetHeartbeatAutoSendTimeCallback(HeartbeatAutoSendTimeCallback callback) {
    if (_heartbeatSender) _heartbeatSender->SetAutoSendCallback(std::move(callback));
}

void BackendFacade::ForceHeartbeat() {
    if (_heartbeatSender) _heartbeatSender->SendHeartbeat();
}

System::Task<bool> BackendFacade::LoadInitialData(std::shared_ptr<IDataParser> parser) {
    if (!parser) throw System::ArgumentNullException::ForParameter("parser");
    if (!_initialDataUrls)
        throw System::InvalidOperationException("The initial-data URLs are not known before discovery.");
    // A copy: a discovery during the download does not change what it walks.
    const std::vector<std::vector<std::string>> lists = *_initialDataUrls;
    // Lists run strictly one after another. With [[a, b], [c]], a and b are requested together,
    // and c is requested only after both answers have been parsed.
    for (const std::vector<std::string>& urls : lists) {
        if (urls.empty()) continue;
        std::vector<System::Task<InitialDataResponse>> requests;
        requests.reserve(urls.size());
        for (const std::string& url : urls)
            requests.push_back(_requestSender->SendGetAsync<InitialDataResponse>(url, 3));
        std::vector<InitialDataResponse> answers = co_await System::Task<>::WhenAll(std::move(requests));
        for (const InitialDataResponse& answer : answers) {
            // Answers before the failed one have already reached the parser and are not taken
            // back: if b fails in [a, b], a's data stays parsed.
            if (!answer.Success) {
                HandleResponseData(answer);
                co_return false;
            }
            parser->ParseData(answer);
        }
    }
    // Also reached when there are no lists or only empty ones, so true does not imply that the
    // parser received anything.
    co_return true;
}

void WebAuthorizedUrlOpener::OpenWebAuthorizedUrlForRedeemCode(const std::optional<std::string>& code) {
    _backendFacade.OpenWebAuthorizedUrl(WebAuthorizedUrlConstants::RedeemCodeTarget,
                                        GetWebAuthorizedParamDataForRedeemCode(code),
                                        _backendFacade.Login().RememberMeToken());
}

void WebAuthorizedUrlOpener::OpenWebAuthorizedUrlForCga(const std::string& target) {
    _backendFacade.OpenWebAuthorizedUrl(target, GetWebAuthorizedParamDataForCga(target),
                                        _backendFacade.Login().RememberMeToken());
}

// The empty target is just a placeholder, as the helper does not read its argument.
void WebAuthorizedUrlOpener::OpenNuvoIdProfile() {
    _backendFacade.OpenWebAuthorizedUrl(WebAuthorizedUrlConstants::ProfileTarget, GetWebAuthorizedParamDataForCga({}),
                                        _backendFacade.Login().RememberMeToken());
}

// The code parameter is present even when no code is given; its value is then empty.
NameValuePairs WebAuthorizedUrlOpener::GetWebAuthorizedParamDataForRedeemCode(const std::optional<std::string>& code) {
    return {{WebAuthorizedUrlConstants::GameShopTargetParamName, WebAuthorizedUrlConstants::GameShopTargetParamValue},
            {WebAuthorizedUrlConstants::RedeemCodeParamName, code.value_or("")}};
}

NameValuePairs WebAuthorizedUrlOpener::GetWebAuthorizedParamDataForCga(const std::string&) {
    return {{WebAuthorizedUrlConstants::GameShopTargetParamName, WebAuthorizedUrlConstants::GameShopTargetParamValue}};
}

// Works on bytes, not characters, so a UTF-8 letter of two bytes becomes two escapes: C3 A9 gives
// "%C3%A9".
std::string UriUtils::EscapeDataString(const std::string& text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that c >> 4 stays within 0 to 15. A negative char would index outside Hex for
    // bytes from 0x80 up.
    for (const unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first, then the low half: '/' is 0x2F and gives '2' and 'F'.
            out += Hex[c >> 4];
            out += Hex[c & 15];
        }
    }
    return out;
}

// Only the name and value are escaped; the URL is taken as it stands. The first parameter gets
// '?', and later ones get '&' because the '?' is then present.
std::string UriUtils::AppendQueryParam(const std::string& url, const std::string& name, const std::string& value) {
    return url + (url.find('?') != std::string::npos ? "&" : "?") + EscapeDataString(name) + "=" +
           EscapeDataString(value);
}

} // namespace Quarrowe::Common::Backend
