#include "Quarrowe.Common.Backend/Login/Login.h"

#include "Engine/Application.h"
#include "Quarrowe.Common.Backend/NuvoId/NuvoIdApi.h"
#include "System/String.h"

namespace Quarrowe::Common::Backend {

Login::Login(BackendFacade& backendFacade)
    : _backendFacade(backendFacade), _tokenStorage(std::make_shared<RememberMeTokenPreferencesStorage>()),
      _nuvoId(std::make_unique<NuvoIdApi>(*this, backendFacade)) {}

Login::~Login() = default;

void Login::SetProfileEmail(std::string email) {
    if (!_profile) throw System::InvalidOperationException("No profile is known: the player is not logged in.");
    _profile->Email = std::move(email);
}

System::Task<LoginResponse> Login::LoginAsync(LoginRequestData loginRequestData) {
    const std::string url = _backendFacade.GetUrl(NuvoEndpoints::Login);
    const std::string loginType = loginRequestData.LoginType.value_or("");
    if (loginType == LoginType::Impersonate && !Engine::Application::IsDevelopmentBuild()) {
        BackendLog::Warning("Impersonation is available in development builds only.", LogTag);
        LoginResponse refused;
        refused.Time = _backendFacade.BackendTime().GetLastTime();
        refused.Error.Message = "Impersonation is available in development builds only.";
        refused.Error.ErrorMessage = refused.Error.Message;
        co_return refused;
    }
    RememberSentIdentity(loginRequestData);
    const bool logging = _backendFacade.Configuration().LogMode != LogMode::None;
    if (logging) BackendLog::Info("Login: " + url + " type: " + loginType, LogTag);

    LoginResponse response =
        co_await _backendFacade.RequestSender().SendDataAsync<LoginResponse>(url, loginRequestData, RetryCount);
    if (response.Success) {
        _backendFacade.BackendTime().SyncTime(response.Time);
        const LoginResponseData data = response.Data.value_or(LoginResponseData{});
        _gameAccessToken = data.GameAccessToken;
        if (_gameAccessToken) BackendLog::AddSecret(*_gameAccessToken);
        UpdateProfileData(data.ProfileData());
        UpdateCommonHeaders();
        if (logging) {
            const std::string playerId = _profile ? _profile->PlayerId.value_or("") : std::string();
            BackendLog::Info("Login successful! playerId=" + playerId, LogTag);
        }
    } else {
        BackendLog::Info("Error: " + response.Error.ToString(), LogTag);
    }
    co_return response;
}

System::Task<RestoreResponse> Login::RestoreAsync(std::optional<std::string> rememberMeToken, std::string loginType,
                                                  std::string identity, bool hasAllowMarketing,
                                                  std::optional<std::string> credentials) {
    return SendAccountRestore<RestoreResponse>(std::move(rememberMeToken), std::move(loginType), std::move(identity),
                                               hasAllowMarketing, std::move(credentials));
}

System::Task<RestoreActionResponse> Login::RestoreActionAsync(std::string action, std::string restoredRememberMeToken) {
    RequireToken("Missing RememberMeToken! Player must be logged in to send restore action.");
    RestoreActionRequestData body{_rememberMeToken, std::move(restoredRememberMeToken), std::move(action)};
    return _backendFacade.RequestSender().SendDataAsync<RestoreActionResponse>(
        _backendFacade.GetUrl(NuvoEndpoints::RestoreActionUrl), body, RetryCount);
}

System::Task<UpdateProfileResponse> Login::UpdateDeviceIdAsync() {
    RequireToken("Missing RememberMeToken! Player must be logged in to send update device id.");
    UpdateDeviceIdRequestData body{_rememberMeToken, _backendFacade.DeviceId()};
    UpdateProfileResponse response = co_await _backendFacade.RequestSender().SendDataAsync<UpdateProfileResponse>(
        _backendFacade.GetUrl(NuvoEndpoints::UpdateDeviceId), body, RetryCount);
    if (response.IsFatalError()) _backendFacade.HandleResponseData(response);
    if (response.Success) UpdateProfileData(response.Data.value_or(UpdateProfileResponseData{}).ProfileData());
    co_return response;
}

System::Task<DisconnectIdResponse> Login::DisconnectDeviceIdAsync() {
    RequireToken("Missing RememberMeToken! Player must be logged in to send disconnect device id.");
    DisconnectDeviceIdRequestData body{_rememberMeToken, _backendFacade.DeviceId()};
    DisconnectIdResponse response = co_await _backendFacade.RequestSender().SendDataAsync<DisconnectIdResponse>(
        _backendFacade.GetUrl(NuvoEndpoints::DisconnectDeviceId), body, RetryCount);
    if (response.IsFatalError()) _backendFacade.HandleResponseData(response);
    if (response.Success) _tokenStorage->DeleteToken();
    co_return response;
}

void Login::UpdateProfileData(const Backend::UpdateProfileData& profileData) {
    _rememberMeToken = profileData.RememberMeToken;
    if (_rememberMeToken) BackendLog::AddSecret(*_rememberMeToken);
    _profile = profileData.Profile;
    _tokenStorage->SaveToken(_rememberMeToken);
}

void Login::UpdateCommonHeaders() {
    if (!_profile) return;
    _backendFacade.CommonHeaders().Add(NuvoHttpHeaders::QRWE_GAME_ACCESS_TOKEN, _gameAccessToken.value_or(""));
    _backendFacade.CommonHeaders().Add(NuvoHttpHeaders::QRWE_PLAYER_ID, _profile->PlayerId.value_or(""));
}

std::string Login::GetEulaUrl() const {
    const std::string url = _backendFacade.GetUrl(LocalizedEulaKey);
    if (url.empty()) return std::string();
    const auto& language = const_cast<BackendFacade&>(_backendFacade).ClientInformation().Language;
    return System::String::Replace(url, ":language:", String::IsNullOrEmpty(language) ? std::string("en") : *language);
}

void Login::OverrideTokenStorage(std::shared_ptr<ITokenStorage> tokenStorage) {
    if (!tokenStorage) throw System::ArgumentNullException::ForParameter("tokenStorage");
    _tokenStorage = std::move(tokenStorage);
}

void Login::RememberSentIdentity(const LoginRequestData& loginData) {
    const std::string type = loginData.LoginType.value_or("");
    // A device login's identity is the device id, which every request and record carries openly.
    const bool deviceId =
        type == LoginType::DeviceId || type == LoginType::DeviceIdWithMigration || type == LoginType::Guest;
    if (loginData.Identity && !deviceId) BackendLog::AddSecret(*loginData.Identity);
}

LoginRequestData Login::CreateNuvoLoginRequestData(std::string loginType, std::string identity,
                                                   bool hasAllowedMarketing, std::optional<std::string> credentials) {
    LoginRequestData data{std::move(loginType), std::move(identity), std::move(credentials), std::nullopt, Json()};
    data.Context = Json{{"HasAllowedMarketing", hasAllowedMarketing},
                        {"Country", ""},
                        {"AuthCode", true},
                        {"EmailType", "direct_link_with_auth_code"}};
    return data;
}

} // namespace Quarrowe::Common::Backend
