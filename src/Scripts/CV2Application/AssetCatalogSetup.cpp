/*
 * Builds a catalog loader from a manifest path and the configured content address, makes it the
 * installed loader and returns that same shared object to the caller.
 */
#include "Scripts/CV2Application/AssetCatalogSetup.h"

#include "Engine/Application.h"
#include "Scripts/CV2Application/AppConfig.h"

namespace CV2Application {

std::shared_ptr<Engine::Catalog::HeadlessCatalogLoader> AssetCatalogSetup::InstallHeadlessCatalogLoader(
    const std::string& manifestPath) {
    Engine::Catalog::HeadlessCatalogLoader::Options options;
    // ManifestFile begins with a slash, so it joins the data path without a separator.
    options.ManifestPath = manifestPath.empty() ? Engine::Application::DataPath() + ManifestFile : manifestPath;
    options.BuiltInProperties = {{"CdnUrl", AppConfig::CdnUrl()}};
    auto loader = std::make_shared<Engine::Catalog::HeadlessCatalogLoader>(options);
    Engine::Catalog::CatalogLoader::Install(loader);
    return loader;
}

} // namespace CV2Application
