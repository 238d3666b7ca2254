#pragma once
// The render pipeline's assets as recorders: each quality level may have its own pipeline asset,
// whose renderer data hold named renderer features that can be switched on and off. Nothing is
// drawn; the switches and the layer masks are what rendering would read.
//
// A pipeline asset or renderer data of another kind than the universal one stands for what a
// project with another pipeline would hold: code that needs the universal kind tests for it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Object.h"

namespace Engine {

// One pass a renderer adds to its frame, known by its name.
class ScriptableRendererFeature : public Object {
public:
    explicit ScriptableRendererFeature(std::string name) : Object(std::move(name)) {}
    // Active by default.
    bool IsActive() const noexcept { return _active; }
    void SetActive(bool active) noexcept { _active = active; }
    std::string TypeName() const override { return "ScriptableRendererFeature"; }

private:
    bool _active = true;
};

// A feature that draws the objects of some layers with its own settings.
class RenderObjects final : public ScriptableRendererFeature {
public:
    struct FilterSettings {
        // A layer mask: bit n set for layer n.
        int LayerMask = 0;
    };

    RenderObjects(std::string name, int layerMask) : ScriptableRendererFeature(std::move(name)) {
        Settings.Filter.LayerMask = layerMask;
    }
    struct RenderObjectsSettings {
        FilterSettings Filter;
    } Settings;
    std::string TypeName() const override { return "RenderObjects"; }
};

class ScriptableRendererData : public Object {
public:
    std::vector<std::shared_ptr<ScriptableRendererFeature>> RendererFeatures;
    std::string TypeName() const override { return "ScriptableRendererData"; }
};

class UniversalRendererData final : public ScriptableRendererData {
public:
    std::string TypeName() const override { return "UniversalRendererData"; }
};

class RenderPipelineAsset : public Object {
public:
    std::string TypeName() const override { return "RenderPipelineAsset"; }
};

class UniversalRenderPipelineAsset final : public RenderPipelineAsset {
public:
    // The renderers the pipeline may use; the first is the default one.
    std::vector<std::shared_ptr<ScriptableRendererData>> RendererDataList;
    // World units. Default 50.
    float ShadowDistance() const noexcept { return _shadowDistance; }
    void SetShadowDistance(float distance) noexcept { _shadowDistance = distance; }
    // Additional lights per object. Default 4.
    int MaxAdditionalLightsCount() const noexcept { return _maxAdditionalLightsCount; }
    void SetMaxAdditionalLightsCount(int count) noexcept { _maxAdditionalLightsCount = count; }
    std::string TypeName() const override { return "UniversalRenderPipelineAsset"; }

private:
    float _shadowDistance = 50.0F;
    int _maxAdditionalLightsCount = 4;
};

} // namespace Engine
