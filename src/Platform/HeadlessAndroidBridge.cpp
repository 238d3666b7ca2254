/*
 * Answers each query from the settings or a fixed value, and records shares under a mutex.
 * Identifiers left empty in the settings are resolved at the time of the call, the device one by
 * hashing the machine's id.
 */
#include "Platform/HeadlessAndroidBridge.h"

#include <cstdint>
#include <cstdio>
#include <fstream>

#include "Engine/Application.h"

namespace Platform {

namespace {

const char* const ShareAction = "android.intent.action.SEND";
const char* const ShareType = "text/plain";

// 64-bit FNV-1a, where the multiplication wraps modulo 2^64 by design. The basis is a parameter so
// that one text can give two different hashes.
std::uint64_t Fnv1a(const std::string& text, std::uint64_t basis) {
    std::uint64_t hash = basis;
    // Unsigned, because a sign-extended byte of 0x80 or above would also flip the upper bits of
    // the hash.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string MachineId() {
    std::ifstream in("/etc/machine-id");
    std::string id;
    // A missing or unreadable file leaves id empty, which DeriveDeviceIdentifier turns into "n/a".
    if (in) std::getline(in, id);
    return id;
}

void RequireObject(const AndroidObject& object) {
    if (object.IsNull()) throw System::NullReferenceException();
}

} // namespace

std::string DeriveDeviceIdentifier(const std::string& machineId) {
    if (machineId.empty()) return "n/a";
    // The prefix and both bases are part of the result: changing any of them gives every machine a
    // new identifier.
    const std::string salted = "corvale-device:" + machineId;
    // Two hashes of 16 digits plus the terminator make 33. Zero padding keeps the length fixed: a
    // hash of 0x1f prints as 000000000000001f. The second basis is the first with its 32-bit
    // halves swapped.
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx",
                  static_cast<unsigned long long>(Fnv1a(salted, 0xcbf29ce484222325ULL)),
                  static_cast<unsigned long long>(Fnv1a(salted, 0x84222325cbf29ce4ULL)));
    return text;
}

HeadlessAndroidBridge::HeadlessAndroidBridge(HeadlessAndroidSettings settings) : _settings(std::move(settings)) {}

int HeadlessAndroidBridge::SdkLevel() { return _settings.sdkLevel; }

AndroidObject HeadlessAndroidBridge::CurrentActivity() { return {ActivityClass, "headless-activity"}; }

AndroidObject HeadlessAndroidBridge::ApplicationContext(const AndroidObject& activity) {
    RequireObject(activity);
    return {ContextClass, "headless-context"};
}

void HeadlessAndroidBridge::StartTextShareChooser(const AndroidObject& activity, const std::string& text) {
    RequireObject(activity);
    std::lock_guard lock(_mutex);
    _shares.push_back({ShareAction, ShareType, text, true, std::nullopt, activity});
}

std::string HeadlessAndroidBridge::LocaleLanguage() { return _settings.language; }
std::string HeadlessAndroidBridge::LocaleCountry() { return _settings.country; }

std::optional<std::string> HeadlessAndroidBridge::GetSharedPreferenceString(
    const AndroidObject& context, const std::string&, const std::optional<std::string>& defaultValue) {
    // The context is not used otherwise, but a null one still throws, as it does in the fake
    // bridge.
    RequireObject(context);
    return defaultValue;
}

int HeadlessAndroidBridge::GetSharedPreferenceInt(const AndroidObject& context, const std::string&, int defaultValue) {
    RequireObject(context);
    return defaultValue;
}

std::string HeadlessAndroidBridge::DeviceUniqueIdentifier() {
    // A configured identifier wins. Without one, the file is read again on each call.
    if (_settings.deviceUniqueIdentifier.empty()) return DeriveDeviceIdentifier(MachineId());
    return _settings.deviceUniqueIdentifier;
}

std::string HeadlessAndroidBridge::PackageIdentifier() {
    return _settings.packageIdentifier.empty() ? Engine::Application::Identifier() : _settings.packageIdentifier;
}

std::vector<TextShare> HeadlessAndroidBridge::Shares() const {
    // Returns a copy made under the lock, so the caller can read it while further shares are
    // recorded.
    std::lock_guard lock(_mutex);
    return _shares;
}

} // namespace Platform
