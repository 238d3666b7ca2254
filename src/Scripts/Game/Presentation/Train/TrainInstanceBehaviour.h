#pragma once
// The click component of a train object: a click that the input manager counts as a selection of
// a world object runs the train's action.
#include <string>

#include "Engine/Component.h"
#include "Engine/UI/PointerEvents.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "System/Delegate.h"

namespace Game::Presentation::Train {

class TrainInstanceBehaviour
    : public Engine::Cloneable<TrainInstanceBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>,
      public Engine::IPointerClickHandler {
public:
    TrainInstanceBehaviour() = default;
    // A copy starts without an action: the action belongs to the train that set it.
    TrainInstanceBehaviour(const TrainInstanceBehaviour& other) : Cloneable(other) {}

    // Replaces any earlier action; an empty one makes clicks do nothing.
    void Init(System::Delegate<void()> action) { _callOnClick = std::move(action); }

    // Without an action (or with one whose target is gone) nothing, and the input manager is not
    // asked; NullReferenceException without a context or an input manager.
    void OnPointerClick(const Engine::PointerEventData& eventData) override;

    std::string TypeName() const override { return "TrainInstanceBehaviour"; }

private:
    System::Delegate<void()> _callOnClick;
};

} // namespace Game::Presentation::Train
