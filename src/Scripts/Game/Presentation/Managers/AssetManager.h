#pragma once
// The presentation layer's entry to assets: owns the application's asset provider and the main
// sprite provider, and puts sprites into UI images by sprite id, definition or material, with a
// transparent loading sprite while a catalog sprite loads and the "missing" sprite (or
// "material_unknown" for materials) when it cannot be found.
//
// Sprite ids: "$<loader>/<file>", "#<downloaded id>", or a main-atlas sprite name; an id that none
// of them knows is loaded from the catalog under that key. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/CatalogLoader/CatalogLoader.h"
#include "Engine/Resources.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.AssetProvider/CatalogAssetProvider.h"
#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/AssetManagers/SpriteProvider.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/Managers/IAudioClipLoader.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Train/IVehicleAssets.h"

namespace Definitions {
class GameDefinitions;
}
namespace Quarrowe::Common::UxLibrary {
class UXLibBasicComponent;
}

namespace Game::Presentation {

class ManagedImage;
class AssetManagerBehaviour;

class AssetManager final : public Managers::ManagerBase<AssetManagerBehaviour>,
                           public IAssetManager,
                           public IAudioClipLoader,
                           public Train::IVehicleAssets {
public:
    QUARROWE_TYPE_NAME(AssetManager, "Game.Presentation.Managers.AssetManager");
    using SpritePtr = std::shared_ptr<const Engine::Sprite>;
    static constexpr const char* RootDir = "DynamicTemplates/";
    static constexpr const char* MainSpriteAtlasDir = "SpriteAtlases/MainSpriteAtlas";
    static constexpr const char* UnknownSprite = "material_unknown";
    static constexpr const char* LogTag = "AssetManager";
    // The content server's sprite folder below its base URL.
    static constexpr const char* SpritesPath = "/Sprites";

    // In the manager list: the configuration's content server, the context's definitions (once it
    // has them) and the item presenter over the context's services, with the engine's current
    // catalog loader.
    AssetManager();
    // cdnBaseUrl: the content server (the application's CDN URL); definitions: for definition,
    // UI-sprite and material lookups (none: those fall back to the missing sprites). loader: none
    // for the engine's current catalog loader.
    explicit AssetManager(std::string cdnBaseUrl, Definitions::GameDefinitions* definitions = nullptr,
                          std::shared_ptr<Engine::Catalog::ICatalogLoader> loader = nullptr);
    ~AssetManager() override;

    const std::string& CdnUrl() const noexcept { return _cdnUrl; }
    Quarrowe::Common::AssetProvider::IAssetProvider& AssetProvider() noexcept { return *_assetProvider; }
    Quarrowe::Common::AssetProvider::CatalogAssetProvider& CatalogProvider() noexcept { return *_assetProvider; }
    SpriteProvider& MainSpriteProvider() noexcept { return _mainSpriteProvider; }
    const SpritePtr& LoadingSprite() const noexcept { return _loadingSprite; }
    const SpritePtr& MissingSprite() const noexcept { return _missingSprite; }
    const SpritePtr& MissingMaterial() const noexcept { return _missingMaterial; }
    // The definitions given, else the context's; null before the context has them.
    Definitions::GameDefinitions* GetDefinitions() const noexcept;
    // Expires when the asset manager is destroyed.
    std::weak_ptr<const bool> AliveToken() const noexcept { return _alive; }

    // ---- Sprites --------------------------------------------------------------------------------
    void LoadSprite(Engine::Image* image, const std::string& spriteId, bool setNativeSize = false) override;
    void LoadSprite(Engine::Image* image, const Definitions::IPreviewSpriteDefinition& definition,
                    bool setNativeSize = false);
    void LoadSprite(Engine::Image* image, const Game::Model::Identifiers::UISpriteId& spriteId,
                    bool setNativeSize = false);
    // The item's visual data comes from the item presenter (or the source SetItemVisuals gave).
    void LoadSprite(Engine::Image* image, const Game::Model::ValueObjects::Item& item,
                    ItemVisualData& visualData) override;
    void LoadSprite(Engine::Image* image, const Game::Model::ValueObjects::Item& item);
    void LoadSpriteOrDefault(Engine::Image* image, const std::string& key, const Game::Model::ValueObjects::Item& item);
    void LoadMaterialSprite(Engine::Image* image, const Game::Model::Identifiers::MaterialId& materialId);
    void UnloadSprite(Engine::Image* image);
    SpritePtr GetSprite(const std::string& spriteId, const std::string& spriteMissingId);
    SpritePtr GetSpriteOrDefault(const std::string& spriteId, SpritePtr defaultSprite);
    void RegisterSpriteDownloadErrorCallback(const SpritePtr& referenceSprite,
                                             std::function<void()> onDownloadErrorOccurred);
    // Fills the component's image and text for the item by its category; with align, re-aligns
    // the component's layout afterwards. Wagons, scaled wagons and city buildings have no
    // definitions in this client yet: their items leave the component as it is. A component
    // without its image or text, or a missing definition row other than a material's (which shows
    // its amount), fails as the lookup does.
    void LoadItem(Quarrowe::Common::UxLibrary::UXLibBasicComponent* component,
                  const Game::Model::ValueObjects::Item& item, bool align);
    // Who computes an item's visual data in place of the item presenter; none gives empty visual
    // data when the manager was not made by the context.
    void SetItemVisuals(std::function<ItemVisualData(const Game::Model::ValueObjects::Item&)> visuals) {
        _itemVisuals = std::move(visuals);
    }

    // Managed images queued for a reload; ReloadImages drains the queue (the scene component calls
    // it once a frame). A queued image destroyed meanwhile is skipped.
    void AddToReload(ManagedImage* managedImage);
    void ReloadImages();
    std::size_t PendingReloads() const noexcept { return _reloadImages.size(); }

    // ---- Assets ---------------------------------------------------------------------------------
    template <class T>
    std::shared_ptr<Quarrowe::Common::AssetProvider::IAssetHandle<T>> LoadAsset(
        const std::string& path, std::function<void(Quarrowe::Common::AssetProvider::IAssetHandle<T>&)> onCompleted) {
        return _assetProvider->LoadAsset<T>(path, std::move(onCompleted));
    }
    template <class T>
    std::shared_ptr<Quarrowe::Common::AssetProvider::IAssetHandle<T>> LoadAsset(
        const Quarrowe::Common::AssetProvider::KeyEvaluatorPtr& keyEvaluator,
        std::function<void(Quarrowe::Common::AssetProvider::IAssetHandle<T>&)> callback) {
        return _assetProvider->LoadAsset<T>(keyEvaluator, std::move(callback));
    }
    template <class T>
    std::shared_ptr<Quarrowe::Common::AssetProvider::IAssetInstanceHandle<T>> InstantiateAsset(
        const std::string& key,
        std::function<void(Quarrowe::Common::AssetProvider::IAssetInstanceHandle<T>&)> doInstantiate) {
        return _assetProvider->InstantiateAsset<T>(key, std::move(doInstantiate));
    }
    // A vehicle template by its asset name, for the vehicle pool to instantiate; the fallbacks come
    // from the scene component (none while no component has registered).
    InstanceHandlePtr InstantiateVehicleAsset(const std::string& assetName,
                                              std::function<void(const InstanceHandlePtr&)> onCompleted) override;
    Engine::SceneObject* InstantiateLocomotiveFallback(const Engine::Ref<Engine::Transform>& parent) override;
    Engine::SceneObject* InstantiateCargoWagonFallback(const Engine::Ref<Engine::Transform>& parent) override;
    Engine::SceneObject* InstantiatePassengerWagonFallback(const Engine::Ref<Engine::Transform>& parent) override;
    // Every built-in resource of type T under RootDir + path.
    template <class T>
    static std::vector<T*> LoadTemplateGroup(const std::string& path) {
        return Engine::Resources::LoadAll<T>(std::string(RootDir) + path);
    }
    // Unloads every asset nothing references (done on a later frame).
    static std::shared_ptr<Engine::AsyncOperation> UnloadUnusedAssets();

    // Audio clips by catalog key, for the sound and music managers: the completion runs on the main
    // thread, never inside this call (a load that completes at once is reported on the next frame).
    AudioClipHandlePtr LoadAudioClip(const std::string& key,
                                     std::function<void(const AudioClipHandlePtr&)> onCompleted) override;

    void Dispose() override;

    // The scene component that holds the fallback templates and the precache list.
    void Register(Managers::ManagerBehaviourBase<>* behaviour) override;
    void Register(AssetManagerBehaviour* behaviour);
    AssetManagerBehaviour* Behaviour() const;

private:
    void LoadSpriteInternal(Engine::Image* image, const std::string& spriteId, const SpritePtr& missingSprite,
                            bool setNativeSize);
    // An item shown by its definition: the preview sprite, not at native size, and the translated name.
    void LoadDefinitionItem(Engine::Image* image, Engine::TextComponent& text,
                            const Definitions::IPreviewSpriteDefinition& definition, const std::string& nameLocaKey);

    std::string _cdnUrl;
    Definitions::GameDefinitions* _definitions;
    // The context's services, for a manager made by the context.
    const PresentationServices* _services = nullptr;
    SpriteProvider _mainSpriteProvider;
    std::unique_ptr<Quarrowe::Common::AssetProvider::CatalogAssetProvider> _assetProvider;
    SpritePtr _loadingSprite;
    SpritePtr _missingSprite;
    SpritePtr _missingMaterial;
    std::vector<Engine::Ref<ManagedImage>> _reloadImages;
    Engine::Ref<AssetManagerBehaviour> _behaviour;
    std::function<ItemVisualData(const Game::Model::ValueObjects::Item&)> _itemVisuals;
    bool _disposed = false;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

} // namespace Game::Presentation
