#pragma once
// A steam locomotive's running smoke (speed ratio 0.05 and up): the slower the train, the bigger the
// puffs (start size between 2 and 3 less the ratio; 2 and 3 when sped up). An added velocity shifts
// the particles' velocity-over-lifetime curves from the ones the effect had at Init.
#include <string>

#include "Engine/ParticleSystem.h"
#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/Train/Effects/Smoke/SmokeBehaviour.h"

namespace Game::Presentation::Train::Effects {

class SteamHeavySmokeBehaviour : public Engine::Cloneable<SteamHeavySmokeBehaviour, SmokeBehaviour> {
public:
    Engine::Ref<Engine::ParticleSystem> Smoke;
    float ChangeSetupSpeedThreshold = 0.9f;
    void Init() override;
    void UpdateSmoke(float speedRatio, bool isAccelerating, bool isSpedUp, Engine::Vector3 addedVelocity) override;
    void UpdateEnabled() override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(Smoke); }

private:
    bool _isFullSpeedSetup = false;
    Engine::MinMaxCurve _xLifetimeVelocity;
    Engine::MinMaxCurve _yLifetimeVelocity;
    Engine::MinMaxCurve _zLifetimeVelocity;
    Engine::Vector3 _lastAppliedAddedVelocity;

public:
    std::string TypeName() const override { return "SteamHeavySmokeBehaviour"; }
};

} // namespace Game::Presentation::Train::Effects
