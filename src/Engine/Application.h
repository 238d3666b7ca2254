#pragma once
// Facts about the running application and the device it runs on, and the application-level
// actions (quit, open a URL) as recorders. Every value is settable for tests and the client; the
// default of each is given where it is declared, and ResetForTests restores all of them.
// Thread-safe; the setters are meant for start-up, the frame driver and tests.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Logger.h"
#include "System/Event.h"

namespace Engine {

enum class RuntimePlatform : int { Android = 0, IPhonePlayer = 1, LinuxPlayer = 2 };
const char* ToString(RuntimePlatform platform);

enum class SystemLanguage : int {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};
// The member's name ("English", "ChineseSimplified"); "Unknown" for a value outside the list.
const char* ToString(SystemLanguage language);
// Parses a member name (ordinal comparison); false when it names none.
bool TryParse(std::string_view name, SystemLanguage& language);

enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};
const char* ToString(NetworkReachability reachability);

enum class ApplicationMemoryUsage : int { Unknown = 0, Low = 1, Medium = 2, High = 3, Critical = 4 };
const char* ToString(ApplicationMemoryUsage usage);

class Application {
public:
    // Raised for every log record that passes the default logger's filter, on the thread that
    // logged it: (condition, stack trace, type). See LogMessageEvent for the removal guarantee.
    using LogCallback = LogMessageEvent;
    static LogCallback& LogMessageReceivedThreaded();

    // The folder for files that survive a restart; never with a trailing separator. Default: a
    // folder for this run, "<system temp>/corvale-<pid>/data"; the client sets it from --data-dir.
    // The folder is created when first read.
    static std::string PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // Default: "<system temp>/corvale-<pid>/cache", created when first read.
    static std::string TemporaryCachePath();
    static void SetTemporaryCachePath(std::string path);

    // The application's installed data (the package's own folder, read-only); never with a
    // trailing separator and never created. Default: "<system temp>/corvale-<pid>/app".
    static std::string DataPath();
    static void SetDataPath(std::string path);

    // Default "1.0.0".
    static std::string Version();
    static void SetVersion(std::string version);
    // Default "com.quarrowe.corvale".
    static std::string Identifier();
    static void SetIdentifier(std::string identifier);
    // Default "Corvale".
    static std::string ProductName();
    static void SetProductName(std::string name);
    // Default false.
    static bool IsDevelopmentBuild();
    static void SetIsDevelopmentBuild(bool development);
    // The headless client is never the editor and always playing.
    static constexpr bool IsEditor() noexcept { return false; }
    static constexpr bool IsPlaying() noexcept { return true; }
    // Default Android: this is the phone client.
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);
    // Default English.
    static SystemLanguage GetSystemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    // Default ReachableViaLocalAreaNetwork.
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Quit is recorded: the client loop reads QuitRequested and stops. The first request saves the
    // preference store and raises Quitting synchronously; later requests are only counted.
    static void Quit(int exitCode = 0);
    static bool QuitRequested();
    static int QuitCount();
    static int ExitCode();
    static System::Event<>& Quitting();

    // Records http and https URLs as opened. The store page "market://details?id=" + Identifier()
    // is allowed as well. Anything else is refused, recorded as refused and logged as a warning
    // that names only its scheme (a URL may carry a token).
    static void OpenURL(const std::string& url);
    static std::vector<std::string> OpenedUrls();
    static std::vector<std::string> RefusedUrls();

    // The URL that opened the application, empty when none. Default empty.
    static std::string AbsoluteURL();
    static void SetAbsoluteURL(std::string url);
    // A link that reaches the running application: sets AbsoluteURL, then raises DeepLinkActivated.
    static void ActivateDeepLink(const std::string& url);
    static System::Event<const std::string&>& DeepLinkActivated();

    // Kept here; the frame driver calls the setters and delivers the hooks. Defaults: focused, not
    // paused.
    static bool IsFocused();
    static void SetFocused(bool focused);
    static bool IsPaused();
    static void SetPaused(bool paused);

    // Memory signals from the device (the client or a test raises them).
    static System::Event<>& LowMemory();
    static void RaiseLowMemory();
    static System::Event<ApplicationMemoryUsage>& MemoryUsageChanged();
    static void RaiseMemoryUsageChanged(ApplicationMemoryUsage usage);

    // Tests: every value back to its default, records cleared, handlers of Quitting,
    // DeepLinkActivated, LowMemory and MemoryUsageChanged removed. The log-message event belongs
    // to the logger and is left alone.
    static void ResetForTests();
};

} // namespace Engine
