/*
 * Keeps a particle effect playing while the speed ratio is below IdleSpeedRatio and the effect is
 * enabled. Init leaves it stopped, so nothing shows before the first update.
 */
#include "Scripts/Game/Presentation/Train/Effects/Smoke/SteamNormalSmokeBehaviour.h"

#include "Scripts/Game/Presentation/Train/Effects/Smoke/SmokeParticles.h"

namespace Game::Presentation::Train::Effects {

void SteamNormalSmokeBehaviour::Init() {
    SmokeParticles::Activate(*this);
    SmokeParticles::Stop(Smoke);
}

void SteamNormalSmokeBehaviour::UpdateSmoke(float speedRatio, bool, bool, Engine::Vector3) {
    if (!IsEnabled) {
        SmokeParticles::Stop(Smoke);
        return;
    }
    SmokeParticles::SetPlaying(Smoke, speedRatio < IdleSpeedRatio);
}

// Ignores speed: enabling starts the effect at once, and the next UpdateSmoke decides by speed
// again.
void SteamNormalSmokeBehaviour::UpdateEnabled() { SmokeParticles::SetPlaying(Smoke, IsEnabled); }

} // namespace Game::Presentation::Train::Effects
