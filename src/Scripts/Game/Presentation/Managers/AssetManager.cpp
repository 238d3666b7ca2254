#include "Scripts/Game/Presentation/Managers/AssetManager.h"

#include "Engine/Texture2D.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/UISpriteDefinition.h"
#include "Scripts/CV2Application/ManagedImage.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/AssetManagerBehaviour.h"

namespace Game::Presentation {

namespace {

AssetManager::SpritePtr MakeLoadingSprite() {
    // 4 x 4 texels of transparent black.
    auto sprite = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4),
                                         Engine::Rect(0.0F, 0.0F, 4.0F, 4.0F), Engine::Vector2(0.5F, 0.5F));
    sprite->name = "LoadingSprite";
    return sprite;
}

} // namespace

AssetManager::AssetManager(std::string cdnBaseUrl, Definitions::GameDefinitions* definitions,
                           std::shared_ptr<Engine::Catalog::ICatalogLoader> loader)
    : _cdnUrl(std::move(cdnBaseUrl) + SpritesPath), _definitions(definitions),
      _mainSpriteProvider(MainSpriteAtlasDir, _cdnUrl, {}),
      _assetProvider(
          std::make_unique<Quarrowe::Common::AssetProvider::CatalogAssetProvider>(nullptr, std::move(loader))),
      _loadingSprite(MakeLoadingSprite()), _missingSprite(_mainSpriteProvider.GetSprite("missing")),
      _missingMaterial(_mainSpriteProvider.GetSprite(UnknownSprite)) {}

AssetManager::~AssetManager() { Dispose(); }

void AssetManager::LoadSpriteInternal(Engine::Image* image, const std::string& spriteId, const SpritePtr& missingSprite,
                                      bool setNativeSize) {
    if (image == nullptr || !Engine::Ref<Engine::Image>(image)) return;
    if (spriteId.empty()) {
        _assetProvider->UnloadSprite(image);
        image->SetSprite(nullptr);
        return;
    }
    SpritePtr sprite;
    if (_mainSpriteProvider.TryGetSprite(spriteId, sprite)) {
        _assetProvider->UnloadSprite(image);
        image->SetSprite(sprite);
        if (setNativeSize) image->SetNativeSize();
        return;
    }
    _assetProvider->LoadSprite(image, spriteId, _loadingSprite, missingSprite, setNativeSize);
}

void AssetManager::LoadSprite(Engine::Image* image, const std::string& spriteId, bool setNativeSize) {
    LoadSpriteInternal(image, spriteId, _missingSprite, setNativeSize);
}

void AssetManager::LoadSprite(Engine::Image* image, const Definitions::IPreviewSpriteDefinition& definition,
                              bool setNativeSize) {
    const bool material = dynamic_cast<const Definitions::MaterialDefinition*>(&definition) != nullptr;
    LoadSpriteInternal(image, definition.PreviewSpriteId(), material ? _missingMaterial : _missingSprite,
                       setNativeSize);
}

void AssetManager::LoadSprite(Engine::Image* image, const Game::Model::Identifiers::UISpriteId& spriteId,
                              bool setNativeSize) {
    if (_definitions == nullptr) {
        LoadSpriteInternal(image, std::string(), _missingSprite, setNativeSize);
        return;
    }
    auto definition = Definitions::UISpriteDefinitionExtension::GetUISpriteDef(*_definitions, spriteId);
    LoadSprite(image, *definition, setNativeSize);
}

void AssetManager::LoadSprite(Engine::Image* image, const Game::Model::ValueObjects::Item& item,
                              ItemVisualData& visualData) {
    visualData = _itemVisuals ? _itemVisuals(item) : ItemVisualData{};
    if (visualData.SpriteId) {
        const bool material = item.Id == Definitions::ItemCategoryEnum::material;
        LoadSpriteInternal(image, *visualData.SpriteId, material ? _missingMaterial : _missingSprite, false);
        return;
    }
    if (image == nullptr || !Engine::Ref<Engine::Image>(image)) return;
    _assetProvider->UnloadSprite(image);
    image->SetSprite(visualData.Sprite);
}

void AssetManager::LoadSprite(Engine::Image* image, const Game::Model::ValueObjects::Item& item) {
    ItemVisualData ignored;
    LoadSprite(image, item, ignored);
}

void AssetManager::LoadSpriteOrDefault(Engine::Image* image, const std::string& key,
                                       const Game::Model::ValueObjects::Item& item) {
    SpritePtr sprite;
    if (_mainSpriteProvider.TryGetSprite(key, sprite)) {
        if (image == nullptr) return;
        _assetProvider->UnloadSprite(image);
        image->SetSprite(sprite);
        return;
    }
    LoadSprite(image, item);
}

void AssetManager::LoadMaterialSprite(Engine::Image* image, const Game::Model::Identifiers::MaterialId& materialId) {
    std::shared_ptr<const Definitions::MaterialDefinition> definition;
    if (_definitions != nullptr) definition = _definitions->Find<Definitions::MaterialDefinition>(materialId.Id());
    if (definition) {
        LoadSpriteInternal(image, definition->SpriteId, _missingMaterial, false);
        return;
    }
    Log::Error("There is no definition for article id=" + materialId.Id(), LogTag);
    if (image != nullptr && Engine::Ref<Engine::Image>(image)) image->SetSprite(_missingMaterial);
}

void AssetManager::UnloadSprite(Engine::Image* image) { _assetProvider->UnloadSprite(image); }

AssetManager::SpritePtr AssetManager::GetSprite(const std::string& spriteId, const std::string& spriteMissingId) {
    SpritePtr sprite = _mainSpriteProvider.GetSprite(spriteId);
    return sprite != nullptr ? sprite : _mainSpriteProvider.GetSprite(spriteMissingId);
}

AssetManager::SpritePtr AssetManager::GetSpriteOrDefault(const std::string& spriteId, SpritePtr defaultSprite) {
    SpritePtr sprite = _mainSpriteProvider.GetSprite(spriteId);
    return sprite != nullptr ? sprite : defaultSprite;
}

void AssetManager::RegisterSpriteDownloadErrorCallback(const SpritePtr& referenceSprite,
                                                       std::function<void()> onDownloadErrorOccurred) {
    _mainSpriteProvider.RegisterSpriteDownloadErrorCallback(referenceSprite, std::move(onDownloadErrorOccurred));
}

void AssetManager::AddToReload(ManagedImage* managedImage) {
    if (managedImage != nullptr) _reloadImages.emplace_back(managedImage);
}

void AssetManager::ReloadImages() {
    if (_reloadImages.empty()) return;
    std::vector<Engine::Ref<ManagedImage>> images;
    images.swap(_reloadImages);
    for (auto& image : images) {
        if (ManagedImage* alive = image.Get()) alive->LoadSprite();
    }
}

std::shared_ptr<Engine::AsyncOperation> AssetManager::UnloadUnusedAssets() {
    return Engine::Resources::UnloadUnusedAssets();
}

void AssetManager::Register(AssetManagerBehaviour* behaviour) {
    _behaviour = behaviour;
    if (behaviour != nullptr) behaviour->SetAssetManager(this);
}

AssetManagerBehaviour* AssetManager::Behaviour() const { return _behaviour.Get(); }

void AssetManager::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _reloadImages.clear();
    _assetProvider->Dispose();
}

} // namespace Game::Presentation
