#pragma once
// One screen switch in progress: it waits (while its transition lock is held, then for a progress
// check, when one is set), then runs its transition actions and then its after-transition actions,
// always in that order.
#include <functional>
#include <memory>
#include <string>

#include "Scripts/Game/Presentation/Managers/ILock.h"

namespace Game::Presentation::Screens {

// True when the wait is over; fills the label, the progress (0 to 1) and the error, if any.
using CheckProgress = std::function<bool(std::string& label, float& progress, bool& isError, std::string& errorText)>;

class IScreenTransitionHandler {
public:
    virtual ~IScreenTransitionHandler() = default;

    // Replaces any earlier check.
    virtual void WaitUntil(CheckProgress checkProgress) = 0;
    // Replaces any earlier lock. The handler locks it on its first run unless it was locked
    // already, and waits while it is locked; nothing times out.
    virtual void AddTransitionLock(std::shared_ptr<Managers::ILock> transitionLock) = 0;
    virtual void AddTransitionAction(std::function<void()> onTransition) = 0;
    virtual void AddAfterTransitionAction(std::function<void()> onAfterTransition) = 0;
};

} // namespace Game::Presentation::Screens
