/*
 * Runs the smoke of a standing locomotive while the effect is enabled; a ratio of exactly 0.05
 * already stops it.
 */
#include "Scripts/Game/Presentation/Train/Effects/Smoke/NormalSmokeBehaviour.h"

#include "Scripts/Game/Presentation/Train/Effects/Smoke/SmokeParticles.h"

namespace Game::Presentation::Train::Effects {

void NormalSmokeBehaviour::Init() {
    SmokeParticles::Activate(*this);
    SmokeParticles::Stop(Smoke);
}

void NormalSmokeBehaviour::UpdateSmoke(float speedRatio, bool, bool, Engine::Vector3) {
    if (!IsEnabled) {
        SmokeParticles::Stop(Smoke);
        return;
    }
    SmokeParticles::SetPlaying(Smoke, speedRatio < IdleSpeedRatio);
}

// Plays whatever the speed, until the next UpdateSmoke checks the ratio again.
void NormalSmokeBehaviour::UpdateEnabled() { SmokeParticles::SetPlaying(Smoke, IsEnabled); }

} // namespace Game::Presentation::Train::Effects
