/*
 * Answers translation look-ups from two engine string tables: that of the selected locale and a
 * fallback in the project's locale. Initialize loads both; after a locale change Load fetches the
 * new table asynchronously, swaps it in and tells the listeners. Translate tries the current
 * table, then the fallback, and in the end returns the code itself. The coroutines can outlive the
 * object, so each takes a weak pointer to _alive before its first wait and checks it before
 * touching a member again.
 */
#include "Quarrowe.Common.Localization/EngineLocalization.h"

#include "Engine/Logger.h"
#include "Quarrowe.Common.Localization/LanguageFile.h"
#include "Quarrowe.Common.Localization/LocalizationConfig.h"
#include "Quarrowe.Common.Localization/LocalizationProvider.h"
#include "System/Exception.h"
#include "System/Task.h"

namespace Quarrowe::Common::Localization {
namespace {

void LogInfo(const std::string& message) { Engine::Debug::DefaultLogger().Log(Engine::LogType::Log, message); }

const LocalizationConfigDefinition& Config(const Engine::Ref<LocalizationConfigDefinition>& config) {
    const LocalizationConfigDefinition* definition = config.Get();
    if (definition == nullptr) throw System::NullReferenceException();
    return *definition;
}

} // namespace

EngineLocalization::EngineLocalization(Engine::LocalizationSettings& settings)
    : _config(LocalizationConfig::LoadConfigDefinition()), _settings(settings) {
    _settings.SelectedLocaleChanged() +=
        System::Delegate<void(const Engine::Locale&)>::Bind<&EngineLocalization::Load>(this);
    LocalizationProvider::SetActiveInstance(this);
}

EngineLocalization::~EngineLocalization() {
    *_alive = false;
    // Without the removal a later locale change would call Load on a destroyed object.
    _settings.SelectedLocaleChanged() -=
        System::Delegate<void(const Engine::Locale&)>::Bind<&EngineLocalization::Load>(this);
    LocalizationProvider::ForgetInstance(this);
}

Engine::LocalizationSettings::TableSource EngineLocalization::LanguageFileSource() {
    return [](const std::string& tableName,
              const std::string& localeCode) -> std::optional<tsl::ordered_map<std::string, std::string>> {
        const LocalizationConfig config;
        // Only the configured table is served from language files; another name, or a locale
        // without a file, yields nullopt.
        if (config.LocalizationConfigDef().DefaultStringTableName != tableName) return std::nullopt;
        std::shared_ptr<LanguageFile> file = config.GetLanguageFileByLocale(localeCode);
        if (!file) return std::nullopt;
        // Has to come before Dictionary(), whose result is dereferenced at once.
        file->LoadDictionary();
        const LanguageDictionary& dictionary = *file->Dictionary();
        // Copied because the table source returns a map with the default hash; the order of
        // entries carries over.
        return tsl::ordered_map<std::string, std::string>(dictionary.begin(), dictionary.end());
    };
}

System::Task<void> EngineLocalization::Initialize() {
    LogInfo("Initialize");
    // The object holds the only shared pointer to _alive, so expired() after a wait means that the
    // object is gone.
    std::weak_ptr<bool> alive = _alive;
    if (_settings.IsInitializationDone()) {
        LogInfo("Localization already initialized!");
    } else {
        co_await _settings.InitializationOperation();
        if (alive.expired()) co_return;
    }
    // Cleared first, so that a second Initialize does not list the locales twice.
    _availableLocales.clear();
    for (const Engine::Locale& locale : _settings.AvailableLocales()) _availableLocales.push_back(locale.Code);
    _defaultLocale = _settings.ProjectLocale();
    LogInfo("DefaultLocale=" + (_defaultLocale ? _defaultLocale->Code : std::string()));
    // A project without a locale of its own gets its fallback table in "en"; the log line above
    // then shows an empty code.
    if (!_defaultLocale) _defaultLocale = Engine::LocalizationSettings::CreateLocale("en");

    const std::string tableName = Config(_config).DefaultStringTableName;
    _fallbackStringTableHandle = _settings.GetTableAsync(tableName, _defaultLocale);
    // Paired with the Release in Dispose.
    _fallbackStringTableHandle->Acquire();
    auto fallback = co_await _fallbackStringTableHandle->Task();
    if (alive.expired()) co_return;
    // The awaited table goes through a local, so the member is written only after the check that
    // the object still exists.
    _fallbackStringTable = std::move(fallback);
    // A missing fallback is not fatal: TryUseFallback then returns the code.
    if (!_fallbackStringTable) {
        LogWarning("Fallback localization table not loaded! table=" + tableName + " locale=" + _defaultLocale->Code);
    }
    auto table = co_await GetTableAsync(tableName);
    if (alive.expired()) co_return;
    _stringTable = std::move(table);
    _missedCodes.Clear();
    // Set last, because SelectedLocale and SetSelectedLocale work only once it is true.
    _isInitialized = true;
}

System::Task<std::shared_ptr<const Engine::StringTable>> EngineLocalization::GetTableAsync(std::string tableReference) {
    std::weak_ptr<bool> alive = _alive;
    Engine::StringTableHandle handle = _settings.GetTableAsync(tableReference);
    auto table = co_await handle.Task();
    // LogWarning is a virtual member, so it may be called only while the object exists; the table
    // is returned either way.
    if (!table && !alive.expired()) LogWarning("Localization table not loaded! table=" + tableReference);
    co_return table;
}

void EngineLocalization::Load(const Engine::Locale&) { System::Forget(LoadSelected()); }

System::Task<void> EngineLocalization::LoadSelected() {
    std::weak_ptr<bool> alive = _alive;
    auto table = co_await GetTableAsync(Config(_config).DefaultStringTableName);
    if (alive.expired()) co_return;
    _stringTable = std::move(table);
    // Misses noted against the old table must go, or codes that the new one has would still be
    // sent to the fallback.
    _missedCodes.Clear();
    // Raised after the swap, so a listener that translates in its handler already gets the new
    // table.
    OnLanguageChanged.Invoke();
}

std::optional<std::string> EngineLocalization::SelectedLocale() const {
    if (!_isInitialized) return std::nullopt;
    const std::optional<Engine::Locale> selected = _settings.SelectedLocale();
    return selected ? std::optional<std::string>(selected->Code) : std::nullopt;
}

bool EngineLocalization::SetSelectedLocale(const std::string& languageCode) {
    if (!_isInitialized) return false;
    const std::optional<Engine::Locale> locale = _settings.GetLocale(languageCode);
    if (!locale) return false;
    _settings.SetSelectedLocale(*locale);
    // Means that the locale was found and passed to the settings, not that its table is loaded;
    // LoadSelected does that and raises OnLanguageChanged when done.
    return true;
}

std::string EngineLocalization::Translate(std::string_view translationCode) const {
    return Translate(translationCode, nullptr);
}

std::string EngineLocalization::Translate(std::string_view translationCode, const System::FormatValues* args) const {
    if (translationCode.empty()) {
        LogWarning("Can't translate null or empty string!");
        return {};
    }
    // Comes before the look-ups, so showing codes needs no table and records no misses.
    if (_showTranslationCodes) return std::string(translationCode);
    static const System::FormatValues none;
    const System::FormatValues& values = args != nullptr ? *args : none;
    if (_stringTable && !_missedCodes.Contains(translationCode)) {
        const Engine::StringTableEntry* entry = _stringTable->GetEntry(translationCode);
        // An entry with an empty value counts as missing and goes on to the fallback.
        if (entry != nullptr && !entry->Value().empty()) return entry->GetLocalizedString(values);
        if (_missedCodes.Add(translationCode)) LogWarning("Entry not exist in this language! " + std::string(translationCode));
    }
    return TryUseFallback(translationCode, values);
}

std::string EngineLocalization::TryUseFallback(std::string_view translationCode,
                                               std::span<const System::FormatValue> args) const {
    if (!_fallbackStringTable) return std::string(translationCode);
    const Engine::StringTableEntry* entry = _fallbackStringTable->GetEntry(translationCode);
    if (entry == nullptr) return std::string(translationCode);
    // Unlike in the current table, an empty value is accepted here, so the result can be an empty
    // text.
    return entry->GetLocalizedString(args);
}

void EngineLocalization::SetShowTranslationCodes(bool value) {
    if (value == _showTranslationCodes) return;
    _showTranslationCodes = value;
    // Announced as a language change so that listeners fetch their texts again; setting the same
    // value raises nothing.
    OnLanguageChanged.Invoke();
}

void EngineLocalization::Dispose() {
    // There is no handle if Initialize never got as far as the fallback table.
    if (_fallbackStringTableHandle && _fallbackStringTableHandle->IsValid()) _fallbackStringTableHandle->Release();
    _settings.Dispose();
}

void EngineLocalization::ChangeLanguage(const std::shared_ptr<LanguageFile>&) {
    throw System::NotImplementedException();
}

void EngineLocalization::LogWarning(const std::string& message) const {
    Engine::Debug::DefaultLogger().Log(Engine::LogType::Warning, "[Localization] " + message);
}

} // namespace Quarrowe::Common::Localization
