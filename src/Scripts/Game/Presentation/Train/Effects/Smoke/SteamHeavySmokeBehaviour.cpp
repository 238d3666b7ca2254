/*
 * Shrinks a running steam engine's puffs as it gains speed: ratio 0.5 gives start sizes between
 * 1.5 and 2.5.
 */
#include "Scripts/Game/Presentation/Train/Effects/Smoke/SteamHeavySmokeBehaviour.h"

namespace Game::Presentation::Train::Effects {

void SteamHeavySmokeBehaviour::ApplySpeed(float speedRatio, bool isSpedUp) {
    Smoke->StartSize() = isSpedUp ? Engine::MinMaxCurve::TwoConstants(2.0f, 3.0f)
                                  : Engine::MinMaxCurve::TwoConstants(2.0f - speedRatio, 3.0f - speedRatio);
}

} // namespace Game::Presentation::Train::Effects
