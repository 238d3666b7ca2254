#pragma once
// The key-value preference store. Process-wide: it outlives application restarts within the
// process, and what was saved is read back by the next process. Values live in memory until
// Save (Application::Quit saves too; the client saves at shutdown), which writes the whole store to
// "<persistent data path>/preferences.json", owner-only, atomically.
//
// A key holds one value of one type; reading it as another type gives the default. Setting a key
// to another type replaces its value. A missing, corrupt or unreadable file is logged (unless
// missing) and read as an empty store; a corrupt file is replaced at the next save.
//
// File format: {"version": 1, "entries": {"<key>": {"int": 3} | {"float": 0.5} | {"string": "x"}}}.
// A non-finite float is written as the string "NaN", "Infinity" or "-Infinity".
#include <string>

namespace Engine {

class Preferences {
public:
    static constexpr const char* FileName = "preferences.json";

    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = std::string());
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the store when it changed since the last load or save. A failure is logged as an
    // error and the changes stay pending for the next save.
    static void Save();

    // The file the store was loaded from and saves to; the store loads on first use from the
    // persistent data path of that moment.
    static std::string FilePath();
    // Drops the store in memory, unsaved changes included, and reads the file again, as a new
    // process would.
    static void ReloadFromDisk();
    // Tests: forget everything in memory; the next use loads from the current persistent data path.
    static void ResetForTests();
};

} // namespace Engine
