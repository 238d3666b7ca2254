#pragma once
// Runs a burst of particles while the raw load lies in (ActiveRange.x, ActiveRange.y] (outside it
// with Reverse): turning on restarts the effect, turning off stops emitting and lets the live
// particles finish. A load of exactly 1 changes nothing, so a full wagon keeps its last state.
#include <string>
#include "Engine/ParticleSystem.h"
#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/Train/Cargo/Cargo.h"

namespace Game::Presentation::Train::Cargo {

class ParticleBurstCargo : public Engine::Cloneable<ParticleBurstCargo, Cargo> {
public:
    Engine::Ref<Engine::ParticleSystem> Particles;
    bool Reverse = false;

    void SetRelative(float relative) override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(Particles);
    }
    std::string TypeName() const override { return "ParticleBurstCargo"; }

    bool IsPlaying() const noexcept { return _isPlaying; }

private:
    bool _isPlaying = false;
};

} // namespace Game::Presentation::Train::Cargo
