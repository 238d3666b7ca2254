/*
 * Asks the Android plug-in for the advertising identifier and carries the answer back to the
 * context that asked. GetAdvertisingIdentifier wraps the caller's callback in a
 * GoogleAdvertisingIdCallback, whose onResponse posts the answer to that context.
 */
#include "Quarrowe.Common.IdentificationForAdvertising/AdvertisingIdentifierManager.h"

#include "System/Exception.h"

namespace Quarrowe::Common::IdentificationForAdvertising {

GoogleAdvertisingIdCallback::GoogleAdvertisingIdCallback(AdvertisingIdentifierCallback callback)
    : _callback(std::move(callback)), _context(System::MainThread::Capture()) {}

void GoogleAdvertisingIdCallback::onResponse(const std::string& gaid, bool isLimitAdTrackingEnabled,
                                             const std::string& error) {
    // Captured by value, since the argument strings and this object may be gone when the posted
    // call runs. A limit flag of true reaches the caller as trackingEnabled false.
    _context.Post([callback = _callback, gaid, trackingEnabled = !isLimitAdTrackingEnabled, error] {
        if (callback) callback(gaid, trackingEnabled, TrackingAuthorizationStatus::NotSupported, error);
    });
}

void AdvertisingIdentifierManager::GetAdvertisingIdentifier(AdvertisingIdentifierCallback callback) {
    auto bridge = Platform::AndroidBridge::Current();
    const Platform::AndroidObject activity = bridge->CurrentActivity();
    const Platform::AndroidObject context = bridge->ApplicationContext(activity);
    // Must be built on the requesting thread, because the constructor captures the current
    // context.
    auto proxy = std::make_shared<GoogleAdvertisingIdCallback>(std::move(callback));
    Platform::AdvertisingIdPlugin::Current()->Request(context, std::move(proxy));
}

void AdvertisingIdentifierManager::RequestTrackingAuthorization(const TrackingAuthorizationCallback& callback) {
    if (callback) callback(TrackingAuthorizationStatus::NotSupported);
}

} // namespace Quarrowe::Common::IdentificationForAdvertising
