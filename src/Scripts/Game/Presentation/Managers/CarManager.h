#pragma once
// The presentation's front of the city's ambient cars: the cars hand themselves back through it.
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/CarManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"

namespace Game::Presentation::Managers {

class CarManager final : public ManagerBase<CarManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(CarManager, "Game.Presentation.Managers.CarManager");

    // Nothing while no scene component is registered.
    void DespawnCar(World::CarBehaviour* carToDespawn, World::CarBehaviour* templateCarBehaviour) {
        if (CarManagerBehaviour* behaviour = ActiveBehaviour()) behaviour->DespawnCar(carToDespawn, templateCarBehaviour);
    }
};

} // namespace Game::Presentation::Managers
