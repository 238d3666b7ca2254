/*
 * Holds the quality level, the shadow setting and one pipeline asset per level as process-wide
 * state behind three accessor functions. Each accessor creates its value on first use and
 * registers a hook that puts the start value back on an engine reset. The public methods check the
 * level's range and then read or assign through the returned reference.
 */
#include "Engine/QualitySettings.h"

#include "Engine/EngineReset.h"
#include <array>
#include <string>

#include "Engine/Logger.h"
#include "Engine/RenderPipeline.h"
#include "System/Exception.h"

namespace Engine {

namespace {

int& Level() {
    // The lambda runs once, on the first call, so the hook is registered a single time. value is
    // static, so the hook reaches it without a capture and the returned reference stays valid.
    static int& level = []() -> int& {
        static int value = QualitySettings::LevelCount - 1;
        RegisterResetHook("Engine.QualitySettings", [] { value = QualitySettings::LevelCount - 1; });
        return value;
    }();
    return level;
}

ShadowQuality& ShadowSetting() {
    static ShadowQuality& shadows = []() -> ShadowQuality& {
        static ShadowQuality value = ShadowQuality::All;
        RegisterResetHook("Engine.QualitySettings.Shadows", [] { value = ShadowQuality::All; });
        return value;
    }();
    return shadows;
}

using Pipelines = std::array<std::shared_ptr<RenderPipelineAsset>, QualitySettings::LevelCount>;

Pipelines& PipelineAssets() {
    static Pipelines& assets = []() -> Pipelines& {
        static Pipelines value;
        // Assigning a fresh array releases this store's share of each asset; one that is still
        // held elsewhere lives on.
        RegisterResetHook("Engine.QualitySettings.Pipelines", [] { value = Pipelines(); });
        return value;
    }();
    return assets;
}

} // namespace

std::shared_ptr<RenderPipelineAsset> QualitySettings::GetRenderPipelineAssetAt(int level) {
    if (level < 0 || level >= LevelCount) return nullptr;
    return PipelineAssets()[static_cast<std::size_t>(level)];
}

void QualitySettings::SetRenderPipelineAssetAt(int level, std::shared_ptr<RenderPipelineAsset> asset) {
    if (level < 0 || level >= LevelCount)
        throw System::ArgumentOutOfRangeException("No quality level " + std::to_string(level));
    PipelineAssets()[static_cast<std::size_t>(level)] = std::move(asset);
}

ShadowQuality QualitySettings::Shadows() { return ShadowSetting(); }

void QualitySettings::SetShadows(ShadowQuality quality) { ShadowSetting() = quality; }

std::vector<std::string> QualitySettings::Names() { return {"Low", "Medium", "High", "Very High"}; }

int QualitySettings::GetQualityLevel() { return Level(); }

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
    (void)applyExpensiveChanges;
    // With four levels, 4 or -1 only logs a warning and the current level stays, whereas
    // SetRenderPipelineAssetAt throws for the same numbers.
    if (level < 0 || level >= LevelCount) {
        Debug::DefaultLogger().Log(LogType::Warning, "Quality level " + std::to_string(level) + " does not exist");
        return;
    }
    Level() = level;
}

} // namespace Engine
