#pragma once
// The parameters that travel with a screen switch, as the first element of its details. An element
// may be absent (null), plain parameters or a remote screen's parameters.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation::Screens {

enum class UseTransition : int { No = 0, Yes = 1 };

class ScreenInitParameters {
public:
    ScreenInitParameters() = default;
    ScreenInitParameters(UseTransition transition, std::string transitionLocaKey, bool welcomeMessage,
                         std::function<void()> transitionAction, std::function<void()> afterTransitionAction)
        : Transition(transition), TransitionLocaKey(std::move(transitionLocaKey)), WelcomeMessage(welcomeMessage),
          TransitionAction(std::move(transitionAction)), AfterTransitionAction(std::move(afterTransitionAction)) {}
    virtual ~ScreenInitParameters() = default;

    UseTransition Transition = UseTransition::No;
    std::string TransitionLocaKey;
    bool WelcomeMessage = false;
    // Each may be empty.
    std::function<void()> TransitionAction;
    std::function<void()> AfterTransitionAction;
};

// A screen whose scene is loaded from the content catalog before it is shown.
class RemoteScreenInitParameters : public ScreenInitParameters {
public:
    // Asked in order, after the scene has loaded; the first false holds the switch back.
    std::vector<std::function<bool()>> CheckFunctions;
    std::string RemoteScreenAddress;

protected:
    RemoteScreenInitParameters() = default;
};

class RegionScreenInitParameters final : public RemoteScreenInitParameters {
public:
    RegionScreenInitParameters(Game::Model::Identifiers::RegionId regionId, std::function<void()> afterTransitionAction)
        : RegionId(regionId) {
        Transition = UseTransition::Yes;
        AfterTransitionAction = std::move(afterTransitionAction);
    }

    Game::Model::Identifiers::RegionId RegionId;
};

using ScreenDetail = std::shared_ptr<ScreenInitParameters>;
// A switch's details: at least one element, the first of which the screens read.
using ScreenDetails = std::vector<ScreenDetail>;

} // namespace Game::Presentation::Screens
