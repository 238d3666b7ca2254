/*
 * Switches the light limit of two pipeline assets as depot scenes come and go. Awake claims the
 * single instance, subscribes to the scene events and checks the scene already active; the
 * handlers then flip the depot flag and apply the matching limit. The flag has to change before
 * the limit method is called, because each of those methods returns early when the flag disagrees
 * with it.
 */
#include "Scripts/Game/Presentation/Utils/AdditionalLightsController.h"

#include <cctype>

#include "Engine/Object.h"
#include "Engine/SceneObject.h"

namespace Game::Presentation {

namespace {

using LoadedHandler = System::Delegate<void(Engine::Scene, Engine::LoadSceneMode)>;
using UnloadedHandler = System::Delegate<void(Engine::Scene)>;

std::string Upper(std::string text) {
    // The unsigned cast is required: toupper is undefined for negative char values, which bytes
    // outside ASCII can be.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// An unassigned asset is skipped, and an equal limit is not written again.
void SetLimit(const std::shared_ptr<Engine::UniversalRenderPipelineAsset>& asset, int limit) {
    if (asset != nullptr && asset->MaxAdditionalLightsCount() != limit) asset->SetMaxAdditionalLightsCount(limit);
}

} // namespace

bool AdditionalLightsController::IsDepotScene(const Engine::Scene& scene) {
    return Upper(scene.Name()).find(Upper(DEPOT_IDENTIFIER)) != std::string::npos;
}

void AdditionalLightsController::Awake() {
    // A duplicate leaves before it subscribes or touches the static fields, so the first
    // controller keeps working undisturbed.
    if (Instance() != nullptr && Instance() != this) {
        Engine::Object::Destroy(SceneObject());
        return;
    }
    s_instance = this;
    s_instanceIdentity = this;
    Engine::Object::DontDestroyOnLoad(SceneObject());
    Engine::SceneManager::SceneLoaded() += LoadedHandler::Bind<&AdditionalLightsController::OnSceneLoaded>(this);
    Engine::SceneManager::SceneUnloaded() += UnloadedHandler::Bind<&AdditionalLightsController::OnSceneUnloaded>(this);
    // Covers a depot scene that is active before the subscription; if its load event still
    // arrives, the flag makes the handler ignore it.
    CheckCurrentScene();
}

void AdditionalLightsController::OnDestroy() {
    // A destroyed duplicate stops here, so it cannot clear the real instance's fields.
    if (s_instanceIdentity != this) return;
    Engine::SceneManager::SceneLoaded() -= LoadedHandler::Bind<&AdditionalLightsController::OnSceneLoaded>(this);
    Engine::SceneManager::SceneUnloaded() -= UnloadedHandler::Bind<&AdditionalLightsController::OnSceneUnloaded>(this);
    RestoreDefaultSettings();
    s_instance = Engine::Ref<AdditionalLightsController>();
    s_instanceIdentity = nullptr;
}

// Only ever sets the flag; clearing it is left to OnSceneUnloaded.
void AdditionalLightsController::CheckCurrentScene() {
    if (IsDepotScene(Engine::SceneManager::GetActiveScene())) {
        isDepotSceneActive = true;
        SetDepotLightSettings();
    }
}

void AdditionalLightsController::OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode) {
    if (Instance() == nullptr || !IsDepotScene(scene) || isDepotSceneActive) return;
    isDepotSceneActive = true;
    SetDepotLightSettings();
}

void AdditionalLightsController::OnSceneUnloaded(Engine::Scene scene) {
    if (Instance() == nullptr || !IsDepotScene(scene) || !isDepotSceneActive) return;
    isDepotSceneActive = false;
    RestoreDefaultSettings();
}

void AdditionalLightsController::SetDepotLightSettings() {
    if (!isDepotSceneActive) return;
    SetLimit(highPipelineAsset, DEPOT_ADDITIVE_LIGHTS);
    SetLimit(mediumPipelineAsset, DEPOT_ADDITIVE_LIGHTS);
}

void AdditionalLightsController::RestoreDefaultSettings() {
    if (isDepotSceneActive) return;
    SetLimit(highPipelineAsset, DEFAULT_ADDITIVE_LIGHTS);
    SetLimit(mediumPipelineAsset, DEFAULT_ADDITIVE_LIGHTS);
}

} // namespace Game::Presentation
