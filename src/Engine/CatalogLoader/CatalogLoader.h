#pragma once
// The asset catalog loader: the engine's gateway to catalog content (assets by key, templates,
// scenes, dependency downloads) and to the catalogs themselves (checks and updates).
//
// Every operation starts at once and returns its LoaderOperation; loaders complete their
// operations on the main thread, in the catalog step of the scene-load phase (Schedule), so that
// anything awaiting a completion resumes in the main-thread phase of the same frame. A loader may
// also complete an operation before returning it.
//
// One loader is installed at a time, per engine runtime; a new runtime starts with a headless
// loader over an empty manifest (see HeadlessCatalogLoader.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/CatalogLoader/LoaderOperation.h"
#include "Engine/SceneManager.h"
#include "System/Exception.h"

namespace Engine {
class SceneObject;
class TextAsset;
struct Sprite;
} // namespace Engine

namespace Engine::Catalog {

// The catalog type of an asset type: what a manifest entry names as its "type".
template <class T>
struct AssetType;
template <>
struct AssetType<Engine::Sprite> {
    static constexpr const char* Name = "Sprite";
};
template <>
struct AssetType<Engine::TextAsset> {
    static constexpr const char* Name = "TextAsset";
};
// A template: its result is a Ref to the prototype (copy it with Instantiate).
template <>
struct AssetType<Engine::SceneObject> {
    static constexpr const char* Name = "Template";
};
// Raw bytes.
template <>
struct AssetType<std::vector<std::uint8_t>> {
    static constexpr const char* Name = "Bytes";
};
// Loads whatever the entry holds.
struct AnyAsset {};
template <>
struct AssetType<AnyAsset> {
    static constexpr const char* Name = "Any";
};

// What a web download answered, as the loader saw it.
struct WebRequestResultInfo {
    std::string Error;
    long ResponseCode = 0;
    std::string Url;
};

// A failed download of remote content; Result is empty when no answer was recorded.
class RemoteProviderException : public System::Exception {
public:
    RemoteProviderException(std::string message, std::optional<WebRequestResultInfo> result,
                            std::shared_ptr<const System::Exception> inner = nullptr)
        : System::Exception(std::move(message), std::move(inner)), _result(std::move(result)) {}
    const char* TypeName() const noexcept override { return "Engine.Catalog.RemoteProviderException"; }
    const std::optional<WebRequestResultInfo>& WebRequestResult() const noexcept { return _result; }

private:
    std::optional<WebRequestResultInfo> _result;
};

class OutOfMemoryException : public System::Exception {
public:
    explicit OutOfMemoryException(std::string message = "Insufficient memory to continue the execution of the program.",
                                  std::shared_ptr<const System::Exception> inner = nullptr)
        : System::Exception(std::move(message), std::move(inner)) {}
    const char* TypeName() const noexcept override { return "System.OutOfMemoryException"; }
};

class InsufficientMemoryException : public OutOfMemoryException {
public:
    using OutOfMemoryException::OutOfMemoryException;
    const char* TypeName() const noexcept override { return "System.InsufficientMemoryException"; }
};

// An I/O failure with its 32-bit result code (0x80070070 disk full, 0x80070027 handle disk full).
class StorageIOException : public System::IOException {
public:
    StorageIOException(std::string message, std::uint32_t hresult,
                       std::shared_ptr<const System::Exception> inner = nullptr)
        : System::IOException(std::move(message), std::move(inner)), _hresult(hresult) {}
    std::uint32_t HResult() const noexcept { return _hresult; }

private:
    std::uint32_t _hresult;
};

// Where downloaded bundles are kept.
struct BundleCache {
    bool Valid = false;
    bool Ready = false;
    std::string Path;
    bool DirectoryExists = false;
};

class ICatalogLoader {
public:
    virtual ~ICatalogLoader() = default;

    virtual OperationPtr Initialize() = 0;
    virtual void ClearRuntimePropertyValues() = 0;
    virtual void SetRuntimePropertyValue(const std::string& key, const std::string& value) = 0;
    // Result: std::vector<std::string>, the ids of catalogs that have an update.
    virtual OperationPtr CheckForCatalogUpdates() = 0;
    // Result: std::vector<std::string>, the updated locators.
    virtual OperationPtr UpdateCatalogs(const std::vector<std::string>& catalogIds, bool cleanBundleCache) = 0;
    virtual OperationPtr LoadContentCatalog(const std::string& uri, const std::string& providerSuffix) = 0;
    // Whether a catalog holds key as an asset of typeName ("Any" for every type).
    virtual bool Locate(const std::string& key, const std::string& typeName) const = 0;
    // Result by type: Sprite std::shared_ptr<Sprite>; TextAsset; Template Ref<SceneObject>; Bytes.
    virtual OperationPtr LoadAsset(const std::string& key, const std::string& typeName) = 0;
    // Result: Engine::Scene, once loaded.
    virtual OperationPtr LoadScene(const std::string& key, LoadSceneMode mode, bool activateOnLoad, int priority) = 0;
    virtual void ActivateScene(const OperationPtr& sceneOperation) = 0;
    // Unloads the scene of a load; the unload releases the load operation when it completes.
    virtual OperationPtr UnloadScene(const OperationPtr& sceneOperation) = 0;
    virtual OperationPtr DownloadDependencies(const std::vector<std::string>& keys) = 0;
    // Result: std::int64_t, the bytes still to download.
    virtual OperationPtr GetDownloadSize(const std::vector<std::string>& keys) = 0;
    // Result: bool.
    virtual OperationPtr ClearDependencyCacheForAllCatalogs() = 0;
    virtual bool ShouldRetryDownloadError(const RemoteProviderException& error) const = 0;

    // The engine's side of the bundles.
    virtual std::vector<std::string> LoadedBundleNames() const = 0;
    virtual BundleCache CurrentBundleCache() const = 0;
    // The loader's own text for a second bundle with the same files being loaded.
    virtual std::string DuplicateBundleErrorText() const = 0;
};

class CatalogLoader {
public:
    CatalogLoader() = delete;

    static std::shared_ptr<ICatalogLoader> Current();
    // Installs loader (none puts a new headless one back) and returns the one it replaces.
    static std::shared_ptr<ICatalogLoader> Install(std::shared_ptr<ICatalogLoader> loader);

    // Runs work in the catalog step of the frame framesFromNow frames ahead (at least 1: the next
    // frame), in scheduling order within a frame. Main thread only.
    static void Schedule(std::function<void()> work, int framesFromNow = 1);
    // Work scheduled and not yet run (tests and benchmarks).
    static std::size_t PendingWork();
};

} // namespace Engine::Catalog
