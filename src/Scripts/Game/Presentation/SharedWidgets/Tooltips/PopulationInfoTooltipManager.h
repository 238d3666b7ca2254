#pragma once
// The anchor of the city's population tooltip, opened when a population display is tapped (the
// city shops, the buildings inventory, the HUD's population bar).
#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::SharedWidgets {

class PopulationInfoTooltipManager final
    : public Engine::Cloneable<PopulationInfoTooltipManager, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    Engine::Ref<Engine::UIRect> _tooltipPointRT;

    // Shows the population tooltip at _tooltipPointRT, filled from the game model; nothing without
    // an anchor or a tooltip manager.
    void Init();

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_tooltipPointRT); }
    std::string TypeName() const override { return "PopulationInfoTooltipManager"; }
};

} // namespace Game::Presentation::SharedWidgets
