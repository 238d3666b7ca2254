#pragma once
// The screen-space canvas that overlay effects are placed on; it makes itself the visual-effect
// manager's overlay canvas when the engine creates it.
#include <string>

#include "Engine/Component.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Managers {

class VfxCanvasBehaviour final
    : public Engine::Cloneable<VfxCanvasBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    std::string TypeName() const override { return "VfxCanvasBehaviour"; }

protected:
    // NullReferenceException without a context or its visual-effect manager.
    void Awake() override;
};

} // namespace Game::Presentation::Managers
