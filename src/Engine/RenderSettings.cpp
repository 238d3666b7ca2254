/*
 * Keeps one process-wide set of fog and sky values, which every getter and setter here reaches
 * through Current(). The first such call builds the defaults and registers the hook that restores
 * them on an engine reset. Setters store what they are given, unchecked.
 */
#include "Engine/RenderSettings.h"

#include <utility>

#include "Engine/EngineReset.h"

namespace Engine {

namespace {

struct Settings {
    bool fog = false;
    Engine::FogMode mode = Engine::FogMode::ExponentialSquared;
    Color color{0.5F, 0.5F, 0.5F, 1.0F};
    float start = 0.0F;
    float end = 300.0F;
    std::shared_ptr<Material> skybox;
};

Settings& Current() {
    static Settings settings;
    // Initialised once, so the hook is registered a single time however often Current() runs. The
    // hook assigns over the same object: a reference from Skybox() stays valid but then reads
    // null.
    static const bool registered = [] {
        RegisterResetHook("RenderSettings", [] { Current() = Settings(); });
        return true;
    }();
    (void)registered;
    return settings;
}

} // namespace

bool RenderSettings::Fog() { return Current().fog; }
void RenderSettings::SetFog(bool enabled) { Current().fog = enabled; }
Engine::FogMode RenderSettings::FogMode() { return Current().mode; }
void RenderSettings::SetFogMode(Engine::FogMode mode) { Current().mode = mode; }
Color RenderSettings::FogColor() { return Current().color; }
void RenderSettings::SetFogColor(const Color& color) { Current().color = color; }
float RenderSettings::FogStartDistance() { return Current().start; }
void RenderSettings::SetFogStartDistance(float distance) { Current().start = distance; }
float RenderSettings::FogEndDistance() { return Current().end; }
void RenderSettings::SetFogEndDistance(float distance) { Current().end = distance; }
const std::shared_ptr<Material>& RenderSettings::Skybox() { return Current().skybox; }
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) { Current().skybox = std::move(material); }

} // namespace Engine
