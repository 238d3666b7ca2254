#pragma once
// Lets the platform ask the player for tracking authorisation before the callback runs. This
// platform never asks, so the callback runs at once, inside the call.
#include <functional>

#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"

namespace Game::Presentation::Managers {

class TrackingAuthorizationManager final : public ManagerBase<> {
public:
    QUARROWE_TYPE_NAME(TrackingAuthorizationManager, "Game.Presentation.Managers.TrackingAuthorizationManager");

    // The callback runs once the platform's question has been answered, or at once when the
    // platform needs none; an empty callback is allowed.
    void CheckTrackingAuthorization(const std::function<void()>& callback) {
        if (callback) callback();
    }
};

} // namespace Game::Presentation::Managers
