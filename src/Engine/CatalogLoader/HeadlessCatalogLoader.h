#pragma once
// The catalog loader of the headless client, over a JSON catalog manifest:
//
//   { "catalogs": ["main"],
//     "entries": [
//       { "key": "Icons/coin", "type": "Sprite", "file": "Sprites/coin.png", "size": 120, "bundle": "icons" },
//       { "key": "Banners/spring", "type": "Sprite", "url": "{CdnUrl}/Sprites/spring.png", "size": 4096 },
//       { "key": "Fallbacks/Station", "type": "Template", "factory": "Fallbacks/Station" },
//       { "key": "ui_click", "type": "AudioClip", "length": 0.4, "background": false },
//       { "key": "DepotScene", "type": "Scene", "factory": "DepotScene" } ] }
//
// "file" is read from disk, relative to the manifest's folder (a path that leaves that folder is
// refused); "url" is fetched over HTTP(S) with every "{Name}" replaced by the runtime property
// Name (the properties set through the loader, else the built-in ones of the options); "factory"
// names a registered template or scene. Sprites decode from PNG (pivot at the centre, 100 pixels
// per unit); TextAsset entries read as text; Bytes as raw bytes; an AudioClip entry is a clip of
// its "length" in seconds (no content: the headless engine plays nothing), "background" marking
// a clip that loads in the background. A missing or malformed manifest
// is an empty catalog (logged once, as a warning, for a malformed one).
//
// Remote failures fail the load with a RemoteProviderException carrying the answer: no answer
// reads "Cannot connect to destination host" ("SSL CA certificate error" for a certificate
// refusal), a device without a network "No Internet Connection", an HTTP error status its
// status line. Connection failures, a missing network, time-outs and 5xx answers are worth
// retrying.
//
// Loads complete in the catalog step of the next frame (remote ones in the first catalog step
// after the answer came). Initialize, CheckForCatalogUpdates and UpdateCatalogs have nothing to
// wait for and complete before they return. A loaded asset keeps its bundle loaded until its operation is released.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/CatalogLoader/CatalogLoader.h"

namespace Engine::Catalog {

class HeadlessCatalogLoader final : public ICatalogLoader, public std::enable_shared_from_this<HeadlessCatalogLoader> {
public:
    struct Options {
        // Empty: no manifest, an empty catalog.
        std::string ManifestPath;
        // Properties the manifest's URLs may use when nothing set them ("CdnUrl", ...).
        std::map<std::string, std::string> BuiltInProperties;
        // Where downloads are kept; empty: the temporary cache folder + "/CatalogCache".
        std::string BundleCachePath;
        // Seconds for one remote download; 0 for no limit.
        double RemoteTimeout = 30.0;
    };

    struct Entry {
        std::string Key;
        std::string Type;
        std::string File;
        std::string Url;
        std::string Factory;
        std::int64_t Size = 0;
        std::string Bundle;
        // Audio clips only.
        float Length = 0.0F;
        bool Background = false;
    };

    HeadlessCatalogLoader();
    explicit HeadlessCatalogLoader(Options options);

    const std::vector<Entry>& Entries() const noexcept { return _entries; }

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
    BundleCache CurrentBundleCache() const override;
    std::string DuplicateBundleErrorText() const override;

    // The URL of an entry's "url" with the properties filled in.
    std::string ResolveUrl(const std::string& url) const;

private:
    struct State;

    const Entry* Find(const std::string& key, const std::string& typeName) const;
    void ReadManifest(const std::string& path, const std::string& text);
    void Complete(const OperationPtr& operation, const Entry& entry, std::vector<std::uint8_t> bytes);
    void Fetch(const OperationPtr& operation, const Entry& entry, bool keep);
    void Retain(const OperationPtr& operation, const std::string& bundle);

    Options _options;
    std::string _contentRoot;
    std::vector<Entry> _entries;
    std::map<std::string, std::string> _properties;
    std::shared_ptr<State> _state;
};

} // namespace Engine::Catalog
