#pragma once
// A scriptable Android bridge for tests: set what the device answers (SDK level, activity, locale,
// stored shared preferences, identifiers), make any facility fail with a bridge error, and read
// what was asked of it.
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Platform/AndroidBridge.h"

namespace Platform {

class FakeAndroidBridge final : public IAndroidBridge {
public:
    using PreferenceValue = std::variant<std::string, int>;

    int sdkLevel = 33;
    // Clear it to play a device without a current activity.
    AndroidObject activity{"com.quarrowe.corvale.PlayerActivity", "fake-activity"};
    AndroidObject applicationContext{"android.app.Application", "fake-context"};
    // An empty optional makes that read fail with a bridge error.
    std::optional<std::string> language = "en";
    std::optional<std::string> country = "US";
    // The default shared preferences. A key holding the other type fails as Android's
    // ClassCastException does, with a bridge error.
    std::map<std::string, PreferenceValue> sharedPreferences;
    bool sharedPreferencesFail = false;
    bool shareFails = false;
    std::string deviceUniqueIdentifier = "fake-device-id";
    std::string packageIdentifier = "com.quarrowe.corvale";

    // What was asked.
    std::vector<TextShare> shares;
    int localeReads = 0;
    std::vector<std::string> preferenceReads;

    int SdkLevel() override { return sdkLevel; }
    AndroidObject CurrentActivity() override { return activity; }
    AndroidObject ApplicationContext(const AndroidObject& activity) override;
    void StartTextShareChooser(const AndroidObject& activity, const std::string& text) override;
    std::string LocaleLanguage() override;
    std::string LocaleCountry() override;
    std::optional<std::string> GetSharedPreferenceString(const AndroidObject& context, const std::string& key,
                                                         const std::optional<std::string>& defaultValue) override;
    int GetSharedPreferenceInt(const AndroidObject& context, const std::string& key, int defaultValue) override;
    std::string DeviceUniqueIdentifier() override { return deviceUniqueIdentifier; }
    std::string PackageIdentifier() override { return packageIdentifier; }

private:
    void CheckPreferences(const AndroidObject& context, const std::string& key);
};

} // namespace Platform
