#include "Quarrowe.Common.AssetProvider/CatalogAssetProvider.h"

#include <algorithm>
#include <cstdint>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.AssetProvider/CatalogFailedHandleRetryerBehaviour.h"
#include "System/String.h"

namespace Quarrowe::Common::AssetProvider {

using Engine::Catalog::LoaderOperation;
using Engine::Catalog::LoaderOperationStatus;
using Engine::Catalog::OperationPtr;

namespace {

std::string MessageOf(const std::exception_ptr& error) {
    if (error == nullptr) return {};
    try {
        std::rethrow_exception(error);
    } catch (const System::Exception& e) {
        return e.ToString();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

std::exception_ptr ErrorOf(const std::string& message) {
    return std::make_exception_ptr(System::InvalidOperationException(message));
}

// The 32-bit string hash the custom catalogs' provider suffix is made of (FNV-1a over the bytes).
std::uint32_t TextHash(const std::string& text) {
    std::uint32_t hash = 2166136261U;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619U;
    }
    return hash;
}

void Detach(OperationPtr& operation) {
    if (!operation) return;
    auto held = std::move(operation);
    operation = nullptr;
    held->Release();
}

} // namespace

std::exception_ptr CreateNotSupportedKeyException(const std::optional<std::string>& key) {
    return std::make_exception_ptr(
        InvalidKeyException(key ? "empty key is not supported!" : "null key is not supported!"));
}

std::exception_ptr CreateNotSupportedKeyEvaluatorException(const KeyOrEvaluator& keyEvaluator) {
    const auto* reference = std::get_if<KeyEvaluatorPtr>(&keyEvaluator);
    if (reference == nullptr || *reference == nullptr) {
        return std::make_exception_ptr(InvalidKeyException("could not evaluate key from null key-evaluator!"));
    }
    return std::make_exception_ptr(InvalidKeyException(
        System::String::Format("could not evaluate key from key-evaluator of type {0}!", (*reference)->TypeName())));
}

std::exception_ptr IAssetProvider::KeyError(const KeyOrEvaluator& keyEvaluator, std::string& key) {
    if (std::holds_alternative<std::monostate>(keyEvaluator)) {
        key.clear();
        return CreateNotSupportedKeyException(std::nullopt);
    }
    if (const auto* text = std::get_if<std::string>(&keyEvaluator)) {
        key = *text;
        return key.empty() ? CreateNotSupportedKeyException(std::string()) : nullptr;
    }
    if (!TryEvaluateKey(keyEvaluator, key)) {
        key.clear();
        return CreateNotSupportedKeyEvaluatorException(keyEvaluator);
    }
    return key.empty() ? CreateNotSupportedKeyException(std::string()) : nullptr;
}

CatalogAssetProvider::CatalogAssetProvider(Engine::Logger* logger,
                                           std::shared_ptr<Engine::Catalog::ICatalogLoader> loader)
    : _logger(logger != nullptr ? logger : &Engine::Debug::DefaultLogger()),
      _loader(loader != nullptr ? std::move(loader) : Engine::Catalog::CatalogLoader::Current()) {}

CatalogAssetProvider::~CatalogAssetProvider() {
    if (!*_isDisposingOrDisposed) Dispose();
}

std::vector<std::shared_ptr<CatalogOperationHandle>> CatalogAssetProvider::HandlesInOrder() const {
    std::vector<std::shared_ptr<CatalogOperationHandle>> handles;
    handles.reserve(_handleByInternalId.size());
    for (const auto& [id, handle] : _handleByInternalId) handles.push_back(handle);
    std::sort(handles.begin(), handles.end(),
              [](const auto& a, const auto& b) { return a->InternalId < b->InternalId; });
    return handles;
}

std::vector<std::shared_ptr<IBaseHandle>> CatalogAssetProvider::GetAllActiveHandles() const {
    std::vector<std::shared_ptr<IBaseHandle>> handles;
    for (auto& handle : HandlesInOrder()) handles.push_back(handle);
    return handles;
}

CatalogFailedHandleRetryerBehaviour* CatalogAssetProvider::Retryer() const { return _failedHandleRetryer.Get(); }

void CatalogAssetProvider::StartHandle(const std::shared_ptr<CatalogOperationHandle>& handle,
                                       std::function<void()> callback, std::exception_ptr error) {
    _handleByInternalId[handle->InternalId] = handle;
    handle->Initiate(std::move(callback), std::move(error));
}

void CatalogAssetProvider::OnHandleCompleted(BaseHandle& handle, std::exception_ptr exception) {
    if (!handle.IsFailed()) return;
    if (handle.RetryStatus() != RetryFlags::NotAvailable) {
        if (auto* retryer = _failedHandleRetryer.Get()) {
            retryer->QueueFailedHandle(handle.shared_from_this());
            return;
        }
    }
    LogTagged(*_logger, Engine::LogType::Error, LogTag,
              System::String::Format("{0} failed. RetryNo: {1}. Retry: {2}. Exception: {3}", handle.DebugName(),
                                     handle.RetryNo(), ToString(handle.RetryStatus()), MessageOf(exception)));
}

void CatalogAssetProvider::OnHandleReleased(BaseHandle& handle) { _handleByInternalId.erase(handle.InternalId); }

RetryFlags CatalogAssetProvider::GetRetryStatus(int retryNo, std::exception_ptr exception) {
    if (auto* retryer = _failedHandleRetryer.Get()) return retryer->GetRetryStatus(retryNo, std::move(exception));
    return RetryFlags::NotAvailable;
}

// ---- Initialisation and catalogs ---------------------------------------------------------------

void CatalogAssetProvider::Initialize(std::optional<AssetProviderConfiguration> configuration,
                                      InitializeCallback callback) {
    if (_isInitializingOrInitialized) {
        if (callback) callback(false, ErrorOf("Provider was already initialized!"));
        return;
    }
    _isInitializingOrInitialized = true;
    const AssetProviderConfiguration config = configuration.value_or(AssetProviderConfiguration{});
    if (config.AllowAfterTimeRetries || config.AllowAfterInternetReconnectedRetries || config.AllowMemoryToBeReleased ||
        config.AllowStorageToBeCleared) {
        auto* object = Engine::SceneObject::Create(CatalogFailedHandleRetryerBehaviour::LogTag);
        object->SetHideFlags(Engine::HideFlags::DontSave | Engine::HideFlags::DontUnloadUnusedAsset);
        auto* retryer = object->AddComponent<CatalogFailedHandleRetryerBehaviour>();
        retryer->SetLogger(_logger);
        retryer->SetLoader(_loader);
        retryer->Init(config);
        _failedHandleRetryer = retryer;
    }
    _maxWaitTimeForBundlesToUnload = config.MaxWaitTimeForBundlesToUnload;
    _loader->ClearRuntimePropertyValues();
    for (const auto& [key, value] : config.RuntimePropertyValues) _loader->SetRuntimePropertyValue(key, value);
    _initializationCallback = std::move(callback);
    _initializationHandle = _loader->Initialize();
    auto completion = [this, disposed = _isDisposingOrDisposed](LoaderOperation& operation) {
        if (*disposed || _initializationHandle.get() != &operation) return;
        auto held = _initializationHandle;
        auto callback = std::move(_initializationCallback);
        _initializationCallback = nullptr;
        if (callback) callback(operation.Status() == LoaderOperationStatus::Succeeded, operation.OperationException());
        if (_initializationHandle == held) Detach(_initializationHandle);
    };
    _initializationHandle->AddCompleted(completion);
}

void CatalogAssetProvider::SetRuntimePropertyValues(const std::map<std::string, std::string>& values) {
    for (const auto& [key, value] : values) _loader->SetRuntimePropertyValue(key, value);
}

void CatalogAssetProvider::LoadCustomCatalog(const std::string& uri, InitializeCallback callback) {
    const std::string suffix = System::String::Format("{0:X}", TextHash(uri));
    _loadCustomCatalogCallback = std::move(callback);
    _loadCustomCatalogHandle = _loader->LoadContentCatalog(uri, suffix);
    _loadCustomCatalogHandle->AddCompleted([this, disposed = _isDisposingOrDisposed](LoaderOperation& operation) {
        if (*disposed || _loadCustomCatalogHandle.get() != &operation) return;
        auto held = _loadCustomCatalogHandle;
        auto callback = std::move(_loadCustomCatalogCallback);
        _loadCustomCatalogCallback = nullptr;
        if (callback) callback(operation.Status() == LoaderOperationStatus::Succeeded, operation.OperationException());
        if (_loadCustomCatalogHandle == held) Detach(_loadCustomCatalogHandle);
    });
}

void CatalogAssetProvider::CheckForCatalogUpdates(CatalogCallback callback) {
    if (_updateCatalogsHandle || _checkForCatalogUpdatesHandle) {
        if (callback) callback(false, false, ErrorOf("Catalog update or catalog update check is already in progress!"));
        return;
    }
    StartCheck(std::move(callback), false);
}

void CatalogAssetProvider::UpdateCatalogs(CatalogCallback callback) {
    if (_checkForCatalogUpdatesHandle || _updateCatalogsHandle) {
        if (callback) callback(false, false, ErrorOf("Catalog update or check is already in progress!"));
        return;
    }
    StartCheck(std::move(callback), true);
}

void CatalogAssetProvider::StartCheck(CatalogCallback callback, bool performUpdate) {
    try {
        if (performUpdate) {
            _updateCatalogsCallback = callback;
            _performCatalogUpdateAfterCheck = true;
        } else {
            _checkForCatalogUpdatesCallback = callback;
        }
        _checkForCatalogUpdatesHandle = _loader->CheckForCatalogUpdates();
        _checkForCatalogUpdatesHandle->AddCompleted(
            [this, disposed = _isDisposingOrDisposed](LoaderOperation& operation) {
                if (*disposed || _checkForCatalogUpdatesHandle.get() != &operation) return;
                OnCheckCompleted();
            });
    } catch (...) {
        _performCatalogUpdateAfterCheck = false;
        _updateCatalogsCallback = nullptr;
        _checkForCatalogUpdatesCallback = nullptr;
        if (callback) callback(false, false, std::current_exception());
    }
}

void CatalogAssetProvider::OnCheckCompleted() {
    auto operation = _checkForCatalogUpdatesHandle;
    const bool succeeded = operation->Status() == LoaderOperationStatus::Succeeded;
    std::vector<std::string> catalogs;
    if (succeeded) {
        if (auto result = operation->Result<std::vector<std::string>>()) catalogs = *result;
    }
    std::exception_ptr error = operation->OperationException();
    auto checkCallback = std::move(_checkForCatalogUpdatesCallback);
    _checkForCatalogUpdatesCallback = nullptr;
    if (checkCallback) checkCallback(succeeded, !catalogs.empty(), error);
    if (_checkForCatalogUpdatesHandle == operation) Detach(_checkForCatalogUpdatesHandle);
    if (*_isDisposingOrDisposed || !_performCatalogUpdateAfterCheck) return;
    _performCatalogUpdateAfterCheck = false;
    if (!catalogs.empty()) {
        System::Forget(UpdateRoutine(std::move(catalogs)));
        return;
    }
    auto updateCallback = std::move(_updateCatalogsCallback);
    _updateCatalogsCallback = nullptr;
    if (updateCallback) updateCallback(succeeded, false, error);
}

void CatalogAssetProvider::FinishUpdate(bool success, bool anUpdateWasAvailable, std::exception_ptr error) {
    auto callback = std::move(_updateCatalogsCallback);
    _updateCatalogsCallback = nullptr;
    if (callback) callback(success, anUpdateWasAvailable, std::move(error));
}

namespace {

std::string NameList(const std::vector<std::string>& names) {
    std::string list;
    const std::size_t shown = std::min<std::size_t>(names.size(), 3);
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0) list += ", ";
        list += "[" + names[i] + "]";
    }
    if (names.size() > 3) list += System::String::Format(" and {0} more", static_cast<int>(names.size() - 3));
    return list;
}

} // namespace

System::Task<> CatalogAssetProvider::UpdateRoutine(std::vector<std::string> catalogIds) {
    auto disposed = _isDisposingOrDisposed;
    if (!_handleByInternalId.empty()) {
        std::vector<std::string> names;
        for (const auto& handle : HandlesInOrder()) names.push_back(handle->DebugName());
        FinishUpdate(
            false, true,
            ErrorOf("There should be no active handles while updating catalogs! Active handles: " + NameList(names)));
        co_return;
    }
    std::vector<std::string> bundles = _loader->LoadedBundleNames();
    if (!bundles.empty()) {
        LogTagged(
            *_logger, Engine::LogType::Warning, LogTag,
            System::String::Format("Waiting for {0} asset bundle(s) to unload!", static_cast<int>(bundles.size())));
        const double waitUntil = Engine::Time::RealtimeSinceStartup() + _maxWaitTimeForBundlesToUnload;
        while (true) {
            co_await System::Task<>::Delay(0.333);
            // The provider may be gone: nothing of it is touched after disposal.
            if (*disposed) co_return;
            if (Engine::Time::RealtimeSinceStartup() >= waitUntil || _loader->LoadedBundleNames().empty()) break;
        }
        bundles = _loader->LoadedBundleNames();
        if (!bundles.empty()) {
            FinishUpdate(false, true,
                         ErrorOf("Some bundles were not unloaded. This could lead to errors like \"" +
                                 _loader->DuplicateBundleErrorText() + "\"! Loaded bundles: " + NameList(bundles)));
            co_return;
        }
    }
    const auto cache = _loader->CurrentBundleCache();
    const bool cleanCache = cache.Valid && cache.Ready && cache.DirectoryExists;
    try {
        _updateCatalogsHandle = _loader->UpdateCatalogs(catalogIds, cleanCache);
    } catch (...) {
        FinishUpdate(false, true, std::current_exception());
        co_return;
    }
    _updateCatalogsHandle->AddCompleted([this, disposed](LoaderOperation& operation) {
        if (*disposed || _updateCatalogsHandle.get() != &operation) return;
        OnUpdateCompleted();
    });
}

void CatalogAssetProvider::OnUpdateCompleted() {
    auto operation = _updateCatalogsHandle;
    FinishUpdate(operation->Status() == LoaderOperationStatus::Succeeded, true, operation->OperationException());
    if (_updateCatalogsHandle == operation) Detach(_updateCatalogsHandle);
}

// ---- Lookups and handles -----------------------------------------------------------------------

bool CatalogAssetProvider::Exists(const KeyOrEvaluator& keyEvaluator, const std::string& typeName) const {
    std::string key;
    if (std::holds_alternative<std::monostate>(keyEvaluator)) return false;
    if (!TryEvaluateKey(keyEvaluator, key) || key.empty()) return false;
    return _loader->Locate(key, typeName);
}

std::shared_ptr<IDownloadSizeHandle> CatalogAssetProvider::CalculateDownloadSize(
    const std::vector<KeyOrEvaluator>& keysAndKeyEvaluators, std::function<void(IDownloadSizeHandle&)> callback) {
    std::vector<std::string> keys;
    std::exception_ptr error;
    for (const auto& entry : keysAndKeyEvaluators) {
        if (const auto* text = std::get_if<std::string>(&entry)) {
            keys.push_back(*text);
            if (text->empty()) error = CreateNotSupportedKeyException(std::string());
            continue;
        }
        std::string key;
        if (TryEvaluateKey(entry, key)) {
            keys.push_back(key);
        } else {
            error = CreateNotSupportedKeyEvaluatorException(entry);
        }
    }
    auto handle = std::make_shared<CatalogAssetDownloadSizeHandle>(&HandleOwner(), std::move(keys));
    StartHandle(handle, handle->Bind(std::move(callback)), error);
    return handle;
}

std::shared_ptr<IAssetInstanceHandle<Engine::SceneObject>> CatalogAssetProvider::InstantiateAsset(
    const KeyOrEvaluator& keyEvaluator, const Engine::Ref<Engine::Transform>& parent, bool autoReleaseOnDestroy,
    std::function<void(bool, Engine::SceneObject*)> onDoneCallback) {
    std::string key;
    std::exception_ptr error = KeyError(keyEvaluator, key);
    auto handle = std::make_shared<CatalogAssetInstanceHandle<Engine::SceneObject>>(&HandleOwner(), key);
    if (error) {
        StartHandle(handle, nullptr, error);
        if (onDoneCallback) onDoneCallback(false, nullptr);
        return handle;
    }
    const bool hadParent = parent.Get() != nullptr;
    auto* raw = handle.get();
    auto internal = [raw, parent, hadParent, autoReleaseOnDestroy, onDoneCallback] {
        if (hadParent && parent.Get() == nullptr) throw System::InvalidOperationException("Parent was destroyed!");
        raw->AllowRetry(false);
        if (raw->IsLoaded()) {
            Engine::SceneObject* instance =
                hadParent ? Engine::Instantiate(raw->Asset(), parent) : Engine::Instantiate(raw->Asset());
            raw->SetInstance(instance);
            if (autoReleaseOnDestroy) {
                auto shared =
                    std::dynamic_pointer_cast<IAssetInstanceHandle<Engine::SceneObject>>(raw->shared_from_this());
                instance->AddComponent<AutoReleaseAssetHandleOnDestroyBehaviour>()->Init(shared);
            }
            if (onDoneCallback) onDoneCallback(true, instance);
        } else if (onDoneCallback) {
            onDoneCallback(false, nullptr);
        }
    };
    StartHandle(handle, internal, nullptr);
    return handle;
}

std::shared_ptr<IAssetSceneHandle> CatalogAssetProvider::LoadScene(const KeyOrEvaluator& keyEvaluator,
                                                                   LoadSceneParameters parameters, bool activateOnLoad,
                                                                   int priority,
                                                                   std::function<void(IAssetSceneHandle&)> callback) {
    std::string key;
    std::exception_ptr error = KeyError(keyEvaluator, key);
    auto handle = std::make_shared<CatalogAssetSceneHandle>(&HandleOwner(), key, parameters, activateOnLoad, priority);
    if (error && std::holds_alternative<std::string>(keyEvaluator)) {
        // The text form fails without the callback on the handle, then hands it the handle.
        StartHandle(handle, nullptr, error);
        if (callback) callback(*handle);
        return handle;
    }
    StartHandle(handle, handle->Bind(std::move(callback)), error);
    return handle;
}

std::shared_ptr<IDownloadHandle> CatalogAssetProvider::DownloadAsset(const KeyOrEvaluator& keyEvaluator,
                                                                     std::function<void(IDownloadHandle&)> callback) {
    std::string key;
    std::exception_ptr error = KeyError(keyEvaluator, key);
    if (error && !std::holds_alternative<std::string>(keyEvaluator) &&
        !std::holds_alternative<std::monostate>(keyEvaluator)) {
        auto handle =
            std::make_shared<CatalogAssetDownloadHandle>(&HandleOwner(), std::vector<KeyOrEvaluator>{std::string()});
        StartHandle(handle, nullptr, error);
        if (callback) callback(*handle);
        return handle;
    }
    auto handle =
        std::make_shared<CatalogAssetDownloadHandle>(&HandleOwner(), std::vector<KeyOrEvaluator>{keyEvaluator});
    StartHandle(handle, handle->Bind(std::move(callback)), error);
    return handle;
}

std::shared_ptr<IDownloadHandle> CatalogAssetProvider::DownloadAssets(
    const std::vector<KeyOrEvaluator>& keysAndKeyEvaluators, std::function<void(IDownloadHandle&)> callback) {
    auto handle = std::make_shared<CatalogAssetDownloadHandle>(&HandleOwner(), keysAndKeyEvaluators);
    StartHandle(handle, handle->Bind(std::move(callback)), nullptr);
    return handle;
}

// ---- Sprites -----------------------------------------------------------------------------------

std::shared_ptr<IAssetHandle<Engine::Sprite>> CatalogAssetProvider::SpriteHandleOf(const Engine::Image* image) const {
    if (image == nullptr) return nullptr;
    auto found = _spriteHandles.find(image->InstanceId());
    return found == _spriteHandles.end() ? nullptr : found->second.handle;
}

void CatalogAssetProvider::ReleaseSpriteOf(const Engine::Image* image) {
    if (image == nullptr) return;
    auto found = _spriteHandles.find(image->InstanceId());
    if (found == _spriteHandles.end()) return;
    auto handle = std::move(found->second.handle);
    _spriteHandles.erase(found);
    handle->Release();
}

void CatalogAssetProvider::LoadSprite(Engine::Image* image, const std::string& key, SpritePtr loadingSprite,
                                      SpritePtr fallbackSprite, bool setNativeSize) {
    if (image == nullptr) return;
    if (auto found = _spriteHandles.find(image->InstanceId()); found != _spriteHandles.end()) {
        auto& bound = found->second.handle;
        if (bound->Key() == key && bound->IsLoaded()) {
            image->SetSprite(bound->Asset());
            if (setNativeSize) image->SetNativeSize();
            return;
        }
        if (bound->Key() == key && bound->IsLoading()) {
            image->SetSprite(loadingSprite);
            if (setNativeSize) image->SetNativeSize();
            return;
        }
        ReleaseSpriteOf(image);
    }
    image->SetSprite(loadingSprite);
    Engine::Ref<Engine::Image> target(image);
    auto callback = [target, fallbackSprite, setNativeSize](IAssetHandle<Engine::Sprite>& handle) {
        Engine::Image* shown = target.Get();
        if (shown == nullptr) {
            handle.AllowRetry(false);
            return;
        }
        handle.AllowRetry(true);
        shown->SetSprite(handle.IsLoaded() ? SpritePtr(handle.Asset()) : fallbackSprite);
        if (setNativeSize) shown->SetNativeSize();
    };
    std::string evaluated;
    std::exception_ptr error = KeyError(KeyOrEvaluator(key), evaluated);
    auto handle = std::make_shared<CatalogAssetHandle<Engine::Sprite>>(&HandleOwner(), key);
    _spriteHandles[image->InstanceId()] = SpriteBinding{target, handle};
    StartHandle(handle, handle->Bind(callback), error);
}

void CatalogAssetProvider::LoadSprite(Engine::Image* image, const KeyEvaluatorPtr& keyEvaluator,
                                      SpritePtr loadingSprite, SpritePtr fallbackSprite) {
    if (image == nullptr) return;
    std::string key;
    if (TryEvaluateKey(KeyOrEvaluator(keyEvaluator), key)) {
        LoadSprite(image, key, std::move(loadingSprite), std::move(fallbackSprite), false);
        return;
    }
    ReleaseSpriteOf(image);
    auto handle = std::make_shared<CatalogAssetHandle<Engine::Sprite>>(&HandleOwner(), std::string());
    _spriteHandles[image->InstanceId()] = SpriteBinding{Engine::Ref<Engine::Image>(image), handle};
    StartHandle(handle, nullptr, CreateNotSupportedKeyEvaluatorException(KeyOrEvaluator(keyEvaluator)));
    image->SetSprite(fallbackSprite);
}

void CatalogAssetProvider::UnloadSprite(Engine::Image* image) { ReleaseSpriteOf(image); }

// ---- Disposal ----------------------------------------------------------------------------------

void CatalogAssetProvider::Dispose() {
    *_isDisposingOrDisposed = true;
    if (auto* retryer = _failedHandleRetryer.Get()) retryer->Dispose();
    _failedHandleRetryer = nullptr;
    _initializationCallback = nullptr;
    Detach(_initializationHandle);
    _performCatalogUpdateAfterCheck = false;
    _checkForCatalogUpdatesCallback = nullptr;
    _updateCatalogsCallback = nullptr;
    Detach(_checkForCatalogUpdatesHandle);
    Detach(_updateCatalogsHandle);
    _loadCustomCatalogCallback = nullptr;
    Detach(_loadCustomCatalogHandle);
    _spriteHandles.clear();
    for (const auto& handle : HandlesInOrder()) handle->Release();
    _handleByInternalId.clear();
}

} // namespace Quarrowe::Common::AssetProvider
