/*
 * Answers from the public fields that a test sets. Methods taking an Android object reject a null
 * one first, and scripted failures surface as AndroidBridgeException. Both preference getters pass
 * one shared check before they look in the typed map.
 */
#include "Platform/FakeAndroidBridge.h"

namespace Platform {

AndroidObject FakeAndroidBridge::ApplicationContext(const AndroidObject& on) {
    if (on.IsNull()) throw System::NullReferenceException();
    return applicationContext;
}

void FakeAndroidBridge::StartTextShareChooser(const AndroidObject& on, const std::string& text) {
    if (on.IsNull()) throw System::NullReferenceException();
    // Thrown before the record is made, so shares lists only the requests that succeeded.
    if (shareFails) throw AndroidBridgeException("android.content.ActivityNotFoundException");
    shares.push_back({"android.intent.action.SEND", "text/plain", text, true, std::nullopt, on});
}

std::string FakeAndroidBridge::LocaleLanguage() {
    // Counted before the failure check, so a failed read counts too. Language and country share
    // the counter: one read of each gives 2.
    ++localeReads;
    if (!language) throw AndroidBridgeException("java.lang.NoSuchMethodError: getLanguage");
    return *language;
}

std::string FakeAndroidBridge::LocaleCountry() {
    ++localeReads;
    if (!country) throw AndroidBridgeException("java.lang.NoSuchMethodError: getCountry");
    return *country;
}

void FakeAndroidBridge::CheckPreferences(const AndroidObject& context, const std::string& key) {
    if (context.IsNull()) throw System::NullReferenceException();
    // Recorded after the null check but before the scripted failure: a failing read still shows up
    // here, while one with a null context leaves no trace.
    preferenceReads.push_back(key);
    if (sharedPreferencesFail)
        throw AndroidBridgeException("java.lang.ClassNotFoundException: android.preference.PreferenceManager");
}

std::optional<std::string> FakeAndroidBridge::GetSharedPreferenceString(
    const AndroidObject& context, const std::string& key, const std::optional<std::string>& defaultValue) {
    CheckPreferences(context, key);
    auto it = sharedPreferences.find(key);
    if (it == sharedPreferences.end()) return defaultValue;
    // get_if gives null when the entry holds an int, so a stored 5 ends in the exception below.
    // Only a missing key yields the default.
    if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    throw AndroidBridgeException("java.lang.ClassCastException: java.lang.Integer cannot be cast to java.lang.String");
}

int FakeAndroidBridge::GetSharedPreferenceInt(const AndroidObject& context, const std::string& key, int defaultValue) {
    CheckPreferences(context, key);
    auto it = sharedPreferences.find(key);
    if (it == sharedPreferences.end()) return defaultValue;
    // No conversion is tried: a stored string "7" throws instead of returning 7.
    if (const auto* value = std::get_if<int>(&it->second)) return *value;
    throw AndroidBridgeException("java.lang.ClassCastException: java.lang.String cannot be cast to java.lang.Integer");
}

} // namespace Platform
