#pragma once
// The Android platform as the game reaches it: the SDK level, the current activity and its
// application context, the share chooser for plain text, the default locale, the default shared
// preferences and the device's identifiers. Only what the game calls is here, nothing general.
//
// One bridge is installed per process. Without an install it is the headless bridge, which answers
// as an Android device on which nothing was stored (see HeadlessAndroidBridge.h); tests install a
// FakeAndroidBridge. The engine's test reset puts the headless bridge back. Main thread only, as on
// the device.
#include <memory>
#include <optional>
#include <string>

#include "System/Exception.h"

namespace Platform {

// An error raised on the Java side of the bridge (a missing class, field or method, or an exception
// thrown by the platform), reaching the caller as this exception.
class AndroidBridgeException : public System::Exception {
public:
    using System::Exception::Exception;
    const char* TypeName() const noexcept override { return "Platform.AndroidBridgeException"; }
};

// A reference to an object on the Java side (an activity, a context); empty when there is none.
struct AndroidObject {
    std::string className;
    std::string id;

    bool IsNull() const noexcept { return className.empty(); }
    bool operator==(const AndroidObject&) const = default;
};

// The intent a text share starts, as the platform received it.
struct TextShare {
    std::string action; // "android.intent.action.SEND"
    std::string type;   // "text/plain"
    std::string text;   // the EXTRA_TEXT extra
    bool throughChooser = false;
    std::optional<std::string> chooserTitle;
    AndroidObject startedOn; // the activity the chooser was started on
};

class IAndroidBridge {
public:
    virtual ~IAndroidBridge() = default;

    // "SDK_INT" of "android.os.Build$VERSION".
    virtual int SdkLevel() = 0;
    // "currentActivity" of the engine's Android player class; empty when none.
    virtual AndroidObject CurrentActivity() = 0;
    // "getApplicationContext" called on the activity.
    virtual AndroidObject ApplicationContext(const AndroidObject& activity) = 0;
    // An "android.content.Intent" with action ACTION_SEND, type "text/plain" and text as
    // EXTRA_TEXT, wrapped by "createChooser" without a title and started with "startActivity" on
    // activity.
    virtual void StartTextShareChooser(const AndroidObject& activity, const std::string& text) = 0;
    // "getLanguage" and "getCountry" of the default "java.util.Locale".
    virtual std::string LocaleLanguage() = 0;
    virtual std::string LocaleCountry() = 0;
    // "getString" and "getInt" on the default shared preferences of context
    // ("getDefaultSharedPreferences" of "android.preference.PreferenceManager").
    virtual std::optional<std::string> GetSharedPreferenceString(const AndroidObject& context, const std::string& key,
                                                                 const std::optional<std::string>& defaultValue) = 0;
    virtual int GetSharedPreferenceInt(const AndroidObject& context, const std::string& key, int defaultValue) = 0;
    // The device's unique identifier and the application's package identifier.
    virtual std::string DeviceUniqueIdentifier() = 0;
    virtual std::string PackageIdentifier() = 0;
};

class AndroidBridge {
public:
    AndroidBridge() = delete;

    // The installed bridge; the headless one until something else is installed.
    static std::shared_ptr<IAndroidBridge> Current();
    // Installs bridge (none puts the headless bridge back) and returns the one it replaces.
    static std::shared_ptr<IAndroidBridge> Install(std::shared_ptr<IAndroidBridge> bridge);
};

} // namespace Platform
