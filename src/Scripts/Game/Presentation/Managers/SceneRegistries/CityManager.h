#pragma once
// Holds the city's scene component, which registers itself when the engine creates it.
#include "Engine/Ref.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"

namespace Game::Presentation::City {
class CityBehaviour;
}

namespace Game::Presentation::Managers {

class CityManager;
class CityManagerBehaviour final : public Engine::Cloneable<CityManagerBehaviour, ManagerBehaviourBase<CityManager>> {};

class CityManager final : public ManagerBase<CityManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(CityManager, "Game.Presentation.Managers.CityManager");

    void RegisterVisual(City::CityBehaviour* cityBehaviour);
    // Null before the city registers and once it is gone.
    City::CityBehaviour* CityBehaviour() const;

private:
    Engine::Ref<City::CityBehaviour> _cityBehaviour;
};

} // namespace Game::Presentation::Managers
