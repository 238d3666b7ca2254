#pragma once
// An electric locomotive's sparks: they fly while the train picks up speed (a speed ratio strictly
// between the two thresholds) and whenever it is sped up.
#include <string>

#include "Engine/ParticleSystem.h"
#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/Train/Effects/Smoke/SmokeBehaviour.h"

namespace Game::Presentation::Train::Effects {

class ElectricSparksBehaviour : public Engine::Cloneable<ElectricSparksBehaviour, SmokeBehaviour> {
public:
    Engine::Ref<Engine::ParticleSystem> Sparks;
    float IdleSpeedThreshold = 0.05f;
    float TurnOffSpeedThreshold = 0.7f;
    void Init() override;
    void UpdateSmoke(float speedRatio, bool isAccelerating, bool isSpedUp, Engine::Vector3 addedVelocity) override;
    void UpdateEnabled() override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(Sparks); }

private:
    bool _isFullSpeedSetup = false;

public:
    std::string TypeName() const override { return "ElectricSparksBehaviour"; }
};

} // namespace Game::Presentation::Train::Effects
