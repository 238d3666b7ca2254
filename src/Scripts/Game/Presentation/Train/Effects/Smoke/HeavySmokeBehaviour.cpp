/*
 * Runs a moving locomotive's smoke and bends its drift by an added velocity, leaving the look at
 * each speed to ApplySpeed. Init must run before UpdateSmoke, because it stores the curves that
 * later shifts start from.
 */
#include "Scripts/Game/Presentation/Train/Effects/Smoke/HeavySmokeBehaviour.h"

#include "Scripts/Game/Presentation/Train/Effects/Smoke/SmokeParticles.h"

namespace Game::Presentation::Train::Effects {

void HeavySmokeBehaviour::Init() {
    SmokeParticles::Activate(*this);
    SmokeParticles::Stop(Smoke);
    const Engine::ParticleVelocityOverLifetimeModule& velocity = Smoke->VelocityOverLifetime();
    _xLifetimeVelocity = velocity.x;
    _yLifetimeVelocity = velocity.y;
    _zLifetimeVelocity = velocity.z;
}

void HeavySmokeBehaviour::UpdateSmoke(float speedRatio, bool, bool isSpedUp, Engine::Vector3 addedVelocity) {
    if (!IsEnabled) {
        SmokeParticles::Stop(Smoke);
        return;
    }
    SmokeParticles::SetPlaying(Smoke, speedRatio >= IdleSpeedRatio);
    // Stopped smoke needs neither its look nor its curves updated.
    if (!Smoke->IsPlaying()) return;
    ApplySpeed(speedRatio, isSpedUp);
    if (addedVelocity.SqrMagnitude() < 1e-10f) return;
    // A velocity within 0.00001 of the last one applied would give nearly the same curves, so they
    // are not rebuilt.
    if ((addedVelocity - _lastAppliedAddedVelocity).SqrMagnitude() < 1e-10f) return;
    Engine::ParticleVelocityOverLifetimeModule& velocity = Smoke->VelocityOverLifetime();
    // Adds to the curve stored at Init, not the current one, so repeated shifts do not pile up.
    velocity.x = AddToCurve(_xLifetimeVelocity, addedVelocity.x);
    velocity.y = AddToCurve(_yLifetimeVelocity, addedVelocity.y);
    velocity.z = AddToCurve(_zLifetimeVelocity, addedVelocity.z);
    _lastAppliedAddedVelocity = addedVelocity;
}

void HeavySmokeBehaviour::UpdateEnabled() { SmokeParticles::SetPlaying(Smoke, IsEnabled); }

} // namespace Game::Presentation::Train::Effects
