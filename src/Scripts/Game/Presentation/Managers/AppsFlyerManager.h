#pragma once
// The install-attribution manager: starts the attribution SDK for the player with the build's
// attribution configuration, reports the installation's id, the campaign's conversion data and ad
// revenue, and routes the deep links the SDK delivers (account screen, gift codes, events). Links
// that open a popup wait in the presentation's action queue. Main thread.
#include <functional>
#include <optional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Platform/AdInfo.h"
#include "Platform/AttributionSdk.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"

namespace Game::Presentation::Managers {

class AppsFlyerManager;

// The build's attribution configuration: the SDK's developer key and its debug switch.
struct AppsFlyerSettings {
    std::string AppsFlyerKey;
    bool DebugMode = false;
};

// What the manager takes from the application root, which fills it at its start and clears it when
// it goes. An empty entry does nothing (no configuration function means no configuration).
struct AppsFlyerServices {
    const void* Owner = nullptr;
    // The build's attribution configuration; none when the build has none.
    std::function<std::optional<AppsFlyerSettings>()> Configuration;
    // The store's application id.
    std::function<std::string()> AppleAppId;
    // The telemetry records "appsflyer_id_obtained" and "appsflyer".
    std::function<void(const std::string& appsFlyerId)> TrackIdObtained;
    std::function<void(const std::string& appsFlyerId, const std::string& conversionData)> TrackConversionData;
};

// The SDK's callback object, on a scene object that survives scene loads: hands the conversion
// data to its manager.
class AppsFlyerTrackerCallbacks final : public Engine::Cloneable<AppsFlyerTrackerCallbacks, Engine::Behaviour> {
public:
    static constexpr const char* LogTag = "AppsFlyer";
    AppsFlyerManager* _manager = nullptr;

    void OnConversionDataSuccess(const std::string& conversionData);
    void OnConversionDataFail(const std::string& error);
    void OnAppOpenAttribution(const std::string& attributionData);
    void OnAppOpenAttributionFailure(const std::string& error);

    std::string TypeName() const override { return "AppsFlyerTrackerCallbacks"; }
};

class AppsFlyerManager final : public ManagerBase<> {
public:
    QUARROWE_TYPE_NAME(AppsFlyerManager, "Game.Presentation.Managers.AppsFlyerManager");
    static constexpr const char* LogTag = "AppsFlyer";
    static constexpr const char* CallbackObjectName = "AppsFlyerTrackerCallbacks";
    static constexpr int TrackingAuthorizationTimeoutSeconds = 60;
    static constexpr const char* PushLinkPath = "af_push_link";
    static constexpr const char* MediationNetwork = "AppLovin MAX";

    // The application root's entries, one set for the process (as the SDK is).
    static AppsFlyerServices& Host();

    ~AppsFlyerManager() override;

    // Without the build's configuration: warned, no SDK started, no link routed.
    void Init() override;
    // Stops hearing links and destroys the callback object if it is still there.
    void Dispose() override;

    const std::optional<std::string>& AppsFlyerId() const noexcept { return _appsFlyerId; }
    const std::optional<std::string>& ConversionData() const noexcept { return _conversionData; }
    // Stores the data; a non-empty one is reported with the installation's id.
    void SetConversionData(const std::string& conversionData);
    // One shown ad's revenue, to the SDK.
    void SendAdImpression(const Platform::AdInfo& adInfo);
    // The SDK's link handler.
    void ProcessDeepLink(const Platform::DeepLinkResult& result);
    // Routes one key (exact and case-sensitive); unknown keys are ignored.
    void TryProcessDeepLink(const std::string& deepLink, const std::optional<std::string>& param1,
                            const std::optional<std::string>& param2);

    Engine::SceneObject* CallbackObject() const { return _callbackObject.Get(); }

private:
    // Opens the account popup; a queued action (one at a time).
    void OpenNuvoIdPopup();
    // The queued action of an event link: no visible effect.
    void OnEventLink() {}
    // With the account popup on top, hands it the code (or the link data).
    static bool StoreRedeemCodeOnTop(const std::string& code);
    static bool ProcessNuvoIdOnTop(const std::string& data, const std::string& authCode);

    std::optional<std::string> _appsFlyerId;
    std::optional<std::string> _conversionData;
    Engine::Ref<Engine::SceneObject> _callbackObject;
    std::optional<int> _deepLinkToken;
};

} // namespace Game::Presentation::Managers
