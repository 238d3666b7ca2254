/*
 * Runs the smoke of a standing diesel while the effect is enabled, after Init has activated its
 * object and stopped the particles.
 */
#include "Scripts/Game/Presentation/Train/Effects/Smoke/DieselNormalSmokeBehaviour.h"

#include "Scripts/Game/Presentation/Train/Effects/Smoke/SmokeParticles.h"

namespace Game::Presentation::Train::Effects {

void DieselNormalSmokeBehaviour::Init() {
    SmokeParticles::Activate(*this);
    SmokeParticles::Stop(Smoke);
}

void DieselNormalSmokeBehaviour::UpdateSmoke(float speedRatio, bool, bool, Engine::Vector3) {
    if (!IsEnabled) {
        SmokeParticles::Stop(Smoke);
        return;
    }
    SmokeParticles::SetPlaying(Smoke, speedRatio < IdleSpeedRatio);
}

// Ignores the speed: the next UpdateSmoke applies the idle threshold again.
void DieselNormalSmokeBehaviour::UpdateEnabled() { SmokeParticles::SetPlaying(Smoke, IsEnabled); }

} // namespace Game::Presentation::Train::Effects
