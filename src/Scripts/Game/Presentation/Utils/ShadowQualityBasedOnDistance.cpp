/*
 * Maps the height of the camera that Start looked up to a shadow distance and writes it into the
 * pipeline asset each time UpdateShadows runs.
 */
#include "Scripts/Game/Presentation/Utils/ShadowQualityBasedOnDistance.h"

#include <memory>

#include "Engine/GraphicsSettings.h"
#include "Engine/Logger.h"
#include "Engine/Math/Mathf.h"
#include "Engine/RenderPipeline.h"
#include "Engine/Transform.h"

namespace Game::Presentation {

void ShadowQualityBasedOnDistance::Start() {
    _camera = Engine::Camera::Main();
    if (_camera.Get() == nullptr) Engine::Debug::DefaultLogger().Log(Engine::LogType::Error, "Main Camera not found.");
}

void ShadowQualityBasedOnDistance::UpdateShadows() {
    const Engine::Camera* camera = _camera.Get();
    if (camera == nullptr) return;
    // The cast gives null for no pipeline as well as for one of another type; in both cases
    // nothing is changed.
    auto pipeline = std::dynamic_pointer_cast<Engine::UniversalRenderPipelineAsset>(
        Engine::GraphicsSettings::DefaultRenderPipeline());
    if (pipeline == nullptr) return;
    const float height = camera->Transform()->Position().y;
    // With the default heights, y = 755 gives t = 750 / 1500 = 0.5 and the curve w = 0.75;
    // distances of 100 and 500 would then blend to 400.
    const float t =
        Engine::Mathf::Clamp01((height - MinHardCameraY - SoftCameraYSize) / (MaxHardCameraY - MinHardCameraY));
    const float w = Engine::Mathf::Clamp01(ShadowCurve(t));
    pipeline->SetShadowDistance(CloseToTerrain.Distance + w * (FarFromTerrain.Distance - CloseToTerrain.Distance));
}

} // namespace Game::Presentation
