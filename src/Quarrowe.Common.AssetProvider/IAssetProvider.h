#pragma once
// The program's one gateway to the asset catalog: initialisation, catalog checks and updates, and
// handles for asset loads, instantiations, scene loads, dependency downloads and size queries.
// Every operation returns at once; results reach the callbacks on the main thread, normally on a
// later frame, at once when the loader's operation is already complete at start. Key errors never
// raise: the handle comes back already failed.
//
// The generic loads are written once here over StartHandle (the provider's registration and
// start); everything else is the implementation's.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/UI/Image.h"
#include "Quarrowe.Common.AssetProvider/AssetProviderConfiguration.h"
#include "Quarrowe.Common.AssetProvider/CatalogHandles.h"
#include "Quarrowe.Common.AssetProvider/KeyEvaluator.h"

namespace Quarrowe::Common::AssetProvider {

using SpritePtr = std::shared_ptr<const Engine::Sprite>;
// (success, error)
using InitializeCallback = std::function<void(bool, std::exception_ptr)>;
// (success, anUpdateWasAvailable, error)
using CatalogCallback = std::function<void(bool, bool, std::exception_ptr)>;

// The key errors of handles that fail at start.
class InvalidKeyException : public System::Exception {
public:
    using System::Exception::Exception;
    const char* TypeName() const noexcept override { return "Quarrowe.Common.AssetProvider.InvalidKeyException"; }
};
// "null key is not supported!" or "empty key is not supported!".
std::exception_ptr CreateNotSupportedKeyException(const std::optional<std::string>& key);
// "could not evaluate key from key-evaluator of type {0}!" or "... from null key-evaluator!".
std::exception_ptr CreateNotSupportedKeyEvaluatorException(const KeyOrEvaluator& keyEvaluator);

class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;

    virtual std::vector<std::shared_ptr<IBaseHandle>> GetAllActiveHandles() const = 0;
    virtual void Initialize(std::optional<AssetProviderConfiguration> configuration = std::nullopt,
                            InitializeCallback callback = nullptr) = 0;
    virtual void SetRuntimePropertyValues(const std::map<std::string, std::string>& values) = 0;
    virtual void LoadCustomCatalog(const std::string& uri, InitializeCallback callback = nullptr) = 0;
    virtual void CheckForCatalogUpdates(CatalogCallback callback = nullptr) = 0;
    virtual void UpdateCatalogs(CatalogCallback callback = nullptr) = 0;
    virtual bool Exists(const KeyOrEvaluator& keyEvaluator, const std::string& typeName) const = 0;
    template <class T>
    bool Exists(const KeyOrEvaluator& keyEvaluator) const {
        return Exists(keyEvaluator, Engine::Catalog::AssetType<T>::Name);
    }
    virtual std::shared_ptr<IDownloadSizeHandle> CalculateDownloadSize(
        const std::vector<KeyOrEvaluator>& keysAndKeyEvaluators,
        std::function<void(IDownloadSizeHandle&)> callback = nullptr) = 0;
    std::shared_ptr<IDownloadSizeHandle> CalculateDownloadSize(const KeyOrEvaluator& keyEvaluator,
                                                               std::function<void(IDownloadSizeHandle&)> callback) {
        return CalculateDownloadSize(std::vector<KeyOrEvaluator>{keyEvaluator}, std::move(callback));
    }
    virtual void LoadSprite(Engine::Image* image, const std::string& key, SpritePtr loadingSprite,
                            SpritePtr fallbackSprite, bool setNativeSize = false) = 0;
    virtual void LoadSprite(Engine::Image* image, const KeyEvaluatorPtr& keyEvaluator, SpritePtr loadingSprite,
                            SpritePtr fallbackSprite) = 0;
    virtual void UnloadSprite(Engine::Image* image) = 0;

    template <class T>
    std::shared_ptr<IAssetHandle<T>> LoadAsset(const KeyOrEvaluator& keyEvaluator,
                                               std::function<void(IAssetHandle<T>&)> callback = nullptr) {
        std::string key;
        std::exception_ptr error = KeyError(keyEvaluator, key);
        auto handle = std::make_shared<CatalogAssetHandle<T>>(&HandleOwner(), key);
        StartHandle(handle, handle->Bind(std::move(callback)), error);
        return handle;
    }
    template <class T>
    std::shared_ptr<IAssetInstanceHandle<T>> InstantiateAsset(
        const KeyOrEvaluator& keyEvaluator, std::function<void(IAssetInstanceHandle<T>&)> doInstantiate) {
        std::string key;
        std::exception_ptr error = KeyError(keyEvaluator, key);
        auto handle = std::make_shared<CatalogAssetInstanceHandle<T>>(&HandleOwner(), key);
        StartHandle(handle, handle->Bind(std::move(doInstantiate)), error);
        return handle;
    }
    // Instantiates the template under parent once loaded; onDoneCallback (success, instance). With
    // autoReleaseOnDestroy the handle is released when the instance is destroyed.
    virtual std::shared_ptr<IAssetInstanceHandle<Engine::SceneObject>> InstantiateAsset(
        const KeyOrEvaluator& keyEvaluator, const Engine::Ref<Engine::Transform>& parent, bool autoReleaseOnDestroy,
        std::function<void(bool, Engine::SceneObject*)> onDoneCallback = nullptr) = 0;
    virtual std::shared_ptr<IAssetSceneHandle> LoadScene(
        const KeyOrEvaluator& keyEvaluator, LoadSceneParameters parameters, bool activateOnLoad = true,
        int priority = 100, std::function<void(IAssetSceneHandle&)> callback = nullptr) = 0;
    virtual std::shared_ptr<IDownloadHandle> DownloadAsset(
        const KeyOrEvaluator& keyEvaluator, std::function<void(IDownloadHandle&)> callback = nullptr) = 0;
    virtual std::shared_ptr<IDownloadHandle> DownloadAssets(
        const std::vector<KeyOrEvaluator>& keysAndKeyEvaluators,
        std::function<void(IDownloadHandle&)> callback = nullptr) = 0;
    virtual void Dispose() = 0;

protected:
    virtual IHandleOwner& HandleOwner() = 0;
    // Registers handle, then starts it, or fails it at once with error.
    virtual void StartHandle(const std::shared_ptr<CatalogOperationHandle>& handle, std::function<void()> callback,
                             std::exception_ptr error) = 0;
    // The key error of a key or reference (none when it evaluates to a non-empty key).
    static std::exception_ptr KeyError(const KeyOrEvaluator& keyEvaluator, std::string& key);
};

} // namespace Quarrowe::Common::AssetProvider
