#pragma once
// Start-up answers that depend on the build or the device, from three layers in rising priority:
// the build's runtime data, a device id forced by a configuration object in it, and the optional
// override file "config.xml" in the persistent data path (written by the developer tools).
//
// The API and CDN URLs of the override file and the CDN URL the backend reports are process-wide:
// they survive a restart of the application. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "Platform/ConsentSdk.h"
#include "Quarrowe.Common.Backend/Login/StoreType.h"
#include "Scripts/CV2Application/Configuration/CV3RuntimeData.h"

namespace CV2Application {

class AppConfig {
public:
    static constexpr const char* ConfigFileName = "config.xml";
    static constexpr const char* LogTag = "AppConfig";

    // With `loadConfigXml`, reads the override file. A missing file is not an error; an unreadable
    // or malformed one (a document type declaration included) is logged and ignored.
    explicit AppConfig(bool loadConfigXml);

    // The override file's CDN URL when it has one; else the URL the backend reported, but only when
    // the override file names exactly the built-in API URL; else the built-in CDN URL (empty
    // without runtime data).
    static std::string CdnUrl();
    // The URL the backend reported under "cdn_url".
    static void SetCdnUrl(std::optional<std::string> url);
    static const std::optional<std::string>& ReportedCdnUrl() noexcept { return _cdnUrl; }
    // What a write does with an existing file that is not well-formed XML.
    enum class MalformedFile { Replace, KeepAndFail };
    // The one writer of the override file in folder: element becomes the root's child with the
    // value as its text (appended when missing), or the first such child is removed for no value;
    // the file's other elements stay. No file gives a new one. A file the reader would ignore (a
    // document type declaration, another root) is replaced by a new one, never merged; a
    // malformed one is replaced or, with KeepAndFail, logged as an error and left alone. False when
    // nothing was written.
    static bool WriteConfigXml(const std::string& folder, const std::string& element,
                               const std::optional<std::string>& value, MalformedFile malformed);
    // The override file's API URL, as --backend writes it (a malformed file is replaced).
    static bool WriteApiUrlOverride(const std::string& folder, const std::string& url);

    // The engine's application version, ".", the build number ("1.2" and "345" give "1.2.345").
    std::string ClientVersion() const;
    bool IsDevelopment() const;
    std::string AppleAppId() const;
    // The override file's API URL, else the built-in one.
    std::string ApiUrl() const;
    std::string LogUrl() const;
    template <class T>
    T* GetConfiguration() const {
        const auto* data = GameRuntimeData();
        return data == nullptr ? nullptr : data->GetConfiguration<T>();
    }
    // The forced or overridden device id, else the device's own identifier.
    std::string DeviceId() const;
    bool ForceDeviceIdLogin() const noexcept { return _forceDeviceIdLogin; }
    void SetForceDeviceIdLogin(bool value) noexcept { _forceDeviceIdLogin = value; }
    Quarrowe::Common::Backend::StoreType ClientStore() const noexcept {
        return Quarrowe::Common::Backend::StoreType::google_play;
    }
    bool RequireConsent() const noexcept { return _requireConsent; }
    void SetRequireConsent(bool value) noexcept { _requireConsent = value; }
    // The consents the consent step last heard of.
    const std::vector<Platform::ConsentServiceConsent>& Consents() const noexcept { return _consents; }
    void SetConsents(std::vector<Platform::ConsentServiceConsent> consents) { _consents = std::move(consents); }

private:
    // The game's runtime data; null when the build has none (or the asset is missing).
    static const Configuration::CV3RuntimeData* GameRuntimeData();
    static bool HasRuntimeData();
    void LoadConfigXml();

    static std::optional<std::string> _cdnUrl;
    static std::optional<std::string> _configCdnUrl;
    static std::optional<std::string> _apiUrl;
    std::optional<std::string> _deviceId;
    bool _forceDeviceIdLogin = false;
    bool _requireConsent = false;
    std::vector<Platform::ConsentServiceConsent> _consents;
};

} // namespace CV2Application
