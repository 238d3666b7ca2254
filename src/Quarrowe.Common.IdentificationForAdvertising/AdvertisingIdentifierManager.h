#pragma once
// The device's advertising identifier and the ad-tracking questions. The identifier comes from the
// maker's Android plug-in, which may answer on any thread; the answer is posted to the context
// captured at the request, so callers on the main thread get their callback there. Tracking
// authorization does not exist on this platform: it is always NotSupported.
#include <functional>
#include <memory>
#include <string>

#include "Platform/AdvertisingIdPlugin.h"
#include "System/MainThread.h"

namespace Quarrowe::Common::IdentificationForAdvertising {

enum class TrackingAuthorizationStatus : int {
    NotSupported = -2,
    Error = -1,
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3,
};

using AdvertisingIdentifierCallback =
    std::function<void(const std::string& advertisingIdentifier, bool isTrackingEnabled,
                       TrackingAuthorizationStatus status, const std::string& error)>;
using TrackingAuthorizationCallback = std::function<void(TrackingAuthorizationStatus status)>;

// What the plug-in calls back: holds the caller's callback and the context of the thread that made it.
class GoogleAdvertisingIdCallback final : public Platform::IGoogleAdvertisingIdCallback {
public:
    explicit GoogleAdvertisingIdCallback(AdvertisingIdentifierCallback callback);
    // Any thread: posts the caller's callback with the inverted limit flag and NotSupported.
    void onResponse(const std::string& gaid, bool isLimitAdTrackingEnabled, const std::string& error) override;

private:
    AdvertisingIdentifierCallback _callback;
    System::SynchronizationContext _context;
};

class AdvertisingIdentifierManager {
public:
    // Returns at once; the callback runs later on the requesting thread's context. A missing
    // plug-in throws (AndroidBridgeException) to the caller.
    void GetAdvertisingIdentifier(AdvertisingIdentifierCallback callback);

    bool CanRequestTrackingAuthorization() const noexcept { return false; }
    bool ShouldRequestTrackingAuthorization() const noexcept { return false; }
    Common::IdentificationForAdvertising::TrackingAuthorizationStatus TrackingAuthorizationStatus() const noexcept {
        return Common::IdentificationForAdvertising::TrackingAuthorizationStatus::NotSupported;
    }
    // Calls back with NotSupported before it returns.
    void RequestTrackingAuthorization(const TrackingAuthorizationCallback& callback);
};

} // namespace Quarrowe::Common::IdentificationForAdvertising
