#pragma once
// The bridge of the headless client: an Android device on which nothing was stored. The SDK level,
// locale and identifiers come from its settings; there is an activity and a context; the shared
// preferences are empty, so every read gives the caller's default; shares are recorded.
#include <mutex>
#include <string>
#include <vector>

#include "Platform/AndroidBridge.h"

namespace Platform {

struct HeadlessAndroidSettings {
    int sdkLevel = 33;
    std::string language = "en";
    std::string country = "US";
    // Empty: a stable identifier of this machine (derived from /etc/machine-id, never the id itself),
    // or "n/a", the engine's answer on a device without one, when the machine has none.
    std::string deviceUniqueIdentifier;
    // Empty: the engine's application identifier.
    std::string packageIdentifier;
};

class HeadlessAndroidBridge final : public IAndroidBridge {
public:
    static constexpr const char* ActivityClass = "com.quarrowe.corvale.PlayerActivity";
    static constexpr const char* ContextClass = "android.app.Application";

    HeadlessAndroidBridge() : HeadlessAndroidBridge(HeadlessAndroidSettings{}) {}
    explicit HeadlessAndroidBridge(HeadlessAndroidSettings settings);

    int SdkLevel() override;
    AndroidObject CurrentActivity() override;
    AndroidObject ApplicationContext(const AndroidObject& activity) override;
    void StartTextShareChooser(const AndroidObject& activity, const std::string& text) override;
    std::string LocaleLanguage() override;
    std::string LocaleCountry() override;
    std::optional<std::string> GetSharedPreferenceString(const AndroidObject& context, const std::string& key,
                                                         const std::optional<std::string>& defaultValue) override;
    int GetSharedPreferenceInt(const AndroidObject& context, const std::string& key, int defaultValue) override;
    std::string DeviceUniqueIdentifier() override;
    std::string PackageIdentifier() override;

    std::vector<TextShare> Shares() const;

private:
    HeadlessAndroidSettings _settings;
    mutable std::mutex _mutex;
    std::vector<TextShare> _shares;
};

// A stable identifier derived from machineId (32 lower-case hexadecimal characters); "n/a" for an
// empty one.
std::string DeriveDeviceIdentifier(const std::string& machineId);

} // namespace Platform
