#pragma once
// Emits particles while the raw load lies in (ActiveRange.x, ActiveRange.y] (with Reverse: below x or
// from y on), telling the effect to play on every call. A load of exactly 1 changes nothing.
#include <string>
#include "Engine/ParticleSystem.h"
#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/Train/Cargo/Cargo.h"

namespace Game::Presentation::Train::Cargo {

class ParticleCargo : public Engine::Cloneable<ParticleCargo, Cargo> {
public:
    Engine::Ref<Engine::ParticleSystem> Particles;
    bool Reverse = false;

    void SetRelative(float relative) override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(Particles);
    }
    std::string TypeName() const override { return "ParticleCargo"; }
};

} // namespace Game::Presentation::Train::Cargo
