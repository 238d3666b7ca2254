/*
 * Starts the attribution SDK for the current player and turns what it reports into telemetry calls
 * and popup actions. Init creates a scene object for the conversion and attribution callbacks,
 * then configures and starts the SDK; deep links come through a separate handler whose token must
 * be given back before the manager goes. A link passes through ProcessDeepLink, which checks and
 * unpacks it, to TryProcessDeepLink, which picks an action by key. Actions that open a popup go
 * through the context's queue, so they look up the popup manager again when they run.
 */
#include "Scripts/Game/Presentation/Managers/AppsFlyerManager.h"

#include <cstdint>
#include <utility>

#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Popups/NuvoIdPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popups/NuvoId/NuvoIdPopupBehaviour.h"
#include "System/Delegate.h"
#include "System/NumberFormat.h"
#include "System/String.h"

namespace Game::Presentation::Managers {

namespace {

void Info(const std::string& message) {
    Engine::Debug::DefaultLogger().Log(Engine::LogType::Log, AppsFlyerManager::LogTag, message);
}

// Makes an absent parameter and an empty one the same for logging and for the popups.
std::string TextOf(const std::optional<std::string>& value) { return value.value_or(""); }

// True only for text that is present and parses as a 32-bit integer: "42" passes, while "12a",
// "3000000000" and an absent value do not.
bool IsInteger(const std::optional<std::string>& value) {
    std::int32_t parsed = 0;
    return value.has_value() && System::Int32::TryParse(*value, parsed);
}

// Looked up afresh at each call, since queued actions run later, when the context or its popup
// manager may differ or be null.
Quarrowe::Common::Popups::IPopupManager* Popups() {
    PresentationContext* context = ManagerBase<>::Context();
    return context != nullptr ? context->Services().NewPopups : nullptr;
}

// Only the topmost popup counts: an account popup lying under another one gives null, as does any
// other type on top.
UI::Popups::NuvoIdPopupBehaviour* NuvoIdOnTop() {
    Quarrowe::Common::Popups::IPopupManager* popups = Popups();
    return popups != nullptr ? dynamic_cast<UI::Popups::NuvoIdPopupBehaviour*>(popups->Peek()) : nullptr;
}

// Without a popup manager nothing opens, and the caller is not told.
void OpenNuvoId() {
    if (Quarrowe::Common::Popups::IPopupManager* popups = Popups())
        popups->Open(Game::Presentation::Popups::NuvoIdPopupParameters(nullptr));
}

} // namespace

// ---- callbacks ----

void AppsFlyerTrackerCallbacks::OnConversionDataSuccess(const std::string& conversionData) {
    // The manager pointer is set by Init and cleared by Dispose; data arriving outside that span
    // is dropped.
    if (_manager != nullptr) _manager->SetConversionData(conversionData);
}

// Only logged; conversion data stored by an earlier success stays as it was.
void AppsFlyerTrackerCallbacks::OnConversionDataFail(const std::string& error) {
    Log::Warning("Conversion data failed: " + error, LogTag);
}

void AppsFlyerTrackerCallbacks::OnAppOpenAttribution(const std::string&) { Info("App open attribution"); }

void AppsFlyerTrackerCallbacks::OnAppOpenAttributionFailure(const std::string& error) {
    Log::Warning("App open attribution failed: " + error, LogTag);
}

// ---- manager ----

AppsFlyerServices& AppsFlyerManager::Host() {
    // Built at the first call and kept for the whole process, so the entries outlast any single
    // manager.
    static AppsFlyerServices services;
    return services;
}

AppsFlyerManager::~AppsFlyerManager() {
    // The link handler holds a raw pointer to this manager, so it must not outlive it. After
    // Dispose the token is empty and nothing is removed twice.
    if (_deepLinkToken) Platform::AttributionSdk::Current()->RemoveDeepLinkHandler(*_deepLinkToken);
}

void AppsFlyerManager::Init() {
    // Created before the configuration is checked, so the callback object exists even when no SDK
    // is started; Dispose removes it in both cases.
    Engine::SceneObject* object = Engine::SceneObject::Create(CallbackObjectName);
    Engine::Object::DontDestroyOnLoad(object);
    auto* callbacks = object->AddComponent<AppsFlyerTrackerCallbacks>();
    callbacks->_manager = this;
    _callbackObject = Engine::Ref<Engine::SceneObject>(object);

    const AppsFlyerServices& host = Host();
    std::string playerId;
    PresentationContext* context = Context();
    // The id stays empty when the context, the game model or the player is missing; the SDK is
    // started all the same.
    if (context != nullptr && context->Services().GameModel != nullptr) {
        if (const auto* player = context->Services().GameModel->GetReadOnly<Game::Model::Player::IPlayerModel>())
            playerId = player->Id();
    }
    const std::optional<AppsFlyerSettings> configuration =
        host.Configuration ? host.Configuration() : std::optional<AppsFlyerSettings>();
    if (!configuration) {
        Log::Warning("Missing AppsFlyer configuration!", LogTag);
        return;
    }
    Info("Initializing AppsFlyer");
    const std::shared_ptr<Platform::IAttributionSdk> sdk = Platform::AttributionSdk::Current();
    // Debug mode is only ever switched on here, before the SDK is initialised.
    if (configuration->DebugMode) sdk->SetIsDebug(true);
    // The callbacks reach the component only while it lives.
    const Engine::Ref<AppsFlyerTrackerCallbacks> target(callbacks);
    Platform::AttributionCallbacks sdkCallbacks;
    sdkCallbacks.ConversionDataSuccess = [target](const std::string& data) {
        if (auto* found = target.Get()) found->OnConversionDataSuccess(data);
    };
    sdkCallbacks.ConversionDataFail = [target](const std::string& error) {
        if (auto* found = target.Get()) found->OnConversionDataFail(error);
    };
    sdkCallbacks.AppOpenAttribution = [target](const std::string& data) {
        if (auto* found = target.Get()) found->OnAppOpenAttribution(data);
    };
    sdkCallbacks.AppOpenAttributionFailure = [target](const std::string& error) {
        if (auto* found = target.Get()) found->OnAppOpenAttributionFailure(error);
    };
    sdk->InitSdk(configuration->AppsFlyerKey, host.AppleAppId ? host.AppleAppId() : std::string(),
                 std::move(sdkCallbacks));
    sdk->WaitForTrackingAuthorization(TrackingAuthorizationTimeoutSeconds);
    sdk->AddPushNotificationDeepLinkPath({PushLinkPath});
    sdk->EnableTcfDataCollection(true);
    // Registered before StartSdk, so that a link delivered during the start already finds its
    // handler. The token is the only means of removing it later.
    _deepLinkToken = sdk->AddDeepLinkHandler([this](const Platform::DeepLinkResult& result) { ProcessDeepLink(result); });
    sdk->SetCustomerUserId(playerId);
    // Starts only after the callbacks, the link handler and the customer id are in place.
    sdk->StartSdk();
    _appsFlyerId = sdk->GetAppsFlyerId();
    // The id is assigned just above, so reading it is valid; an empty one is kept but not
    // reported.
    if (!_appsFlyerId->empty() && host.TrackIdObtained) host.TrackIdObtained(*_appsFlyerId);
}

void AppsFlyerManager::Dispose() {
    // Resetting the token lets Dispose run again, or the destructor follow, without a second
    // removal.
    if (_deepLinkToken) {
        Platform::AttributionSdk::Current()->RemoveDeepLinkHandler(*_deepLinkToken);
        _deepLinkToken.reset();
    }
    // Detached before the object is destroyed, so a callback that still reaches the component
    // finds no manager.
    if (auto* callbacks = _callbackObject ? _callbackObject->GetComponent<AppsFlyerTrackerCallbacks>() : nullptr)
        callbacks->_manager = nullptr;
    if (Engine::SceneObject* object = _callbackObject.Get()) Engine::Object::Destroy(object);
    _callbackObject = {};
}

void AppsFlyerManager::SetConversionData(const std::string& conversionData) {
    // Empty data also replaces the former value, so ConversionData() then holds an empty string
    // rather than nothing. Data that arrives before Init has read the installation's id is
    // reported with an empty id.
    _conversionData = conversionData;
    if (conversionData.empty()) return;
    if (const AppsFlyerServices& host = Host(); host.TrackConversionData)
        host.TrackConversionData(_appsFlyerId.value_or(""), conversionData);
}

// The paying network is the ad's own source, while the mediation network is the fixed constant.
// The amount is passed on unchanged, zero included.
void AppsFlyerManager::SendAdImpression(const Platform::AdInfo& adInfo) {
    Platform::AttributionAdRevenue revenue;
    revenue.MonetizationNetwork = adInfo.AdSource;
    revenue.MediationNetwork = MediationNetwork;
    revenue.Currency = adInfo.Currency;
    revenue.Revenue = adInfo.Revenue;
    revenue.Parameters = {{"country", adInfo.Country},
                          {"ad_unit", adInfo.AdUnit},
                          {"ad_type", adInfo.AdFormat},
                          {"placement", adInfo.Placement}};
    Platform::AttributionSdk::Current()->LogAdRevenue(revenue);
}

// Each check guards the next step: the values are dereferenced only for a found link that carries
// a dictionary. The main key is required, the two sub-parameters are not. For example,
// deep_link_value "gift_code" with deep_link_sub1 "ABC" becomes TryProcessDeepLink("gift_code",
// "ABC", nothing).
void AppsFlyerManager::ProcessDeepLink(const Platform::DeepLinkResult& result) {
    Info("ProcessDeepLink");
    if (result.Status == Platform::DeepLinkStatus::NotFound) {
        Info("Deep link not found!");
        return;
    }
    if (result.Status != Platform::DeepLinkStatus::Found) {
        Info("Deep link error!");
        return;
    }
    if (!result.Values) {
        Info("Deep link error! Dictionary is null");
        return;
    }
    const auto& values = *result.Values;
    const auto value = values.find("deep_link_value");
    if (value == values.end()) {
        Info("Deep link error! No deep_link_value found");
        return;
    }
    std::optional<std::string> sub1;
    std::optional<std::string> sub2;
    if (auto found = values.find("deep_link_sub1"); found != values.end()) sub1 = found->second;
    if (auto found = values.find("deep_link_sub2"); found != values.end()) sub2 = found->second;
    Info(System::String::Format("Deep link found! deferred={0} value={1} sub1={2} sub2={3}",
                                result.IsDeferred ? "True" : "False", value->second, TextOf(sub1), TextOf(sub2)));
    TryProcessDeepLink(value->second, sub1, sub2);
}

// False means the account popup was not on top and the code was handed to nobody.
bool AppsFlyerManager::StoreRedeemCodeOnTop(const std::string& code) {
    UI::Popups::NuvoIdPopupBehaviour* popup = NuvoIdOnTop();
    if (popup == nullptr) return false;
    popup->StoreRedeemCode(code);
    return true;
}

// The result tells the router whether the popup took the link or still has to be opened.
bool AppsFlyerManager::ProcessNuvoIdOnTop(const std::string& data, const std::string& authCode) {
    UI::Popups::NuvoIdPopupBehaviour* popup = NuvoIdOnTop();
    if (popup == nullptr) return false;
    popup->ProcessDeeplink(data, authCode);
    return true;
}

void AppsFlyerManager::OpenNuvoIdPopup() { OpenNuvoId(); }

void AppsFlyerManager::TryProcessDeepLink(const std::string& deepLink, const std::optional<std::string>& param1,
                                          const std::optional<std::string>& param2) {
    Info("TryProcessDeepLink " + deepLink + " " + TextOf(param1));
    PresentationContext* context = Context();
    // Without a context there is neither queue nor popup manager, so the link is dropped after
    // being logged.
    if (context == nullptr) return;
    using Action = System::Delegate<void()>;
    if (deepLink == "gift_code") {
        // The code is copied into the action, because the parameters are references that may be
        // gone when the queue runs it. The popup is opened first, as the code can only go to one
        // on top.
        context->EnqueueAction(Action::FromCallable([code = TextOf(param1)] {
            OpenNuvoId();
            StoreRedeemCodeOnTop(code);
        }));
    } else if (deepLink == "nuvoid") {
        const std::string data = TextOf(param1);
        const std::string authCode = TextOf(param2);
        // An account popup already on top takes the data at once, with no second one opened;
        // otherwise the same data waits in the queue with the opening.
        if (ProcessNuvoIdOnTop(data, authCode)) return;
        context->EnqueueAction(Action::FromCallable([data, authCode] {
            OpenNuvoId();
            ProcessNuvoIdOnTop(data, authCode);
        }));
    } else if (deepLink == "daily_gift") {
        context->EnqueueAction(Action::Bind<&AppsFlyerManager::OpenNuvoIdPopup>(this));
    } else if (deepLink == "event" || deepLink == "event_pass") {
        // Both keys need a numeric id, but the id is only checked and does not travel with the
        // action.
        if (!IsInteger(param1)) {
            Log::Warning("No event id in deep link!", LogTag);
            return;
        }
        context->EnqueueAction(Action::Bind<&AppsFlyerManager::OnEventLink>(this));
    } else if (deepLink == "qmessage") {
        if (!IsInteger(param1)) {
            Log::Warning("No questionnaireId in deep link!", LogTag);
            return;
        }
        // The integer check above guarantees a value, so it can be dereferenced and copied into
        // the action.
        context->EnqueueAction(Action::FromCallable([id = *param1] {
            Log::Warning(System::String::Format("No message with this id! questionnaireId={0}", id), LogTag);
        }));
    }
    // "offerwall", "shop" and "reengagement" are recognised and do nothing; any other key is ignored.
}

} // namespace Game::Presentation::Managers
