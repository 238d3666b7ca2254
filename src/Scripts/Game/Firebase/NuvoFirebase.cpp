/*
 * Creates the analytics sender and labels crash reports with the player and device.
 */
#include "Scripts/Game/Firebase/NuvoFirebase.h"

#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Logger/Log.h"

namespace Plugins::Quarrowe::Firebase {

// The backend is held by reference and must outlive this object. The leading :: is needed because
// a plain Quarrowe would resolve to Plugins::Quarrowe in this namespace.
NuvoFirebase::NuvoFirebase(::Quarrowe::Common::Backend::BackendFacade& backend,
                           ::Quarrowe::Common::EventTracking::IDwhEventTracking* eventTracking)
    : _analytics(std::make_shared<::Quarrowe::Common::Firebase::Analytics>()), _backend(backend),
      _eventTracking(eventTracking) {}

void NuvoFirebase::Init(const std::string& playerId, const std::string&) {
    auto reporter = Platform::CrashReporter::Current();
    // Read on each Init and not in the constructor.
    const std::string deviceId = _backend.DeviceId();
    reporter->SetUserId(playerId);
    reporter->SetCustomKey("deviceId", deviceId);
    Log::Warning("CRASHLYTICS deviceId=" + deviceId + ", playerId=" + playerId);
}

} // namespace Plugins::Quarrowe::Firebase
