#pragma once
// Typed reads and writes over the engine's preference store; a boolean is stored as the integer 1
// or 0.
#include <string>

namespace Quarrowe::Common::Utils {

class PreferencesExt {
public:
    PreferencesExt() = delete;

    // True exactly when the store holds 1 under key; defaultValue when it has no key.
    static bool GetBool(const std::string& key, bool defaultValue);
    static int GetInt(const std::string& key, int defaultValue);
    // Logs the change at debug level and stores 1 or 0; the store is not saved.
    static void SetBool(const std::string& key, bool value);
};

} // namespace Quarrowe::Common::Utils
