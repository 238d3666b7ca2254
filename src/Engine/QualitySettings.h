#pragma once
// The graphics quality level the engine renders at. Headless: levels 0 to 3 exist, the device
// starts at the highest; a level outside them is refused as the engine refuses it (kept as is,
// logged). Each level may have its own render pipeline asset (none until one is set). Main thread
// only; an engine reset restores the start level and forgets the pipeline assets.
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class RenderPipelineAsset;

// Which shadows the engine renders: none, hard edges only, or hard and soft.
enum class ShadowQuality : int { Disable = 0, HardOnly = 1, All = 2 };

class QualitySettings {
public:
    static constexpr int LevelCount = 4;

    QualitySettings() = delete;

    // The levels' names, by index: "Low", "Medium", "High", "Very High".
    static std::vector<std::string> Names();

    static int GetQualityLevel();
    // applyExpensiveChanges is accepted for the callers' sake: nothing is rendered here.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);

    // Starts at All; an engine reset restores it.
    static ShadowQuality Shadows();
    static void SetShadows(ShadowQuality quality);

    // The pipeline asset of a level; null when none is set or the level does not exist.
    static std::shared_ptr<RenderPipelineAsset> GetRenderPipelineAssetAt(int level);
    // ArgumentOutOfRangeException for a level that does not exist.
    static void SetRenderPipelineAssetAt(int level, std::shared_ptr<RenderPipelineAsset> asset);
    // The current level's asset.
    static std::shared_ptr<RenderPipelineAsset> RenderPipeline() { return GetRenderPipelineAssetAt(GetQualityLevel()); }
};

} // namespace Engine
