/*
 * Keeps one shared pointer in a function-local static, made on first use together with the reset
 * hook that empties it. The getter returns a shared copy, so a caller's asset outlives a later set
 * or reset.
 */
#include "Engine/GraphicsSettings.h"

#include "Engine/EngineReset.h"
#include "Engine/RenderPipeline.h"

namespace Engine {

namespace {

std::shared_ptr<RenderPipelineAsset>& Default() {
    static std::shared_ptr<RenderPipelineAsset>& asset = []() -> std::shared_ptr<RenderPipelineAsset>& {
        static std::shared_ptr<RenderPipelineAsset> value;
        RegisterResetHook("Engine.GraphicsSettings", [] { value.reset(); });
        return value;
    }();
    return asset;
}

} // namespace

std::shared_ptr<RenderPipelineAsset> GraphicsSettings::DefaultRenderPipeline() { return Default(); }

void GraphicsSettings::SetDefaultRenderPipeline(std::shared_ptr<RenderPipelineAsset> asset) {
    Default() = std::move(asset);
}

} // namespace Engine
