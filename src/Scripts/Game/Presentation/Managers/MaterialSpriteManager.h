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
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation {

class AssetManager;

class MaterialSpriteManagerBehaviour : public Engine::Cloneable<MaterialSpriteManagerBehaviour> {
public:
    Engine::Ref<Engine::Image> TempImage;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(TempImage); }
    std::string TypeName() const override { return "MaterialSpriteManagerBehaviour"; }
};

class MaterialSpriteManager {
public:
    using SpritePtr = std::shared_ptr<const Engine::Sprite>;

    explicit MaterialSpriteManager(AssetManager& assets) : _assets(assets) {}

    void Register(MaterialSpriteManagerBehaviour* behaviour) { _behaviour = behaviour; }
    // Null for a material not yet cached while no scene component is registered.
    SpritePtr GetMaterialSprite(const Game::Model::Identifiers::MaterialId& materialId);

private:
    AssetManager& _assets;
    Engine::Ref<MaterialSpriteManagerBehaviour> _behaviour;
    std::map<std::string, SpritePtr> _materialSprites;
};

class ResourcesManager {
public:
    ResourcesManager() = delete;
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
