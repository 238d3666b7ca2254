#pragma once
// The localization service every caller uses. Two services fulfil it: the engine string-table
// service that the running game uses, and the file-based service that needs no start-up and
// stands by for texts shown before the first is ready.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Font.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "System/Delegate.h"
#include "System/FormatValue.h"
#include "System/TaskFwd.h"

namespace Quarrowe::Common::Localization {

class LanguageFile;

class ILocalization : public ILocalizationProvider {
public:
    using LanguageChanged = System::Delegate<void()>;

    virtual bool IsInitialized() const = 0;
    virtual System::Task<void> Initialize() = 0;
    virtual const std::vector<std::string>& AvailableLocales() const = 0;
    // None before the service can tell (the string-table service before its start-up).
    virtual std::optional<std::string> SelectedLocale() const = 0;
    virtual bool SetSelectedLocale(const std::string& languageCode) = 0;
    // Runs whenever the texts change: a language switch, a table reload, ShowTranslationCodes.
    virtual void RegisterLanguageChangedEvent(const LanguageChanged& call) = 0;
    virtual void UnregisterLanguageChangedEvent(const LanguageChanged& call) = 0;
    virtual std::string GetCurrentLanguageFilePath() const = 0;
    virtual std::string GetFallbackLanguageFilePath() const = 0;
    virtual Engine::Font* GetCurrentLanguageDefaultFont() const = 0;
    virtual std::optional<std::string> InverseTranslate(std::string_view translationValue) const = 0;
    std::string Translate(std::string_view translationCode) const override = 0;
    // args none (nullptr) and an empty list both leave the text unformatted.
    virtual std::string Translate(std::string_view translationCode, const System::FormatValues* args) const = 0;
    virtual std::string SmartTranslate(std::string_view translationCode, const System::FormatValues* args) const = 0;
    virtual void OverrideKey(const std::string& key, const std::string& value) = 0;
    virtual void OverrideFallbackKey(const std::string& key, const std::string& value) = 0;
    // While on, every lookup returns its key.
    virtual bool ShowTranslationCodes() const = 0;
    virtual void SetShowTranslationCodes(bool value) = 0;
    virtual void Dispose() = 0;
};

} // namespace Quarrowe::Common::Localization
