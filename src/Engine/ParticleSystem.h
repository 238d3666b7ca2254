#pragma once
// Particle systems as recorders: the play state and the flags the game sets; no particle exists.
// Play and Stop act on the child systems too unless told otherwise. After Stop the system is not
// playing at once; StopEmitting leaves the emitted particles alive (AliveAfterStop), StopAndClear
// and Clear remove them.
#include <string>

#include "Engine/Component.h"

namespace Engine {

enum class ParticleSystemStopBehavior : int { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Cloneable<ParticleSystem> {
public:
    ParticleSystem() = default;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);

    bool IsPlaying() const noexcept { return _playing; }
    bool IsPaused() const noexcept { return _paused; }
    // Playing with emission enabled.
    bool IsEmitting() const noexcept { return _playing && _emissionEnabled; }
    // Stopped, with particles of an earlier play still alive (not cleared).
    bool HasLiveParticles() const noexcept { return _liveParticles; }
    bool IsStopped() const noexcept { return !_playing && !_paused && !_liveParticles; }

    // "Play on awake": the system plays when it is enabled.
    bool PlayOnAwake() const noexcept { return _playOnAwake; }
    void SetPlayOnAwake(bool value) noexcept { _playOnAwake = value; }
    bool Prewarm() const noexcept { return _prewarm; }
    void SetPrewarm(bool value) noexcept { _prewarm = value; }
    bool EmissionEnabled() const noexcept { return _emissionEnabled; }
    void SetEmissionEnabled(bool value) noexcept { _emissionEnabled = value; }

    // How often Play and Stop reached this system (directly or through a parent).
    int PlayCount() const noexcept { return _playCount; }
    int StopCount() const noexcept { return _stopCount; }

    std::string TypeName() const override { return "ParticleSystem"; }

protected:
    void OnEnable() override;

private:
    template <class F>
    void Each(bool withChildren, F&& apply);

    bool _playOnAwake = true;
    bool _prewarm = false;
    bool _emissionEnabled = true;
    bool _playing = false;
    bool _paused = false;
    bool _liveParticles = false;
    int _playCount = 0;
    int _stopCount = 0;
};

} // namespace Engine
