#pragma once
// The HUD's city population bar: the population within its current milestone (from its start to
// its end), and "population / milestone end" on the bar's third sub-component. A tap pulses the
// bar's second sub-component and opens the population tooltip.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/PopulationInfoTooltipManager.h"

namespace Game::Presentation::UI::HUD {

class HUDPopulationProgress final
    : public Engine::Cloneable<HUDPopulationProgress, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr int PulseSubComponent = 1;
    static constexpr int LabelSubComponent = 2;

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<SharedWidgets::PopulationInfoTooltipManager> _populationInfoTooltipManager;

    void Refresh();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_progressBar);
        map(_populationInfoTooltipManager);
    }
    std::string TypeName() const override { return "HUDPopulationProgress"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPopulationChanged(const Model::City::CityEvents::CityPopulationChangedEvent& evt);
    void OnClicked();
};

} // namespace Game::Presentation::UI::HUD
