#pragma once
// The state and service object every account screen shares: what the player is entering, the
// login, registration and code requests, the progress conflict (resolved through the host), the
// restart after a successful link, the account and hub configurations, the account
// notifications handed in by the host and the account's web pages.
//
// Main thread. Contexts are held by shared_ptr: a request keeps its context alive until its
// answer is handled. Requests are not serialised: the last answer to arrive writes last.
// Nothing here logs an e-mail address, a code or a token.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/Login/Login.h"
#include "Quarrowe.Common.Backend/NuvoId/NuvoIdApi.h"
#include "Quarrowe.Common.Backend/NuvoId/NuvoIdData.h"
#include "Quarrowe.Common.NuvoId/AvatarLibrary.h"
#include "Quarrowe.Common.NuvoId/INuvoIdLocalization.h"
#include "Quarrowe.Common.NuvoId/Notifications/NuvoIdNotificationData.h"
#include "Quarrowe.Common.NuvoId/SimpleSpriteCache.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"
#include "System/Event.h"
#include "System/Exception.h"
#include "System/Task.h"
#include "System/TaskCompletionSource.h"

namespace Quarrowe::Common::NuvoId {

enum class LoginAction : int { None = 0, Login = 1, Registration = 2 };

struct NuvoIdLoginMessages {
    static constexpr const char* EmailIsEmpty = "Email is empty";
    static constexpr const char* UnableToProcess = "Unable to process authorization request! Please try again.";
};

// The request an account link was sent for, as the link's data text carries it.
struct AccountLinkData {
    std::string Identity;
    bool HasAllowedMarketing = false;

    // URL-unescaped, Base64 (standard, padded), UTF-8 JSON; every "[]" read as "{}"; member names
    // without regard to case. FormatException for a text that is none of these.
    static AccountLinkData Parse(const std::string& data);
    // The decoded JSON text (without the "[]" replacement); FormatException as above.
    static std::string Decode(const std::string& data);
};

class LoginContext : public std::enable_shared_from_this<LoginContext> {
public:
    using ResponseData = Backend::ResponseData;
    using NotificationList = std::vector<NuvoId::Notifications::NuvoIdNotificationData>;

    LoginContext(Backend::BackendFacade& backend, std::shared_ptr<const INuvoIdLocalization> localization,
                 std::function<void()> restartAction,
                 std::function<std::optional<std::string>(const std::optional<std::string>&)> getSupportNodeFromNodeName,
                 std::string projectCode);
    // Over the game's localization service, which must outlive the context.
    LoginContext(Backend::BackendFacade& backend, const Localization::ILocalization& localization,
                 std::function<void()> restartAction,
                 std::function<std::optional<std::string>(const std::optional<std::string>&)> getSupportNodeFromNodeName,
                 std::string projectCode);
    virtual ~LoginContext() = default;
    LoginContext(const LoginContext&) = delete;
    LoginContext& operator=(const LoginContext&) = delete;

    Engine::Logger& Logger;
    std::shared_ptr<const INuvoIdLocalization> Localization;
    std::string Email;
    bool HasAllowedMarketing = false;
    bool ForceRestart = false;
    std::string NewRememberMeToken;
    std::function<void()> RestartAction;
    std::function<std::optional<std::string>(const std::optional<std::string>&)> GetSupportNodeFromNodeName;
    std::function<bool(const std::string&)> RedirectToUrl;
    LoginAction LastAction = LoginAction::None;
    NuvoId::AvatarLibrary AvatarLibrary;
    std::optional<Backend::NuvoIdConfig> Config;
    std::optional<Backend::NuvoHubConfig> NuvoHubConfig;
    // Null until the host hands a list in.
    std::optional<NotificationList> Notifications;
    std::function<void()> RefreshNotificationDataAction;
    System::Event<> OnConfigLoaded;
    System::Event<> OnHubConfigLoaded;
    std::unique_ptr<Utils::SceneObjectPool> Pool;
    NuvoId::SimpleSpriteCache SpriteCache;
    std::string ProjectCode;
    std::string ForcedRedeemCode;

    Backend::Login& Login() const noexcept { return _backend.Login(); }
    Backend::BackendFacade& Backend() const noexcept { return _backend; }
    bool HubConfigRequested() const noexcept { return _hubConfigLoading; }

    LoginContext& WithRedirectToUrlCallback(std::function<bool(const std::string&)> redirectToUrl);
    LoginContext& WithNotificationsData(std::optional<NotificationList> notifications,
                                        std::function<void()> requestRefreshNotificationDataAction);
    void UpdateNotificationsData(std::optional<NotificationList> notifications);
    LoginContext& WithUIInteractionTracker(std::function<void(const std::string&)> callback);

    // None of the requests fails its task for a backend failure: the answer says it.
    System::Task<ResponseData> LoginAsync();
    System::Task<ResponseData> RegisterAsync();
    System::Task<ResponseData> ResendCodeAsync();
    virtual System::Task<ResponseData> SendAuthCodeAsync(std::string authCode) = 0;
    virtual System::Task<ResponseData> FinishNuvoIdLoginAsync() = 0;
    // None when the session already has an account (nothing done).
    System::Task<std::optional<ResponseData>> FinishAuthorization(std::string data, std::string authCode);

    void HandleGameRestartAfterAuthorization();
    void LoadConfig();
    void LoadNuvoIdHubConfig();
    std::optional<std::string> GetAvatarURL(bool forceReload);
    void OpenWebAuthorizedUrl(const std::string& target);
    void OpenWebAuthorizedUrlForCga(const std::string& target);
    void OpenWebAuthorizedUrlForCgaProfile();
    void ForceCodeAtRedeemCodeAuthorizedUrlOpener(const std::string& code);
    bool HasStoredNewForcedRedeemCode() const noexcept { return _newForcedRedeemCode; }
    void OpenSupport(const std::optional<std::string>& supportNodeName);
    void TrackUIInteraction(const std::string& target);

    static ResponseData Failure(std::string message);

protected:
    System::Task<> HandleGameRestartAfterAuthorizationAsync();
    System::Task<> LoadConfigAsync();
    System::Task<> LoadNuvoIdHubConfigAsync();
    Backend::NuvoIdApi& Api() const { return _backend.Login().NuvoId(); }
    void ApplyConfig(const Backend::NuvoIdConfig& config);

    AvatarVisualData _avatarData;
    std::optional<std::string> _avatarURL;
    Backend::BackendFacade& _backend;
    bool _newForcedRedeemCode = false;
    bool _hubConfigLoading = false;
    bool _configLoading = false;
    std::function<void(const std::string&)> _uIInteractionEventTrackingCallback;
};

// The context over the game's restore data T: a code answer "conflict" carries both players and
// the host lets the player choose between them.
template <class T>
class LoginContextOf final : public LoginContext {
public:
    using ConflictCallback = std::function<void(const std::string&)>;
    using ResolveConflictAction = std::function<void(ConflictCallback)>;

    template <class Loc>
    LoginContextOf(Backend::BackendFacade& backend, Loc&& localization,
                   ResolveConflictAction resolveConflictAction, std::function<void()> restartAction,
                   std::function<std::optional<std::string>(const std::optional<std::string>&)> getSupportNodeFromNodeName,
                   std::string projectCode)
        : LoginContext(backend, std::forward<Loc>(localization), std::move(restartAction),
                       std::move(getSupportNodeFromNodeName), std::move(projectCode)),
          _resolveConflictAction(std::move(resolveConflictAction)) {
        if (!_resolveConflictAction) throw System::ArgumentNullException("No resolve conflict action provided!");
    }

    std::optional<Backend::RestorePlayerData<T>> CurrentPlayer;
    // Set while a conflict waits for the host's answer.
    std::optional<Backend::RestorePlayerData<T>> RestoredPlayer;

    System::Task<ResponseData> SendAuthCodeAsync(std::string authCode) override {
        auto self = shared_from_this();
        Login().SetProfileEmail(Email);
        Backend::RestoreResponseOf<T> response = co_await Api().template SendAuthCodeAsync<T>(std::move(authCode),
                                                                                              HasAllowedMarketing);
        if (!response.Success) co_return static_cast<const ResponseData&>(response);
        const std::string result = response.Data ? response.Data->Result.value_or("") : "";
        if (result == Backend::RestoreResult::AutoRestored) {
            LastAction = LoginAction::Login;
            ForceRestart = true;
        } else if (result == Backend::RestoreResult::Conflict) {
            LastAction = LoginAction::Login;
            CurrentPlayer = response.Data->CurrentPlayer;
            RestoredPlayer = response.Data->RestoredPlayer;
        }
        NewRememberMeToken = response.Data ? response.Data->RememberMeToken.value_or("") : "";
        co_return static_cast<const ResponseData&>(response);
    }

    System::Task<ResponseData> FinishNuvoIdLoginAsync() override {
        if (!RestoredPlayer) {
            ResponseData done;
            done.Success = true;
            return System::Task<>::FromResult(std::move(done));
        }
        System::TaskCompletionSource<ResponseData> pending;
        std::weak_ptr<LoginContext> weak = weak_from_this();
        _resolveConflictAction([weak, pending](const std::string& choice) {
            if (auto self = std::static_pointer_cast<LoginContextOf>(weak.lock())) {
                System::Forget(self->ResolveConflictCallback(choice, pending));
            } else {
                pending.TrySetResult(ResponseData());
            }
        });
        return pending.Task();
    }

private:
    System::Task<> ResolveConflictCallback(std::string choice, System::TaskCompletionSource<ResponseData> pending) {
        auto self = shared_from_this();
        if (choice == Backend::RestoreAction::Restore) {
            ForceRestart = true;
        } else if (choice != Backend::RestoreAction::Replace) {
            pending.TrySetResult(ResponseData());
            co_return;
        }
        const std::string restoredToken = RestoredPlayer ? RestoredPlayer->RememberMeToken.value_or("") : "";
        Backend::RestoreActionResponse response = co_await Login().RestoreActionAsync(choice, restoredToken);
        if (response.Success) {
            NewRememberMeToken = response.Data ? response.Data->RememberMeToken.value_or("") : "";
            if (response.Data) Login().UpdateProfileData(response.Data->ProfileData());
        }
        pending.TrySetResult(static_cast<const ResponseData&>(response));
    }

    ResolveConflictAction _resolveConflictAction;
};

} // namespace Quarrowe::Common::NuvoId
