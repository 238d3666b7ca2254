#pragma once
// The scene's render settings as a recorder: fog and the sky material that rendering would read.
// Process-wide like the engine's own; an engine reset returns them to their defaults (fog off,
// exponential-squared mode, grey, 0 to 300 units, no sky material).
#include <memory>

#include "Engine/Material.h"
#include "Engine/Math/Color.h"

namespace Engine {

enum class FogMode : int { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
public:
    RenderSettings() = delete;

    static bool Fog();
    static void SetFog(bool enabled);
    static Engine::FogMode FogMode();
    static void SetFogMode(Engine::FogMode mode);
    static Color FogColor();
    static void SetFogColor(const Color& color);
    static float FogStartDistance();
    static void SetFogStartDistance(float distance);
    static float FogEndDistance();
    static void SetFogEndDistance(float distance);
    // The sky material, shared with whoever set it; null for none.
    static const std::shared_ptr<Material>& Skybox();
    static void SetSkybox(std::shared_ptr<Material> material);
};

} // namespace Engine
