#pragma once
// Particle systems as recorders: the play state and the flags the game sets; no particle exists.
// Play and Stop act on the child systems too unless told otherwise. After Stop the system is not
// playing at once; StopEmitting leaves the emitted particles alive (AliveAfterStop), StopAndClear
// and Clear remove them.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/ParticleModules.h"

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

    // The main module's start values, the emission shape and the emission bursts; only recorded.
    ParticleSystemScalingMode ScalingMode() const noexcept { return _scalingMode; }
    void SetScalingMode(ParticleSystemScalingMode mode) noexcept { _scalingMode = mode; }
    MinMaxCurve& StartSize() noexcept { return _startSize; }
    const MinMaxCurve& StartSize() const noexcept { return _startSize; }
    MinMaxCurve& StartSpeed() noexcept { return _startSpeed; }
    const MinMaxCurve& StartSpeed() const noexcept { return _startSpeed; }
    ParticleShapeModule& Shape() noexcept { return _shape; }
    const ParticleShapeModule& Shape() const noexcept { return _shape; }
    std::vector<ParticleBurst>& Bursts() noexcept { return _bursts; }
    const std::vector<ParticleBurst>& Bursts() const noexcept { return _bursts; }
    ParticleEmissionRates& Emission() noexcept { return _emission; }
    const ParticleEmissionRates& Emission() const noexcept { return _emission; }
    ParticleVelocityOverLifetimeModule& VelocityOverLifetime() noexcept { return _velocityOverLifetime; }
    const ParticleVelocityOverLifetimeModule& VelocityOverLifetime() const noexcept { return _velocityOverLifetime; }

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
    ParticleSystemScalingMode _scalingMode = ParticleSystemScalingMode::Local;
    MinMaxCurve _startSize{1.0F};
    MinMaxCurve _startSpeed{5.0F};
    ParticleShapeModule _shape;
    std::vector<ParticleBurst> _bursts;
    ParticleEmissionRates _emission;
    ParticleVelocityOverLifetimeModule _velocityOverLifetime;
};

} // namespace Engine
