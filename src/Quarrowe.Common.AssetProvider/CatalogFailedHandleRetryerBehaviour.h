#pragma once
// Retries failed handles whose owners allow it: after a growing delay for transient download
// failures (d, 2d, 4d, 7d, 11d for retries 0..4 with the base delay d), after the network comes
// back while offline, after one release of unreferenced assets when memory ran out, after one
// clean-up of the bundle cache when storage was full. A hidden scene component kept across
// scene loads; its pass runs in LateUpdate at most once per check interval (at most 1 s) and
// otherwise only compares the time. Main thread only.
#include <memory>
#include <vector>

#include "Engine/AsyncOperation.h"
#include "Engine/CatalogLoader/LoaderOperation.h"
#include "Engine/Component.h"
#include "Engine/Logger.h"
#include "Quarrowe.Common.AssetProvider/AssetProviderConfiguration.h"
#include "Quarrowe.Common.AssetProvider/BaseHandle.h"

namespace Quarrowe::Common::AssetProvider {

class CatalogFailedHandleRetryerBehaviour : public Engine::Cloneable<CatalogFailedHandleRetryerBehaviour> {
public:
    static constexpr const char* LogTag = "CatalogFailedHandleRetryerBehaviour";

    enum class Status : int { Unavailable = 0, Available = 1, InProgress = 2, Successful = 3, Unsuccessful = 4 };

    CatalogFailedHandleRetryerBehaviour() = default;
    // A copy starts empty: handles and routines belong to one retryer.
    CatalogFailedHandleRetryerBehaviour(const CatalogFailedHandleRetryerBehaviour&)
        : CatalogFailedHandleRetryerBehaviour() {}

    void SetLogger(Engine::Logger* logger) { _logger = logger; }
    void SetLoader(std::shared_ptr<Engine::Catalog::ICatalogLoader> loader) { _loader = std::move(loader); }
    void Init(const AssetProviderConfiguration& configuration);
    RetryFlags GetRetryStatus(int retryNo, std::exception_ptr exception) const;
    void QueueFailedHandle(const std::shared_ptr<BaseHandle>& handle);
    void RequestStorageCleanup();
    void WaitForInternetReconnection();
    void Dispose();

    float GetNextRetryTime(const BaseHandle& assetHandle) const;

    // For tests and diagnostics.
    Status AfterTimeStatus() const noexcept { return _afterTimeStatus; }
    Status MemoryReleaseStatus() const noexcept { return _memoryReleaseStatus; }
    Status StorageCleanupStatus() const noexcept { return _storageCleanupStatus; }
    Status InternetReconnectionStatus() const noexcept { return _internetReconnectionStatus; }
    std::size_t WaitingCount() const noexcept {
        return _retryAfterTimeHandles.size() + _retryAfterMemoryWasReleasedHandles.size() +
               _retryAfterStorageWasClearedHandles.size() + _retryAfterInternetConnectionWasRestoredHandles.size();
    }

    std::string TypeName() const override { return "CatalogFailedHandleRetryerBehaviour"; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    using HandleList = std::vector<std::shared_ptr<BaseHandle>>;

    void InternetReconnected();
    using Step = System::Task<> (CatalogFailedHandleRetryerBehaviour::*)(System::CancellationToken);
    using Report = void (CatalogFailedHandleRetryerBehaviour::*)(bool, const std::string&);
    static System::Task<> RunDetached(CatalogFailedHandleRetryerBehaviour* self, std::shared_ptr<bool> alive, Step step,
                                      Report report);
    void RequestMemoryRelease();
    System::Task<> MemoryRelease(System::CancellationToken cancellationToken);
    void MemoryReleased(bool success, const std::string& failReason);
    System::Task<> StorageCleanup(System::CancellationToken cancellationToken);
    void StorageCleanedUp(bool success, const std::string& failReason);
    void RetryAll(HandleList& list, RetryFlags flags);
    void Warn(const std::string& message) const;
    static double Now();

    Engine::Logger* _logger = nullptr;
    std::shared_ptr<Engine::Catalog::ICatalogLoader> _loader;
    float _minRetryDelay = 2.0F;
    int _maxRetryCount = 4;
    float _checkInterval = 1.0F;
    HandleList _retryAfterTimeHandles;
    HandleList _retryAfterMemoryWasReleasedHandles;
    HandleList _retryAfterStorageWasClearedHandles;
    HandleList _retryAfterInternetConnectionWasRestoredHandles;
    float _delayedUntil = 3.4028235e38F;
    Status _afterTimeStatus = Status::Unavailable;
    Status _memoryReleaseStatus = Status::Unavailable;
    Status _storageCleanupStatus = Status::Unavailable;
    Status _internetReconnectionStatus = Status::Unavailable;
    std::shared_ptr<Engine::AsyncOperation> _unloadUnusedAssetsOperation;
    Engine::Catalog::OperationPtr _cleanBundleCacheHandle;
    AssetProviderConfiguration::Predicate _onBeforeMemoryIsReleased;
    AssetProviderConfiguration::Predicate _onBeforeStorageIsCleared;
    // Routines in flight test it after each wait: the component may be gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Releases an instance handle when the instance's scene object is destroyed.
class AutoReleaseAssetHandleOnDestroyBehaviour : public Engine::Cloneable<AutoReleaseAssetHandleOnDestroyBehaviour> {
public:
    void Init(std::shared_ptr<IAssetInstanceHandle<Engine::SceneObject>> handle) { _handle = std::move(handle); }
    std::string TypeName() const override { return "AutoReleaseAssetHandleOnDestroyBehaviour"; }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<IAssetInstanceHandle<Engine::SceneObject>> _handle;
};

} // namespace Quarrowe::Common::AssetProvider
