#pragma once
// A locomotive's running smoke (speed ratio 0.05 and up), denser or bigger the slower the train as
// each engine kind sets it. An added velocity shifts the particles' velocity-over-lifetime curves
// from the ones the effect had at Init.
#include "Engine/ParticleSystem.h"
#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/Train/Effects/Smoke/SmokeBehaviour.h"

namespace Game::Presentation::Train::Effects {

class HeavySmokeBehaviour : public SmokeBehaviour {
public:
    Engine::Ref<Engine::ParticleSystem> Smoke;
    float ChangeSetupSpeedThreshold = 0.9f;
    void Init() override;
    void UpdateSmoke(float speedRatio, bool isAccelerating, bool isSpedUp, Engine::Vector3 addedVelocity) override;
    void UpdateEnabled() override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(Smoke); }

protected:
    // Sets the playing smoke's look for the speed.
    virtual void ApplySpeed(float speedRatio, bool isSpedUp) = 0;

private:
    Engine::MinMaxCurve _xLifetimeVelocity;
    Engine::MinMaxCurve _yLifetimeVelocity;
    Engine::MinMaxCurve _zLifetimeVelocity;
    Engine::Vector3 _lastAppliedAddedVelocity;
};

} // namespace Game::Presentation::Train::Effects
