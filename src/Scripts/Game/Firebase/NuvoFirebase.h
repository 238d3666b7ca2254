#pragma once
// The analytics sender and the crash reporter's labels (the player and the device).
#include <memory>
#include <string>

#include "Platform/CrashReporter.h"

namespace Quarrowe::Common::Backend {
class BackendFacade;
}
namespace Quarrowe::Common::EventTracking {
class IDwhEventTracking;
}
namespace Quarrowe::Common {
class EventAggregator;
}

namespace Plugins::Quarrowe::Firebase {

class NuvoFirebase {
public:
    NuvoFirebase(::Quarrowe::Common::Backend::BackendFacade& backend,
                 ::Quarrowe::Common::EventTracking::IDwhEventTracking* eventTracking);

    const std::shared_ptr<Platform::IAnalytics>& Analytics() const noexcept { return _analytics; }
    // The crash reporter's user id = playerId, its key "deviceId" = the backend's device id, and a
    // warning naming both. The access token is not recorded.
    void Init(const std::string& playerId, const std::string& gameAccessToken);
    void Dispose() {}

private:
    std::shared_ptr<Platform::IAnalytics> _analytics;
    ::Quarrowe::Common::Backend::BackendFacade& _backend;
    ::Quarrowe::Common::EventTracking::IDwhEventTracking* _eventTracking;
};

} // namespace Plugins::Quarrowe::Firebase

namespace Game::Firebase::Implementation {

// The bridge from game events to the analytics sender. No game event is forwarded yet.
class FirebaseAnalyticsManager {
public:
    FirebaseAnalyticsManager(const Plugins::Quarrowe::Firebase::NuvoFirebase& firebase,
                             Quarrowe::Common::EventAggregator* eventAggregator)
        : _analytics(firebase.Analytics()), _eventAggregator(eventAggregator) {}
    void Dispose() {
        _analytics.reset();
        _eventAggregator = nullptr;
    }

private:
    std::shared_ptr<Platform::IAnalytics> _analytics;
    Quarrowe::Common::EventAggregator* _eventAggregator;
};

} // namespace Game::Firebase::Implementation
