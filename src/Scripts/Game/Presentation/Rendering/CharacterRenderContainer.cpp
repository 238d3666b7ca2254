#include "Scripts/Game/Presentation/Rendering/CharacterRenderContainer.h"

#include "Engine/Animator.h"
#include "Engine/Instantiate.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/CharacterDefinition.h"

namespace Game::Presentation::Rendering {

void CharacterRenderContainer::SetData(const ::Definitions::CharacterDefinition& character,
                                       std::function<void(Engine::Animator*)> onAnimator) {
    if (_character && _shownAsset == character.AssetName) return;
    if (_character) Engine::Object::Destroy(_character);
    _character = Engine::Ref<Engine::SceneObject>();
    _shownAsset = character.AssetName;
    const auto* asset = Engine::Resources::Load<Engine::SceneObject>(character.AssetName);
    if (asset == nullptr) {
        Log::Warning("CharacterRenderContainer: missing character asset " + character.AssetName);
        return;
    }
    Engine::SceneObject* copy = Engine::Instantiate(asset, Engine::Ref<Engine::Transform>(Transform()));
    _character = Engine::Ref<Engine::SceneObject>(copy);
    if (onAnimator) onAnimator(copy->GetComponentInChildren<Engine::Animator>(true));
}

void CharacterRenderContainer::Release() {
    BaseRenderContainer::Release();
    if (_character) Engine::Object::Destroy(_character);
    _character = Engine::Ref<Engine::SceneObject>();
    _shownAsset.clear();
}

} // namespace Game::Presentation::Rendering
