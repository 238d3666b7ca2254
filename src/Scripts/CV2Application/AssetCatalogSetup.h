#pragma once
// The client's catalog loader: the headless one over the catalog manifest shipped under the data
// folder, whose remote entries come from the configuration's content server (the "CdnUrl"
// runtime property, AppConfig::CdnUrl). The boot installs it before it initialises the asset
// provider.
#include <memory>
#include <string>

#include "Engine/CatalogLoader/HeadlessCatalogLoader.h"

namespace CV2Application {

class AssetCatalogSetup {
public:
    AssetCatalogSetup() = delete;

    static constexpr const char* ManifestFile = "/Catalog/catalog.json";

    // manifestPath: empty for the data folder's manifest (Application::DataPath + ManifestFile).
    static std::shared_ptr<Engine::Catalog::HeadlessCatalogLoader> InstallHeadlessCatalogLoader(
        const std::string& manifestPath = {});
};

} // namespace CV2Application
