/*
 * Plays or stops the spark particles by speed while the effect is enabled, starting from the
 * stopped state Init leaves.
 */
#include "Scripts/Game/Presentation/Train/Effects/Smoke/ElectricSparksBehaviour.h"

#include "Scripts/Game/Presentation/Train/Effects/Smoke/SmokeParticles.h"

namespace Game::Presentation::Train::Effects {

void ElectricSparksBehaviour::Init() {
    SmokeParticles::Activate(*this);
    SmokeParticles::Stop(Sparks);
}

void ElectricSparksBehaviour::UpdateSmoke(float speedRatio, bool, bool isSpedUp, Engine::Vector3) {
    if (!IsEnabled) {
        SmokeParticles::Stop(Sparks);
        return;
    }
    // With thresholds 0.05 and 0.7, ratio 0.3 gives sparks and 0.7 none; being sped up overrides
    // both limits.
    const bool run = isSpedUp || (IdleSpeedThreshold < speedRatio && speedRatio < TurnOffSpeedThreshold);
    SmokeParticles::SetPlaying(Sparks, run);
}

void ElectricSparksBehaviour::UpdateEnabled() { SmokeParticles::SetPlaying(Sparks, IsEnabled); }

} // namespace Game::Presentation::Train::Effects
