/*
 * Holds process-wide application settings and records what the program asks for, such as quitting
 * or opening URLs, without carrying it out. One Shared object carries the state and the events;
 * every access to the state takes its mutex, and getters return copies. The mutex is not
 * recursive, so events are raised and messages logged after it is released, which lets handlers
 * call back into Application. The two writable folders are created on request, not when their
 * paths are set.
 */
#include "Engine/Application.h"

#include <unistd.h>

#include <array>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "Engine/EngineReset.h"
#include "Engine/Preferences.h"

namespace Engine {

namespace {

// Indexed by the SystemLanguage value, so the order must follow the enum: "English" is entry 10
// and "Unknown", entry 42, comes last.
constexpr std::array<const char*, 43> kLanguageNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",
};
// Catches a missing or extra name, but not two names in the wrong order.
static_assert(kLanguageNames.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

// The process id keeps the folders of programs running side by side apart. The error_code overload
// reports a failed lookup instead of throwing, and /tmp takes over.
std::string RunFolder() {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    return (base / ("corvale-" + std::to_string(::getpid()))).string();
}

// Turns "/data//" into "/data"; a lone "/" stays, as the root would otherwise become an empty
// path.
std::string WithoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The initial values double as the defaults that ResetForTests restores. Each ready flag tells
// whether ReadyFolder has created its path's current value.
struct ApplicationState {
    std::string persistentDataPath;
    std::string temporaryCachePath;
    std::string dataPath;
    bool persistentDataPathReady = false;
    bool temporaryCachePathReady = false;
    std::string version = "1.0.0";
    std::string identifier = "com.quarrowe.corvale";
    std::string productName = "Corvale";
    bool development = false;
    RuntimePlatform platform = RuntimePlatform::Android;
    SystemLanguage language = SystemLanguage::English;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool quitRequested = false;
    int quitCount = 0;
    int exitCode = 0;
    std::vector<std::string> openedUrls;
    std::vector<std::string> refusedUrls;
    std::string absoluteUrl;
    bool focused = true;
    bool paused = false;

    ApplicationState() {
        const std::string run = RunFolder();
        persistentDataPath = run + "/data";
        temporaryCachePath = run + "/cache";
        dataPath = run + "/app";
    }
};

// The mutex guards the state only; the events are reached without it.
struct Shared {
    std::mutex mutex;
    ApplicationState state;
    System::Event<> quitting;
    System::Event<const std::string&> deepLinkActivated;
    System::Event<> lowMemory;
    System::Event<ApplicationMemoryUsage> memoryUsageChanged;
};

// Built on the first call, once even if several threads arrive together, so other static
// initializers can already use it.
Shared& Get() {
    static Shared shared;
    return shared;
}

// Returns a copy made under the lock; a reference would let the caller read the field while
// another thread writes it.
template <class T>
T Read(T ApplicationState::*member) {
    auto& shared = Get();
    std::lock_guard lock(shared.mutex);
    return shared.state.*member;
}

template <class T>
void Write(T ApplicationState::*member, T value) {
    auto& shared = Get();
    std::lock_guard lock(shared.mutex);
    shared.state.*member = std::move(value);
}

// Returns the folder, creating it once per value; a failure shows up when a file is written.
std::string ReadyFolder(std::string ApplicationState::*path, bool ApplicationState::*ready) {
    auto& shared = Get();
    std::lock_guard lock(shared.mutex);
    auto& state = shared.state;
    // Path and flag are handled under one lock so that a setter cannot swap the path halfway. A
    // failed creation leaves the flag false, so the next call tries again. Once true, the flag
    // skips the disk: a folder deleted later is not created anew until the path is set again or
    // the state reset.
    if (!(state.*ready)) {
        std::error_code error;
        std::filesystem::create_directories(state.*path, error);
        state.*ready = !error;
    }
    return state.*path;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool IsWebUrl(std::string_view url) {
    std::size_t schemeLength = 0;
    if (StartsWithIgnoringCase(url, "http://")) {
        schemeLength = 7;
    } else if (StartsWithIgnoringCase(url, "https://")) {
        schemeLength = 8;
    } else {
        return false;
    }
    const std::string_view rest = url.substr(schemeLength);
    return !rest.empty() && rest.front() != '/';
}

std::string SchemeOf(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > 32) return "(none)";
    for (char c : url.substr(0, colon)) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
                        c == '-' || c == '.';
        if (!ok) return "(none)";
    }
    return std::string(url.substr(0, colon));
}

} // namespace

const char* ToString(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    }
    return "Android";
}

const char* ToString(SystemLanguage language) {
    // A negative value converts to a huge index and so also yields "Unknown".
    const auto index = static_cast<std::size_t>(language);
    return index < kLanguageNames.size() ? kLanguageNames[index] : "Unknown";
}

// Needs the exact spelling, case included, and leaves language untouched when nothing matches.
// "Unknown" is itself a listed name and returns true.
bool TryParse(std::string_view name, SystemLanguage& language) {
    for (std::size_t i = 0; i < kLanguageNames.size(); ++i) {
        if (name == kLanguageNames[i]) {
            language = static_cast<SystemLanguage>(i);
            return true;
        }
    }
    return false;
}

const char* ToString(NetworkReachability reachability) {
    switch (reachability) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    }
    return "NotReachable";
}

const char* ToString(ApplicationMemoryUsage usage) {
    switch (usage) {
    case ApplicationMemoryUsage::Unknown: return "Unknown";
    case ApplicationMemoryUsage::Low: return "Low";
    case ApplicationMemoryUsage::Medium: return "Medium";
    case ApplicationMemoryUsage::High: return "High";
    case ApplicationMemoryUsage::Critical: return "Critical";
    }
    return "Unknown";
}

Application::LogCallback& Application::LogMessageReceivedThreaded() {
    // Never destroyed: code may still log while other statics are torn down at exit.
    static LogCallback* callback = new LogCallback();
    return *callback;
}

std::string Application::PersistentDataPath() {
    return ReadyFolder(&ApplicationState::persistentDataPath, &ApplicationState::persistentDataPathReady);
}

void Application::SetPersistentDataPath(std::string path) {
    auto& shared = Get();
    std::lock_guard lock(shared.mutex);
    // Both fields change under one lock. Two Write calls would let PersistentDataPath run between
    // them and return the new path with the old flag, its folder not created.
    shared.state.persistentDataPath = WithoutTrailingSeparator(std::move(path));
    shared.state.persistentDataPathReady = false;
}

std::string Application::TemporaryCachePath() {
    return ReadyFolder(&ApplicationState::temporaryCachePath, &ApplicationState::temporaryCachePathReady);
}

void Application::SetTemporaryCachePath(std::string path) {
    auto& shared = Get();
    std::lock_guard lock(shared.mutex);
    shared.state.temporaryCachePath = WithoutTrailingSeparator(std::move(path));
    shared.state.temporaryCachePathReady = false;
}

std::string Application::DataPath() { return Read(&ApplicationState::dataPath); }
void Application::SetDataPath(std::string path) {
    Write(&ApplicationState::dataPath, WithoutTrailingSeparator(std::move(path)));
}

std::string Application::Version() { return Read(&ApplicationState::version); }
void Application::SetVersion(std::string version) { Write(&ApplicationState::version, std::move(version)); }
std::string Application::Identifier() { return Read(&ApplicationState::identifier); }
void Application::SetIdentifier(std::string identifier) { Write(&ApplicationState::identifier, std::move(identifier)); }
std::string Application::ProductName() { return Read(&ApplicationState::productName); }
void Application::SetProductName(std::string name) { Write(&ApplicationState::productName, std::move(name)); }
bool Application::IsDevelopmentBuild() { return Read(&ApplicationState::development); }
void Application::SetIsDevelopmentBuild(bool development) { Write(&ApplicationState::development, development); }
RuntimePlatform Application::Platform() { return Read(&ApplicationState::platform); }
void Application::SetPlatform(RuntimePlatform platform) { Write(&ApplicationState::platform, platform); }
SystemLanguage Application::GetSystemLanguage() { return Read(&ApplicationState::language); }
void Application::SetSystemLanguage(SystemLanguage language) { Write(&ApplicationState::language, language); }
NetworkReachability Application::InternetReachability() { return Read(&ApplicationState::reachability); }
void Application::SetInternetReachability(NetworkReachability reachability) {
    Write(&ApplicationState::reachability, reachability);
}

// The first call alone sets the exit code, saves and raises the event; later ones are just
// counted. Quit(0) then Quit(3) leaves QuitCount at 2 and ExitCode at 0.
void Application::Quit(int exitCode) {
    bool first = false;
    {
        auto& shared = Get();
        std::lock_guard lock(shared.mutex);
        ++shared.state.quitCount;
        if (!shared.state.quitRequested) {
            first = true;
            shared.state.quitRequested = true;
            shared.state.exitCode = exitCode;
        }
    }
    if (!first) return;
    // The lock is released by now, so handlers may ask QuitRequested without deadlock. Preferences
    // that handlers change come too late for this save.
    Preferences::Save();
    Get().quitting.Invoke();
}

bool Application::QuitRequested() { return Read(&ApplicationState::quitRequested); }
int Application::QuitCount() { return Read(&ApplicationState::quitCount); }
int Application::ExitCode() { return Read(&ApplicationState::exitCode); }
System::Event<>& Application::Quitting() { return Get().quitting; }

void Application::OpenURL(const std::string& url) {
    // The store page must match this application's own identifier exactly, case included.
    // Identifier takes the lock, so this has to stay outside the locked block below.
    const bool storePage = url == "market://details?id=" + Identifier();
    const bool allowed = storePage || IsWebUrl(url);
    // The records are the engine's state: an engine reset forgets them.
    static const bool resetHooked = [] {
        RegisterResetHook("Engine.Application.Urls", [] {
            auto& shared = Get();
            std::lock_guard lock(shared.mutex);
            shared.state.openedUrls.clear();
            shared.state.refusedUrls.clear();
        });
        return true;
    }();
    (void)resetHooked;
    {
        auto& shared = Get();
        std::lock_guard lock(shared.mutex);
        (allowed ? shared.state.openedUrls : shared.state.refusedUrls).push_back(url);
    }
    // Logged after the lock is released, since a log callback may call Application. Only the
    // scheme is named, as the rest of a URL can carry private data.
    if (!allowed) {
        Debug::DefaultLogger().LogWarning("Application", "Refused to open a URL with the scheme " + SchemeOf(url) +
                                                             "; only http and https URLs are opened.");
    }
}

std::vector<std::string> Application::OpenedUrls() { return Read(&ApplicationState::openedUrls); }
std::vector<std::string> Application::RefusedUrls() { return Read(&ApplicationState::refusedUrls); }

std::string Application::AbsoluteURL() { return Read(&ApplicationState::absoluteUrl); }
void Application::SetAbsoluteURL(std::string url) { Write(&ApplicationState::absoluteUrl, std::move(url)); }

void Application::ActivateDeepLink(const std::string& url) {
    // Stored first, so that handlers reading AbsoluteURL already find the new link.
    SetAbsoluteURL(url);
    Get().deepLinkActivated.Invoke(url);
}

System::Event<const std::string&>& Application::DeepLinkActivated() { return Get().deepLinkActivated; }

bool Application::IsFocused() { return Read(&ApplicationState::focused); }
void Application::SetFocused(bool focused) { Write(&ApplicationState::focused, focused); }
bool Application::IsPaused() { return Read(&ApplicationState::paused); }
void Application::SetPaused(bool paused) { Write(&ApplicationState::paused, paused); }

System::Event<>& Application::LowMemory() { return Get().lowMemory; }
void Application::RaiseLowMemory() { Get().lowMemory.Invoke(); }
System::Event<ApplicationMemoryUsage>& Application::MemoryUsageChanged() { return Get().memoryUsageChanged; }
void Application::RaiseMemoryUsageChanged(ApplicationMemoryUsage usage) { Get().memoryUsageChanged.Invoke(usage); }

// Restores every setting, including paths, records and the quit request, and drops the handlers of
// all four events, so subscribers must register again. Folders already on disk stay, as does the
// log callback.
void Application::ResetForTests() {
    auto& shared = Get();
    {
        std::lock_guard lock(shared.mutex);
        shared.state = ApplicationState();
    }
    shared.quitting.Clear();
    shared.deepLinkActivated.Clear();
    shared.lowMemory.Clear();
    shared.memoryUsageChanged.Clear();
}

} // namespace Engine
