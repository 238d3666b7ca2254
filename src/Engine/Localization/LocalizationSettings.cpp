/*
 * Resolves locales by code against the available list, and loads string tables and completes
 * initialization through posted callbacks instead of inside the asking call. Each callback holds a
 * weak reference to the settings' alive flag and tests it before touching the settings. A load
 * runs the table source in its callback, builds a table from the entries and completes the state
 * shared with the handle. Table entries then format their text through the default smart formatter
 * when asked.
 */
#include "Engine/Localization/LocalizationSettings.h"

#include "Engine/Localization/SmartFormatter.h"
#include "System/Detail/SamePhasePost.h"
#include "System/Exception.h"

namespace Engine {

std::string StringTableEntry::GetLocalizedString(std::span<const System::FormatValue> args) const {
    if (!args.empty()) return SmartFormatter::Default().Format(_value, args);
    // Asked for without arguments, a text whose placeholders need them is a format the caller
    // fills in later ("{0} days"): it is handed back as it stands.
    try {
        return SmartFormatter::Default().Format(_value, args);
    } catch (const System::FormatException&) {
        return _value;
    }
}

StringTable::StringTable(std::string tableName, std::string localeCode,
                         const tsl::ordered_map<std::string, std::string>& entries)
    : _tableName(std::move(tableName)), _localeCode(std::move(localeCode)) {
    // StringTableEntry has no default constructor, so operator[] could not be used here.
    for (const auto& [key, value] : entries) _entries.insert_or_assign(key, StringTableEntry(value));
}

// The pointer leads into the table's own map, so it is valid only while the table lives.
const StringTableEntry* StringTable::GetEntry(std::string_view key) const {
    const auto found = _entries.find(std::string(key));
    return found == _entries.end() ? nullptr : &found->second;
}

LocalizationSettings::LocalizationSettings(TableSource source, std::vector<std::string> localeCodes,
                                           std::optional<std::string> projectLocale,
                                           std::optional<std::string> selectedLocale)
    : _source(std::move(source)), _projectLocale(std::move(projectLocale)) {
    for (std::string& code : localeCodes) _locales.push_back(Locale{std::move(code)});
    // A selected code that is not available falls back to the project locale: with "en" and "de"
    // available, project "en" and selected "fr", the selection is "en". If that is not available
    // either, nothing is selected.
    if (selectedLocale) _selected = GetLocale(*selectedLocale);
    if (!_selected) _selected = ProjectLocale();
    std::weak_ptr<bool> alive = _alive;
    System::detail::PostSamePhase([this, alive] {
        if (alive.expired()) return;
        // Set before the task completes, so whoever the task resumes already sees the flag as
        // true.
        _initializationDone = true;
        _initialized.TrySetResult();
    });
}

std::optional<Locale> LocalizationSettings::ProjectLocale() const {
    if (!_projectLocale) return std::nullopt;
    return GetLocale(*_projectLocale);
}

std::optional<Locale> LocalizationSettings::GetLocale(std::string_view code) const {
    for (const Locale& locale : _locales) {
        if (locale.Code == code) return locale;
    }
    return std::nullopt;
}

void LocalizationSettings::SetSelectedLocale(const Locale& locale) {
    if (_selected && _selected->Code == locale.Code) return;
    // Stored before the event is raised, so a handler reading SelectedLocale gets the new one.
    _selected = locale;
    _selectedLocaleChanged.Invoke(locale);
}

StringTableHandle LocalizationSettings::GetTableAsync(const std::string& tableName,
                                                      const std::optional<Locale>& locale) {
    StringTableHandle handle;
    const std::optional<Locale> target = locale ? locale : _selected;
    std::weak_ptr<bool> alive = _alive;
    System::detail::PostSamePhase([this, alive, tableName, target, state = handle._state] {
        state->done = true;
        if (alive.expired()) {
            // Completing with no table keeps whoever awaits the handle from waiting forever.
            state->source.TrySetResult(nullptr);
            return;
        }
        try {
            std::shared_ptr<const StringTable> table;
            if (target) {
                if (auto entries = _source(tableName, target->Code)) {
                    table = std::make_shared<StringTable>(tableName, target->Code, *entries);
                }
            }
            state->source.TrySetResult(std::move(table));
        } catch (...) {
            state->source.TrySetException(std::current_exception());
        }
    });
    return handle;
}

} // namespace Engine
