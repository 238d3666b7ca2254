#pragma once
// A steam locomotive's running smoke (speed ratio 0.05 and up): the slower the train, the bigger the
// puffs (start size between 2 and 3 less the ratio; 2 and 3 when sped up). An added velocity shifts
// the particles' velocity-over-lifetime curves from the ones the effect had at Init.
#include <string>

#include "Scripts/Game/Presentation/Train/Effects/Smoke/HeavySmokeBehaviour.h"

namespace Game::Presentation::Train::Effects {

class SteamHeavySmokeBehaviour final : public Engine::Cloneable<SteamHeavySmokeBehaviour, HeavySmokeBehaviour> {
protected:
    void ApplySpeed(float speedRatio, bool isSpedUp) override;

public:
    std::string TypeName() const override { return "SteamHeavySmokeBehaviour"; }
};

} // namespace Game::Presentation::Train::Effects
