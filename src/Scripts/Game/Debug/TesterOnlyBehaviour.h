#pragma once
// Hides its object from players who are not testers. It decides once, when it wakes: a later
// change of the player's tester flag does not show the object again. Without a player model to
// ask, the object is hidden.
#include <string>

#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Debug {

class TesterOnlyBehaviour
    : public Engine::Cloneable<TesterOnlyBehaviour, Quarrowe::Common::NuvoEngineBehavior<Presentation::PresentationContext>> {
public:
    std::string TypeName() const override { return "TesterOnlyBehaviour"; }

protected:
    void Awake() override;
};

} // namespace Game::Debug
