#pragma once
// The city's scene component: hands itself to the city manager when the engine creates it
// (nowhere without a presentation context or city manager).
#include <string>

#include "Engine/Component.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::City {

class CityBehaviour
    : public Engine::Cloneable<CityBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    CityBehaviour() = default;
    CityBehaviour(const CityBehaviour&) = default;

    std::string TypeName() const override { return "CityBehaviour"; }

protected:
    void Awake() override;
};

} // namespace Game::Presentation::City
