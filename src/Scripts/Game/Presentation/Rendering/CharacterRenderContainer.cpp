/*
 * Swaps the shown character through an asynchronous load, holding two handles: the current
 * instance and the one waiting to be destroyed. SetData moves the current one to waiting and
 * starts a numbered load. DoInstantiateCharacter accepts a result only while its number is the
 * latest, then destroys the waiting instance and reports the animator. Release raises the same
 * number.
 */
#include "Scripts/Game/Presentation/Rendering/CharacterRenderContainer.h"

#include <memory>
#include <utility>

#include "Quarrowe.Common.Logger/Log.h"

namespace Game::Presentation::Rendering {

void CharacterRenderContainer::SetData(const ::Definitions::CharacterDefinition& character,
                                       AnimatorCallback animatorCallback) {
    _animatorCallback = std::move(animatorCallback);
    NameStandIn(character.NameLocaKey);
    // The callback is stored before this test, so repeating the key of a load still under way
    // hands the animator to the newest callback.
    if (!_assetKey.empty() && _assetKey == character.AssetName) return;
    if (_instanceToRelease) Engine::Object::Destroy(_instanceToRelease);
    _instanceToRelease = _instance;
    _instance = Engine::Ref<Engine::SceneObject>();
    _assetKey = character.AssetName;
    const std::uint64_t load = ++_load;
    SetReflectionProbe(character.ReflectionProbe);
    const std::shared_ptr<Engine::IAssetCatalog> catalog = Engine::AssetCatalog::Current();
    if (catalog == nullptr) {
        Log::Warning("CharacterRenderContainer: no asset catalog to load the character " + character.AssetName +
                     " from");
        return;
    }
    auto operation = catalog->InstantiateAsync(
        character.AssetName + Engine::AssetCatalog::TemplateExtension, Engine::Ref<Engine::Transform>(Transform()),
        false);
    // The load can outlive the container; the handle then gives null and the finished object,
    // which has no owner, is destroyed in the callback.
    Engine::Ref<CharacterRenderContainer> self(this);
    operation->OnCompleted([self, load](Engine::CatalogOperation& finished) {
        if (CharacterRenderContainer* container = self.Get()) {
            container->DoInstantiateCharacter(finished, load);
        } else if (Engine::SceneObject* orphan = finished.Result()) {
            Engine::Object::Destroy(orphan);
        }
    });
}

void CharacterRenderContainer::DoInstantiateCharacter(Engine::CatalogOperation& operation, std::uint64_t load) {
    Engine::SceneObject* result = operation.Result();
    if (load != _load) {
        if (result != nullptr) Engine::Object::Destroy(result);
        return;
    }
    // A failed load keeps the previous character until the container is released.
    if (operation.Status() != Engine::AsyncOperationStatus::Succeeded || result == nullptr) return;
    _instance = result;
    if (_instanceToRelease) Engine::Object::Destroy(_instanceToRelease);
    _instanceToRelease = Engine::Ref<Engine::SceneObject>();
    if (_animatorCallback) {
        // Called through a copy, because the callback may itself call SetData or Release, which
        // would replace the member while it runs.
        const AnimatorCallback callback = _animatorCallback;
        callback(result->GetComponentInChildren<Engine::Animator>(true));
    }
}

void CharacterRenderContainer::Release() {
    BaseRenderContainer::Release();
    if (_instanceToRelease) Engine::Object::Destroy(_instanceToRelease);
    if (_instance) Engine::Object::Destroy(_instance);
    _instanceToRelease = Engine::Ref<Engine::SceneObject>();
    _instance = Engine::Ref<Engine::SceneObject>();
    // With the key empty, the next SetData loads even the same character again.
    _assetKey.clear();
    _animatorCallback = nullptr;
    ++_load;
}

} // namespace Game::Presentation::Rendering
