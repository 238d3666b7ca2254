/*
 * Keeps the play state of particle systems as a few flags and counters, with no simulation behind
 * them. Each public call passes a small state change to a shared walker, which applies it to this
 * system alone or to every system in the hierarchy below its scene object. Playing and paused are
 * never both set, and the live particle flag is what separates a stopped system from one whose
 * particles linger.
 */
#include "Engine/ParticleSystem.h"

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"

namespace Engine {

namespace {

// This object's systems, then its children's depth first, inactive ones too (the order of
// GetComponentsInChildren), in place: collecting them first would allocate at each play or stop.
template <class F>
void EachBelow(const Engine::SceneObject& object, F& apply) {
    object.ForEachComponent<ParticleSystem>([&apply](ParticleSystem* system) { apply(*system); });
    const Engine::Transform* transform = object.Transform();
    for (int i = 0; i < transform->ChildCount(); ++i) EachBelow(*transform->GetChild(i)->SceneObject(), apply);
}

} // namespace

template <class F>
void ParticleSystem::Each(bool withChildren, F&& apply) {
    // A system without a scene object has no hierarchy to walk, so only the system itself changes.
    if (!withChildren || SceneObject() == nullptr) {
        apply(*this);
        return;
    }
    EachBelow(*SceneObject(), apply);
}

void ParticleSystem::Play(bool withChildren) {
    Each(withChildren, [](ParticleSystem& system) {
        // Counts only a change into playing: Play, Play, Pause, Play gives 2, since resuming from
        // pause counts again.
        if (!system._playing) ++system._playCount;
        system._playing = true;
        system._paused = false;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    Each(withChildren, [behavior](ParticleSystem& system) {
        // Stopping an idle system is not counted and leaves lingering particles alone, unless
        // clearing was asked for. Play, Stop with StopEmitting, then Stop with
        // StopEmittingAndClear ends with one stop and no live particles.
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
        // A stopped system stays stopped instead of becoming paused.
        if (!system._playing) return;
        system._playing = false;
        system._paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    Each(withChildren, [](ParticleSystem& system) { system._liveParticles = false; });
}

void ParticleSystem::OnEnable() {
    // Children are left out because each child system follows its own flag when it is enabled.
    if (_playOnAwake) Play(false);
}

} // namespace Engine
