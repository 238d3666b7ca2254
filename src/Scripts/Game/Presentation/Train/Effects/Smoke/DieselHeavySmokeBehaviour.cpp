/*
 * Thins a running diesel's smoke as it gains speed: ratio 0.5 gives 5 - 2 = 3, ratio 1 gives 1.
 */
#include "Scripts/Game/Presentation/Train/Effects/Smoke/DieselHeavySmokeBehaviour.h"

namespace Game::Presentation::Train::Effects {

void DieselHeavySmokeBehaviour::ApplySpeed(float speedRatio, bool isSpedUp) {
    Smoke->Emission().rateOverDistance = Engine::MinMaxCurve(isSpedUp ? 5.0f : 5.0f - 4.0f * speedRatio);
}

} // namespace Game::Presentation::Train::Effects
