#include "Engine/ParticleSystem.h"

#include "Engine/SceneObject.h"

namespace Engine {

template <class F>
void ParticleSystem::Each(bool withChildren, F&& apply) {
    if (!withChildren || SceneObject() == nullptr) {
        apply(*this);
        return;
    }
    SceneObject()->ForEachComponentInChildren<ParticleSystem>(true, [&apply](ParticleSystem* system) { apply(*system); });
}

void ParticleSystem::Play(bool withChildren) {
    Each(withChildren, [](ParticleSystem& system) {
        if (!system._playing) ++system._playCount;
        system._playing = true;
        system._paused = false;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    Each(withChildren, [behavior](ParticleSystem& system) {
        if (system._playing || system._paused) {
            ++system._stopCount;
            system._liveParticles = behavior == ParticleSystemStopBehavior::StopEmitting;
        }
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) system._liveParticles = false;
        system._playing = false;
        system._paused = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    Each(withChildren, [](ParticleSystem& system) {
        if (!system._playing) return;
        system._playing = false;
        system._paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    Each(withChildren, [](ParticleSystem& system) { system._liveParticles = false; });
}

void ParticleSystem::OnEnable() {
    if (_playOnAwake) Play(false);
}

} // namespace Engine
