#pragma once
// What the smoke effects do with their particles: activate the effect for good at set-up, and play
// or stop only when that changes whether it plays. A missing system is a null reference.
#include "Engine/ParticleSystem.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"

namespace Game::Presentation::Train::Effects::SmokeParticles {

inline Engine::ParticleSystem& Checked(const Engine::Ref<Engine::ParticleSystem>& system) { return *system; }

inline void Play(const Engine::Ref<Engine::ParticleSystem>& system) { Checked(system).Play(); }
inline void Stop(const Engine::Ref<Engine::ParticleSystem>& system) { Checked(system).Stop(); }

inline void SetPlaying(const Engine::Ref<Engine::ParticleSystem>& system, bool playing) {
    Engine::ParticleSystem& particles = Checked(system);
    if (particles.IsPlaying() == playing) return;
    if (playing) {
        particles.Play();
    } else {
        particles.Stop();
    }
}

// The effect's own object, only when it is not active already.
inline void Activate(Engine::Component& effect) {
    Engine::SceneObject* object = effect.SceneObject();
    if (!object->ActiveSelf()) object->SetActive(true);
}

} // namespace Game::Presentation::Train::Effects::SmokeParticles
