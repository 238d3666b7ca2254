/*
 * Checks that a key exists before each read, so that a missing key gives the caller's default, and
 * maps booleans to integers.
 */
#include "Quarrowe.Common.Utils/PreferencesExt.h"

#include "Engine/Logger.h"
#include "Engine/Preferences.h"
#include "System/String.h"

namespace Quarrowe::Common::Utils {

bool PreferencesExt::GetBool(const std::string& key, bool defaultValue) {
    if (!Engine::Preferences::HasKey(key)) return defaultValue;
    // Once the key exists defaultValue plays no part: a stored 0 or 2 reads as false even with a
    // default of true.
    return Engine::Preferences::GetInt(key) == 1;
}

int PreferencesExt::GetInt(const std::string& key, int defaultValue) {
    if (!Engine::Preferences::HasKey(key)) return defaultValue;
    return Engine::Preferences::GetInt(key, defaultValue);
}

void PreferencesExt::SetBool(const std::string& key, bool value) {
    Engine::Debug::DefaultLogger().Log(Engine::LogType::Log,
                                       System::String::Format("Key '{0}' was set to {1}", key, value));
    Engine::Preferences::SetInt(key, value ? 1 : 0);
}

} // namespace Quarrowe::Common::Utils
