#pragma once
// The engine's localization table system: the locales, the project and selected locale, and one
// string table per table name and locale, loaded asynchronously (never inside the asking call: a
// load asked for in the main-thread phase completes later in that phase, one asked for elsewhere in
// the next main-thread phase; so does the initialization). Where the texts of a table come from is the table source its
// owner gives; entries format their localized text with the default smart formatter.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "System/Event.h"
#include "System/FormatValue.h"
#include "System/TaskCompletionSource.h"

namespace Engine {

class SmartFormatter;

struct Locale {
    std::string Code;
};

class StringTableEntry {
public:
    explicit StringTableEntry(std::string value) : _value(std::move(value)) {}
    const std::string& Value() const noexcept { return _value; }
    // The value formatted with args by the smart formatter; without arguments, a value whose
    // placeholders need arguments comes back unchanged.
    std::string GetLocalizedString(std::span<const System::FormatValue> args) const;

private:
    std::string _value;
};

class StringTable {
public:
    StringTable(std::string tableName, std::string localeCode,
                const tsl::ordered_map<std::string, std::string>& entries);
    const std::string& TableName() const noexcept { return _tableName; }
    const std::string& LocaleCode() const noexcept { return _localeCode; }
    // None for a key the table lacks.
    const StringTableEntry* GetEntry(std::string_view key) const;

private:
    std::string _tableName;
    std::string _localeCode;
    tsl::ordered_map<std::string, StringTableEntry> _entries;
};

// The load of one table. The result is none when the source has no such table; a source that
// throws faults the task. A handle stays valid until its last reference is released.
class StringTableHandle {
public:
    StringTableHandle() : _state(std::make_shared<State>()) {}
    bool IsValid() const noexcept { return _state && _state->references > 0; }
    bool IsDone() const noexcept { return _state && _state->done; }
    System::Task<std::shared_ptr<const StringTable>> Task() const { return _state->source.Task(); }
    void Acquire() const { ++_state->references; }
    void Release() const {
        if (_state->references > 0) --_state->references;
    }

private:
    friend class LocalizationSettings;
    struct State {
        int references = 1;
        bool done = false;
        System::TaskCompletionSource<std::shared_ptr<const StringTable>> source;
    };
    std::shared_ptr<State> _state;
};

class LocalizationSettings {
public:
    // The entries of tableName in localeCode; none when there is no such table.
    using TableSource = std::function<std::optional<tsl::ordered_map<std::string, std::string>>(
        const std::string& tableName, const std::string& localeCode)>;

    // selectedLocale: the starting selection (none for the project locale).
    LocalizationSettings(TableSource source, std::vector<std::string> localeCodes,
                         std::optional<std::string> projectLocale, std::optional<std::string> selectedLocale);

    // Done on a later frame.
    System::Task<> InitializationOperation() const { return _initialized.Task(); }
    bool IsInitializationDone() const noexcept { return _initializationDone; }
    const std::vector<Locale>& AvailableLocales() const noexcept { return _locales; }
    std::optional<Locale> ProjectLocale() const;
    static Locale CreateLocale(std::string code) { return Locale{std::move(code)}; }
    // The available locale with that code, or none.
    std::optional<Locale> GetLocale(std::string_view code) const;
    std::optional<Locale> SelectedLocale() const { return _selected; }
    // Raises SelectedLocaleChanged with the new locale when it differs from the selection.
    void SetSelectedLocale(const Locale& locale);
    System::Event<const Locale&>& SelectedLocaleChanged() noexcept { return _selectedLocaleChanged; }
    // The table for locale, or for the selection at the time of the call when none.
    StringTableHandle GetTableAsync(const std::string& tableName, const std::optional<Locale>& locale = std::nullopt);
    void Dispose() { _disposed = true; }
    bool IsDisposed() const noexcept { return _disposed; }

private:
    TableSource _source;
    std::vector<Locale> _locales;
    std::optional<std::string> _projectLocale;
    std::optional<Locale> _selected;
    System::Event<const Locale&> _selectedLocaleChanged;
    System::TaskCompletionSource<> _initialized;
    bool _initializationDone = false;
    bool _disposed = false;
    // Pending posts check it, so a load that completes after the settings are gone does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

public:
    ~LocalizationSettings() { *_alive = false; }
    LocalizationSettings(const LocalizationSettings&) = delete;
    LocalizationSettings& operator=(const LocalizationSettings&) = delete;
};

} // namespace Engine
