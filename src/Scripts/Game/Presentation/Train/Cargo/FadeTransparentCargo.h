#pragma once
// Fades a cargo in: hidden while empty (and for equal range bounds), shown with the fade material
// and its fade property at the relative load while filling, shown with the renderer's own
// material once full.
#include <string>
#include <memory>

#include "Engine/Material.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"
#include "Scripts/Game/Presentation/Train/Cargo/Cargo.h"

namespace Game::Presentation::Train::Cargo {

class FadeTransparentCargo : public Engine::Cloneable<FadeTransparentCargo, Cargo> {
public:
    Engine::Ref<Engine::Renderer> Renderer;
    std::shared_ptr<Engine::Material> FadeMaterial;
    std::string FadeProperty;

    void SetRelative(float relative) override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(Renderer);
    }
    std::string TypeName() const override { return "FadeTransparentCargo"; }

protected:
    void Awake() override;

private:
    std::shared_ptr<Engine::Material> _material;
};

} // namespace Game::Presentation::Train::Cargo
