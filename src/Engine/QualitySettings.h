#pragma once
// The graphics quality level the engine renders at. Headless: levels 0 to 3 exist, the device
// starts at the highest; a level outside them is refused as the engine refuses it (kept as is,
// logged). Main thread only; an engine reset restores the start level.
namespace Engine {

class QualitySettings {
public:
    static constexpr int LevelCount = 4;

    QualitySettings() = delete;

    static int GetQualityLevel();
    // applyExpensiveChanges is accepted for the callers' sake: nothing is rendered here.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
};

} // namespace Engine
