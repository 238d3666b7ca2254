#pragma once
// The player's login state towards the backend and the calls that establish or change the
// identity the device plays under. Every call is a JSON POST with at most one retry.
// Main thread: operations start there and continue there.
#include <memory>
#include <optional>
#include <string>

#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/Login/LoginData.h"
#include "Quarrowe.Common.Backend/Storage/TokenStorage.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Backend {

class NuvoIdApi;

class Login {
public:
    static constexpr const char* LogTag = "Login";
    static constexpr const char* LocalizedEulaKey = "localized_eula";
    static constexpr int RetryCount = 1;

    explicit Login(BackendFacade& backendFacade);
    ~Login();
    Login(const Login&) = delete;
    Login& operator=(const Login&) = delete;

    const std::optional<std::string>& GameAccessToken() const noexcept { return _gameAccessToken; }
    const std::optional<std::string>& RememberMeToken() const noexcept { return _rememberMeToken; }
    const std::optional<Backend::Profile>& Profile() const noexcept { return _profile; }
    ITokenStorage& TokenStorage() noexcept { return *_tokenStorage; }
    // The account-service client, made with this login and its facade.
    NuvoIdApi& NuvoId() noexcept { return *_nuvoId; }
    // The account service keeps the e-mail it is asked about on the known profile, whatever the
    // answer. InvalidOperationException while no profile is known.
    void SetProfileEmail(std::string email);

    // An "impersonate" login is refused, without a request, outside development builds.
    System::Task<LoginResponse> LoginAsync(LoginRequestData loginRequestData);

    // Throw InvalidOperationException at once without a remember-me token.
    template <class T>
    System::Task<RestoreResponseOf<T>> RestoreAccountAsync(LoginRequestData loginData, bool silent) {
        RequireToken("Missing RememberMeToken! Player must be logged in to restore account.");
        return SendRestore<RestoreResponseOf<T>>(NuvoEndpoints::RestoreUrl, std::move(loginData), silent);
    }
    template <class T>
    System::Task<RestoreResponseOf<T>> LoadProgressAsync(LoginRequestData loginData, bool silent) {
        RequireToken("Missing RememberMeToken! Player must be logged in to load progress.");
        return SendRestore<RestoreResponseOf<T>>(NuvoEndpoints::LoadProgressUrl, std::move(loginData), silent);
    }
    // The account service's road: no silent header, the token given.
    System::Task<RestoreResponse> RestoreAsync(std::optional<std::string> rememberMeToken, std::string loginType,
                                               std::string identity, bool hasAllowMarketing,
                                               std::optional<std::string> credentials);
    // The same request, its answer carrying both players' GameData as T on "conflict".
    template <class T>
    System::Task<RestoreResponseOf<T>> RestoreAsync(std::optional<std::string> rememberMeToken, std::string loginType,
                                                    std::string identity, bool hasAllowMarketing,
                                                    std::optional<std::string> credentials) {
        return SendAccountRestore<RestoreResponseOf<T>>(std::move(rememberMeToken), std::move(loginType),
                                                        std::move(identity), hasAllowMarketing, std::move(credentials));
    }
    System::Task<RestoreActionResponse> RestoreActionAsync(std::string action, std::string restoredRememberMeToken);
    // The returned task fails without a remember-me token.
    System::Task<UpdateProfileResponse> UpdateDeviceIdAsync();
    System::Task<DisconnectIdResponse> DisconnectDeviceIdAsync();

    void UpdateProfileData(const UpdateProfileData& profileData);
    std::string GetEulaUrl() const;
    bool HasNuvoId() const { return _profile && !_profile->NuvoIdProfile.is_null(); }
    void OverrideTokenStorage(std::shared_ptr<ITokenStorage> tokenStorage);
    static LoginRequestData CreateNuvoLoginRequestData(std::string loginType, std::string identity,
                                                       bool hasAllowedMarketing,
                                                       std::optional<std::string> credentials);

private:
    void RequireToken(const char* message) const {
        if (String::IsNullOrEmpty(_rememberMeToken)) throw System::InvalidOperationException(message);
    }
    void UpdateCommonHeaders();
    // The identity of a login that is not by device id is a credential: masked in logs from now on.
    static void RememberSentIdentity(const LoginRequestData& loginData);

    template <class R>
    System::Task<R> SendAccountRestore(std::optional<std::string> rememberMeToken, std::string loginType,
                                       std::string identity, bool hasAllowMarketing,
                                       std::optional<std::string> credentials) {
        RestoreRequestData body{std::move(rememberMeToken),
                                CreateNuvoLoginRequestData(std::move(loginType), std::move(identity), hasAllowMarketing,
                                                           std::move(credentials))};
        RememberSentIdentity(*body.RestoreWith);
        return _backendFacade.RequestSender().SendDataAsync<R>(_backendFacade.GetUrl(NuvoEndpoints::RestoreUrl), body,
                                                               RetryCount);
    }

    template <class R>
    System::Task<R> SendRestore(const char* key, LoginRequestData loginData, bool silent) {
        RememberSentIdentity(loginData);
        auto request =
            RequestData::Post(_backendFacade.GetUrl(key), RestoreRequestData{_rememberMeToken, std::move(loginData)});
        request->AddHeader(NuvoHttpHeaders::QRWE_SILENT, silent ? "True" : "False");
        return _backendFacade.RequestSender().SendAsync<R>(std::move(request), RetryCount);
    }

    using String = System::String;

    BackendFacade& _backendFacade;
    std::shared_ptr<ITokenStorage> _tokenStorage;
    std::optional<std::string> _gameAccessToken;
    std::optional<std::string> _rememberMeToken;
    std::optional<Backend::Profile> _profile;
    std::unique_ptr<NuvoIdApi> _nuvoId;
};

} // namespace Quarrowe::Common::Backend
