#pragma once
// A scriptable catalog loader for tests and benchmarks. By default every key loads, in the
// catalog step of the next frame, as a 4 x 4 sprite (for "Sprite"), a text asset holding the key
// (for "TextAsset" and "Any"), or the template registered under the key (for "Template").
//
// Scripts: per key, the frames until completion (0: before the load call returns) and failures by
// attempt (1 for the first load of the key, 2 for the next, ...); whether a key exists; the
// catalogs a check reports; bundles that stay loaded until a given real time; the bundle cache;
// the outcome of a cache clean-up; initialisation that fails. Network reachability is the
// engine's (Application::SetInternetReachability).
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/CatalogLoader/CatalogLoader.h"

namespace Engine::Catalog {

class FakeCatalogLoader final : public ICatalogLoader {
public:
    enum class FailureKind : int {
        // A failed web download with this error text ("SSL CA certificate error", "Out of memory",
        // "Unable to write data", "No Internet Connection", "Cannot connect to destination host" ...).
        RemoteDownload,
        // A failed web download that recorded no answer.
        RemoteDownloadWithoutResult,
        OutOfMemory,
        InsufficientMemory,
        // An I/O error with Code as its result code.
        StorageIO,
        // Any other error, with Text as its message.
        Other,
        // Failed without an error.
        Silent,
    };
    struct Failure {
        FailureKind Kind = FailureKind::Other;
        std::string Text;
        std::uint32_t Code = 0;
        // Wrapped in a plain exception, as loaders report an inner cause.
        bool Wrapped = true;
    };

    // ---- Scripting ---------------------------------------------------------------------------
    void SetCompletionFrames(int frames) { _defaultFrames = frames; }
    void SetCompletionFrames(const std::string& key, int frames) { _frames[key] = frames; }
    void FailOnAttempt(const std::string& key, int attempt, Failure failure) { _failures[key][attempt] = failure; }
    void FailAlways(const std::string& key, Failure failure) { _always[key] = failure; }
    void ClearFailures(const std::string& key) {
        _failures.erase(key);
        _always.erase(key);
    }
    // Keys that Locate does not find and that fail to load (a missing entry).
    void SetMissing(const std::string& key, bool missing = true);
    void SetCatalogUpdates(std::vector<std::string> ids) { _catalogUpdates = std::move(ids); }
    void FailInitialization(std::string message) { _initializationError = std::move(message); }
    // Bundles loaded until realtime (Time::RealtimeSinceStartup); a negative time: for good.
    void SetLoadedBundle(const std::string& name, double unloadAt) { _bundles[name] = unloadAt; }
    void SetBundleCache(BundleCache cache) { _cache = std::move(cache); }
    // The clean-up's result; with error set it fails with that message.
    void SetCleanCacheResult(bool result, std::optional<std::string> error = std::nullopt) {
        _cleanResult = result;
        _cleanError = std::move(error);
    }
    void SetShouldRetry(bool retry) { _shouldRetry = retry; }
    void SetDownloadSize(std::int64_t bytes) { _downloadSize = bytes; }

    // ---- Records -----------------------------------------------------------------------------
    int LoadCount(const std::string& key) const;
    int TotalLoads() const noexcept { return _totalLoads; }
    int CleanCacheCount() const noexcept { return _cleanCount; }
    const std::vector<std::vector<std::string>>& UpdatedCatalogs() const noexcept { return _updated; }
    const std::vector<std::string>& LoadedContentCatalogs() const noexcept { return _contentCatalogs; }
    const std::map<std::string, std::string>& RuntimeProperties() const noexcept { return _properties; }
    // Operations handed out and not yet released.
    int HeldOperations() const noexcept { return *_held; }

    // ---- The loader --------------------------------------------------------------------------
    OperationPtr Initialize() override;
    void ClearRuntimePropertyValues() override { _properties.clear(); }
    void SetRuntimePropertyValue(const std::string& key, const std::string& value) override {
        _properties[key] = value;
    }
    OperationPtr CheckForCatalogUpdates() override;
    OperationPtr UpdateCatalogs(const std::vector<std::string>& catalogIds, bool cleanBundleCache) override;
    OperationPtr LoadContentCatalog(const std::string& uri, const std::string& providerSuffix) override;
    bool Locate(const std::string& key, const std::string& typeName) const override;
    OperationPtr LoadAsset(const std::string& key, const std::string& typeName) override;
    OperationPtr LoadScene(const std::string& key, LoadSceneMode mode, bool activateOnLoad, int priority) override;
    void ActivateScene(const OperationPtr& sceneOperation) override;
    OperationPtr UnloadScene(const OperationPtr& sceneOperation) override;
    OperationPtr DownloadDependencies(const std::vector<std::string>& keys) override;
    OperationPtr GetDownloadSize(const std::vector<std::string>& keys) override;
    OperationPtr ClearDependencyCacheForAllCatalogs() override;
    bool ShouldRetryDownloadError(const RemoteProviderException& error) const override;
    std::vector<std::string> LoadedBundleNames() const override;
    BundleCache CurrentBundleCache() const override { return _cache; }
    std::string DuplicateBundleErrorText() const override {
        return "The AssetBundle can't be loaded because another AssetBundle with the same files is already loaded.";
    }

    static std::exception_ptr MakeError(const Failure& failure);

private:
    OperationPtr Track(OperationPtr operation);
    void Finish(const OperationPtr& operation, const std::string& key, std::function<void()> succeed);

    int _defaultFrames = 1;
    std::map<std::string, int> _frames;
    std::map<std::string, std::map<int, Failure>> _failures;
    std::map<std::string, Failure> _always;
    std::set<std::string> _missing;
    std::map<std::string, int> _loads;
    int _totalLoads = 0;
    std::vector<std::string> _catalogUpdates;
    std::optional<std::string> _initializationError;
    std::map<std::string, double> _bundles;
    BundleCache _cache{true, true, "", true};
    bool _cleanResult = true;
    std::optional<std::string> _cleanError;
    int _cleanCount = 0;
    bool _shouldRetry = false;
    std::int64_t _downloadSize = 0;
    std::vector<std::vector<std::string>> _updated;
    std::vector<std::string> _contentCatalogs;
    std::map<std::string, std::string> _properties;
    std::shared_ptr<int> _held = std::make_shared<int>(0);
};

} // namespace Engine::Catalog
