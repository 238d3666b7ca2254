#pragma once
// Built-in resources and catalog templates with a fallback. Failures are logged as engine errors
// and reported as none, never raised.
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Engine/ResourceRequest.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "System/Delegate.h"

namespace Quarrowe::Common::Utils {

class ResourceUtils {
public:
    using InstantiateCallback = System::Delegate<void(Engine::SceneObject*)>;

    ResourceUtils() = delete;

    // The catalog folder of fallback templates; the presentation's global constants name the same
    // folder (this library cannot reach the game's code).
    static constexpr const char* FallbacksFolder = "Fallbacks/";

    // The template at folderPath + resourceName in the resource store (its prototype root, to be
    // copied with Instantiate); else the one at folderPath + fallbackName; else none.
    static Engine::SceneObject* LoadResource(const std::string& folderPath, const std::string& resourceName,
                                             const std::string& fallbackName);
    // The asynchronous request for folderPath + resourceName; the request for folderPath +
    // fallbackName only when the first cannot be made; else none.
    static std::shared_ptr<Engine::ResourceRequest> LoadResourceAsync(const std::string& folderPath,
                                                                      const std::string& resourceName,
                                                                      const std::string& fallbackName);
    // Instantiates the catalog template folderPath + resourceName under parent (local placement)
    // and reports the new object to onComplete; when that fails, the fallback template
    // "Fallbacks/" + fallbackName; when that fails too, logs it and reports none. A callback whose
    // engine target is gone by then is not called.
    static void InstantiateResourceFromCatalogs(const std::string& folderPath, const std::string& resourceName,
                                                const std::string& fallbackName,
                                                const Engine::Ref<Engine::Transform>& parent,
                                                InstantiateCallback onComplete);
};

} // namespace Quarrowe::Common::Utils
