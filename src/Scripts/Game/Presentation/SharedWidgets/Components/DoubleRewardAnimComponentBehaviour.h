#pragma once
// One doubling animation of a pass milestone reward: the amount counts up from the reward to twice
// the reward in the component's graph, then the reward flies to the HUD and the milestone's check
// mark pops in. Available after Initialize, busy from StartProcess until the graph reports the
// end; after StopProcess it no longer listens and stays unavailable until Initialize runs again.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphData.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Popups {
class MilestoneRewardItemBehaviour;
}

namespace Game::Presentation::SharedWidgets {

class DoubleRewardAnimComponentBehaviour final
    : public Engine::Cloneable<DoubleRewardAnimComponentBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* StartEvent = "OnStartDoubleRewardProcess";
    static constexpr const char* CompleteEvent = "OnCompleteDoubleRewardProcess";

    DoubleRewardAnimComponentBehaviour() = default;
    DoubleRewardAnimComponentBehaviour(const DoubleRewardAnimComponentBehaviour&) = default;

    // Set on the template: the animated element (also where the final flight starts), the number
    // that counts up and the graph link.
    Engine::Ref<Engine::UIRect> _mainRT;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _textComponent;
    Quarrowe::Common::UxLibrary::UXLibAnimations _animations;

    void Initialize();
    void StartProcess(const Game::Model::ValueObjects::Item& rewardItem,
                      UI::Popups::MilestoneRewardItemBehaviour* rewardItemBehaviour);
    void StopProcess();
    void DeactivateObject();
    bool IsAvailable() const noexcept { return _isAvailable; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "DoubleRewardAnimComponentBehaviour"; }

private:
    void OnCompleteDoubleRewardProcess(const Engine::UIGraph::GraphDataPtr&);

    Game::Model::ValueObjects::Item _rewardItem;
    Engine::Ref<UI::Popups::MilestoneRewardItemBehaviour> _rewardItemBehaviour;
    Game::Model::Identifiers::MaterialId _materialId;
    bool _isAvailable = false;
};

} // namespace Game::Presentation::SharedWidgets
