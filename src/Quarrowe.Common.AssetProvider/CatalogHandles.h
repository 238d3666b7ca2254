/*
 * Puts typed handles over one untyped loader operation held by the common base. The provider
 * builds a handle, passes the caller's typed callback through Bind to get one without arguments,
 * and hands both to StartHandle. Each class names its loader call in StartOperation, and the
 * accessors read the result or progress from the operation only while it is held. Classes with
 * more to undo or drop add it in BeforeRelease, AfterReport or their own Release.
 */
#pragma once
// The provider's five handles.
//
// State, over the held loader operation: loading (held, not done), loaded (held, succeeded),
// failed (released after a failure, released by Release, or never started). RetryStatus reads
// NotAvailable while an operation is held. The owner's callback runs once when the first load
// ends and once more when a later retry succeeds (failed retries do not call it); a callback
// that calls AllowRetry(true) while it runs has its failure classified for the retryer. Every
// completion is reported to the provider, which queues retryable failures and logs the others.
// A completion inside the start call (an operation already complete) finishes the handle once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Object.h"
#include "Quarrowe.Common.AssetProvider/BaseHandle.h"
#include "Quarrowe.Common.AssetProvider/CatalogAssetProviderUtils.h"
#include "Quarrowe.Common.AssetProvider/KeyEvaluator.h"

namespace Quarrowe::Common::AssetProvider {

// "no-key"; the one key; "a, b"; "a, b and N more".
std::string KeyListName(const std::vector<std::string>& keys);

// Loads one asset and shows it as T. The result stays in the loader operation and is not copied
// into the handle, so Asset gives null after Release.
template <class T>
class CatalogAssetHandle final : public CatalogOperationHandle, public IAssetHandle<T> {
public:
    using Callback = std::function<void(IAssetHandle<T>&)>;

    // A handle is built even when its key could not be evaluated; the provider then passes the
    // error to StartHandle and the caller still gets an object to query.
    CatalogAssetHandle(IHandleOwner* owner, std::string key) : CatalogOperationHandle(owner), _key(std::move(key)) {}

    // Wraps the typed callback for the base. It captures a plain this: the function is stored in
    // the handle itself, and a shared pointer there would keep the handle alive in a cycle. It
    // must therefore not be called after the handle is gone.
    std::function<void()> Bind(Callback callback) {
        // Gives an empty function and not a wrapper around one, so a test of the stored callback
        // still shows that there is nothing to call.
        if (!callback) return nullptr;
        return [this, callback = std::move(callback)] { callback(*this); };
    }

    std::string DebugName() const override { return "AssetHandle " + _key; }
    const std::string& Key() const override { return _key; }
    // For a scene object this is a plain pointer to the prototype, which gives the caller no
    // ownership; for other types it is a shared pointer.
    typename AssetPointer<T>::Type Asset() const override {
        if (!Held()) return typename AssetPointer<T>::Type{};
        return AssetPointer<T>::From(*_operationHandle);
    }
    float GetDownloadProgress() const override {
        return CatalogAssetProviderUtils::GetDownloadProgress(Held() ? _operationHandle : nullptr);
    }
    std::string GetReadableDownloadProgress() const override {
        return CatalogAssetProviderUtils::GetReadableDownloadProgress(Held() ? _operationHandle : nullptr);
    }

protected:
    // The type name goes along with the key, so the loader is asked for T and not just for
    // whatever the key names.
    Engine::Catalog::OperationPtr StartOperation() override {
        return _assetProvider->Loader().LoadAsset(_key, Engine::Catalog::AssetType<T>::Name);
    }

private:
    std::string _key;
};

// Loads a template and looks after one copy of it. The handle does not make the copy: the callback
// does so and hands it over with SetInstance, after which releasing the handle also destroys the
// copy.
template <class T>
class CatalogAssetInstanceHandle final : public CatalogOperationHandle, public IAssetInstanceHandle<T> {
public:
    using Callback = std::function<void(IAssetInstanceHandle<T>&)>;

    CatalogAssetInstanceHandle(IHandleOwner* owner, std::string key)
        : CatalogOperationHandle(owner), _key(std::move(key)) {}

    std::function<void()> Bind(Callback callback) {
        if (!callback) return nullptr;
        return [this, callback = std::move(callback)] { callback(*this); };
    }

    std::string DebugName() const override { return "AssetInstanceHandle " + _key; }
    const std::string& Key() const override { return _key; }
    T* Instance() const override { return _instance.Get(); }
    // The template, not the copy; changes meant for one instance belong on Instance.
    Engine::SceneObject* Asset() const override {
        return Held() ? AssetPointer<Engine::SceneObject>::From(*_operationHandle) : nullptr;
    }
    // The pointer is written in both cases, so a destroyed instance leaves null in the caller's
    // variable and not its old value.
    bool TryGetInstance(T*& instance) const override {
        instance = _instance.Get();
        return instance != nullptr;
    }
    float GetDownloadProgress() const override {
        return CatalogAssetProviderUtils::GetDownloadProgress(Held() ? _operationHandle : nullptr);
    }
    std::string GetReadableDownloadProgress() const override {
        return CatalogAssetProviderUtils::GetReadableDownloadProgress(Held() ? _operationHandle : nullptr);
    }
    // Replaces the tracked instance without destroying the previous one; only the last one set is
    // destroyed by BeforeRelease.
    void SetInstance(T* instance) override { _instance = instance; }

protected:
    // Asks for a scene object whatever T is, because the template is a scene object even when the
    // caller wants one of its components.
    Engine::Catalog::OperationPtr StartOperation() override {
        return _assetProvider->Loader().LoadAsset(_key, Engine::Catalog::AssetType<Engine::SceneObject>::Name);
    }
    // Destroys the copy while the template it came from is still loaded. An instance that was
    // never set or is already destroyed is skipped.
    void BeforeRelease() override {
        if (T* instance = _instance.Get()) {
            if constexpr (std::is_base_of_v<Engine::SceneObject, T>) {
                Engine::Object::Destroy(instance);
            } else {
                // A component is not destroyed alone: the whole scene object it sits on goes, as
                // that is what was instantiated.
                Engine::Object::Destroy(instance->SceneObject());
            }
        }
        _instance = nullptr;
    }

private:
    // Does not keep the instance alive: Get gives null once the scene has destroyed it.
    Engine::Ref<T> _instance;
    std::string _key;
};

// Loads a scene. It has its own Release because a scene must be unloaded through the loader, not
// just let go.
class CatalogAssetSceneHandle final : public CatalogOperationHandle, public IAssetSceneHandle {
public:
    using Callback = std::function<void(IAssetSceneHandle&)>;

    // The load settings are stored because StartOperation takes no arguments; each start reads the
    // same values from here.
    CatalogAssetSceneHandle(IHandleOwner* owner, std::string key, LoadSceneParameters parameters, bool activateOnLoad,
                            int priority)
        : CatalogOperationHandle(owner), _loadSceneParameters(parameters), _activateOnLoad(activateOnLoad),
          _priority(priority), _key(std::move(key)) {}

    std::function<void()> Bind(Callback callback) {
        if (!callback) return nullptr;
        return [this, callback = std::move(callback)] { callback(*this); };
    }

    std::string DebugName() const override { return "AssetSceneHandle " + _key; }
    const std::string& Key() const override { return _key; }
    std::optional<Engine::Scene> Scene() const override;
    bool TryGetScene(Engine::Scene& scene) const override;
    // Meant for loads begun with activateOnLoad false; does nothing once the handle is released.
    void AllowSceneActivation() override;
    float GetDownloadProgress() const override {
        return CatalogAssetProviderUtils::GetDownloadProgress(Held() ? _operationHandle : nullptr);
    }
    std::string GetReadableDownloadProgress() const override {
        return CatalogAssetProviderUtils::GetReadableDownloadProgress(Held() ? _operationHandle : nullptr);
    }
    void Release() override;

protected:
    // Only the load mode is passed on from the parameters; localPhysicsMode has no effect on the
    // load.
    Engine::Catalog::OperationPtr StartOperation() override {
        return _assetProvider->Loader().LoadScene(_key, _loadSceneParameters.loadSceneMode, _activateOnLoad, _priority);
    }

private:
    LoadSceneParameters _loadSceneParameters;
    bool _activateOnLoad;
    int _priority;
    std::string _key;
};

// Downloads the bundles behind a set of keys and gives the caller no asset. It releases itself on
// a final outcome, so later queries find no held operation.
class CatalogAssetDownloadHandle final : public CatalogOperationHandle, public IDownloadHandle {
public:
    using Callback = std::function<void(IDownloadHandle&)>;

    CatalogAssetDownloadHandle(IHandleOwner* owner, std::vector<KeyOrEvaluator> keysOrKeyEvaluators)
        : CatalogOperationHandle(owner), _keysOrKeyEvaluators(std::move(keysOrKeyEvaluators)) {}

    std::function<void()> Bind(Callback callback) {
        if (!callback) return nullptr;
        return [this, callback = std::move(callback)] { callback(*this); };
    }

    std::string DebugName() const override;
    bool TryGetDownloadSize(std::int64_t& downloadSize) const override;
    std::string GetReadableDownloadSize() const override;
    float GetDownloadProgress() const override;
    std::string GetReadableDownloadProgress() const override;
    void Release() override;

protected:
    Engine::Catalog::OperationPtr StartOperation() override;
    bool ClearsRetryStatusOnStartError() const override { return false; }
    void OnOperationCompleted() override;

private:
    // Kept unevaluated until Release, because a retry needs them to start again.
    std::vector<KeyOrEvaluator> _keysOrKeyEvaluators;
};

// Asks once how much a set of keys would download. Unlike the download handle it takes keys
// already evaluated and never retries.
class CatalogAssetDownloadSizeHandle final : public CatalogOperationHandle, public IDownloadSizeHandle {
public:
    using Callback = std::function<void(IDownloadSizeHandle&)>;

    CatalogAssetDownloadSizeHandle(IHandleOwner* owner, std::vector<std::string> keys)
        : CatalogOperationHandle(owner), _keysOrKeyEvaluators(std::move(keys)) {}

    std::function<void()> Bind(Callback callback) {
        if (!callback) return nullptr;
        return [this, callback = std::move(callback)] { callback(*this); };
    }

    std::string DebugName() const override { return "DownloadSizeHandle " + KeyListName(_keysOrKeyEvaluators); }
    // The retry calls are switched off together: the status is fixed, Retry starts nothing, and
    // AllowRetry ignores its argument, so a failed query is final and the caller must ask for a
    // new handle.
    AssetProvider::RetryFlags RetryStatus() const override { return RetryFlags::NotAvailable; }
    bool Retry(AssetProvider::RetryFlags) override { return false; }
    void AllowRetry(bool) override { _retryStatus = RetryFlags::NotAvailable; }
    bool TryGetDownloadSize(std::int64_t& downloadSize) const override;
    std::string GetReadableDownloadSize() const override;
    void Release() override;

protected:
    Engine::Catalog::OperationPtr StartOperation() override {
        return _assetProvider->Loader().GetDownloadSize(_keysOrKeyEvaluators);
    }
    // No second start will need the keys. From here on DebugName reads "DownloadSizeHandle
    // no-key".
    void AfterReport() override { _keysOrKeyEvaluators.clear(); }
    void OnOperationCompleted() override;

private:
    std::vector<std::string> _keysOrKeyEvaluators;
};

} // namespace Quarrowe::Common::AssetProvider
