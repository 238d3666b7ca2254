#pragma once
// The city's population tooltip: the current population with the current milestone's passengers
// per hour, and the next milestone's starting population with its passengers per hour (at the top
// milestone the next one is that milestone itself).
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Tooltip/UXLibTooltip.h"

namespace Game::Model {
class IGameModelContext;
}

namespace Game::Presentation::SharedWidgets {

class PopulationInfoTooltipBehaviour final
    : public Engine::Cloneable<PopulationInfoTooltipBehaviour, Quarrowe::Common::UxLibrary::UXLibTooltip> {
public:
    static constexpr const char* PerHourText = "/1h";

    PopulationInfoTooltipBehaviour() = default;
    PopulationInfoTooltipBehaviour(const PopulationInfoTooltipBehaviour& other)
        : Cloneable(other), _populationFromToComponent(other._populationFromToComponent),
          _nextFromToComponent(other._nextFromToComponent) {}

    // Each with two sub-components: the passengers per hour and "/1h".
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _populationFromToComponent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _nextFromToComponent;

    // Without a city model (or milestones) the rows keep what they showed.
    void Init(const Game::Model::IGameModelContext* gameModelContext);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        UXLibTooltip::RemapReferences(map);
        map(_populationFromToComponent);
        map(_nextFromToComponent);
    }
    std::string TypeName() const override { return "PopulationInfoTooltipBehaviour"; }
};

} // namespace Game::Presentation::SharedWidgets
