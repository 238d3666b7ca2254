/*
 * Turns key lists into text for logs and loader calls, and gives the scene, download and
 * download-size handles the parts where they differ from their common base. Readers such as Scene
 * answer from the held operation and give an empty result without one. The completion methods and
 * the scene and size releases hold a shared pointer to their own handle, because the provider may
 * drop its reference while they run. In the scene and size handles NotifyWaiters comes last, when
 * the state is final.
 */
#include "Quarrowe.Common.AssetProvider/CatalogHandles.h"

#include "System/String.h"

namespace Quarrowe::Common::AssetProvider {

// Five keys a to e give "a, b and 3 more": two are named and 5 - 2 are counted.
std::string KeyListName(const std::vector<std::string>& keys) {
    if (keys.empty()) return "no-key";
    if (keys.size() == 1) return keys[0];
    if (keys.size() == 2) return keys[0] + ", " + keys[1];
    return System::String::Format("{0}, {1} and {2} more", keys[0], keys[1], static_cast<int>(keys.size() - 2));
}

namespace {

// Gives one text per entry, in order, so the count in KeyListName matches the number of entries.
// Keys are evaluated on each call and not kept.
std::vector<std::string> Texts(const std::vector<KeyOrEvaluator>& entries) {
    std::vector<std::string> texts;
    texts.reserve(entries.size());
    for (const auto& entry : entries) {
        std::string key;
        TryEvaluateKey(entry, key);
        texts.push_back(std::move(key));
    }
    return texts;
}

} // namespace

// ---- Scene handle ------------------------------------------------------------------------------

std::optional<Engine::Scene> CatalogAssetSceneHandle::Scene() const {
    if (!IsLoaded()) return std::nullopt;
    auto scene = _operationHandle->Result<Engine::Scene>();
    if (!scene) return std::nullopt;
    return *scene;
}

bool CatalogAssetSceneHandle::TryGetScene(Engine::Scene& scene) const {
    auto found = Scene();
    // The output is written on failure too: the caller's old scene is replaced by a default one.
    scene = found.value_or(Engine::Scene());
    return found.has_value();
}

void CatalogAssetSceneHandle::AllowSceneActivation() {
    if (Held() && _assetProvider != nullptr) _assetProvider->Loader().ActivateScene(_operationHandle);
}

void CatalogAssetSceneHandle::Release() {
    auto self = shared_from_this();
    _retryStatus = RetryFlags::NotAvailable;
    if (Held() && _assetProvider != nullptr) {
        try {
            // The unload releases the load when it completes.
            auto operation = _operationHandle;
            // The listener goes first, so the completion of the operation handed to the unload no
            // longer reaches this handle.
            operation->RemoveCompleted(_listener);
            _listener = 0;
            _assetProvider->Loader().UnloadScene(operation);
            // Cleared only after UnloadScene returns. If that call throws, the pointer stays set
            // and DetachAndRelease below still finds the operation.
            _operationHandle = nullptr;
        } catch (const std::exception& error) {
            LogTagged(*_logger, Engine::LogType::Error, "CatalogAssetSceneHandle",
                      System::String::Format("Failed to release scene handle {0}! {1}", Key(), error.what()));
        }
    }
    // The provider is told before its pointer is cleared; a second Release then finds null and
    // reports nothing.
    if (_assetProvider != nullptr) _assetProvider->OnHandleReleased(*this);
    _assetProvider = nullptr;
    _callback = nullptr;
    DetachAndRelease();
    NotifyWaiters();
}

// ---- Download handle ---------------------------------------------------------------------------

std::string CatalogAssetDownloadHandle::DebugName() const {
    return "DownloadHandle " + KeyListName(Texts(_keysOrKeyEvaluators));
}

bool CatalogAssetDownloadHandle::TryGetDownloadSize(std::int64_t& downloadSize) const {
    return CatalogAssetProviderUtils::TryGetDownloadSize(Held() ? _operationHandle : nullptr, downloadSize);
}

std::string CatalogAssetDownloadHandle::GetReadableDownloadSize() const {
    return CatalogAssetProviderUtils::GetReadableDownloadSize(Held() ? _operationHandle : nullptr);
}

float CatalogAssetDownloadHandle::GetDownloadProgress() const {
    return CatalogAssetProviderUtils::GetDownloadProgress(Held() ? _operationHandle : nullptr);
}

std::string CatalogAssetDownloadHandle::GetReadableDownloadProgress() const {
    return CatalogAssetProviderUtils::GetReadableDownloadProgress(Held() ? _operationHandle : nullptr);
}

Engine::Catalog::OperationPtr CatalogAssetDownloadHandle::StartOperation() {
    // The entries are evaluated at each start, so a later start uses the keys as they are then.
    return _assetProvider->Loader().DownloadDependencies(Texts(_keysOrKeyEvaluators));
}

void CatalogAssetDownloadHandle::OnOperationCompleted() {
    // Release below can drop the provider's reference to this handle while the method is still
    // running.
    auto self = shared_from_this();
    CatalogOperationHandle::OnOperationCompleted();
    // A final outcome: the content stays in the bundle cache, the handle lets itself go.
    if (_retryStatus == RetryFlags::NotAvailable && HasProvider()) Release();
}

void CatalogAssetDownloadHandle::Release() {
    CatalogOperationHandle::Release();
    _keysOrKeyEvaluators.clear();
}

// ---- Download-size handle ----------------------------------------------------------------------

bool CatalogAssetDownloadSizeHandle::TryGetDownloadSize(std::int64_t& downloadSize) const {
    downloadSize = 0;
    if (!Held() || _operationHandle->Status() != Engine::Catalog::LoaderOperationStatus::Succeeded) return false;
    auto size = _operationHandle->Result<std::int64_t>();
    downloadSize = size ? *size : 0;
    // A finished query of size 0 gives false, just like an unfinished one; 2048 gives true. Use
    // IsLoaded to tell the first two apart.
    return downloadSize > 0;
}

std::string CatalogAssetDownloadSizeHandle::GetReadableDownloadSize() const {
    return CatalogAssetProviderUtils::GetReadableDownloadSizeOfQuery(Held() ? _operationHandle : nullptr);
}

void CatalogAssetDownloadSizeHandle::OnOperationCompleted() {
    auto self = shared_from_this();
    // Read before DetachAndRelease, which lets go of the operation that carries the error.
    std::exception_ptr error = _operationHandle->OperationException();
    // A failed query is let go before the callback runs, so the callback already sees a failed
    // handle.
    if (_operationHandle->Status() != Engine::Catalog::LoaderOperationStatus::Succeeded) DetachAndRelease();
    if (_callback) {
        // The callback may call Release, which clears _callback; the copy keeps the running
        // function alive.
        auto callback = _callback;
        try {
            callback();
        } catch (...) {
            // A throwing callback turns even a successful query into a failure, and its exception
            // replaces the loader's error in the report.
            error = std::current_exception();
            DetachAndRelease();
        }
    }
    // Null when the callback released the handle, which then needs no completion report. The keys
    // are cleared after the report because DebugName is built from them.
    if (_assetProvider != nullptr) {
        _assetProvider->OnHandleCompleted(*this, error);
        _callback = nullptr;
        _keysOrKeyEvaluators.clear();
    }
    NotifyWaiters();
}

void CatalogAssetDownloadSizeHandle::Release() {
    auto self = shared_from_this();
    if (_assetProvider != nullptr) _assetProvider->OnHandleReleased(*this);
    _assetProvider = nullptr;
    _callback = nullptr;
    _keysOrKeyEvaluators.clear();
    DetachAndRelease();
    NotifyWaiters();
}

} // namespace Quarrowe::Common::AssetProvider
