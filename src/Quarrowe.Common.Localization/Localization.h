#pragma once
// The file-based localization service: texts from the language files of the configuration, the
// current language's first, then the fallback language's. It needs no start-up, so it also stands
// by for texts shown before the string-table service is ready.
#include <memory>
#include <optional>
#include <string>

#include "Quarrowe.Common.Localization/ILocalization.h"
#include "Quarrowe.Common.Localization/LocalizationConfig.h"
#include "Quarrowe.Common.Localization/MissedCodes.h"
#include "System/Event.h"

namespace Quarrowe::Common::Localization {

class LanguageFile;

class Localization : public ILocalization {
public:
    // Without a default file: the fallback is the "en" file and the current one the device
    // language's (or the fallback). With one: it is both. The loader's errors reach the caller.
    explicit Localization(std::shared_ptr<LanguageFile> defaultLanguageFile = nullptr, bool setActiveInstance = true);
    ~Localization() override;
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    bool IsInitialized() const override { return true; }
    System::Task<void> Initialize() override;
    const std::vector<std::string>& AvailableLocales() const override { return _availableLocales; }
    std::optional<std::string> SelectedLocale() const override;
    bool SetSelectedLocale(const std::string& languageCode) override;
    void RegisterLanguageChangedEvent(const LanguageChanged& call) override;
    void UnregisterLanguageChangedEvent(const LanguageChanged& call) override;
    std::string GetCurrentLanguageFilePath() const override;
    std::string GetFallbackLanguageFilePath() const override;
    Engine::Font* GetCurrentLanguageDefaultFont() const override;
    std::optional<std::string> InverseTranslate(std::string_view translationValue) const override;
    std::string Translate(std::string_view translationCode) const override;
    std::string Translate(std::string_view translationCode, const System::FormatValues* args) const override;
    std::string SmartTranslate(std::string_view translationCode, const System::FormatValues* args) const override;
    void OverrideKey(const std::string& key, const std::string& value) override;
    void OverrideFallbackKey(const std::string& key, const std::string& value) override;
    bool ShowTranslationCodes() const override { return _showTranslationCodes; }
    void SetShowTranslationCodes(bool value) override;
    void Dispose() override {}

protected:
    // Positional formatting when args holds at least one value; FormatException for a placeholder
    // the arguments do not match.
    virtual std::string FormatArgs(const std::string& rawString, const System::FormatValues* args) const;
    virtual void LogWarning(const std::string& message) const;

private:
    void ChangeLanguage(std::shared_ptr<LanguageFile> file);
    // The file holding code (current first), or none; a warning for an empty code is the caller's.
    const LanguageFile* FileWith(std::string_view translationCode) const;
    // What to show instead of looking the code up: nothing for an empty code (warned), the code
    // itself while codes are shown; none when the code is to be looked up.
    std::optional<std::string> ShownWithoutLookup(std::string_view translationCode) const;
    // The file holding the code, or nullptr, warned of at the first miss since the texts changed.
    const LanguageFile* FileWithOrWarn(std::string_view translationCode) const;

    System::Event<> OnLanguageChanged;
    std::shared_ptr<LanguageFile> _fallbackLanguageFile;
    std::shared_ptr<LanguageFile> _currentLanguageFile;
    std::vector<std::string> _availableLocales;
    LocalizationConfig _config;
    bool _showTranslationCodes = false;
    mutable MissedCodes _missedCodes;
};

} // namespace Quarrowe::Common::Localization
