/*
 * Classifies a handle's failure into the condition that must be met before a retry, queues the
 * handle under that condition, and retries it from LateUpdate once the condition holds.
 * Connection, memory and storage each have a status that moves from Available to InProgress and
 * then to an outcome. The memory and storage steps run as detached coroutines that only record
 * their outcome; LateUpdate alone acts on it, so retries start from one place. Init has to run
 * first, since it enables the conditions. The shared _alive flag tells a suspended step that the
 * component has been destroyed.
 */
#include "Quarrowe.Common.AssetProvider/CatalogFailedHandleRetryerBehaviour.h"

#include <algorithm>

#include "Engine/Application.h"

#include "Engine/CatalogLoader/CatalogLoader.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.AssetProvider/CatalogAssetProviderUtils.h"

namespace Quarrowe::Common::AssetProvider {

namespace {

// The innermost error of a chain of inner exceptions; null for a foreign exception.
std::shared_ptr<const System::Exception> Innermost(const std::exception_ptr& error) {
    // Each catch copies the error as its own type, so GetRetryStatus can still tell the types
    // apart with dynamic_cast; the System::Exception catch has to stay behind the specific ones or
    // it would take them and slice them. The pointer must not be null, which GetRetryStatus checks
    // before calling.
    std::shared_ptr<const System::Exception> current;
    try {
        std::rethrow_exception(error);
    } catch (const Engine::Catalog::RemoteProviderException& e) {
        current = std::make_shared<Engine::Catalog::RemoteProviderException>(e);
    } catch (const Engine::Catalog::InsufficientMemoryException& e) {
        current = std::make_shared<Engine::Catalog::InsufficientMemoryException>(e);
    } catch (const Engine::Catalog::OutOfMemoryException& e) {
        current = std::make_shared<Engine::Catalog::OutOfMemoryException>(e);
    } catch (const Engine::Catalog::StorageIOException& e) {
        current = std::make_shared<Engine::Catalog::StorageIOException>(e);
    } catch (const System::Exception& e) {
        current = std::make_shared<System::Exception>(e);
    } catch (...) {
        return nullptr;
    }
    while (current->InnerException() != nullptr) current = current->InnerException();
    return current;
}

} // namespace

double CatalogFailedHandleRetryerBehaviour::Now() { return Engine::Time::RealtimeSinceStartup(); }

void CatalogFailedHandleRetryerBehaviour::Warn(const std::string& message) const {
    Engine::Logger& logger = _logger != nullptr ? *_logger : Engine::Debug::DefaultLogger();
    LogTagged(logger, Engine::LogType::Warning, LogTag, message);
}

// The queues and statuses live in this component, so its object has to outlast scene changes.
void CatalogFailedHandleRetryerBehaviour::Awake() { Engine::Object::DontDestroyOnLoad(SceneObject()); }

void CatalogFailedHandleRetryerBehaviour::Init(const AssetProviderConfiguration& configuration) {
    _minRetryDelay = configuration.MinRetryDelay;
    _maxRetryCount = configuration.MaxRetryCount;
    // One second is the ceiling: a configured 5 becomes 1, while 0.25 stays 0.25.
    _checkInterval = std::min(configuration.RetryCheckInterval, 1.0F);
    // A switch that is off leaves its status untouched; only Available lets a request start or a
    // timed retry run.
    if (configuration.AllowAfterTimeRetries) _afterTimeStatus = Status::Available;
    if (configuration.AllowMemoryToBeReleased) {
        _onBeforeMemoryIsReleased = configuration.OnBeforeMemoryIsReleased;
        _memoryReleaseStatus = Status::Available;
    }
    if (configuration.AllowStorageToBeCleared) {
        _onBeforeStorageIsCleared = configuration.OnBeforeStorageIsCleared;
        _storageCleanupStatus = Status::Available;
    }
    if (configuration.AllowAfterInternetReconnectedRetries) _internetReconnectionStatus = Status::Available;
    _delayedUntil = static_cast<float>(Now()) + _checkInterval;
}

// Gives at most one condition for a failure. The retry count limits timed retries only: with
// _maxRetryCount 3, retryNo 3 still qualifies and 4 does not. Waiting for the connection, memory
// or storage ignores the count.
RetryFlags CatalogFailedHandleRetryerBehaviour::GetRetryStatus(int retryNo, std::exception_ptr exception) const {
    const bool time = _afterTimeStatus == Status::Available && retryNo <= _maxRetryCount;
    if (exception == nullptr) return time ? RetryFlags::RetryAfterTime : RetryFlags::NotAvailable;
    // While a reconnection is awaited this stays true even if the network is already back, until
    // LateUpdate notices, so handles failing in between join the same queue.
    const bool offline = _internetReconnectionStatus == Status::InProgress ||
                         (_internetReconnectionStatus == Status::Available &&
                          Engine::Application::InternetReachability() == Engine::NetworkReachability::NotReachable);
    // InProgress counts as well, so a handle that fails during a running release waits for that
    // one. After LateUpdate has handled the outcome the status is Unavailable and this condition
    // is no longer offered.
    const bool memory = _memoryReleaseStatus == Status::Available || _memoryReleaseStatus == Status::InProgress;
    const bool storage = _storageCleanupStatus == Status::Available || _storageCleanupStatus == Status::InProgress;
    auto base = Innermost(exception);
    if (base == nullptr) return RetryFlags::NotAvailable;
    if (const auto* remote = dynamic_cast<const Engine::Catalog::RemoteProviderException*>(base.get())) {
        const auto& result = remote->WebRequestResult();
        if (!result) return RetryFlags::NotAvailable;
        const std::string& text = result->Error;
        // The certificate error is retryable whatever the loader would say; for other texts the
        // loader decides, and without a loader they are not retryable here.
        const bool retryable = text == CatalogAssetProviderUtils::SslCaCertificateError ||
                               (_loader != nullptr && _loader->ShouldRetryDownloadError(*remote));
        if (retryable) {
            // Being offline outranks the timed retry, so attempts are not spent while there is no
            // connection.
            if (offline) return RetryFlags::RetryAfterInternetConnectionIsRestored;
            return time ? RetryFlags::RetryAfterTime : RetryFlags::NotAvailable;
        }
        // Reached only for errors not judged retryable above. These texts report a local shortage,
        // which waiting alone is not expected to cure.
        if (memory && text == CatalogAssetProviderUtils::OutOfMemory) return RetryFlags::RetryAfterMemoryIsReleased;
        if (storage && text == CatalogAssetProviderUtils::UnableToWriteData)
            return RetryFlags::RetryAfterStorageIsCleared;
        return RetryFlags::NotAvailable;
    }
    if (dynamic_cast<const Engine::Catalog::OutOfMemoryException*>(base.get()) != nullptr) {
        return memory ? RetryFlags::RetryAfterMemoryIsReleased : RetryFlags::NotAvailable;
    }
    if (const auto* io = dynamic_cast<const Engine::Catalog::StorageIOException*>(base.get())) {
        // Other storage errors get no retry, because clearing the bundle cache only helps when
        // space has run out.
        const bool full = io->HResult() == CatalogAssetProviderUtils::HrErrorDiskFull ||
                          io->HResult() == CatalogAssetProviderUtils::HrErrorHandleDiskFull;
        return storage && full ? RetryFlags::RetryAfterStorageIsCleared : RetryFlags::NotAvailable;
    }
    return RetryFlags::NotAvailable;
}

// Files the handle by the status it reports itself, and starts the matching wait or release. Only
// the first request has an effect; later handles just join the queue. Duplicates are not filtered,
// so a handle queued twice is held twice.
void CatalogFailedHandleRetryerBehaviour::QueueFailedHandle(const std::shared_ptr<BaseHandle>& handle) {
    const RetryFlags status = handle->RetryStatus();
    if (HasAny(status, RetryFlags::RetryAfterTime)) _retryAfterTimeHandles.push_back(handle);
    if (HasAny(status, RetryFlags::RetryAfterInternetConnectionIsRestored)) {
        _retryAfterInternetConnectionWasRestoredHandles.push_back(handle);
        WaitForInternetReconnection();
    }
    if (HasAny(status, RetryFlags::RetryAfterMemoryIsReleased)) {
        _retryAfterMemoryWasReleasedHandles.push_back(handle);
        RequestMemoryRelease();
    }
    if (HasAny(status, RetryFlags::RetryAfterStorageIsCleared)) {
        _retryAfterStorageWasClearedHandles.push_back(handle);
        RequestStorageCleanup();
    }
}

void CatalogFailedHandleRetryerBehaviour::WaitForInternetReconnection() {
    if (_internetReconnectionStatus != Status::Available) return;
    _internetReconnectionStatus = Status::InProgress;
    Warn("Waiting for internet reconnection!");
}

void CatalogFailedHandleRetryerBehaviour::InternetReconnected() {
    _internetReconnectionStatus = Status::Successful;
    Warn("Internet was reconnected!");
}

// The wait after the last load grows with the triangular numbers of the retry number n: d + d *
// n(n + 1) / 2. With a minimum delay d of 2 seconds, retries 0, 1, 2 and 3 wait 2, 4, 8 and 14
// seconds.
float CatalogFailedHandleRetryerBehaviour::GetNextRetryTime(const BaseHandle& assetHandle) const {
    const float d = _minRetryDelay;
    const int n = assetHandle.RetryNo();
    const int triangle = n * n + n;
    return assetHandle.LastLoadTime() + d + d * static_cast<float>(triangle) / 2.0F;
}

// Works from the back, so the handle queued last is retried first. Each one leaves the list before
// its Retry, and the local pointer keeps it alive during the call. A handle pushed onto the same
// list meanwhile is taken in this same loop.
void CatalogFailedHandleRetryerBehaviour::RetryAll(HandleList& list, RetryFlags flags) {
    while (!list.empty()) {
        auto handle = std::move(list.back());
        list.pop_back();
        handle->Retry(flags);
    }
}

// Runs at most once per check interval and settles at most one outcome per pass, in the order
// connection, memory, storage. Timed retries are looked at only in a pass with no outcome to
// settle.
void CatalogFailedHandleRetryerBehaviour::LateUpdate() {
    const double now = Now();
    if (now < static_cast<double>(_delayedUntil)) return;
    _delayedUntil = static_cast<float>(now) + _checkInterval;
    if (_internetReconnectionStatus == Status::InProgress &&
        Engine::Application::InternetReachability() != Engine::NetworkReachability::NotReachable) {
        InternetReconnected();
    }
    if (_internetReconnectionStatus == Status::Successful) {
        // Back to Available, unlike memory and storage, because the connection can drop again. It
        // is set before the retries so that a handle failing during them can start a new wait.
        _internetReconnectionStatus = Status::Available;
        RetryAll(_retryAfterInternetConnectionWasRestoredHandles, RetryFlags::RetryAfterInternetConnectionIsRestored);
        return;
    }
    if (_memoryReleaseStatus == Status::Unsuccessful) {
        _memoryReleaseStatus = Status::Unavailable;
        // The waiting handles are dropped without a retry, since what they waited for did not
        // happen.
        _retryAfterMemoryWasReleasedHandles.clear();
        return;
    }
    if (_memoryReleaseStatus == Status::Successful) {
        // Set before the retries, so a handle that runs out of memory again is refused this
        // condition instead of asking for another release.
        _memoryReleaseStatus = Status::Unavailable;
        RetryAll(_retryAfterMemoryWasReleasedHandles, RetryFlags::RetryAfterMemoryIsReleased);
        return;
    }
    if (_storageCleanupStatus == Status::Unsuccessful) {
        _storageCleanupStatus = Status::Unavailable;
        _retryAfterStorageWasClearedHandles.clear();
        return;
    }
    if (_storageCleanupStatus == Status::Successful) {
        _storageCleanupStatus = Status::Unavailable;
        RetryAll(_retryAfterStorageWasClearedHandles, RetryFlags::RetryAfterStorageIsCleared);
        return;
    }
    if (_afterTimeStatus != Status::Available) return;
    // Walks backwards so that an erase moves only entries already visited. A handle that Retry
    // queues again lands at or behind the current index and is not seen again in this pass.
    for (std::size_t i = _retryAfterTimeHandles.size(); i-- > 0;) {
        // Retry may run code that shortens the list, for example by clearing it, so the index is
        // checked again.
        if (i >= _retryAfterTimeHandles.size()) continue;
        auto handle = _retryAfterTimeHandles[i];
        // The status is read afresh, as it may have changed since the handle was queued.
        if (!HasAny(handle->RetryStatus(), RetryFlags::RetryAfterTime)) {
            _retryAfterTimeHandles.erase(_retryAfterTimeHandles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (static_cast<double>(GetNextRetryTime(*handle)) < now) {
            // Erased before the call, so that a handle queued again by Retry keeps its new entry.
            _retryAfterTimeHandles.erase(_retryAfterTimeHandles.begin() + static_cast<std::ptrdiff_t>(i));
            handle->Retry(RetryFlags::RetryAfterTime);
        }
    }
}

// Runs a release step without a caller to wait for it: a step that fails or is cancelled before
// it reports its end reports it here, with the reason.
System::Task<> CatalogFailedHandleRetryerBehaviour::RunDetached(CatalogFailedHandleRetryerBehaviour* self,
                                                                std::shared_ptr<bool> alive, Step step, Report report) {
    std::string reason;
    bool failed = false;
    try {
        co_await (self->*step)(System::CancellationToken::None());
    } catch (const System::OperationCanceledException&) {
        failed = true;
        reason = "Canceled!";
    } catch (const std::exception& error) {
        failed = true;
        reason = error.what();
    }
    // A step that ends normally has reported for itself, so only failures are passed on. The flag
    // is held by value and outlives the component; self must not be used once it is false.
    if (failed && *alive) (self->*report)(false, reason);
}

// ---- Memory release ----------------------------------------------------------------------------

void CatalogFailedHandleRetryerBehaviour::RequestMemoryRelease() {
    if (_memoryReleaseStatus != Status::Available) return;
    _memoryReleaseStatus = Status::InProgress;
    Warn("Memory release was requested!");
    System::Forget(RunDetached(this, _alive, &CatalogFailedHandleRetryerBehaviour::MemoryRelease,
                               &CatalogFailedHandleRetryerBehaviour::MemoryReleased));
}

System::Task<> CatalogFailedHandleRetryerBehaviour::MemoryRelease(System::CancellationToken cancellationToken) {
    // A copy in the coroutine, because this may be gone after any co_await; the flag is therefore
    // tested before a member is touched again.
    auto alive = _alive;
    cancellationToken.ThrowIfCancellationRequested();
    if (_onBeforeMemoryIsReleased) {
        // The copy keeps the callback alive while it is awaited, even if OnDestroy clears the
        // member.
        auto predicate = _onBeforeMemoryIsReleased;
        const bool allowed = co_await predicate(cancellationToken);
        if (!*alive) co_return;
        if (!allowed) {
            MemoryReleased(false, "Canceled by custom callback!");
            co_return;
        }
        cancellationToken.ThrowIfCancellationRequested();
    }
    _unloadUnusedAssetsOperation = Engine::Resources::UnloadUnusedAssets();
    while (_unloadUnusedAssetsOperation != nullptr && !_unloadUnusedAssetsOperation->IsDone()) {
        co_await System::Task<>::Delay(0.001, cancellationToken);
        if (!*alive) co_return;
    }
    _unloadUnusedAssetsOperation = nullptr;
    cancellationToken.ThrowIfCancellationRequested();
    MemoryReleased(true, {});
}

// Records the outcome and drops the callback, which is not needed again as the release is not
// repeated. Moving _delayedUntil gives LateUpdate a full check interval before it retries or drops
// the handles.
void CatalogFailedHandleRetryerBehaviour::MemoryReleased(bool success, const std::string& failReason) {
    _unloadUnusedAssetsOperation = nullptr;
    _onBeforeMemoryIsReleased = nullptr;
    _memoryReleaseStatus = success ? Status::Successful : Status::Unsuccessful;
    _delayedUntil = static_cast<float>(Now()) + _checkInterval;
    Warn(success ? std::string("Memory was released!") : "Memory release failed! Reason: " + failReason);
}

// ---- Storage clean-up --------------------------------------------------------------------------

void CatalogFailedHandleRetryerBehaviour::RequestStorageCleanup() {
    if (_storageCleanupStatus != Status::Available) return;
    _storageCleanupStatus = Status::InProgress;
    Warn("Storage cleanup was requested!");
    System::Forget(RunDetached(this, _alive, &CatalogFailedHandleRetryerBehaviour::StorageCleanup,
                               &CatalogFailedHandleRetryerBehaviour::StorageCleanedUp));
}

System::Task<> CatalogFailedHandleRetryerBehaviour::StorageCleanup(System::CancellationToken cancellationToken) {
    auto alive = _alive;
    cancellationToken.ThrowIfCancellationRequested();
    if (_onBeforeStorageIsCleared) {
        auto predicate = _onBeforeStorageIsCleared;
        const bool allowed = co_await predicate(cancellationToken);
        if (!*alive) co_return;
        if (!allowed) {
            StorageCleanedUp(false, "Canceled by custom callback!");
            co_return;
        }
    }
    const auto cache = _loader != nullptr ? _loader->CurrentBundleCache() : Engine::Catalog::BundleCache{};
    if (!cache.Valid || !cache.Ready || !cache.DirectoryExists) {
        // An unusable cache ends the attempt as a failure before any clearing starts, and the
        // message shows which of the three conditions was not met.
        StorageCleanedUp(
            false, "The current bundle cache is not valid (valid: " + std::string(cache.Valid ? "True" : "False") +
                       ", ready: " + (cache.Ready ? "True" : "False") +
                       ", directory exists: " + (cache.DirectoryExists ? "True" : "False") + ")!");
        co_return;
    }
    cancellationToken.ThrowIfCancellationRequested();
    _cleanBundleCacheHandle = _loader->ClearDependencyCacheForAllCatalogs();
    // Also ends if the operation turns invalid while waiting; that case is reported below as
    // "Unknown error!".
    while (_cleanBundleCacheHandle != nullptr && _cleanBundleCacheHandle->IsValid() &&
           !_cleanBundleCacheHandle->IsDone()) {
        co_await System::Task<>::Delay(0.001, cancellationToken);
        if (!*alive) co_return;
    }
    bool success = false;
    std::string reason;
    auto operation = _cleanBundleCacheHandle;
    if (operation != nullptr && operation->IsValid()) {
        auto result = operation->Result<bool>();
        // Finishing is not enough: the operation must have succeeded and its result must be true.
        success = operation->Status() == Engine::Catalog::LoaderOperationStatus::Succeeded && result && *result;
        if (!success) reason = operation->ErrorMessage();
    } else {
        reason = "Unknown error!";
    }
    cancellationToken.ThrowIfCancellationRequested();
    StorageCleanedUp(success, reason);
}

void CatalogFailedHandleRetryerBehaviour::StorageCleanedUp(bool success, const std::string& failReason) {
    if (_cleanBundleCacheHandle != nullptr) {
        // The member is emptied before Release, so code run by that call no longer finds the
        // operation. Failures reported through RunDetached come here too, so the operation is
        // released on those paths as well.
        auto held = std::move(_cleanBundleCacheHandle);
        _cleanBundleCacheHandle = nullptr;
        held->Release();
    }
    _onBeforeStorageIsCleared = nullptr;
    _storageCleanupStatus = success ? Status::Successful : Status::Unsuccessful;
    _delayedUntil = static_cast<float>(Now()) + _checkInterval;
    Warn(success ? std::string("Storage was cleaned-up!") : "Storage cleanup failed! Reason: " + failReason);
}

// ---- Lifetime ----------------------------------------------------------------------------------

void CatalogFailedHandleRetryerBehaviour::Dispose() {
    // Only asks for the object to be destroyed; the clean-up itself is in OnDestroy.
    if (Engine::SceneObject* object = SceneObject()) Engine::Object::Destroy(object);
}

// The flag is cleared first, so a suspended step returns at its next check without touching this
// component. Queued handles are let go without a retry, and the Unavailable statuses keep new
// waits and releases from starting.
void CatalogFailedHandleRetryerBehaviour::OnDestroy() {
    *_alive = false;
    _retryAfterTimeHandles.clear();
    _retryAfterMemoryWasReleasedHandles.clear();
    _retryAfterStorageWasClearedHandles.clear();
    _retryAfterInternetConnectionWasRestoredHandles.clear();
    _internetReconnectionStatus = Status::Unavailable;
    _memoryReleaseStatus = Status::Unavailable;
    _storageCleanupStatus = Status::Unavailable;
    _onBeforeMemoryIsReleased = nullptr;
    _onBeforeStorageIsCleared = nullptr;
    _unloadUnusedAssetsOperation = nullptr;
    // A clean-up still running has to be released here, because its step returns without reaching
    // StorageCleanedUp once the flag is false.
    if (_cleanBundleCacheHandle != nullptr) {
        auto held = std::move(_cleanBundleCacheHandle);
        _cleanBundleCacheHandle = nullptr;
        held->Release();
    }
}

// Ties the handle's release to the destruction of the object. The member is emptied before
// Release, so a second call finds nothing to release.
void AutoReleaseAssetHandleOnDestroyBehaviour::OnDestroy() {
    if (auto handle = std::move(_handle)) {
        _handle = nullptr;
        handle->Release();
    }
}

} // namespace Quarrowe::Common::AssetProvider
