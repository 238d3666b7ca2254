#pragma once
// The asset provider over the engine's catalog loader (CatalogLoader::Current unless one is
// given). One per application; main thread only.
//
// Registry: every handle is entered under its id (1, 2, ... never reused) before it starts and
// leaves at its release; lookups, inserts and erases are O(1). Catalog work is exclusive: at most
// one check or update is held at a time, and an update needs an empty registry. The update waits
// up to MaxWaitTimeForBundlesToUnload seconds of real time for loaded bundles to unload, checking
// every 333 ms; disposal during that wait ends it without a callback.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/CatalogLoader/CatalogLoader.h"
#include "Engine/Logger.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.AssetProvider/IAssetProvider.h"

namespace Quarrowe::Common::AssetProvider {

class CatalogFailedHandleRetryerBehaviour;

class CatalogAssetProvider final : public IAssetProvider, private IHandleOwner {
public:
    static constexpr const char* LogTag = "CatalogAssetProvider";

    // logger: none for the engine's default logger. loader: none for the engine's current one.
    explicit CatalogAssetProvider(Engine::Logger* logger = nullptr,
                                  std::shared_ptr<Engine::Catalog::ICatalogLoader> loader = nullptr);
    ~CatalogAssetProvider() override;
    CatalogAssetProvider(const CatalogAssetProvider&) = delete;
    CatalogAssetProvider& operator=(const CatalogAssetProvider&) = delete;

    std::vector<std::shared_ptr<IBaseHandle>> GetAllActiveHandles() const override;
    void Initialize(std::optional<AssetProviderConfiguration> configuration = std::nullopt,
                    InitializeCallback callback = nullptr) override;
    void SetRuntimePropertyValues(const std::map<std::string, std::string>& values) override;
    void LoadCustomCatalog(const std::string& uri, InitializeCallback callback = nullptr) override;
    void CheckForCatalogUpdates(CatalogCallback callback = nullptr) override;
    void UpdateCatalogs(CatalogCallback callback = nullptr) override;
    bool Exists(const KeyOrEvaluator& keyEvaluator, const std::string& typeName) const override;
    using IAssetProvider::CalculateDownloadSize;
    using IAssetProvider::Exists;
    using IAssetProvider::InstantiateAsset;
    std::shared_ptr<IDownloadSizeHandle> CalculateDownloadSize(
        const std::vector<KeyOrEvaluator>& keysAndKeyEvaluators,
        std::function<void(IDownloadSizeHandle&)> callback = nullptr) override;
    void LoadSprite(Engine::Image* image, const std::string& key, SpritePtr loadingSprite, SpritePtr fallbackSprite,
                    bool setNativeSize = false) override;
    void LoadSprite(Engine::Image* image, const KeyEvaluatorPtr& keyEvaluator, SpritePtr loadingSprite,
                    SpritePtr fallbackSprite) override;
    void UnloadSprite(Engine::Image* image) override;
    std::shared_ptr<IAssetInstanceHandle<Engine::SceneObject>> InstantiateAsset(
        const KeyOrEvaluator& keyEvaluator, const Engine::Ref<Engine::Transform>& parent, bool autoReleaseOnDestroy,
        std::function<void(bool, Engine::SceneObject*)> onDoneCallback = nullptr) override;
    std::shared_ptr<IAssetSceneHandle> LoadScene(const KeyOrEvaluator& keyEvaluator, LoadSceneParameters parameters,
                                                 bool activateOnLoad = true, int priority = 100,
                                                 std::function<void(IAssetSceneHandle&)> callback = nullptr) override;
    std::shared_ptr<IDownloadHandle> DownloadAsset(const KeyOrEvaluator& keyEvaluator,
                                                   std::function<void(IDownloadHandle&)> callback = nullptr) override;
    std::shared_ptr<IDownloadHandle> DownloadAssets(const std::vector<KeyOrEvaluator>& keysAndKeyEvaluators,
                                                    std::function<void(IDownloadHandle&)> callback = nullptr) override;
    void Dispose() override;

    // The retryer, while it exists (created by Initialize when any retry allowance is on).
    CatalogFailedHandleRetryerBehaviour* Retryer() const;
    std::size_t ActiveHandleCount() const noexcept { return _handleByInternalId.size(); }
    // The handle bound to image by LoadSprite, if any.
    std::shared_ptr<IAssetHandle<Engine::Sprite>> SpriteHandleOf(const Engine::Image* image) const;

    // Also the handles' and the retryer's side.
    RetryFlags GetRetryStatus(int retryNo, std::exception_ptr exception) override;
    Engine::Logger& HandleLogger() override { return *_logger; }

protected:
    IHandleOwner& HandleOwner() override { return *this; }
    void StartHandle(const std::shared_ptr<CatalogOperationHandle>& handle, std::function<void()> callback,
                     std::exception_ptr error) override;

private:
    std::int32_t GetNextInternalId() override { return _nextInternalId++; }
    void OnHandleCompleted(BaseHandle& handle, std::exception_ptr exception) override;
    void OnHandleReleased(BaseHandle& handle) override;
    Engine::Catalog::ICatalogLoader& Loader() override { return *_loader; }

    void StartCheck(CatalogCallback callback, bool performUpdate);
    void OnCheckCompleted();
    System::Task<> UpdateRoutine(std::vector<std::string> catalogIds);
    void OnUpdateCompleted();
    void FinishUpdate(bool success, bool anUpdateWasAvailable, std::exception_ptr error);
    void ReleaseSpriteOf(const Engine::Image* image);
    std::vector<std::shared_ptr<CatalogOperationHandle>> HandlesInOrder() const;

    struct SpriteBinding {
        Engine::Ref<Engine::Image> image;
        std::shared_ptr<CatalogAssetHandle<Engine::Sprite>> handle;
    };

    Engine::Logger* _logger;
    std::shared_ptr<Engine::Catalog::ICatalogLoader> _loader;
    // Registry order is insertion order, which ids follow (they only grow): listings sort by id.
    std::unordered_map<std::int32_t, std::shared_ptr<CatalogOperationHandle>> _handleByInternalId;
    std::unordered_map<std::int32_t, SpriteBinding> _spriteHandles;
    Engine::Ref<CatalogFailedHandleRetryerBehaviour> _failedHandleRetryer;
    // Shared with the update routine, which outlives nothing but may see the provider go.
    std::shared_ptr<bool> _isDisposingOrDisposed = std::make_shared<bool>(false);
    bool _isInitializingOrInitialized = false;
    float _maxWaitTimeForBundlesToUnload = 5.0F;
    std::int32_t _nextInternalId = 1;
    InitializeCallback _initializationCallback;
    Engine::Catalog::OperationPtr _initializationHandle;
    bool _performCatalogUpdateAfterCheck = false;
    CatalogCallback _updateCatalogsCallback;
    CatalogCallback _checkForCatalogUpdatesCallback;
    Engine::Catalog::OperationPtr _updateCatalogsHandle;
    Engine::Catalog::OperationPtr _checkForCatalogUpdatesHandle;
    InitializeCallback _loadCustomCatalogCallback;
    Engine::Catalog::OperationPtr _loadCustomCatalogHandle;
};

} // namespace Quarrowe::Common::AssetProvider
