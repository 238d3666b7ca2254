#pragma once
// The render container that shows a talking character. Only its part in the render-texture
// manager's pool exists so far: binding and release.
#include "Scripts/Game/Presentation/Rendering/BaseRenderContainer.h"

namespace Game::Presentation::Rendering {

class CharacterRenderContainer final : public Engine::Cloneable<CharacterRenderContainer, BaseRenderContainer> {
public:
    QUARROWE_TYPE_NAME(CharacterRenderContainer, "Game.Presentation.Rendering.CharacterRenderContainer");
    std::string TypeName() const override { return "CharacterRenderContainer"; }
};

} // namespace Game::Presentation::Rendering
