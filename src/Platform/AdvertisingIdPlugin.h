#pragma once
// The maker's advertising-id plug-in on the Android side, as the game calls it through the native
// bridge: the static "Request" of its class "GoogleAdvertisingId" with the application context and
// a callback object, which it answers once, from any thread, by calling "onResponse" with (gaid,
// isLimitAdTrackingEnabled, error). An empty error means success.
//
// One plug-in is installed per process. Without an install it is the headless plug-in, which
// answers as a device without it would: on a worker, with an empty id and an error text. Tests
// install a FakeAdvertisingIdPlugin. The engine's test reset puts the headless plug-in back.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/AndroidBridge.h"

namespace Platform {

// The plug-in's callback interface; onResponse may run on any thread.
class IGoogleAdvertisingIdCallback {
public:
    virtual ~IGoogleAdvertisingIdCallback() = default;
    virtual void onResponse(const std::string& gaid, bool isLimitAdTrackingEnabled, const std::string& error) = 0;
};

class IAdvertisingIdPlugin {
public:
    virtual ~IAdvertisingIdPlugin() = default;
    // "Request"(context, callback). May throw AndroidBridgeException where the plug-in is missing.
    virtual void Request(const AndroidObject& context, std::shared_ptr<IGoogleAdvertisingIdCallback> callback) = 0;
};

class AdvertisingIdPlugin {
public:
    AdvertisingIdPlugin() = delete;
    static constexpr const char* PluginClass = "com.quarrowe.ads.GoogleAdvertisingId";

    static std::shared_ptr<IAdvertisingIdPlugin> Current();
    // None puts the headless plug-in back; returns the one replaced.
    static std::shared_ptr<IAdvertisingIdPlugin> Install(std::shared_ptr<IAdvertisingIdPlugin> plugin);
};

// Answers every request on a worker thread with an empty id, limit-ad-tracking on, and this error.
class HeadlessAdvertisingIdPlugin final : public IAdvertisingIdPlugin {
public:
    static constexpr const char* NotAvailableError = "Advertising id is not available on this device";
    void Request(const AndroidObject& context, std::shared_ptr<IGoogleAdvertisingIdCallback> callback) override;
};

// Keeps each request until the test answers it (on the calling thread, or a thread of its own),
// or answers at once with a scripted reply; can be made to throw as a missing plug-in does.
class FakeAdvertisingIdPlugin final : public IAdvertisingIdPlugin {
public:
    struct Answer {
        std::string gaid;
        bool isLimitAdTrackingEnabled = false;
        std::string error;
    };

    void Request(const AndroidObject& context, std::shared_ptr<IGoogleAdvertisingIdCallback> callback) override;

    // Answer every later request at once, on the requesting thread.
    void AnswerImmediately(std::optional<Answer> answer);
    // Throw AndroidBridgeException from Request, as a missing plug-in makes the bridge call do.
    void SetMissing(bool missing);

    int RequestCount() const;
    std::vector<AndroidObject> Contexts() const;
    // Answers the oldest pending request on the calling thread; false when none is pending.
    bool Respond(const Answer& answer);

private:
    mutable std::mutex _mutex;
    std::vector<std::shared_ptr<IGoogleAdvertisingIdCallback>> _pending;
    std::vector<AndroidObject> _contexts;
    std::optional<Answer> _immediate;
    bool _missing = false;
    int _requests = 0;
};

} // namespace Platform
