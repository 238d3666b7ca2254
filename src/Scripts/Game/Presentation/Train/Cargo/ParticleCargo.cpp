/*
 * Sets emission from the current load alone, keeping no state between calls.
 */
#include "Scripts/Game/Presentation/Train/Cargo/ParticleCargo.h"

namespace Game::Presentation::Train::Cargo {

void ParticleCargo::SetRelative(float relative) {
    if (relative == 1.0f) return;
    // The bounds differ by mode: for 0.2 to 0.8, a load of 0.2 emits in neither and 0.8 in both.
    const bool emit = Reverse ? (relative < ActiveRange.x || relative >= ActiveRange.y)
                              : (ActiveRange.x < relative && relative <= ActiveRange.y);
    Engine::ParticleSystem& particles = *Particles;
    particles.SetEmissionEnabled(emit);
    particles.Play(true);
}

} // namespace Game::Presentation::Train::Cargo
