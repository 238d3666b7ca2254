#pragma once
// The player's settings. Music, sounds, gem-spending confirmation, the notification category,
// battery saver, manual quality and its level and the unit system live in the player's client
// storage on the server (keys "setting_..."), so they follow the player between devices; this
// manager reads them, writes them through the store command and applies them on this device. It
// also owns the allowed graphics quality levels.
//
// Stored forms: a bool is "1" or "0" (any other integer reads true), an int its decimal text; an
// absent key reads as the default. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"

namespace Quarrowe::Common::Backend {
class BackendFacade;
}

namespace Game::Presentation {

// What the settings report to telemetry ("player_settings"); the application root sends it.
struct PlayerSettingsValues {
    bool GemsConfirm = false;
    bool Sound = false;
    bool Music = false;
    bool BatterySaver = false;
    std::string Language;
    std::string DefinitionVersion;
    bool NotificationsAllowed = false;
    std::int32_t NotificationCategory = 0;
};

class SettingsManager {
public:
    static constexpr int TargetFrameRate = 60;

    // The services the settings reach; any of them may be left empty (then that step does nothing,
    // or reads false / empty text).
    struct Environment {
        // The game model's client storage; null while there is none.
        std::function<Game::Model::ClientStorageData::IClientStorageDataModel*()> ClientStorage;
        Quarrowe::Common::EventAggregator* Events = nullptr;
        std::function<bool()> IsDevelopment;
        // The device's current culture name, e.g. "en-US".
        std::function<std::string()> CultureName;
        // The localization's selected locale, and selecting one.
        std::function<std::string()> SelectedLocale;
        std::function<void(const std::string&)> SelectLocale;
        // The session's backend client; null before the session has one.
        std::function<Quarrowe::Common::Backend::BackendFacade*()> Backend;
        // The local-notification service's category.
        std::function<void(std::int32_t)> ApplyNotificationCategory;
        std::function<bool()> NotificationsAllowed;
        std::function<std::string()> DefinitionVersion;
        std::function<void(const PlayerSettingsValues&)> TrackPlayerSettings;
    };

    explicit SettingsManager(Environment environment);

    void Init();
    void PostInit();
    void LoadSavedValues();

    bool IsMusicOn() const;
    bool IsSoundOn() const;
    bool IsBatterySaverOn() const { return false; }
    std::int32_t GetNotificationCategory() const;

    void SetMusicOn(bool value);
    void SetSoundOn(bool value);
    void SetBatterySaver(bool value);
    void SetPaymentGemConfirmationOn(bool value);
    void SetUseMetricUnits(bool value);
    void SetNotificationCategory(std::int32_t category);
    void SetLanguage(const std::string& languageCode);

    bool PaymentGemConfirmationEnabled() const noexcept { return _paymentGemConfirmationEnabled; }
    bool LockedRegionVisitMode() const;
    void SetLockedRegionVisitMode(bool value) noexcept { _lockedRegionVisitMode = value; }
    bool ManualQualitySettingSet() const noexcept { return _manualQualitySettingSet; }
    void SetManualQualitySettingSet(bool value);
    bool MetricUnits() const noexcept { return _metricUnits; }
    void SetMetricUnits(bool value);
    int PreferredQualitySettingLevel() const noexcept { return _preferredQualitySettingLevel; }
    // Clamped to an allowed level.
    void SetPreferredQualitySettingLevel(int level);
    bool IsDevelopmentMode() const;

    bool SessionTreeRendering = true;
    const std::vector<int>& AllowedQualitySettings() const noexcept { return _allowedQualitySettings; }

    // Clamps, applies to the engine, raises QualityLevelChanged, stores; ignores the manual flag.
    void SetQualitySettingLevel(int level);
    void RiseQualitySettingLevel();
    void LowerQualitySettingLevel();
    void SetQualityToPreferred();

    // An allowed level unchanged; another the largest allowed below it, or the first allowed.
    int ClampQualityLevel(int level) const;
    void UpdateClientInformation();
    void UpdateFramerate();
    void SendPlayerSettingsEvent();

private:
    Game::Model::ClientStorageData::IClientStorageDataModel* Storage() const;
    bool ReadBool(std::string_view key, bool defaultValue) const;
    std::int32_t ReadInt(std::string_view key, std::int32_t defaultValue) const;
    void StoreBool(std::string_view key, bool value);
    void StoreInt(std::string_view key, std::int32_t value);
    int QualityPosition(int level) const;

    Environment _environment;
    bool _paymentGemConfirmationEnabled = false;
    bool _lockedRegionVisitMode = false;
    std::vector<int> _allowedQualitySettings{0, 1, 2, 3};
    bool _manualQualitySettingSet = false;
    bool _metricUnits = false;
    int _preferredQualitySettingLevel = 0;
};

} // namespace Game::Presentation
