#pragma once
// The render container that shows a talking character. Its part in the render-texture manager's
// pool (binding and release), and a stand-in for drawing the character: the character's asset is
// taken from the engine's resources by its asset name and copied under the container.
#include <functional>
#include <string>

#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/Rendering/BaseRenderContainer.h"

namespace Engine {
class Animator;
class SceneObject;
}
namespace Definitions {
class CharacterDefinition;
}

namespace Game::Presentation::Rendering {

class CharacterRenderContainer final : public Engine::Cloneable<CharacterRenderContainer, BaseRenderContainer> {
public:
    QUARROWE_TYPE_NAME(CharacterRenderContainer, "Game.Presentation.Rendering.CharacterRenderContainer");

    CharacterRenderContainer() = default;
    // A copy shows no character of its own.
    CharacterRenderContainer(const CharacterRenderContainer& other) : Engine::Cloneable<CharacterRenderContainer, BaseRenderContainer>(other) {}

    // Nothing when the same asset is shown already; otherwise the previous character goes and the
    // new one is made, and onAnimator gets its animator (none without one, and no call when the
    // asset is missing).
    void SetData(const ::Definitions::CharacterDefinition& character, std::function<void(Engine::Animator*)> onAnimator);
    void Release() override;

    const std::string& ShownAsset() const noexcept { return _shownAsset; }

    std::string TypeName() const override { return "CharacterRenderContainer"; }

private:
    std::string _shownAsset;
    Engine::Ref<Engine::SceneObject> _character;
};

} // namespace Game::Presentation::Rendering
