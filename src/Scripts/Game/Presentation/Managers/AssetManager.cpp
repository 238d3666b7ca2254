/*
 * Puts sprites on images, fills item views with picture and text, and loads audio clips and
 * vehicle instances. Sprite requests by id, definition or item mostly end in LoadSpriteInternal,
 * which tries the main sprite provider first and leaves the rest to the asset provider, with a
 * loading sprite and a placeholder for failure. Definitions come from the constructor argument or,
 * failing that, from the context's services. Vehicle fallbacks come from a registered scene
 * behaviour, and are null without one. Dispose drops the reload list and the asset provider's
 * assets once.
 */
#include "Scripts/Game/Presentation/Managers/AssetManager.h"

#include "Engine/Texture2D.h"
#include "Quarrowe.Common.AssetProvider/BaseHandle.h"
#include "Quarrowe.Common.Localization/LocalizationProvider.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Scripts/Definitions/ItemCategoryEnum.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/UISpriteDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/CV2Application/ManagedImage.h"
#include "Scripts/Game/Presentation/Items/ItemPresenter.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/AssetManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/Exception.h"

namespace Game::Presentation {

namespace {

// The rectangle covers the whole texture and the pivot is its centre. The asset provider receives
// this sprite for the time a load is running.
AssetManager::SpritePtr MakeLoadingSprite() {
    // 4 x 4 texels of transparent black.
    auto sprite = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4),
                                         Engine::Rect(0.0F, 0.0F, 4.0F, 4.0F), Engine::Vector2(0.5F, 0.5F));
    sprite->name = "LoadingSprite";
    return sprite;
}

// An audio clip load over an asset handle of the provider. Its completion is reported from the
// catalog step at the earliest, never inside the load call.
class CatalogAudioClipHandle final : public IAudioClipHandle {
public:
    using AssetHandle = Quarrowe::Common::AssetProvider::IAssetHandle<Engine::AudioClip>;

    // Made without a provider handle, so that the completion callback can refer to it before the
    // load begins; Attach supplies the handle once the provider's call returns.
    explicit CatalogAudioClipHandle(std::string key) : _key(std::move(key)) {}

    void Attach(std::shared_ptr<AssetHandle> handle) { _handle = std::move(handle); }
    const std::string& Key() const override { return _key; }
    // Without a provider handle, before Attach or after Release, this counts as done. Done
    // therefore does not mean usable: Succeeded must be asked as well.
    bool IsDone() const override { return _handle == nullptr || !_handle->IsLoading(); }
    bool Succeeded() const override { return _handle != nullptr && _handle->IsLoaded() && !_handle->IsFailed(); }
    // Null until the load has succeeded, and null again after Release.
    Engine::AudioClipPtr Result() const override { return Succeeded() ? _handle->Asset() : nullptr; }
    void Release() override {
        if (_handle == nullptr) return;
        std::shared_ptr<AssetHandle> handle;
        // The member is emptied before the provider's handle is released, so a repeated or nested
        // Release finds nothing to do.
        handle.swap(_handle);
        handle->Release();
    }

private:
    std::string _key;
    std::shared_ptr<AssetHandle> _handle;
};

} // namespace

// The delegated constructor gets no definitions, so they are read from the services set in the
// body.
AssetManager::AssetManager() : AssetManager(Quarrowe::CorvaleApplication::ContentServerUrl(), nullptr, nullptr) {
    _services = &ContextServices();
    // The content server is reported by the backend after the managers exist: downloads read it
    // when they start.
    _mainSpriteProvider.Downloads().SetBaseUrlSource(
        [] { return Quarrowe::CorvaleApplication::ContentServerUrl() + SpritesPath; });
}

// Members are built in the order the class declares them, not the order written here. The address
// must come before the sprite provider, and the provider before the two placeholder sprites, since
// each is made from the one before.
AssetManager::AssetManager(std::string cdnBaseUrl, Definitions::GameDefinitions* definitions,
                           std::shared_ptr<Engine::Catalog::ICatalogLoader> loader)
    : _cdnUrl(std::move(cdnBaseUrl) + SpritesPath), _definitions(definitions),
      _mainSpriteProvider(MainSpriteAtlasDir, _cdnUrl, {}),
      _assetProvider(
          std::make_unique<Quarrowe::Common::AssetProvider::CatalogAssetProvider>(nullptr, std::move(loader))),
      _loadingSprite(MakeLoadingSprite()), _missingSprite(_mainSpriteProvider.GetSprite("missing")),
      _missingMaterial(_mainSpriteProvider.GetSprite(UnknownSprite)) {}

// Harmless after an explicit Dispose, which leaves a flag behind.
AssetManager::~AssetManager() { Dispose(); }

// The common end of the sprite loads, with three outcomes. An empty id clears the image, an id
// known to the main provider is set at once, and any other id goes to the asset provider, which
// gets both the loading sprite and the caller's placeholder.
void AssetManager::LoadSpriteInternal(Engine::Image* image, const std::string& spriteId, const SpritePtr& missingSprite,
                                      bool setNativeSize) {
    // The Ref test covers an image that is no longer alive although the pointer is not null.
    if (image == nullptr || !Engine::Ref<Engine::Image>(image)) return;
    if (spriteId.empty()) {
        _assetProvider->UnloadSprite(image);
        image->SetSprite(nullptr);
        return;
    }
    SpritePtr sprite;
    if (_mainSpriteProvider.TryGetSprite(spriteId, sprite)) {
        // The image may still be tied to an asset from an earlier call; that tie is ended before
        // the new sprite is set.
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
    // Materials have a placeholder of their own, so the definition's actual type decides which one
    // a failed load shows.
    const bool material = dynamic_cast<const Definitions::MaterialDefinition*>(&definition) != nullptr;
    LoadSpriteInternal(image, definition.PreviewSpriteId(), material ? _missingMaterial : _missingSprite,
                       setNativeSize);
}

void AssetManager::LoadSprite(Engine::Image* image, const Game::Model::Identifiers::UISpriteId& spriteId,
                              bool setNativeSize) {
    Definitions::GameDefinitions* definitions = GetDefinitions();
    if (definitions == nullptr) {
        // Without definitions the id cannot be resolved; the empty id clears the image instead of
        // showing the placeholder.
        LoadSpriteInternal(image, std::string(), _missingSprite, setNativeSize);
        return;
    }
    auto definition = Definitions::UISpriteDefinitionExtension::GetUISpriteDef(*definitions, spriteId);
    LoadSprite(image, *definition, setNativeSize);
}

// The visuals come from the override function if one is set, else from an item presenter over the
// services, else they are empty. They are written to visualData in every case, even when the image
// is null, so a caller can use them without a picture.
void AssetManager::LoadSprite(Engine::Image* image, const Game::Model::ValueObjects::Item& item,
                              ItemVisualData& visualData) {
    if (_itemVisuals) {
        visualData = _itemVisuals(item);
    } else if (_services != nullptr) {
        visualData = Items::ItemPresenter(*_services).GetVisuals(item);
    } else {
        visualData = ItemVisualData{};
    }
    // A sprite id takes precedence over a ready sprite, and goes through the usual lookup with the
    // placeholder for the item's category.
    if (visualData.SpriteId) {
        const bool material = item.Id == Definitions::ItemCategoryEnum::material;
        LoadSpriteInternal(image, *visualData.SpriteId, material ? _missingMaterial : _missingSprite, false);
        return;
    }
    if (image == nullptr || !Engine::Ref<Engine::Image>(image)) return;
    _assetProvider->UnloadSprite(image);
    // The ready sprite may be null, which clears the image.
    image->SetSprite(visualData.Sprite);
}

void AssetManager::LoadSprite(Engine::Image* image, const Game::Model::ValueObjects::Item& item) {
    ItemVisualData ignored;
    LoadSprite(image, item, ignored);
}

// The key is tried in the main provider only; if it is not there, no load is started for it and
// the item's own picture is used.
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
    // Missing definitions and an unknown id end the same way: the definition stays null, an error
    // is logged and the image shows the material placeholder.
    if (Definitions::GameDefinitions* definitions = GetDefinitions()) {
        definition = definitions->Find<Definitions::MaterialDefinition>(materialId.Id());
    }
    if (definition) {
        LoadSpriteInternal(image, definition->SpriteId, _missingMaterial, false);
        return;
    }
    Log::Error("There is no definition for article id=" + materialId.Id(), LogTag);
    if (image != nullptr && Engine::Ref<Engine::Image>(image)) image->SetSprite(_missingMaterial);
}

void AssetManager::UnloadSprite(Engine::Image* image) { _assetProvider->UnloadSprite(image); }

// The second id is looked up only when the first gives null, and the result can still be null if
// neither is known.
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

// Sets a component's picture and text by the item's category: materials and unlisted categories
// show an amount, vehicles and buildings their translated name, passes a fixed translated text.
// The text component is required, while a null image just gets no picture.
void AssetManager::LoadItem(Quarrowe::Common::UxLibrary::UXLibBasicComponent* component,
                            const Game::Model::ValueObjects::Item& item, bool align) {
    using ::Definitions::ItemCategoryEnum;
    using Quarrowe::Common::Localization::LocalizationProvider;
    if (component == nullptr) throw System::NullReferenceException();
    Engine::Image* image = component->Image.Get();
    Engine::TextComponent* text = component->Text.Get();
    if (text == nullptr) throw System::NullReferenceException();
    // Resolved only when a case asks for it, so passes and the default case need no definitions
    // here.
    auto definitions = [this]() -> ::Definitions::GameDefinitions& { return Require(GetDefinitions()); };
    // Generic because each definition type has its own NameLocaKey. The Get results are
    // dereferenced directly, so in those cases the item's value must name an existing definition.
    const auto show = [&](const auto& definition) { LoadDefinitionItem(image, *text, definition, definition.NameLocaKey); };
    switch (item.Id) {
    case ItemCategoryEnum::material: {
        LoadSprite(image, item);
        // A value that names no material still shows its amount (its sprite is the unknown one).
        const auto material = definitions().Find<::Definitions::MaterialDefinition>(item.Value);
        const bool consumable =
            material != nullptr && material->MaterialType() == ::Definitions::MaterialTypeEnum::consumable;
        // For a consumable an amount text of "5" becomes "5x"; any other material, or an unknown
        // one, keeps "5".
        text->SetText(item.GetItemAmountText() + (consumable ? "x" : ""));
        break;
    }
    case ItemCategoryEnum::locomotive:
        show(*definitions().Get<::Definitions::LocomotiveDefinition>(item.Value));
        break;
    case ItemCategoryEnum::passenger_train:
        show(*definitions().Get<::Definitions::PassengerTrainDefinition>(item.Value));
        break;
    case ItemCategoryEnum::wagon: show(*definitions().Get<::Definitions::WagonDefinition>(item.Value)); break;
    case ItemCategoryEnum::wagon_scaled: {
        // The value names a wagon type: the depot's wagon of that type in the current era.
        const auto* depot = _services != nullptr ? _services->WagonDepotModel : nullptr;
        const auto* eras = _services != nullptr ? _services->EraModel : nullptr;
        // Needs the depot and era models from the services; a manager built without services
        // throws here.
        if (depot == nullptr || eras == nullptr) throw System::NullReferenceException();
        const auto wagon = depot->GetScaledWagonDefinition(Game::Model::Identifiers::WagonTypeId(item.Value), eras->GetCurrentEra());
        if (!wagon) throw System::NullReferenceException();
        // The depot's answer serves only for its id; the picture and name come from the definition
        // registered under it. A type value thus goes through the current era to one wagon id, and
        // from there to what is shown.
        show(*definitions().Get<::Definitions::WagonDefinition>(wagon->Id()));
        break;
    }
    case ItemCategoryEnum::residential_building:
        show(*definitions().Get<::Definitions::BuildingResidentialDefinition>(item.Value));
        break;
    case ItemCategoryEnum::service_building:
        show(*definitions().Get<::Definitions::BuildingServiceDefinition>(item.Value));
        break;
    // The item's value is not looked up and no amount is shown: the text is the same for every
    // pass of this category.
    case ItemCategoryEnum::event_pass:
        LoadSprite(image, item);
        text->SetText(LocalizationProvider::Translate("GUI313"));
        break;
    case ItemCategoryEnum::era_pass:
        LoadSprite(image, item);
        text->SetText(LocalizationProvider::Translate("GUI320"));
        break;
    default:
        LoadSprite(image, item);
        text->SetText(item.GetItemAmountText());
        break;
    }
    // Done last, so that the layout measures the final text; a component without a layout is left
    // as it is.
    if (align) {
        if (Quarrowe::Common::UxLibrary::BaseUXLibLayout* layout = component->Layout.Get()) layout->Align();
    }
}

void AssetManager::LoadDefinitionItem(Engine::Image* image, Engine::TextComponent& text,
                                      const Definitions::IPreviewSpriteDefinition& definition, const std::string& nameLocaKey) {
    // The native size is not applied, so the image keeps the size its view gave it.
    LoadSprite(image, definition, false);
    text.SetText(Quarrowe::Common::Localization::LocalizationProvider::Translate(nameLocaKey));
}

// Held by reference, not owned, so an image may go before the reload. One added twice is listed,
// and reloaded, twice.
void AssetManager::AddToReload(ManagedImage* managedImage) {
    if (managedImage != nullptr) _reloadImages.emplace_back(managedImage);
}

void AssetManager::ReloadImages() {
    if (_reloadImages.empty()) return;
    std::vector<Engine::Ref<ManagedImage>> images;
    // The list is taken out before the loop, because an image's LoadSprite may add to it again.
    // Growing the vector while iterating would invalidate the loop; such additions wait for the
    // next call instead.
    images.swap(_reloadImages);
    for (auto& image : images) {
        // Images destroyed since they were added are skipped.
        if (ManagedImage* alive = image.Get()) alive->LoadSprite();
    }
}

std::shared_ptr<Engine::AsyncOperation> AssetManager::UnloadUnusedAssets() {
    return Engine::Resources::UnloadUnusedAssets();
}

Definitions::GameDefinitions* AssetManager::GetDefinitions() const noexcept {
    // Definitions given to the constructor win over those of the services. The result may be null,
    // which callers check or pass to Require.
    if (_definitions != nullptr) return _definitions;
    return _services != nullptr ? _services->Definitions : nullptr;
}

// The returned handle belongs to the caller: the callback holds it only weakly, so dropping it
// before completion means no report.
AudioClipHandlePtr AssetManager::LoadAudioClip(const std::string& key,
                                               std::function<void(const AudioClipHandlePtr&)> onCompleted) {
    auto clip = std::make_shared<CatalogAudioClipHandle>(key);
    std::weak_ptr<CatalogAudioClipHandle> weak = clip;
    // Set after the provider's call has returned: a completion inside that call is held back and
    // reported on the next frame, so the caller has its handle before it hears of it.
    auto returned = std::make_shared<bool>(false);
    // Used by both completion paths. If the caller releases the handle while a report is scheduled
    // but keeps it, the report still comes, with Succeeded false.
    auto report = [weak, onCompleted] {
        auto alive = weak.lock();
        if (alive && onCompleted) onCompleted(alive);
    };
    // For a clip that is ready at once the provider calls back while the flag is false and Attach
    // has not run; the scheduled report then finds the handle attached. For a slower one the flag
    // is already true and the report runs directly.
    clip->Attach(_assetProvider->LoadAsset<Engine::AudioClip>(
        key, [returned, report](Quarrowe::Common::AssetProvider::IAssetHandle<Engine::AudioClip>&) {
            if (*returned) {
                report();
            } else {
                Engine::Catalog::CatalogLoader::Schedule(report);
            }
        }));
    *returned = true;
    return clip;
}

void AssetManager::Register(Managers::ManagerBehaviourBase<>* behaviour) {
    // Chooses the overload by the object's real type, so a behaviour arriving through the general
    // interface is linked as well. Other types, and null, get the base registration alone.
    if (auto* typed = dynamic_cast<AssetManagerBehaviour*>(behaviour)) {
        Register(typed);
    } else {
        Managers::ManagerBase<AssetManagerBehaviour>::Register(behaviour);
    }
}

void AssetManager::Register(AssetManagerBehaviour* behaviour) {
    Managers::ManagerBase<AssetManagerBehaviour>::Register(behaviour);
    // Links both ways: the manager keeps a reference for the fallbacks, and the behaviour gets a
    // pointer back to the manager.
    _behaviour = behaviour;
    if (behaviour != nullptr) behaviour->SetAssetManager(this);
}

AssetManagerBehaviour* AssetManager::Behaviour() const { return _behaviour.Get(); }

AssetManager::InstanceHandlePtr AssetManager::InstantiateVehicleAsset(
    const std::string& assetName, std::function<void(const InstanceHandlePtr&)> onCompleted) {
    // The provider reports a plain reference, but the caller expects a shared handle. It is
    // recovered through BaseHandle's shared_from_this, which shares the existing ownership instead
    // of starting a second one; a handle that is not a BaseHandle is reported as null.
    return InstantiateAsset<Engine::SceneObject>(assetName, [onCompleted =
                                                                 std::move(onCompleted)](InstanceHandle& handle) {
        if (!onCompleted) return;
        auto* base = dynamic_cast<Quarrowe::Common::AssetProvider::BaseHandle*>(&handle);
        onCompleted(base != nullptr ? std::dynamic_pointer_cast<InstanceHandle>(base->shared_from_this()) : nullptr);
    });
}

// Null when no behaviour is registered or it has since been destroyed, so callers must check; the
// two wagon fallbacks follow the same rule.
Engine::SceneObject* AssetManager::InstantiateLocomotiveFallback(const Engine::Ref<Engine::Transform>& parent) {
    AssetManagerBehaviour* behaviour = Behaviour();
    return behaviour != nullptr ? behaviour->InstantiateLocomotiveFallback(parent) : nullptr;
}

Engine::SceneObject* AssetManager::InstantiateCargoWagonFallback(const Engine::Ref<Engine::Transform>& parent) {
    AssetManagerBehaviour* behaviour = Behaviour();
    return behaviour != nullptr ? behaviour->InstantiateCargoWagonFallback(parent) : nullptr;
}

Engine::SceneObject* AssetManager::InstantiatePassengerWagonFallback(const Engine::Ref<Engine::Transform>& parent) {
    AssetManagerBehaviour* behaviour = Behaviour();
    return behaviour != nullptr ? behaviour->InstantiatePassengerWagonFallback(parent) : nullptr;
}

void AssetManager::Dispose() {
    if (_disposed) return;
    // Set before the clean-up, so a nested or later call, the destructor's included, returns at
    // once. Images still waiting for a reload are dropped without being loaded.
    _disposed = true;
    _reloadImages.clear();
    _assetProvider->Dispose();
}

} // namespace Game::Presentation
