#pragma once
// The session's analytics holder (its sender and the crash reporter's labels) and the bridge that
// reports game events from the event bus to the sender.
#include <memory>
#include <string>

#include "Platform/CrashReporter.h"
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Firebase/Analytics.h"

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

    // Always an Analytics sender.
    const std::shared_ptr<::Quarrowe::Common::Firebase::IAnalytics>& Analytics() const noexcept { return _analytics; }
    // The crash reporter's user id = playerId, its key "deviceId" = the backend's device id, and a
    // warning naming both. The access token is not recorded.
    void Init(const std::string& playerId, const std::string& gameAccessToken);
    void Dispose() {}

private:
    std::shared_ptr<::Quarrowe::Common::Firebase::IAnalytics> _analytics;
    ::Quarrowe::Common::Backend::BackendFacade& _backend;
    ::Quarrowe::Common::EventTracking::IDwhEventTracking* _eventTracking;
};

} // namespace Plugins::Quarrowe::Firebase

namespace Game::Firebase::Player {

struct PlayerFirebaseEvents {
    PlayerFirebaseEvents() = delete;
    // Nothing raises or handles it in this configuration.
    struct OnStorageSignedIn {
        QUARROWE_VALUE_EVENT(OnStorageSignedIn, "Game.Firebase.Player.PlayerFirebaseEvents+OnStorageSignedIn");
        std::string StorageId;
    };
};

} // namespace Game::Firebase::Player
