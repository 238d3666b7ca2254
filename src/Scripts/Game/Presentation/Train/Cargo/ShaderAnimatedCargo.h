#pragma once
// Sets a float of the renderer's own material to the local fill.
#include <string>
#include "Engine/Ref.h"
#include "Engine/Renderer.h"
#include "Scripts/Game/Presentation/Train/Cargo/Cargo.h"

namespace Game::Presentation::Train::Cargo {

class ShaderAnimatedCargo : public Engine::Cloneable<ShaderAnimatedCargo, Cargo> {
public:
    Engine::Ref<Engine::Renderer> Renderer;
    std::string FadeProperty;

    void SetRelative(float relative) override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(Renderer);
    }
    std::string TypeName() const override { return "ShaderAnimatedCargo"; }
};

} // namespace Game::Presentation::Train::Cargo
