/*
 * Keeps at most one full-screen pass on the main camera and swaps it as scenes load. Awake fetches
 * the material and camera, OnEnable and the scene-loaded handler both go through ApplyLUT, and
 * ApplyLUT picks the texture and then either rebuilds the pass or removes it. The chosen texture
 * and the current command buffer are the state these methods share.
 */
#include "Scripts/Game/Presentation/Rendering/SimpleLUT.h"

#include "Engine/Logger.h"
#include "Engine/MaterialResource.h"
#include "Engine/Resources.h"
#include "System/Delegate.h"

namespace Game::Presentation::Rendering {

namespace {

using LoadedHandler = System::Delegate<void(Engine::Scene, Engine::LoadSceneMode)>;

void Write(Engine::LogType type, const std::string& message) { Engine::Debug::DefaultLogger().Log(type, message); }

} // namespace

void SimpleLUT::Awake() {
    const auto* resource = Engine::Resources::Load<Engine::MaterialResource>(MaterialResourceName);
    lutMaterial = resource != nullptr ? resource->Material() : nullptr;
    if (lutMaterial == nullptr) {
        Write(Engine::LogType::Error, "Material 'm_SimpleLUT' not found! Ensure it's in a Resources folder.");
        SetEnabledFlag(false);
        return;
    }
    mainCamera = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    if (!mainCamera) {
        Write(Engine::LogType::Error, "No main camera found! Please assign a camera with the MainCamera tag.");
        SetEnabledFlag(false);
    }
}

void SimpleLUT::OnEnable() {
    // The active scene is handled directly because its load event may have passed before the
    // subscription below.
    ApplyLUT(Engine::SceneManager::GetActiveScene().Name());
    Engine::SceneManager::SceneLoaded() += LoadedHandler::Bind<&SimpleLUT::OnSceneLoaded>(this);
}

void SimpleLUT::OnDisable() {
    // A delegate bound to the same method and object matches the one added in OnEnable.
    Engine::SceneManager::SceneLoaded() -= LoadedHandler::Bind<&SimpleLUT::OnSceneLoaded>(this);
    RemoveCommandBuffer();
}

// The load mode is ignored, so an additively loaded scene also decides the grading.
void SimpleLUT::OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode) { ApplyLUT(scene.Name()); }

void SimpleLUT::ApplyLUT(const std::string& sceneName) {
    for (const SceneLUT& entry : sceneLUTs) {
        // An entry without a texture is passed over, so a later entry for the same scene can still
        // apply; the first complete match wins.
        if (entry.sceneName != sceneName || entry.lutTexture == nullptr) continue;
        Write(Engine::LogType::Log, "Applying LUT: " + entry.lutTexture->Name() + " for scene: " + sceneName);
        currentLUT = entry.lutTexture;
        SetUpCommandBuffer();
        return;
    }
    Write(Engine::LogType::Log, "No matching LUT found for scene: " + sceneName + ". Disabling LUT.");
    currentLUT = nullptr;
    RemoveCommandBuffer();
}

void SimpleLUT::SetUpCommandBuffer() {
    // The old pass goes first, otherwise each scene load would stack another one. It is gone even
    // when the check below then returns without adding a new one.
    RemoveCommandBuffer();
    Engine::Camera* camera = mainCamera.Get();
    if (currentLUT == nullptr || lutMaterial == nullptr || camera == nullptr) return;
    commandBuffer = std::make_shared<Engine::CommandBuffer>(CommandBufferName);
    commandBuffer->AddFullScreenPass(lutMaterial, false);
    lutMaterial->SetTexture(LutTextureProperty, currentLUT);
    camera->AddCommandBuffer(Engine::CameraEvent::AfterEverything, commandBuffer);
}

// Does nothing when no pass was added, so callers need not check first. The removal names the same
// camera event as the addition.
void SimpleLUT::RemoveCommandBuffer() {
    Engine::Camera* camera = mainCamera.Get();
    if (commandBuffer == nullptr || camera == nullptr) return;
    camera->RemoveCommandBuffer(Engine::CameraEvent::AfterEverything, commandBuffer);
    commandBuffer->Release();
    commandBuffer = nullptr;
}

} // namespace Game::Presentation::Rendering
