#pragma once
// The localization service the running game uses, over the engine's string tables: one table per
// locale, named by the configuration. Until Initialize has finished every lookup returns its key.
#include <memory>
#include <optional>
#include <string>

#include "Engine/Localization/LocalizationSettings.h"
#include "Quarrowe.Common.Localization/ILocalization.h"
#include "Quarrowe.Common.Localization/MissedCodes.h"
#include "System/Event.h"

namespace Quarrowe::Common::Localization {

class LocalizationConfigDefinition;

class EngineLocalization : public ILocalization {
public:
    // Subscribes to the selection changes of settings (which must outlive the service) and makes
    // itself the provider's active instance.
    explicit EngineLocalization(Engine::LocalizationSettings& settings);
    ~EngineLocalization() override;
    EngineLocalization(const EngineLocalization&) = delete;
    EngineLocalization& operator=(const EngineLocalization&) = delete;

    // A table source over the language files of "Configs/Localization": the configured table name
    // in a locale is the dictionary of that locale's first file.
    static Engine::LocalizationSettings::TableSource LanguageFileSource();

    bool IsInitialized() const override { return _isInitialized; }
    // Faults on an error in any step; the service then stays uninitialised.
    System::Task<void> Initialize() override;
    const std::vector<std::string>& AvailableLocales() const override { return _availableLocales; }
    std::optional<std::string> SelectedLocale() const override;
    bool SetSelectedLocale(const std::string& languageCode) override;
    void RegisterLanguageChangedEvent(const LanguageChanged& call) override { OnLanguageChanged += call; }
    void UnregisterLanguageChangedEvent(const LanguageChanged& call) override { OnLanguageChanged -= call; }
    std::string GetCurrentLanguageFilePath() const override { return {}; }
    std::string GetFallbackLanguageFilePath() const override { return {}; }
    Engine::Font* GetCurrentLanguageDefaultFont() const override { return nullptr; }
    std::optional<std::string> InverseTranslate(std::string_view) const override { return std::string(); }
    std::string Translate(std::string_view translationCode) const override;
    std::string Translate(std::string_view translationCode, const System::FormatValues* args) const override;
    std::string SmartTranslate(std::string_view translationCode, const System::FormatValues* args) const override {
        return Translate(translationCode, args);
    }
    void OverrideKey(const std::string&, const std::string&) override {}
    void OverrideFallbackKey(const std::string&, const std::string&) override {}
    bool ShowTranslationCodes() const override { return _showTranslationCodes; }
    void SetShowTranslationCodes(bool value) override;
    void Dispose() override;

    // Not supported by this service (NotImplementedException).
    void ChangeLanguage(const std::shared_ptr<LanguageFile>& languageFile);

protected:
    virtual void LogWarning(const std::string& message) const;

private:
    void Load(const Engine::Locale& locale);
    System::Task<void> LoadSelected();
    System::Task<std::shared_ptr<const Engine::StringTable>> GetTableAsync(std::string tableReference);
    std::string TryUseFallback(std::string_view translationCode, std::span<const System::FormatValue> args) const;

    System::Event<> OnLanguageChanged;
    Engine::Ref<LocalizationConfigDefinition> _config;
    std::shared_ptr<const Engine::StringTable> _stringTable;
    // Codes the current table lacks: the fallback table answers them without a new look-up.
    mutable MissedCodes _missedCodes;
    std::shared_ptr<const Engine::StringTable> _fallbackStringTable;
    std::vector<std::string> _availableLocales;
    std::optional<Engine::Locale> _defaultLocale;
    bool _showTranslationCodes = false;
    std::optional<Engine::StringTableHandle> _fallbackStringTableHandle;
    bool _isInitialized = false;
    Engine::LocalizationSettings& _settings;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Quarrowe::Common::Localization
