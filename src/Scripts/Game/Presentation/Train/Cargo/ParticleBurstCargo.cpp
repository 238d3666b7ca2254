/*
 * Turns a stream of load updates into single start and stop actions, with _isPlaying remembering
 * which came last.
 */
#include "Scripts/Game/Presentation/Train/Cargo/ParticleBurstCargo.h"

namespace Game::Presentation::Train::Cargo {

void ParticleBurstCargo::SetRelative(float relative) {
    if (relative == 1.0f) return;
    const bool inside = ActiveRange.x < relative && relative <= ActiveRange.y;
    const bool run = Reverse ? !inside : inside;
    Engine::ParticleSystem& particles = *Particles;
    if (run) {
        // Without this check, each update inside the range would restart the burst from the
        // beginning.
        if (_isPlaying) return;
        particles.Stop(true);
        particles.Play(true);
        particles.SetEmissionEnabled(true);
        _isPlaying = true;
    } else if (_isPlaying) {
        _isPlaying = false;
        particles.SetEmissionEnabled(false);
    }
}

} // namespace Game::Presentation::Train::Cargo
