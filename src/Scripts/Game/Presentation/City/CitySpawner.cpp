/*
 * Holds the spawned city behind one reference that decides what happens next: enabling
 * instantiates only while it is empty, and disabling leaves the instance alone unless the
 * low-memory manager reports such a device. SpawnCity overwrites the reference without looking at
 * it, so a caller has to check first, as OnEnable does.
 */
#include "Scripts/Game/Presentation/City/CitySpawner.h"

#include "Engine/Instantiate.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Resources.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Presentation/Managers/LowMemory/LowMemoryManager.h"

namespace Game::Presentation::City {

void CitySpawner::OnEnable() {
    if (!_cityInstance) SpawnCity();
}

void CitySpawner::OnDisable() {
    PresentationContext* context = Context();
    Managers::LowMemoryManager* lowMemory = context != nullptr ? context->LowMemoryManager() : nullptr;
    if (lowMemory != nullptr && lowMemory->IsLowMemoryDevice()) DestroyCity();
}

void CitySpawner::SpawnCity() {
    const Engine::SceneObject* source = CityTemplate.Get();
    if (source == nullptr) {
        Log::Error("CitySpawner.SpawnCity: CityTemplate is not set");
        return;
    }
    Engine::SceneObject* instance = Engine::Instantiate(source, Engine::Vector3(0.0f, 0.0f, 0.0f),
                                                        Engine::Quaternion::identity,
                                                        Engine::Ref<Engine::Transform>(Transform()));
    _cityInstance = Engine::Ref<Engine::SceneObject>(instance);
}

void CitySpawner::DestroyCity() {
    Engine::SceneObject* instance = _cityInstance.Get();
    if (instance == nullptr) {
        Log::Warning("City instance is already destroyed or not instantiated.");
        return;
    }
    Engine::Object::Destroy(instance);
    // Emptying the reference lets the next OnEnable spawn again and makes a repeated DestroyCity
    // stop at the warning above.
    _cityInstance = Engine::Ref<Engine::SceneObject>();
    Engine::Resources::UnloadUnusedAssets();
}

} // namespace Game::Presentation::City
