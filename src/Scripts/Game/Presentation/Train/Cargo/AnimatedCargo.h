#pragma once
// Sets a float parameter of an animator to the local fill.
#include <string>
#include "Engine/Animator.h"
#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/Train/Cargo/Cargo.h"

namespace Game::Presentation::Train::Cargo {

class AnimatedCargo : public Engine::Cloneable<AnimatedCargo, Cargo> {
public:
    Engine::Ref<Engine::Animator> Animator;
    std::string FloatName;

    void SetRelative(float relative) override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(Animator);
    }
    std::string TypeName() const override { return "AnimatedCargo"; }
};

} // namespace Game::Presentation::Train::Cargo
