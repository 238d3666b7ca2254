#pragma once
// The sprite of each material, for code that needs a sprite rather than an image: the first call
// for a material shows it in the scene component's scratch image and keeps whatever that image
// shows at once (the loading sprite while a catalog load still runs); it is cached for good.
#include <map>
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Instantiate.h"
#include "Engine/Ref.h"
#include "Engine/Resources.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"

namespace Game::Presentation {

class AssetManager;
class MaterialSpriteManager;

// Registers with the context's manager when it starts (a component outside a context registers
// with nothing).
class MaterialSpriteManagerBehaviour
    : public Engine::Cloneable<MaterialSpriteManagerBehaviour, Managers::ManagerBehaviourBase<MaterialSpriteManager>> {
public:
    Engine::Ref<Engine::Image> TempImage;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(TempImage); }
    std::string TypeName() const override { return "MaterialSpriteManagerBehaviour"; }

protected:
    void Start() override {
        if (Context() != nullptr) {
            ManagerBehaviourBase::Start();
        } else {
            BaseHookRan(Hook::Start);
        }
    }
};

class MaterialSpriteManager final : public Managers::ManagerBase<MaterialSpriteManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(MaterialSpriteManager, "Game.Presentation.Managers.MaterialSpriteManager");
    using SpritePtr = std::shared_ptr<const Engine::Sprite>;

    // In the manager list: over the context's asset manager, made before it.
    MaterialSpriteManager();
    explicit MaterialSpriteManager(AssetManager& assets) : _assets(&assets) {}

    void Register(Managers::ManagerBehaviourBase<>* behaviour) override {
        Register(dynamic_cast<MaterialSpriteManagerBehaviour*>(behaviour));
    }
    void Register(MaterialSpriteManagerBehaviour* behaviour) {
        Managers::ManagerBase<MaterialSpriteManagerBehaviour>::Register(behaviour);
        _behaviour = behaviour;
    }
    // Null for a material not yet cached while no scene component is registered.
    SpritePtr GetMaterialSprite(const Game::Model::Identifiers::MaterialId& materialId);

private:
    AssetManager* _assets = nullptr;
    Engine::Ref<MaterialSpriteManagerBehaviour> _behaviour;
    std::map<std::string, SpritePtr> _materialSprites;
};

class ResourcesManager {
public:
    ResourcesManager() = delete;
    // The scene-object template stored in the built-in resources under that path, or null.
    static Engine::SceneObject* LoadSceneObject(const std::string& objectsName) {
        return Engine::Resources::Load<Engine::SceneObject>(objectsName);
    }
    template <class T>
    static T* LoadResource(const std::string& path) {
        return Engine::Resources::Load<T>(path);
    }
    template <class T>
    static T* InstantiateResource(const T* resource) {
        return resource != nullptr ? Engine::Instantiate(resource) : nullptr;
    }
};

} // namespace Game::Presentation
