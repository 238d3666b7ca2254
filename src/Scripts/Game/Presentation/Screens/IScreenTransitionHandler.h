#pragma once
// One screen switch in progress: it waits (for a progress check, when one is set), then runs its
// transition actions and then its after-transition actions, always in that order.
#include <functional>
#include <string>

namespace Game::Presentation::Screens {

// True when the wait is over; fills the label, the progress (0 to 1) and the error, if any.
using CheckProgress = std::function<bool(std::string& label, float& progress, bool& isError, std::string& errorText)>;

class IScreenTransitionHandler {
public:
    virtual ~IScreenTransitionHandler() = default;

    // Replaces any earlier check.
    virtual void WaitUntil(CheckProgress checkProgress) = 0;
    virtual void AddTransitionAction(std::function<void()> onTransition) = 0;
    virtual void AddAfterTransitionAction(std::function<void()> onAfterTransition) = 0;
};

} // namespace Game::Presentation::Screens
