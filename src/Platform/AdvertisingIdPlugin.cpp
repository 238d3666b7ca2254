/*
 * Keeps the process-wide advertising-id plug-in and implements its headless and fake versions. An
 * empty slot stands for the headless one, which Current creates on demand. Callbacks run with none
 * of these mutexes held.
 */
#include "Platform/AdvertisingIdPlugin.h"

#include "Engine/EngineReset.h"
#include "System/ThreadPool.h"

namespace Platform {

namespace {
std::mutex& PluginMutex() {
    static std::mutex mutex;
    return mutex;
}
// The caller must hold PluginMutex. The first call registers the reset hook, once; that hook
// enters Install, which locks the mutex itself.
std::shared_ptr<IAdvertisingIdPlugin>& Installed() {
    static std::shared_ptr<IAdvertisingIdPlugin> plugin;
    static const bool hooked = [] {
        Engine::RegisterResetHook("Platform.AdvertisingIdPlugin", [] { AdvertisingIdPlugin::Install(nullptr); });
        return true;
    }();
    (void)hooked;
    return plugin;
}
} // namespace

std::shared_ptr<IAdvertisingIdPlugin> AdvertisingIdPlugin::Current() {
    std::lock_guard lock(PluginMutex());
    auto& plugin = Installed();
    if (!plugin) plugin = std::make_shared<HeadlessAdvertisingIdPlugin>();
    return plugin;
}

// Returns null if the slot was still empty; passing that null back later restores the headless
// default.
std::shared_ptr<IAdvertisingIdPlugin> AdvertisingIdPlugin::Install(std::shared_ptr<IAdvertisingIdPlugin> plugin) {
    std::lock_guard lock(PluginMutex());
    auto previous = std::move(Installed());
    Installed() = std::move(plugin);
    return previous;
}

void HeadlessAdvertisingIdPlugin::Request(const AndroidObject&,
                                          std::shared_ptr<IGoogleAdvertisingIdCallback> callback) {
    if (!callback) throw System::ArgumentNullException::ForParameter("callback");
    // The task owns the callback, keeping it alive until the worker answers.
    System::ThreadPool::Post([callback = std::move(callback)] { callback->onResponse("", true, NotAvailableError); });
}

void FakeAdvertisingIdPlugin::Request(const AndroidObject& context,
                                      std::shared_ptr<IGoogleAdvertisingIdCallback> callback) {
    if (!callback) throw System::ArgumentNullException::ForParameter("callback");
    std::optional<Answer> immediate;
    {
        std::lock_guard lock(_mutex);
        if (_missing) {
            // Thrown before anything is recorded, so RequestCount and Contexts stay unchanged.
            throw AndroidBridgeException("java.lang.ClassNotFoundException: " +
                                         std::string(AdvertisingIdPlugin::PluginClass));
        }
        ++_requests;
        _contexts.push_back(context);
        immediate = _immediate;
        if (!immediate) _pending.push_back(callback);
    }
    // Called after the lock is released: the mutex is not recursive, so a callback that requests
    // again would deadlock under it.
    if (immediate) callback->onResponse(immediate->gaid, immediate->isLimitAdTrackingEnabled, immediate->error);
}

// An empty answer returns to queuing; requests already pending still wait for Respond.
void FakeAdvertisingIdPlugin::AnswerImmediately(std::optional<Answer> answer) {
    std::lock_guard lock(_mutex);
    _immediate = std::move(answer);
}

void FakeAdvertisingIdPlugin::SetMissing(bool missing) {
    std::lock_guard lock(_mutex);
    _missing = missing;
}

int FakeAdvertisingIdPlugin::RequestCount() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

std::vector<AndroidObject> FakeAdvertisingIdPlugin::Contexts() const {
    std::lock_guard lock(_mutex);
    return _contexts;
}

bool FakeAdvertisingIdPlugin::Respond(const Answer& answer) {
    std::shared_ptr<IGoogleAdvertisingIdCallback> callback;
    {
        std::lock_guard lock(_mutex);
        if (_pending.empty()) return false;
        callback = _pending.front();
        // Removed before the call, so a callback that itself calls Respond reaches the next
        // request.
        _pending.erase(_pending.begin());
    }
    callback->onResponse(answer.gaid, answer.isLimitAdTrackingEnabled, answer.error);
    return true;
}

} // namespace Platform
