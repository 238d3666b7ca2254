#pragma once
// The project's default render pipeline asset, apart from the quality levels' own assets. None
// until one is set. Main thread only; an engine reset forgets it.
#include <memory>

namespace Engine {

class RenderPipelineAsset;

class GraphicsSettings {
public:
    GraphicsSettings() = delete;

    static std::shared_ptr<RenderPipelineAsset> DefaultRenderPipeline();
    static void SetDefaultRenderPipeline(std::shared_ptr<RenderPipelineAsset> asset);
};

} // namespace Engine
