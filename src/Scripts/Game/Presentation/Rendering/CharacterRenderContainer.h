#pragma once
// The render container that shows a talking character: SetData instantiates the character's asset
// (the catalog template named by its asset name) under the container and hands the new model's
// animator to the caller once it is in place. The previous character stays until the new one has
// arrived; asking for the character already shown changes nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Animator.h"
#include "Engine/AssetCatalog.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Scripts/Definitions/CharacterDefinition.h"
#include "Scripts/Game/Presentation/Rendering/BaseRenderContainer.h"

namespace Game::Presentation::Rendering {

class CharacterRenderContainer final : public Engine::Cloneable<CharacterRenderContainer, BaseRenderContainer> {
public:
    QUARROWE_TYPE_NAME(CharacterRenderContainer, "Game.Presentation.Rendering.CharacterRenderContainer");
    // Called with the new model's animator (null when the model has none).
    using AnimatorCallback = std::function<void(Engine::Animator*)>;

    CharacterRenderContainer() = default;
    // A copy shows no character.
    CharacterRenderContainer(const CharacterRenderContainer& other) : Cloneable(other) {}

    void SetData(const ::Definitions::CharacterDefinition& character, AnimatorCallback animatorCallback);
    // The base release, then both characters go and a load still on its way is dropped.
    void Release() override;

    // The asset name of the character shown or loading; empty for none.
    const std::string& AssetKey() const noexcept { return _assetKey; }
    Engine::SceneObject* Instance() const noexcept { return _instance.Get(); }

    std::string TypeName() const override { return "CharacterRenderContainer"; }

private:
    void DoInstantiateCharacter(Engine::CatalogOperation& operation, std::uint64_t load);

    std::string _assetKey;
    Engine::Ref<Engine::SceneObject> _instance;
    Engine::Ref<Engine::SceneObject> _instanceToRelease;
    AnimatorCallback _animatorCallback;
    // Counts the loads asked for; a finished load that is not the latest is thrown away.
    std::uint64_t _load = 0;
};

} // namespace Game::Presentation::Rendering
