/*
 * Keeps one typed key-value map in memory and converts it to and from a JSON file. Public calls
 * other than ResetForTests go through WithStore, which locks the store, loads it on first use and
 * hands it to a small lambda. Setters and deletions touch only the map and the dirty flag; Save
 * writes when that flag is up and lowers it after success. Messages gathered under the lock are
 * logged after its release.
 */
#include "Engine/Preferences.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Application.h"
#include "Engine/JsonReader.h"
#include "Engine/Logger.h"
#include "System/Exception.h"
#include "System/IO/File.h"

namespace Engine {

namespace {

constexpr const char* LogTag = "Preferences";
constexpr int kFormatVersion = 1;

using Value = std::variant<int, float, std::string>;

struct PendingLog {
    LogType type;
    std::string message;
};

// The mutex guards the other fields. Loading fixes path, so Save writes to the file looked for
// then, even if the persistent data path has changed since.
struct Store {
    std::mutex mutex;
    bool loaded = false;
    bool dirty = false;
    std::string path;
    std::map<std::string, Value> values;
};

Store& TheStore() {
    static Store store;
    return store;
}

// JSON has no literal for NaN or the infinities, hence the strings. A finite float fits a double
// exactly, so widening loses nothing.
nlohmann::json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(value);
}

// Takes what FloatToJson writes and also a whole number: {"float": 2} gives 2.0. On failure value
// is left untouched.
bool FloatFromJson(const nlohmann::json& json, float& value) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN")
            value = NAN;
        else if (text == "Infinity")
            value = INFINITY;
        else if (text == "-Infinity")
            value = -INFINITY;
        else
            return false;
        return true;
    }
    if (!json.is_number()) return false;
    const double d = json.get<double>();
    // Checked before narrowing, because converting a double beyond float's range is undefined:
    // 1e39 is refused, FLT_MAX being about 3.4e38.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(FLT_MAX)) return false;
    value = static_cast<float>(d);
    return true;
}

bool IntFromJson(const nlohmann::json& json, int& value) {
    // The parser stores non-negative integers as unsigned. Taking them first keeps a number above
    // the int64 range from turning negative in the signed read below; 4294967295 is refused here,
    // being above 2147483647.
    if (json.is_number_unsigned()) {
        const auto u = json.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT_MAX)) return false;
        value = static_cast<int>(u);
        return true;
    }
    if (!json.is_number_integer()) return false;
    const auto i = json.get<std::int64_t>();
    if (i < INT_MIN || i > INT_MAX) return false;
    value = static_cast<int>(i);
    return true;
}

bool EntryFromJson(const nlohmann::json& json, Value& value) {
    // The single member's name is the type tag, so an entry with no member or with two, such as
    // {"int": 1, "float": 2.0}, is refused.
    if (!json.is_object() || json.size() != 1) return false;
    const auto it = json.begin();
    const std::string& type = it.key();
    const nlohmann::json& payload = it.value();
    if (type == "int") {
        int i = 0;
        if (!IntFromJson(payload, i)) return false;
        value = i;
        return true;
    }
    if (type == "float") {
        float f = 0;
        if (!FloatFromJson(payload, f)) return false;
        value = f;
        return true;
    }
    if (type == "string" && payload.is_string()) {
        value = payload.get<std::string>();
        return true;
    }
    return false;
}

// Reads the file into the store; problems become log lines for the caller to emit once the
// store's lock is released (a log handler may use the store).
void LoadLocked(Store& store, std::vector<PendingLog>& logs) {
    store.values.clear();
    store.dirty = false;
    // Set before the file is read, so a missing or failing file counts as loaded and is not tried
    // again on each access.
    store.loaded = true;
    store.path = Application::PersistentDataPath() + "/" + Preferences::FileName;
    if (!System::IO::File::Exists(store.path)) return;

    std::string text;
    try {
        text = System::IO::File::ReadAllText(store.path);
    } catch (const System::Exception& e) {
        logs.push_back({LogType::Error, "Could not read the preferences, starting empty: " + e.Message()});
        return;
    }
    const nlohmann::json root = JsonReader::TryParse<nlohmann::json>(text);
    // contains must come before the lookup: operator[] on a const object requires the key to
    // exist.
    if (root.is_discarded() || !root.is_object() || !root.contains("entries") || !root["entries"].is_object()) {
        logs.push_back({LogType::Error, "The preferences file '" + store.path + "' is corrupt and is ignored."});
        return;
    }
    int skipped = 0;
    for (const auto& [key, entry] : root["entries"].items()) {
        Value value;
        if (EntryFromJson(entry, value)) {
            store.values.emplace(key, std::move(value));
        } else {
            // A bad entry costs only itself; the others still load, and the next file written no
            // longer has it.
            ++skipped;
        }
    }
    if (skipped > 0) {
        logs.push_back({LogType::Warning, "Skipped " + std::to_string(skipped) +
                                              " unreadable entries of the preferences file '" + store.path + "'."});
    }
}

std::string Serialize(const Store& store) {
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : store.values) {
        if (const int* i = std::get_if<int>(&value)) {
            entries[key] = {{"int", *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            entries[key] = {{"float", FloatToJson(*f)}};
        } else {
            entries[key] = {{"string", std::get<std::string>(value)}};
        }
    }
    nlohmann::json root = nlohmann::json::object();
    root["version"] = kFormatVersion;
    root["entries"] = std::move(entries);
    // Replace, not throw: a string that is not UTF-8 must not make the whole store unsavable.
    return root.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
}

void Emit(const std::vector<PendingLog>& logs) {
    for (const auto& log : logs) Debug::DefaultLogger().Log(log.type, LogTag, log.message);
}

// Runs f on the loaded store under its lock, then emits what loading or f had to report.
template <class F>
auto WithStore(F&& f) {
    Store& store = TheStore();
    std::vector<PendingLog> logs;
    // Locals are destroyed in reverse order, so declaring this before the lock makes Emit run
    // after the mutex is free. As a destructor it also reports when f throws.
    struct Reporter {
        std::vector<PendingLog>& logs;
        ~Reporter() { Emit(logs); }
    } reporter{logs};
    // The mutex is not recursive, so f must not call back into Preferences.
    std::lock_guard lock(store.mutex);
    if (!store.loaded) LoadLocked(store, logs);
    return f(store, logs);
}

template <class T>
T GetValue(const std::string& key, T defaultValue) {
    return WithStore([&](Store& store, std::vector<PendingLog>&) {
        const auto it = store.values.find(key);
        if (it == store.values.end()) return defaultValue;
        // get_if matches the exact type and converts nothing: a key holding int 3, read through
        // GetFloat, gives the default and not 3.0.
        if (const T* value = std::get_if<T>(&it->second)) return *value;
        return defaultValue;
    });
}

void SetValue(const std::string& key, Value value) {
    WithStore([&](Store& store, std::vector<PendingLog>&) {
        store.values.insert_or_assign(key, std::move(value));
        // Raised without comparing, so storing an equal value still makes the next Save write.
        store.dirty = true;
    });
}

} // namespace

bool Preferences::HasKey(const std::string& key) {
    return WithStore([&](Store& store, std::vector<PendingLog>&) { return store.values.contains(key); });
}

int Preferences::GetInt(const std::string& key, int defaultValue) { return GetValue<int>(key, defaultValue); }
void Preferences::SetInt(const std::string& key, int value) { SetValue(key, value); }
float Preferences::GetFloat(const std::string& key, float defaultValue) { return GetValue<float>(key, defaultValue); }
void Preferences::SetFloat(const std::string& key, float value) { SetValue(key, value); }
std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    return GetValue<std::string>(key, defaultValue);
}
void Preferences::SetString(const std::string& key, const std::string& value) { SetValue(key, value); }

void Preferences::DeleteKey(const std::string& key) {
    WithStore([&](Store& store, std::vector<PendingLog>&) {
        if (store.values.erase(key) > 0) store.dirty = true;
    });
}

void Preferences::DeleteAll() {
    WithStore([&](Store& store, std::vector<PendingLog>&) {
        store.values.clear();
        store.dirty = true;
    });
}

void Preferences::Save() {
    WithStore([&](Store& store, std::vector<PendingLog>& logs) {
        if (!store.dirty) return;
        try {
            // Serializing, writing and clearing dirty share one hold of the lock, so no setter can
            // slip a change in between and have its flag wiped. An exception from the write skips
            // the clearing.
            System::IO::File::WriteAllText(store.path, Serialize(store), System::IO::FilePermissions::OwnerOnly);
            store.dirty = false;
        } catch (const System::Exception& e) {
            logs.push_back({LogType::Error, "Could not save the preferences: " + e.Message()});
        }
    });
}

std::string Preferences::FilePath() {
    return WithStore([&](Store& store, std::vector<PendingLog>&) { return store.path; });
}

void Preferences::ReloadFromDisk() {
    WithStore([&](Store& store, std::vector<PendingLog>& logs) { LoadLocked(store, logs); });
}

void Preferences::ResetForTests() {
    // Bypasses WithStore, which would load the file only for it to be dropped.
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.loaded = false;
    store.dirty = false;
    store.path.clear();
    store.values.clear();
}

} // namespace Engine
