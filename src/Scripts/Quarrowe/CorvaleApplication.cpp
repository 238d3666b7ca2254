/*
 * Builds the game's configuration and contexts, then joins them through callbacks, so that the
 * presentation, ad and attribution code can reach the session and the configuration without
 * holding them. The constructor runs Init, which does this wiring once. Telemetry then comes back
 * through the callbacks, which look up the session at the time of the call and drop the record
 * when there is no tracker. The ad and attribution tables are static and can outlast an
 * application, so each is marked with its owner and emptied by that owner's destructor.
 */
#include "Scripts/Quarrowe/CorvaleApplication.h"

#include <optional>

#include "Engine/Application.h"
#include "Engine/Object.h"
#include "Engine/Preferences.h"
#include "Engine/SceneManager.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/Popup.h"
#include "Quarrowe.Common.Popups/PopupMetadataHandler.h"
#include "Scripts/CV2Application/AppConfig.h"
#include "Scripts/CV2Application/Configuration/AppLovinConfigurationAsset.h"
#include "Scripts/CV2Application/Configuration/AppsFlyerConfiguration.h"
#include "Scripts/CV2Application/GoogleAppUpdater.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/CV2Application/Services/InAppPurchasesService.h"
#include "Scripts/CV2Application/Services/Cv3DwhEventTracking.h"
#include "Scripts/CV2Application/Services/Events/GameDwhEvents.h"
#include "Scripts/Game/Firebase/Analytics.h"
#include "Scripts/Game/Firebase/NuvoFirebase.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Presentation/Managers/AdManagers/AdManager.h"
#include "Scripts/Game/Presentation/Managers/AppsFlyerManager.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "System/BlockPool.h"
#include "System/Task.h"

namespace Quarrowe {

namespace {

// The static inside the function is built at the first call, so a factory can be set before any
// application exists, whatever the order in which other statics are initialized.
CV2Application::AppStateManagerFactory& Factory() {
    static CV2Application::AppStateManagerFactory factory;
    return factory;
}

// The attribution manager's entries: the build's attribution configuration and store id, its
// records to the session's telemetry.
void FillAppsFlyerServices(CorvaleApplication& application, Game::Presentation::Managers::AppsFlyerServices& attribution) {
    using Game::Presentation::Managers::AppsFlyerSettings;
    // Looks the tracker up at each call instead of keeping a pointer, because this runs while Init
    // is wiring and the session may change later. Both tracking entries below hold a copy of this
    // lambda, and with it a reference to the application.
    const auto tracking = [&application]() -> CV2Application::Services::Cv3DwhEventTracking* {
        try {
            return application.GetContext<CV2Application::Networking::MainContext>().EventTracking();
        } catch (const System::KeyNotFoundException&) {
            return nullptr;
        }
    };
    // The destructor compares this mark with itself to decide whether the table is still its own
    // to clear.
    attribution.Owner = &application;
    // Evaluated when the manager asks, not during Init. A missing asset gives an empty optional,
    // which the manager can tell apart from a configuration whose fields are blank.
    attribution.Configuration = [&application]() -> std::optional<AppsFlyerSettings> {
        const auto* asset = application.AppConfig().GetConfiguration<CV2Application::Configuration::AppsFlyerConfiguration>();
        if (asset == nullptr) return std::nullopt;
        return AppsFlyerSettings{asset->AppsFlyerKey, asset->DebugMode};
    };
    attribution.AppleAppId = [&application] { return application.AppConfig().AppleAppId(); };
    attribution.TrackIdObtained = [tracking](const std::string& appsFlyerId) {
        if (auto* session = tracking())
            session->Send(std::make_shared<CV2Application::Services::Events::AppsFlyerIdObtainedEvent>(appsFlyerId));
    };
    attribution.TrackConversionData = [tracking](const std::string& appsFlyerId, const std::string& conversionData) {
        if (auto* session = tracking())
            session->Send(std::make_shared<CV2Application::Services::Events::AppsFlyerEvent>(appsFlyerId, conversionData));
    };
}

} // namespace

// GetContext throws when there is no session context. The catch leaves the pointer null, so that
// case and a session without a tracker meet in the same early return, before any record is made.
void CorvaleApplication::SendPlayerSettings(const Game::Presentation::PlayerSettingsValues& values) const {
    CV2Application::Services::Cv3DwhEventTracking* tracking = nullptr;
    try {
        tracking = GetContext<CV2Application::Networking::MainContext>().EventTracking();
    } catch (const System::KeyNotFoundException&) {}
    if (tracking == nullptr) return;
    auto record = std::make_shared<CV2Application::Services::Events::PlayerSettingsEvent>();
    record->GemsConfirm = values.GemsConfirm;
    record->Sound = values.Sound;
    record->Music = values.Music;
    record->BatterySaver = values.BatterySaver;
    record->Language = values.Language;
    record->DefinitionVersion = values.DefinitionVersion;
    record->NotificationsAllowed = values.NotificationsAllowed;
    record->NotificationCategory = values.NotificationCategory;
    tracking->Send(std::move(record));
}

// Follows the same lookup as SendPlayerSettings, so a tutorial step reported without a session is
// dropped, not queued for later.
void CorvaleApplication::SendTutorialStep(const std::string& group, const std::string& id,
                                          const std::string& version) const {
    CV2Application::Services::Cv3DwhEventTracking* tracking = nullptr;
    try {
        tracking = GetContext<CV2Application::Networking::MainContext>().EventTracking();
    } catch (const System::KeyNotFoundException&) {}
    if (tracking == nullptr) return;
    tracking->Send(CV2Application::Services::Events::TutorialStepEvent::Create(group, id, version));
}

void CorvaleApplication::SendFps(const std::string& scene, float fps, std::int32_t qualityLevel) const {
    CV2Application::Services::Cv3DwhEventTracking* tracking = nullptr;
    try {
        tracking = GetContext<CV2Application::Networking::MainContext>().EventTracking();
    } catch (const System::KeyNotFoundException&) {}
    if (tracking == nullptr) return;
    using FpsEvent = CV2Application::Services::Events::FpsEvent;
    // allocate_shared puts the record and its reference counts into one allocation taken from the
    // pool. The block is returned when the last holder lets go of the record, which may be well
    // after this method ends.
    auto record = std::allocate_shared<FpsEvent>(System::BlockPoolAllocator<FpsEvent>(_fpsEvents));
    record->scene = scene;
    record->fps = fps;
    record->settings = qualityLevel;
    tracking->Send(std::move(record));
}

// Turns the missing-context exception into null, so the ad entries need a single check for both no
// session and no tracker.
CV2Application::Services::Cv3DwhEventTracking* CorvaleApplication::SessionTracking() const {
    try {
        return GetContext<CV2Application::Networking::MainContext>().EventTracking();
    } catch (const System::KeyNotFoundException&) {
        return nullptr;
    }
}

void CorvaleApplication::FillAdServices(Game::Presentation::Managers::AdServices& ads) {
    ads.Owner = this;
    // Passes on the asset's shared pointer, so the configuration stays alive while a caller holds
    // it. The result is null without an asset, and also when the asset holds no configuration.
    ads.PluginConfiguration = [this]() -> std::shared_ptr<const Common::Ads::AppLovinConfiguration> {
        const auto* asset = _appConfig->GetConfiguration<CV2Application::Configuration::AppLovinConfigurationAsset>();
        return asset != nullptr ? asset->Configuration : nullptr;
    };
    ads.RequireConsent = [this] { return _appConfig->RequireConsent(); };
    ads.StoreConsents = [this](std::vector<Platform::ConsentServiceConsent> consents) {
        _appConfig->SetConsents(std::move(consents));
    };
    // Revenue goes to Firebase analytics, not to the session's telemetry as the two tracking
    // entries below do. The session, its Firebase service and that service's analytics can each be
    // absent, and the impression is then dropped.
    ads.SendAdImpression = [this](const std::string& platform, const std::string& adSource, const std::string& adUnit,
                                  const std::string& adFormat, const std::string& currency, double revenue) {
        Plugins::Quarrowe::Firebase::NuvoFirebase* firebase = nullptr;
        try {
            firebase = GetContext<CV2Application::Networking::MainContext>().Firebase();
        } catch (const System::KeyNotFoundException&) {}
        if (firebase != nullptr && firebase->Analytics() != nullptr) {
            firebase->Analytics()->SendAdImpression(platform, adSource, adUnit, adFormat, currency, revenue);
        }
    };
    ads.TrackAdLoaded = [this](const Platform::AdInfo& adInfo) {
        if (auto* tracking = SessionTracking()) {
            tracking->Send(std::make_shared<CV2Application::Services::Events::VideoAdLoad>(adInfo));
        }
    };
    ads.TrackAdState = [this](const std::string& placement, const std::string& action, int errorCode) {
        if (auto* tracking = SessionTracking()) {
            tracking->Send(std::make_shared<CV2Application::Services::Events::VideoAdStateEvent>(placement, action, errorCode));
        }
    };
}

// The pool is made before Init runs, because Init hands out the frame-rate callback that allocates
// from it.
CorvaleApplication::CorvaleApplication() : _fpsEvents(std::make_shared<System::BlockPool>()) { Init(); }

// A table is emptied only while it still names this object as owner. If another application has
// filled it since, for example around a restart, that application's entries stay. The clearing
// happens in the body, before the members the entries use are destroyed.
CorvaleApplication::~CorvaleApplication() {
    // The entries call into this object.
    if (Game::Presentation::Managers::AdManager::Host().Owner == this) Game::Presentation::Managers::AdManager::Host() = {};
    if (Game::Presentation::Managers::AppsFlyerManager::Host().Owner == this)
        Game::Presentation::Managers::AppsFlyerManager::Host() = {};
}

// Init reads the factory once, so a change made here reaches only applications constructed
// afterwards, and a running one keeps its state machine.
void CorvaleApplication::SetAppStateManagerFactory(CV2Application::AppStateManagerFactory factory) {
    Factory() = std::move(factory);
}

void CorvaleApplication::Init() {
    Log::Debug("Starting", LogTag);
    // Comes before the contexts because each of them runs its own Init while being added, and
    // AppConfig() dereferences this pointer without a check.
    _appConfig = std::make_unique<CV2Application::AppConfig>(true);
    AddContext<Game::Model::GameModelContext>();
    auto& mainContext = AddContext<CV2Application::Networking::MainContext>();
    auto& presentation = AddContext<Game::Presentation::PresentationContext>();
    // The entries capture this object, so they may be called only while the application lives.
    // Each one forwards to a method that finds the session anew.
    presentation.Services().TrackPlayerSettings = [this](const Game::Presentation::PlayerSettingsValues& values) {
        SendPlayerSettings(values);
    };
    presentation.Services().TrackFps = [this](const std::string& scene, float fps, std::int32_t qualityLevel) {
        SendFps(scene, fps, qualityLevel);
    };
    // The session's backend lives as long as the session context, which outlives the presentation's
    // use of it (both go with the application).
    presentation.Services().Backend = mainContext.Backend();
    // Reads the version from the configuration at each call, so no copy of it is kept in the
    // services.
    presentation.Services().ClientVersion = [this] { return _appConfig->ClientVersion(); };
    // A reference checks that the store service is still there before it reaches it.
    presentation.Services().GetProductReference = [&mainContext](const Game::Model::Identifiers::PaymentReferenceId& id)
        -> std::shared_ptr<CV2Application::Services::IProductReference> {
        CV2Application::Services::InAppPurchasesService* service = mainContext.InAppPurchasesService();
        if (service == nullptr) return nullptr;
        return service->GetProductReference(id);
    };
    presentation.Services().RestartApplication = [this] { Restart(); };
    presentation.Services().QuitApplication = [this] { Quit(); };
    presentation.Services().CheckForAppUpdate = [](std::function<void()> onFailed) {
        CV2Application::GoogleAppUpdater::CheckForUpdate(std::move(onFailed));
    };
    presentation.Services().TrackTutorialStep = [this](const std::string& group, const std::string& id,
                                                       const std::string& version) {
        SendTutorialStep(group, id, version);
    };
    // These tables are static, not part of a context, so filling them replaces what an earlier
    // application put there and makes this one their owner.
    FillAdServices(Game::Presentation::Managers::AdManager::Host());
    FillAppsFlyerServices(*this, Game::Presentation::Managers::AppsFlyerManager::Host());
    // Popups get their context through static injection, so it has to be in place before the state
    // machine below can open one.
    Common::Popups::Popup<Game::Presentation::PresentationContext>::InjectContext(&presentation);
    Common::Popups::PopupMetadataHandler<Game::Presentation::PresentationContext>::InjectContext(&presentation);
    // Last, because the new state machine enters its first state during creation and may use
    // everything wired above. AppStateManager() still returns null during that time, since the
    // assignment happens only when the factory returns.
    if (const auto& factory = Factory()) _appStateManager = factory(mainContext, presentation);
    Log::Debug("Started", LogTag);
}

std::string CorvaleApplication::ContentServerUrl() { return CV2Application::AppConfig::CdnUrl(); }

// Answers false until Init has built the configuration, instead of dereferencing a null pointer.
bool CorvaleApplication::IsDevelopmentBuild() const { return _appConfig != nullptr && _appConfig->IsDevelopment(); }

// The pointer is not owning. Code that waits across a suspension should take SharedBackend, as
// OpenSupportAsync does.
Quarrowe::Common::Backend::BackendFacade* CorvaleApplication::Backend() const {
    try {
        return GetContext<CV2Application::Networking::MainContext>().Backend();
    } catch (const System::KeyNotFoundException&) {
        return nullptr;
    }
}

void CorvaleApplication::Restart() {
    // Without a root there is no host to destroy, and only the scene is loaded. The whole scene
    // object goes, not just the host component.
    if (Engine::Component* root = Root()) Engine::Object::Destroy(root->SceneObject());
    Engine::SceneManager::LoadScene(AppSceneName, Engine::LoadSceneMode::Single);
}

void CorvaleApplication::Quit() {
    // Saved first, so the preferences are written before the shutdown is requested.
    Engine::Preferences::Save();
    Engine::Application::Quit();
}

// The text is taken by value and moved on, so the coroutine owns it and the caller's string may go
// away before the answer arrives.
void CorvaleApplication::OpenSupport(std::string from) { System::Forget(OpenSupportAsync(std::move(from))); }

// Members are used only before the wait. After it the coroutine touches just its own locals, so
// the application may be destroyed in the meantime.
System::Task<> CorvaleApplication::OpenSupportAsync(std::string from) {
    // Shared until the answer is in: a restart may dispose the session meanwhile.
    std::shared_ptr<Quarrowe::Common::Backend::BackendFacade> backend;
    try {
        backend = GetContext<CV2Application::Networking::MainContext>().SharedBackend();
    } catch (const System::KeyNotFoundException&) {}
    if (backend == nullptr) co_return;
    std::string url = backend->GetUrl(SupportUrlKey);
    if (url.empty()) co_return;
    // Joins with "&" when the URL already has a query: with from "menu", "page?id=1" becomes
    // "page?id=1&from=menu", and "page" becomes "page?from=menu".
    if (!from.empty()) url += (url.find('?') != std::string::npos ? "&from=" : "?from=") + from;
    const auto response =
        co_await backend->RequestSender().SendGetAsync<Quarrowe::Common::Backend::SupportUrlResponse>(url, 1, false);
    // A successful response can still lack its data or the URL within it, so both are checked
    // before being dereferenced.
    if (response.Success && response.Data && response.Data->Url) Engine::Application::OpenURL(*response.Data->Url);
}

} // namespace Quarrowe
