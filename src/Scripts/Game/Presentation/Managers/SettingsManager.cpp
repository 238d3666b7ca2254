/*
 * Keeps the player's settings in client storage and applies them to the engine, the backend and
 * the local notifications. Outside services are reached through the functions of an environment,
 * which the default constructor fills from the presentation context. Init and PostInit can run
 * without client storage; LoadSavedValues needs it and copies the gem confirmation, manual quality
 * flag and unit system into fields. Their setters write storage and field together so the two stay
 * in step, while music, sound and the notification category are read from storage on demand.
 * Automatic quality changes move one allowed level at a time and give way to a manual choice.
 */
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"

#include <algorithm>

#include "Engine/QualitySettings.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Notifications/NotificationCenter.h"
#include "Quarrowe.Common.Utils/Locale.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/Game/Notifications/NotificationsService.h"
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataIds.h"
#include "Scripts/Game/Presentation/Events/FpsQualityEvents.h"
#include "Quarrowe.Common.Localization/LocalizationProvider.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/SettingsEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"

namespace Game::Presentation {

using Ids = Game::Model::ClientStorageData::ClientStorageDataIds;
using Game::Model::ClientStorageData::IClientStorageDataModel;

namespace {

// Null when there is no presentation context as well as when the context has no application, so
// callers need a single check.
Quarrowe::CorvaleApplication* Application() {
    PresentationContext* context = Managers::ManagerBase<>::Context();
    return context != nullptr ? context->CommonApplication() : nullptr;
}

Game::Model::GameModelContext* GameModel() {
    PresentationContext* context = Managers::ManagerBase<>::Context();
    return context != nullptr ? context->GameModel() : nullptr;
}

// The functions look their service up again at each call, so a game model, application or
// localization that appears later is found without rebuilding the environment. Events is the
// exception: the pointer is taken once, here, so the aggregator must already exist when the
// manager is constructed.
SettingsManager::Environment ContextEnvironment() {
    SettingsManager::Environment environment;
    environment.ClientStorage = []() -> IClientStorageDataModel* {
        Game::Model::GameModelContext* model = GameModel();
        return model != nullptr ? model->GetReadOnly<IClientStorageDataModel>() : nullptr;
    };
    environment.Events = Managers::ManagerBase<>::SubscriptionEventAggregator();
    environment.IsDevelopment = [] {
        Quarrowe::CorvaleApplication* application = Application();
        return application != nullptr && application->IsDevelopmentBuild();
    };
    // The device's default locale as a culture name: language and country, "en-US".
    environment.CultureName = [] {
        const std::optional<std::string> language = Quarrowe::Common::Utils::Locale::GetLanguageCode();
        if (!language || language->empty()) return std::string();
        const std::optional<std::string> country = Quarrowe::Common::Utils::Locale::GetCountryCode();
        // Language "en" with country "US" gives "en-US"; without a country the result is just
        // "en". LoadSavedValues compares the start of this text, so the hyphen and the letter case
        // matter.
        return country && !country->empty() ? *language + "-" + *country : *language;
    };
    environment.SelectedLocale = [] {
        auto* localization = Quarrowe::Common::Localization::LocalizationProvider::GetActiveInstance();
        return localization != nullptr ? localization->SelectedLocale().value_or(std::string()) : std::string();
    };
    environment.SelectLocale = [](const std::string& code) {
        if (auto* localization = Quarrowe::Common::Localization::LocalizationProvider::GetActiveInstance()) {
            localization->SetSelectedLocale(code);
        }
    };
    environment.Backend = []() -> Quarrowe::Common::Backend::BackendFacade* {
        Quarrowe::CorvaleApplication* application = Application();
        return application != nullptr ? application->Backend() : nullptr;
    };
    environment.ApplyNotificationCategory = [](std::int32_t category) {
        Quarrowe::CorvaleApplication* application = Application();
        if (application == nullptr) return;
        auto& main = application->GetContext<CV2Application::Networking::MainContext>();
        // Without the service the category is not applied here, but SetNotificationCategory has
        // already handed it to storage, and the next LoadSavedValues applies it again.
        if (Game::Notifications::NotificationsService* service = main.NotificationsService()) {
            service->SetCategory(category);
        }
    };
    environment.NotificationsAllowed = [] {
        return Quarrowe::Common::Notifications::NotificationCenter::AreNotificationsEnabled();
    };
    environment.DefinitionVersion = [] {
        Game::Model::GameModelContext* model = GameModel();
        ::Definitions::GameDefinitions* definitions = model != nullptr ? model->Definitions() : nullptr;
        return definitions != nullptr ? definitions->Version() : std::string();
    };
    environment.TrackPlayerSettings = [](const PlayerSettingsValues& values) {
        PresentationContext* context = Managers::ManagerBase<>::Context();
        // The environment's own function is set even when the context has no tracking service, so
        // the service needs this second check.
        if (context != nullptr && context->Services().TrackPlayerSettings)
            context->Services().TrackPlayerSettings(values);
    };
    return environment;
}

} // namespace

SettingsManager::SettingsManager() : SettingsManager(ContextEnvironment()) {}

SettingsManager::SettingsManager(Environment environment) : _environment(std::move(environment)) {}

// Development builds start with the locked-region visit mode on, other builds with it off.
void SettingsManager::Init() { _lockedRegionVisitMode = IsDevelopmentMode(); }

// Does not load anything: the settings event carries what is known at this moment, so values that
// come from storage are the defaults if there is no game model yet.
void SettingsManager::PostInit() {
    UpdateFramerate();
    SendPlayerSettingsEvent();
}

// The pointer is fetched for each use and not kept, because the game model behind it can come and
// go during the manager's life.
IClientStorageDataModel* SettingsManager::Storage() const {
    return _environment.ClientStorage ? _environment.ClientStorage() : nullptr;
}

// The default serves two cases: no client storage, and a key the storage does not hold.
bool SettingsManager::ReadBool(std::string_view key, bool defaultValue) const {
    IClientStorageDataModel* storage = Storage();
    return storage != nullptr ? storage->GetBoolSetting(key, defaultValue) : defaultValue;
}

std::int32_t SettingsManager::ReadInt(std::string_view key, std::int32_t defaultValue) const {
    IClientStorageDataModel* storage = Storage();
    return storage != nullptr ? storage->GetIntSetting(key, defaultValue) : defaultValue;
}

// Without client storage (before the game model exists) a write has nowhere to go: the setting
// is applied on this device only.
void SettingsManager::StoreBool(std::string_view key, bool value) {
    if (IClientStorageDataModel* storage = Storage()) storage->SetSetting(key, value);
}

void SettingsManager::StoreInt(std::string_view key, std::int32_t value) {
    if (IClientStorageDataModel* storage = Storage()) storage->SetSetting(key, value);
}

// Call it once the game model exists; without client storage it returns early and leaves the
// fields as they were.
void SettingsManager::LoadSavedValues() {
    IClientStorageDataModel* storage = Storage();
    if (storage == nullptr) return;
    _paymentGemConfirmationEnabled = storage->GetBoolSetting(Ids::SETTING_PAYMENT_CONFIRMATION, true);
    // Written back on every load, so the backend always holds the category in use.
    SetNotificationCategory(GetNotificationCategory());
    // Sends the selected locale to the backend client, which may not have existed when the locale
    // was chosen.
    UpdateClientInformation();
    // With no stored flag both the field and the engine's quality stay untouched. A stored false
    // clears the field but also leaves the engine's level alone.
    if (storage->IsSettingSet(Ids::SETTING_MANUAL_QUALITY)) {
        _manualQualitySettingSet = storage->GetBoolSetting(Ids::SETTING_MANUAL_QUALITY, false);
        // The stored level goes straight to the engine: nothing is written back and no
        // QualityLevelChanged is raised on load.
        if (_manualQualitySettingSet) {
            Engine::QualitySettings::SetQualityLevel(storage->GetIntSetting(Ids::SETTING_QUALITY_LEVEL, 0), true);
        }
    }
    if (storage->IsSettingSet(Ids::SETTING_METRIC_UNITS)) {
        _metricUnits = storage->GetBoolSetting(Ids::SETTING_METRIC_UNITS, false);
    } else {
        const std::string culture = _environment.CultureName ? _environment.CultureName() : std::string();
        // Until the player has chosen, the locale decides: "en-US" gives imperial, while "en-GB",
        // a bare "en" and an empty culture give metric. The result is not stored, so a changed
        // device locale counts at the next load.
        _metricUnits = !culture.starts_with("en-US");
    }
}

bool SettingsManager::IsMusicOn() const { return ReadBool(Ids::SETTING_MUSIC, true); }
bool SettingsManager::IsSoundOn() const { return ReadBool(Ids::SETTING_SOUNDS, true); }
// Category 1 applies until another is stored.
std::int32_t SettingsManager::GetNotificationCategory() const { return ReadInt(Ids::SETTING_NOTIFICATION_CATEGORY, 1); }

// The event carries no value, so listeners have to read the setting back; storing must therefore
// come before the trigger.
void SettingsManager::SetMusicOn(bool value) {
    StoreBool(Ids::SETTING_MUSIC, value);
    if (_environment.Events != nullptr) _environment.Events->Trigger(OnMusicSettingChanged{});
}

// The same order matters here: the sound manager answers this event by calling IsSoundOn.
void SettingsManager::SetSoundOn(bool value) {
    StoreBool(Ids::SETTING_SOUNDS, value);
    if (_environment.Events != nullptr) _environment.Events->Trigger(OnSoundSettingChanged{});
}

void SettingsManager::SetBatterySaver(bool value) {
    StoreBool(Ids::SETTING_BATTERY_SAVER, value);
    UpdateFramerate();
}

void SettingsManager::SetPaymentGemConfirmationOn(bool value) {
    StoreBool(Ids::SETTING_PAYMENT_CONFIRMATION, value);
    _paymentGemConfirmationEnabled = value;
}

void SettingsManager::SetUseMetricUnits(bool value) { SetMetricUnits(value); }

// Once stored, the choice wins over the device locale in LoadSavedValues.
void SettingsManager::SetMetricUnits(bool value) {
    StoreBool(Ids::SETTING_METRIC_UNITS, value);
    _metricUnits = value;
}

// LoadSavedValues also calls this with the value it has just read, so it has to stay harmless when
// the category does not change.
void SettingsManager::SetNotificationCategory(std::int32_t category) {
    StoreInt(Ids::SETTING_NOTIFICATION_CATEGORY, category);
    if (_environment.ApplyNotificationCategory) _environment.ApplyNotificationCategory(category);
}

// The locale must be selected first, because UpdateClientInformation reads the selected locale
// back from the localization and never sees languageCode.
void SettingsManager::SetLanguage(const std::string& languageCode) {
    if (_environment.SelectLocale) _environment.SelectLocale(languageCode);
    UpdateClientInformation();
}

// The flag alone is not enough: outside a development build this is false even after
// SetLockedRegionVisitMode(true).
bool SettingsManager::LockedRegionVisitMode() const { return _lockedRegionVisitMode && IsDevelopmentMode(); }

// Changes just the flag; the engine keeps its current level. While the flag is set, the rise,
// lower and preferred operations no longer touch the engine.
void SettingsManager::SetManualQualitySettingSet(bool value) {
    StoreBool(Ids::SETTING_MANUAL_QUALITY, value);
    _manualQualitySettingSet = value;
}

// Remembers the level without applying it; SetQualityToPreferred does that later.
void SettingsManager::SetPreferredQualitySettingLevel(int level) {
    _preferredQualitySettingLevel = ClampQualityLevel(level);
}

bool SettingsManager::IsDevelopmentMode() const { return _environment.IsDevelopment && _environment.IsDevelopment(); }

// With the allowed levels 0 to 3, level 2 stays 2, 7 becomes 3, and -1, which has nothing below
// it, becomes 0. The list must not be empty, since the fallback takes its first element.
int SettingsManager::ClampQualityLevel(int level) const {
    if (std::find(_allowedQualitySettings.begin(), _allowedQualitySettings.end(), level) !=
        _allowedQualitySettings.end())
        return level;
    bool found = false;
    int best = 0;
    for (int allowed : _allowedQualitySettings) {
        // Comparing against the best so far means the search does not depend on the list being
        // sorted, unlike the rise and lower steps, which move by position.
        if (allowed < level && (!found || allowed > best)) {
            best = allowed;
            found = true;
        }
    }
    return found ? best : _allowedQualitySettings.front();
}

// The clamped level, not the requested one, reaches the engine, the event and the storage, so the
// three agree.
void SettingsManager::SetQualitySettingLevel(int level) {
    const int clamped = ClampQualityLevel(level);
    Engine::QualitySettings::SetQualityLevel(clamped, true);
    // Raised after the engine has the level, so a listener that asks the engine gets the new one.
    if (_environment.Events != nullptr)
        _environment.Events->Trigger(FpsQualityEvents::QualityLevelChanged{.QualityLevel = clamped});
    StoreInt(Ids::SETTING_QUALITY_LEVEL, clamped);
}

// Gives the index in the allowed list, or -1 for a level that is not in it.
int SettingsManager::QualityPosition(int level) const {
    auto it = std::find(_allowedQualitySettings.begin(), _allowedQualitySettings.end(), level);
    return it == _allowedQualitySettings.end() ? -1 : static_cast<int>(it - _allowedQualitySettings.begin());
}

// Starts from the engine's current level, not the preferred one. At level 2 the next position is 3
// and becomes preferred; at level 3 the next would be 4, past the end, and nothing changes. A
// level outside the list has position -1 and so rises to the first allowed one.
void SettingsManager::RiseQualitySettingLevel() {
    const int next = QualityPosition(Engine::QualitySettings::GetQualityLevel()) + 1;
    if (next >= static_cast<int>(_allowedQualitySettings.size())) return;
    SetPreferredQualitySettingLevel(_allowedQualitySettings[static_cast<std::size_t>(next)]);
    // Under a manual choice the new level is still remembered as preferred, but the engine, the
    // event and the storage are left out.
    if (!_manualQualitySettingSet) SetQualitySettingLevel(_preferredQualitySettingLevel);
}

void SettingsManager::LowerQualitySettingLevel() {
    const int position = QualityPosition(Engine::QualitySettings::GetQualityLevel());
    // Covers both the lowest allowed level (0) and a level outside the list (-1).
    if (position <= 0) return;
    SetPreferredQualitySettingLevel(_allowedQualitySettings[static_cast<std::size_t>(position - 1)]);
    if (!_manualQualitySettingSet) SetQualitySettingLevel(_preferredQualitySettingLevel);
}

void SettingsManager::SetQualityToPreferred() {
    if (_manualQualitySettingSet) return;
    // Skipping an equal level avoids a needless event and storage write.
    if (Engine::QualitySettings::GetQualityLevel() != _preferredQualitySettingLevel)
        SetQualitySettingLevel(_preferredQualitySettingLevel);
}

void SettingsManager::UpdateClientInformation() {
    Quarrowe::Common::Backend::BackendFacade* backend = _environment.Backend ? _environment.Backend() : nullptr;
    if (backend == nullptr) return;
    // The language must be set before the update below sends the client information.
    backend->ClientInformation().Language = _environment.SelectedLocale ? _environment.SelectedLocale() : std::string();
    backend->UpdateClientInformation();
}

void SettingsManager::UpdateFramerate() { Engine::Time::SetTargetFrameRate(TargetFrameRate); }

// The gem confirmation comes from the cached field, so it reflects the player's choice once
// LoadSavedValues or its setter has run; sound, music and the category are read from storage now.
void SettingsManager::SendPlayerSettingsEvent() {
    if (!_environment.TrackPlayerSettings) return;
    PlayerSettingsValues values;
    values.GemsConfirm = _paymentGemConfirmationEnabled;
    values.Sound = IsSoundOn();
    values.Music = IsMusicOn();
    values.BatterySaver = false;
    values.Language = _environment.SelectedLocale ? _environment.SelectedLocale() : std::string();
    values.DefinitionVersion = _environment.DefinitionVersion ? _environment.DefinitionVersion() : std::string();
    values.NotificationsAllowed = _environment.NotificationsAllowed && _environment.NotificationsAllowed();
    values.NotificationCategory = GetNotificationCategory();
    _environment.TrackPlayerSettings(values);
}

} // namespace Game::Presentation
