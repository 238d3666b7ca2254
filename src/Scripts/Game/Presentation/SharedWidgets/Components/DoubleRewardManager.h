#pragma once
// The pool of reward-doubling animations of a pass popup. The doubling animations themselves are
// not built yet: the pool holds none, so StartProcess always answers that none is free and the
// callers fall back to their plain collect flight.
#include <string>

#include "Engine/Component.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"

namespace Game::Presentation::UI::Popups {
class MilestoneRewardItemBehaviour;
}

namespace Game::Presentation::SharedWidgets {

class DoubleRewardManager final : public Engine::Cloneable<DoubleRewardManager> {
public:
    // Hides every doubling animation and makes it available.
    void Initialize() {}
    // Starts the first free doubling animation for the item from the cell; false when none is free.
    bool StartProcess(const Game::Model::ValueObjects::Item& rewardItem,
                      UI::Popups::MilestoneRewardItemBehaviour* rewardItemBehaviour) {
        (void)rewardItem;
        (void)rewardItemBehaviour;
        return false;
    }
    // Stops every running doubling animation.
    void StopAllProcesses() {}

    std::string TypeName() const override { return "DoubleRewardManager"; }
};

} // namespace Game::Presentation::SharedWidgets
