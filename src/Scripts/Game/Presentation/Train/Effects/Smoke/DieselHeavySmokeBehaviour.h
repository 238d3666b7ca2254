#pragma once
// A diesel locomotive's running smoke (speed ratio 0.05 and up): the slower the train, the denser
// (5 - 4 x ratio particles per unit of distance; 5 when sped up). An added velocity shifts the
// particles' velocity-over-lifetime curves from the ones the effect had at Init.
#include <string>

#include "Scripts/Game/Presentation/Train/Effects/Smoke/HeavySmokeBehaviour.h"

namespace Game::Presentation::Train::Effects {

class DieselHeavySmokeBehaviour final : public Engine::Cloneable<DieselHeavySmokeBehaviour, HeavySmokeBehaviour> {
protected:
    void ApplySpeed(float speedRatio, bool isSpedUp) override;

public:
    std::string TypeName() const override { return "DieselHeavySmokeBehaviour"; }
};

} // namespace Game::Presentation::Train::Effects
