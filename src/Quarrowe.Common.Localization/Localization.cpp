/*
 * Turns keys into texts by asking the current language file, then the fallback file, and shows the
 * key itself when neither has it. Both files must be loaded before a lookup, which the constructor
 * and ChangeLanguage see to. Codes found in neither file are remembered in _missedCodes, so that
 * set has to be cleared whenever a file is switched or overridden. A language switch and a change
 * of the show-codes flag raise OnLanguageChanged, on which listeners translate again.
 */
#include "Quarrowe.Common.Localization/Localization.h"

#include <algorithm>
#include <utility>

#include "Engine/Logger.h"
#include "Quarrowe.Common.Localization/GlobalVariableSource.h"
#include "Quarrowe.Common.Localization/LanguageFile.h"
#include "Quarrowe.Common.Localization/LocalizationProvider.h"
#include "Quarrowe.Common.Localization/LocalizationUtils.h"
#include "System/Exception.h"
#include "System/Task.h"

namespace Quarrowe::Common::Localization {

Localization::Localization(std::shared_ptr<LanguageFile> defaultLanguageFile, bool setActiveInstance) {
    _availableLocales = _config.GetLocales();
    if (defaultLanguageFile) {
        // The same object becomes fallback and current file, so an override through either method
        // changes both.
        _fallbackLanguageFile = defaultLanguageFile;
    } else {
        _fallbackLanguageFile = _config.GetLanguageFileByLocale("en");
        if (!_fallbackLanguageFile)
            throw System::NullReferenceException("The localization configuration has no \"en\" file");
        // ChangeLanguage loads only the file it makes current, and FileWith would throw on an
        // unloaded fallback.
        _fallbackLanguageFile->LoadDictionary();
        _fallbackLanguageFile->LoadFont();
        defaultLanguageFile = _config.GetLanguageFileByLocale(LocalizationUtils::GetLanguageByDevice());
        if (!defaultLanguageFile) defaultLanguageFile = _fallbackLanguageFile;
    }
    ChangeLanguage(std::move(defaultLanguageFile));
    // Last, so a constructor that throws while loading never publishes this instance.
    if (setActiveInstance) LocalizationProvider::SetActiveInstance(this);
}

Localization::~Localization() { LocalizationProvider::ForgetInstance(this); }

System::Task<void> Localization::Initialize() { return System::Task<>::CompletedTask(); }

std::optional<std::string> Localization::SelectedLocale() const { return _currentLanguageFile->Locale(); }

bool Localization::SetSelectedLocale(const std::string& languageCode) {
    if (std::find(_availableLocales.begin(), _availableLocales.end(), languageCode) == _availableLocales.end()) {
        LogWarning("Non-existing locale selected! locale=" + languageCode);
        return false;
    }
    std::shared_ptr<LanguageFile> file = _config.GetLanguageFileByLocale(languageCode);
    if (!file) return false;
    // Choosing the locale already in use still goes through here and notifies the listeners.
    ChangeLanguage(std::move(file));
    return true;
}

void Localization::ChangeLanguage(std::shared_ptr<LanguageFile> file) {
    // Loaded before it becomes current, so a file that fails to load leaves the language as it was.
    file->LoadDictionary();
    file->LoadFont();
    _currentLanguageFile = std::move(file);
    // Must come before the event. A code missed in the old language but present in the new one
    // would otherwise still be taken as missing when listeners translate again.
    _missedCodes.Clear();
    OnLanguageChanged.Invoke();
}

void Localization::RegisterLanguageChangedEvent(const LanguageChanged& call) { OnLanguageChanged += call; }

void Localization::UnregisterLanguageChangedEvent(const LanguageChanged& call) { OnLanguageChanged -= call; }

std::string Localization::GetCurrentLanguageFilePath() const { return _currentLanguageFile->Path(); }

std::string Localization::GetFallbackLanguageFilePath() const { return _fallbackLanguageFile->Path(); }

Engine::Font* Localization::GetCurrentLanguageDefaultFont() const { return _currentLanguageFile->Font(); }

std::optional<std::string> Localization::InverseTranslate(std::string_view translationValue) const {
    // Searches the current language only; a text shown from the fallback file is not found here.
    return _currentLanguageFile->SearchKey(translationValue);
}

std::string Localization::Translate(std::string_view translationCode) const {
    return Translate(translationCode, nullptr);
}

const LanguageFile* Localization::FileWith(std::string_view translationCode) const {
    if (_currentLanguageFile && _currentLanguageFile->ContainsKey(translationCode)) return _currentLanguageFile.get();
    if (_fallbackLanguageFile->ContainsKey(translationCode)) return _fallbackLanguageFile.get();
    return nullptr;
}

std::optional<std::string> Localization::ShownWithoutLookup(std::string_view translationCode) const {
    // Tested before the flag, so an empty code is warned of even while codes are shown. The empty
    // string returned still counts as a result and ends the caller's lookup, unlike nullopt.
    if (translationCode.empty()) {
        LogWarning("Can't translate null or empty string!");
        return std::string();
    }
    if (_showTranslationCodes) return std::string(translationCode);
    return std::nullopt;
}

const LanguageFile* Localization::FileWithOrWarn(std::string_view translationCode) const {
    // A known miss skips both dictionaries and the warning, which matters for texts translated
    // over and over.
    if (_missedCodes.Contains(translationCode)) return nullptr;
    const LanguageFile* file = FileWith(translationCode);
    if (file == nullptr && _missedCodes.Add(translationCode))
        LogWarning("Translation doesn't exist. ID=\"" + std::string(translationCode) + "\"");
    return file;
}

std::string Localization::Translate(std::string_view translationCode, const System::FormatValues* args) const {
    if (auto shown = ShownWithoutLookup(translationCode)) return *shown;
    const LanguageFile* file = FileWithOrWarn(translationCode);
    // A missing code is formatted like a text: the code "Hi {0}" with the argument "Ann" gives "Hi
    // Ann". SmartTranslate returns a missing code as it is.
    return FormatArgs(file != nullptr ? file->GetValue(translationCode) : std::string(translationCode), args);
}

std::string Localization::SmartTranslate(std::string_view translationCode, const System::FormatValues* args) const {
    if (auto shown = ShownWithoutLookup(translationCode)) return *shown;
    const LanguageFile* file = FileWithOrWarn(translationCode);
    if (file == nullptr) return std::string(translationCode);
    static const System::FormatValues none;
    // Formats even without arguments, since a text may hold selectors such as {global.Score} that
    // need none.
    return GlobalVariableSource::Formatter().Format(file->GetValue(translationCode), args != nullptr ? *args : none);
}

void Localization::OverrideKey(const std::string& key, const std::string& value) {
    (_currentLanguageFile ? _currentLanguageFile : _fallbackLanguageFile)->Override(key, value);
    // The key may have been missed before. No event is raised, so texts already on screen keep
    // their wording until translated again.
    _missedCodes.Clear();
}

void Localization::OverrideFallbackKey(const std::string& key, const std::string& value) {
    // A key the current file also holds keeps showing the current file's text, because FileWith
    // looks there first.
    _fallbackLanguageFile->Override(key, value);
    _missedCodes.Clear();
}

void Localization::SetShowTranslationCodes(bool value) {
    if (value == _showTranslationCodes) return;
    // Set before the event, since listeners translate during it and must see the new value.
    _showTranslationCodes = value;
    OnLanguageChanged.Invoke();
}

std::string Localization::FormatArgs(const std::string& rawString, const System::FormatValues* args) const {
    // Without arguments the text is not parsed at all, so "{0}" stays "{0}".
    if (args == nullptr || args->empty()) return rawString;
    return System::FormatList(rawString, *args);
}

void Localization::LogWarning(const std::string& message) const {
    Engine::Debug::DefaultLogger().Log(
        Engine::LogType::Warning,
        "[Localization] " + message + ";\nDefault language file: " + _fallbackLanguageFile->Path());
}

} // namespace Quarrowe::Common::Localization
