#pragma once
// The few global render settings the game changes at run time: the pipeline's shadow distance
// (with an override that wins while it is set), the main camera's far plane, the target frame rate
// and a lower rendering resolution for screens of high density.
//
// The requested shadow distance reaches the pipeline rounded up to the next multiple of 100, so
// the pipeline changes only when a request crosses one; an override is written as it is. Without
// the game's (universal) pipeline asset the shadow operations only store their values. The state
// is process-wide; main thread only.
#include <cstdint>
#include <optional>

#include "Engine/Math/Vector2Int.h"

namespace Game::Presentation::Rendering {

class Cv3RenderSettings {
public:
    Cv3RenderSettings() = delete;

    static void SetShadowDistance(float distance);
    // None clears it, applying the last request at once.
    static void SetShadowDistanceOverride(std::optional<float> distance);
    static void SetShadowDistanceIntoPipeline();
    static std::int32_t RoundShadowDistance(float value);
    // Nothing without a main camera.
    static void SetCameraFarPlane(float distance);
    static void SetTargetFps(int fps);
    static int GetCurrentTargetFps();
    // Lowers the rendering size towards targetDpi, only when the screen is denser than that and
    // the new size is below resolutionChangeThreshold of the current one on both axes.
    static void LowerScreenResolution(int targetDpi, float resolutionChangeThreshold);
    static void ResetScreenResolution();
    // 0 when the screen does not report its density.
    static int GetCurrentDpi();
    static Engine::Vector2Int GetCurrentResolution();
    static int GetNativeDpi();
    static Engine::Vector2Int GetNativeResolution();

    // The last requested distance and the override (for diagnostics and tests).
    static float ShadowDistance();
    static std::optional<float> ShadowDistanceOverride();
    // Back to the start values (tests).
    static void Reset();
};

} // namespace Game::Presentation::Rendering
