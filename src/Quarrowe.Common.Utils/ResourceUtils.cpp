/*
 * Loads stored resources and instantiates catalog templates, with one fallback attempt each. The
 * two load functions try the fallback within the same call, while the catalog function starts it
 * from the completion handler of the first operation. Paths are joined without a separator, so
 * folderPath must end with its own.
 */
#include "Quarrowe.Common.Utils/ResourceUtils.h"

#include "Engine/AssetCatalog.h"
#include "Engine/Logger.h"
#include "Engine/Resources.h"

namespace Quarrowe::Common::Utils {

namespace {

void LogError(const std::string& message) { Engine::Debug::DefaultLogger().Log(Engine::LogType::Error, message); }

void Report(const ResourceUtils::InstantiateCallback& onComplete, Engine::SceneObject* result) {
    // The empty callback is ruled out first, so TargetIsGone is asked only of one that is set.
    if (!onComplete || onComplete.TargetIsGone()) return;
    onComplete(result);
}

std::string CatalogKey(const std::string& path) { return path + Engine::AssetCatalog::TemplateExtension; }

} // namespace

Engine::SceneObject* ResourceUtils::LoadResource(const std::string& folderPath, const std::string& resourceName,
                                                 const std::string& fallbackName) {
    if (auto* resource = Engine::Resources::Load<Engine::SceneObject>(folderPath + resourceName)) return resource;
    // Logged even when the fallback then succeeds, so an error here does not mean that the caller
    // got null.
    LogError("Cannot load resource: " + folderPath + resourceName);
    if (auto* fallback = Engine::Resources::Load<Engine::SceneObject>(folderPath + fallbackName)) return fallback;
    LogError("Cannot load fallback resource: " + folderPath + fallbackName);
    return nullptr;
}

std::shared_ptr<Engine::ResourceRequest> ResourceUtils::LoadResourceAsync(const std::string& folderPath,
                                                                          const std::string& resourceName,
                                                                          const std::string& fallbackName) {
    // Only a null request leads to the fallback. A request that is handed out and fails later is
    // not retried here.
    if (auto request = Engine::Resources::LoadAsync(folderPath + resourceName)) return request;
    LogError("Cannot load resource: " + folderPath + resourceName);
    if (auto request = Engine::Resources::LoadAsync(folderPath + fallbackName)) return request;
    LogError("Cannot load fallback resource: " + folderPath + fallbackName);
    return nullptr;
}

void ResourceUtils::InstantiateResourceFromCatalogs(const std::string& folderPath, const std::string& resourceName,
                                                    const std::string& fallbackName,
                                                    const Engine::Ref<Engine::Transform>& parent,
                                                    InstantiateCallback onComplete) {
    auto catalog = Engine::AssetCatalog::Current();
    auto first = catalog->InstantiateAsync(CatalogKey(folderPath + resourceName), parent, false);
    // Everything is captured by value because the handler can run after this function has
    // returned, when its reference parameters may no longer exist. folderPath is not needed: the
    // fallback has a folder of its own.
    first->OnCompleted([catalog, resourceName, fallbackName, parent, onComplete](Engine::CatalogOperation& done) {
        if (done.Status() == Engine::AsyncOperationStatus::Succeeded) {
            Report(onComplete, done.Result());
            return;
        }
        // With fallbackName "Box" the key is "Fallbacks/Box" plus the template extension, whatever
        // folder the first attempt used. The first failure itself is not logged.
        auto fallback =
            catalog->InstantiateAsync(CatalogKey(std::string(FallbacksFolder) + fallbackName), parent, false);
        fallback->OnCompleted([resourceName, onComplete](Engine::CatalogOperation& second) {
            if (second.Status() == Engine::AsyncOperationStatus::Succeeded) {
                Report(onComplete, second.Result());
                return;
            }
            // Reached only after both attempts failed; the message names the resource first asked
            // for, not the fallback.
            LogError("Cannot load template: " + resourceName);
            Report(onComplete, nullptr);
        });
    });
}

} // namespace Quarrowe::Common::Utils
