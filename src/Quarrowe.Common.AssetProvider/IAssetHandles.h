#pragma once
// The caller's views of asset operations: loads of assets, of templates to instantiate and of
// scenes, dependency downloads and download-size queries. Handles are made by the asset
// provider, which keeps each in its registry until Release.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "Engine/CatalogLoader/CatalogLoader.h"
#include "Engine/Ref.h"
#include "Engine/Scene.h"
#include "Engine/Transform.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.AssetProvider/RetryFlags.h"
#include "System/CancellationToken.h"
#include "System/Task.h"

namespace Quarrowe::Common::AssetProvider {

class IBaseHandle {
public:
    virtual ~IBaseHandle() = default;
    virtual bool IsLoading() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IsLoadingOrLoaded() const = 0;
    virtual bool IsFailed() const = 0;
    virtual float LoadingProgress() const = 0;
    virtual AssetProvider::RetryFlags RetryStatus() const = 0;
    virtual bool Retry(AssetProvider::RetryFlags retryStatus) = 0;
    // Finishes on the main thread once the handle is not loading: at once when it is not, in the
    // main-thread phase of the frame whose catalog step completed the load otherwise. Canceled
    // when token is (or already was).
    virtual System::Task<> GetAwaitable(System::CancellationToken cancellationToken = {}) = 0;
    virtual void Release() = 0;
    virtual void AllowRetry(bool retryAllowed) = 0;
    virtual std::string DebugName() const = 0;
};

// What Asset() gives for an asset type: a shared pointer, or the template's prototype for scene
// objects (copy it with Instantiate), or the untyped result for "any".
template <class T>
struct AssetPointer {
    using Type = std::shared_ptr<T>;
    static Type From(const Engine::Catalog::LoaderOperation& operation) { return operation.Result<T>(); }
};
template <>
struct AssetPointer<Engine::SceneObject> {
    using Type = Engine::SceneObject*;
    static Type From(const Engine::Catalog::LoaderOperation& operation) {
        auto ref = operation.Result<Engine::Ref<Engine::SceneObject>>();
        return ref ? ref->Get() : nullptr;
    }
};
template <>
struct AssetPointer<Engine::Catalog::AnyAsset> {
    using Type = std::shared_ptr<void>;
    static Type From(const Engine::Catalog::LoaderOperation& operation) { return operation.UntypedResult(); }
};

template <class T>
class IAssetHandle : public virtual IBaseHandle {
public:
    virtual const std::string& Key() const = 0;
    virtual typename AssetPointer<T>::Type Asset() const = 0;
    virtual float GetDownloadProgress() const = 0;
    virtual std::string GetReadableDownloadProgress() const = 0;
};

// T: the instance's type, a scene object or one of its components; the asset is a template.
template <class T>
class IAssetInstanceHandle : public virtual IBaseHandle {
public:
    virtual const std::string& Key() const = 0;
    virtual T* Instance() const = 0;
    virtual Engine::SceneObject* Asset() const = 0;
    // The instance while it lives; false (and null) once destroyed or never set.
    virtual bool TryGetInstance(T*& instance) const = 0;
    virtual float GetDownloadProgress() const = 0;
    virtual std::string GetReadableDownloadProgress() const = 0;
    virtual void SetInstance(T* instance) = 0;
};

struct LoadSceneParameters {
    Engine::LoadSceneMode loadSceneMode = Engine::LoadSceneMode::Single;
    // Recorded: the headless engine has one physics world.
    int localPhysicsMode = 0;
};

class IAssetSceneHandle : public virtual IBaseHandle {
public:
    virtual const std::string& Key() const = 0;
    virtual std::optional<Engine::Scene> Scene() const = 0;
    virtual bool TryGetScene(Engine::Scene& scene) const = 0;
    virtual void AllowSceneActivation() = 0;
    virtual float GetDownloadProgress() const = 0;
    virtual std::string GetReadableDownloadProgress() const = 0;
};

class IDownloadHandle : public virtual IBaseHandle {
public:
    virtual bool TryGetDownloadSize(std::int64_t& downloadSize) const = 0;
    virtual std::string GetReadableDownloadSize() const = 0;
    virtual float GetDownloadProgress() const = 0;
    virtual std::string GetReadableDownloadProgress() const = 0;
};

class IDownloadSizeHandle : public virtual IBaseHandle {
public:
    virtual bool TryGetDownloadSize(std::int64_t& downloadSize) const = 0;
    virtual std::string GetReadableDownloadSize() const = 0;
};

} // namespace Quarrowe::Common::AssetProvider
