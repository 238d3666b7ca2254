/*
 * Runs the player consent step between login and the start of the game. InitCMP either ends the
 * step at once or initializes the SDK, whose callbacks lead through OnInitialized and, if consent
 * must be collected, the first layer. Skipped, failed and answered runs all meet in
 * OnCMPInitialized, which queues the start events. The callbacks hold a weak copy of a shared
 * alive flag, so they can tell whether this object may still be touched.
 */
#include "Scripts/CV2Application/Networking/ConsentStep.h"

#include "Engine/Application.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Utils/IABTCF.h"
#include "Scripts/CV2Application/AppConfig.h"
#include "Scripts/CV2Application/Services/Cv3DwhEventTracking.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameSettingDefinition.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "System/Exception.h"
#include "System/String.h"

namespace CV2Application::Networking {

namespace {

bool CmpEnabled(Game::Model::IGameModelContext& context) {
    ::Definitions::GameDefinitions* definitions = context.Definitions();
    // Without definitions the setting cannot be read, and consent counts as switched off.
    if (definitions == nullptr) return false;
    return ::Definitions::DefinitionExtensions::GetSetting(*definitions, "global", "cmp_enabled")->ToInt() != 0;
}

} // namespace

ConsentStep::ConsentStep(Game::Model::IGameModelContext& gameModelContext, CV2Application::AppConfig& appConfig,
                         Services::Cv3DwhEventTracking* eventTracking)
    : _gameModelContext(gameModelContext), _appConfig(appConfig), _eventTracking(eventTracking) {}

// Silences callbacks that are still pending. Ending the SDK subscription is left to Dispose, so
// that must be called first.
ConsentStep::~ConsentStep() { *_alive = false; }

bool ConsentStep::RequiredBy(const std::optional<Quarrowe::Common::Backend::LoginResponseData>& loginData) {
    // Each level may be absent, and the chain stops at the first one that is.
    return loginData && loginData->ConsentManagement && loginData->ConsentManagement->Required;
}

void ConsentStep::InitCMP(bool consentRequiredByBackend) {
    const bool enabled = CmpEnabled(_gameModelContext);
    const std::shared_ptr<Platform::IConsentSdk> instance = Platform::ConsentSdk::Instance();
    const bool required = consentRequiredByBackend;
    // Each test asks the SDK only when the ones before passed, so a skipped step calls nothing.
    const bool supported =
        enabled && required && !Engine::Application::IsEditor() && instance && instance->IsPlatformSupported();
    // An SDK that is already initialized is not started again. With the setting on, consent
    // required and a supported platform, this alone makes the step end at once.
    const bool fresh = supported && !instance->IsInitialized();
    _appConfig.SetRequireConsent(enabled && required && supported && fresh);
    if (!_appConfig.RequireConsent()) {
        OnCMPInitialized();
        return;
    }

    _usercentrics = instance;
    // The flag is false after Dispose and expired after destruction; the callbacks test for both
    // before they use the captured pointer.
    std::weak_ptr<bool> alive = _alive;
    try {
        _usercentrics->Initialize(
            [this, alive](const Platform::ConsentReadyStatus& status) {
                if (!alive.expired() && *alive.lock()) OnInitialized(status);
            },
            [this, alive](const std::string& errorMessage) {
                if (!alive.expired() && *alive.lock()) OnInitializeError(errorMessage);
            });
    } catch (...) {
        // Covers a throw from the call itself, apart from the error callback. The game still
        // starts, since a consent failure must not leave the session waiting.
        Log::Error(System::String::Format("[USERCENTRICS] Initialize failed! ex={0}",
                                          System::DescribeException(std::current_exception())));
        OnCMPInitialized();
    }
}

void ConsentStep::OnInitialized(const Platform::ConsentReadyStatus& status) {
    // Set before subscribing, because Dispose uses it to decide whether there is a subscription to
    // end.
    _usercentricsInitialized = true;
    std::weak_ptr<bool> alive = _alive;
    _usercentrics->SubscribeOnConsentUpdated([this, alive](const Platform::ConsentUpdatedEvent& consentEvent) {
        if (!alive.expired() && *alive.lock()) OnConsentUpdated(consentEvent);
    });
    // When consent must be collected, the step stays open until the player answers the first
    // layer. Otherwise the consents the SDK already holds are stored first, so they are in place
    // when the start events are queued.
    if (status.shouldCollectConsent) {
        if (auto* bus = _gameModelContext.EventAggregator())
            bus->Trigger(std::make_shared<Game::Model::GameModelContext::OnCMPStarted>());
        ShowFirstLayer();
        return;
    }
    _appConfig.SetConsents(status.consents);
    OnCMPInitialized();
}

void ConsentStep::OnInitializeError(const std::string& errorMessage) {
    Log::Error("[USERCENTRICS] Initialize failed! error: " + errorMessage);
    OnCMPInitialized();
}

void ConsentStep::ShowFirstLayer() {
    if (!_usercentrics) return;
    std::weak_ptr<bool> alive = _alive;
    try {
        _usercentrics->ShowFirstLayer([this, alive](const Platform::ConsentUserResponse& response) {
            // Expiry is tested first because lock gives a null pointer once the flag is gone.
            if (alive.expired() || !*alive.lock()) return;
            _appConfig.SetConsents(response.consents);
            OnCMPInitialized();
        });
    } catch (...) {
        Log::Error(System::String::Format("[USERCENTRICS] ShowFirstLayer failed! ex={0}",
                                          System::DescribeException(std::current_exception())));
        OnCMPInitialized();
    }
}

void ConsentStep::OnCMPInitialized() {
    // Every path ends here; an SDK that answers twice does not start the game twice.
    if (_ended) return;
    // Set before the events and the tracker call, so a nested call from either returns at once.
    _ended = true;
    if (auto* bus = _gameModelContext.EventAggregator()) {
        bus->TriggerAsync(std::make_shared<Game::Model::GameModelContext::OnCMPInitialized>());
        bus->TriggerAsync(Game::Model::GameModelContext::OnInitialized{&_gameModelContext});
    }
    // The tracker may be null, and hears of the end only after both events are queued.
    if (_eventTracking != nullptr) _eventTracking->OnConsentStepEnded();
}

void ConsentStep::OnConsentUpdated(const Platform::ConsentUpdatedEvent& consentEvent) {
    Log::Debug("[USERCENTRICS] OnConsentUpdated! tcString=" + consentEvent.tcString, LogTag);
    _appConfig.SetConsents(consentEvent.consents);
    using Quarrowe::Common::Utils::IABTCF;
    const IABTCF::Data stored = IABTCF::GetData();
    Quarrowe::Common::Backend::Json json;
    to_json(json, stored);
    Log::Debug("TCF Data=" + json.dump(), LogTag);
    // The stored data may not hold the consent string yet. If it is missing or empty and the event
    // carries "abc", the record sent has "abc" with the other stored fields; if the stored string
    // is "xyz", the stored data goes out unchanged.
    const bool takeEventString = (!stored.tcString || stored.tcString->empty()) && !consentEvent.tcString.empty();
    const IABTCF::Data data = takeEventString
                                  ? IABTCF::Data(consentEvent.tcString, stored.cmpSdkId, stored.cmpSdkVersion,
                                                 stored.gdprApplies, stored.policyVersion)
                                  : stored;
    if (_eventTracking != nullptr) _eventTracking->SendTCFConsent(data);
}

void ConsentStep::Dispose() {
    // The flag is cleared afterwards, so a second Dispose does not end the subscription twice.
    if (_usercentricsInitialized && _usercentrics) _usercentrics->DisposeOnConsentUpdatedSubscription();
    _usercentricsInitialized = false;
    *_alive = false;
}

} // namespace CV2Application::Networking
