#pragma once
// A locomotive's idle smoke: it runs while the train stands (speed ratio below 0.05).
#include "Engine/ParticleSystem.h"
#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/Train/Effects/Smoke/SmokeBehaviour.h"

namespace Game::Presentation::Train::Effects {

class NormalSmokeBehaviour : public SmokeBehaviour {
public:
    Engine::Ref<Engine::ParticleSystem> Smoke;
    void Init() override;
    void UpdateSmoke(float speedRatio, bool isAccelerating, bool isSpedUp, Engine::Vector3 addedVelocity) override;
    void UpdateEnabled() override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(Smoke); }
};

} // namespace Game::Presentation::Train::Effects
