#pragma once
// The doubling animations of a pass popup, one per reward slot that can be doubled at the same
// time. The manager holds no state of its own: a process starts on the first free component.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/DoubleRewardAnimComponentBehaviour.h"

namespace Game::Presentation::UI::Popups {
class MilestoneRewardItemBehaviour;
}

namespace Game::Presentation::SharedWidgets {

class DoubleRewardManager final : public Engine::Cloneable<DoubleRewardManager> {
public:
    // Set on the template.
    std::vector<Engine::Ref<DoubleRewardAnimComponentBehaviour>> _components;

    // Hides every component's element and makes it available.
    void Initialize();
    // False when every component is busy: the caller plays the plain flight instead.
    bool StartProcess(const Game::Model::ValueObjects::Item& rewardItem,
                      UI::Popups::MilestoneRewardItemBehaviour* rewardItemBehaviour);
    void StopAllProcesses();

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_components); }
    std::string TypeName() const override { return "DoubleRewardManager"; }
};

} // namespace Game::Presentation::SharedWidgets
