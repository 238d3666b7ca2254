#include "Engine/QualitySettings.h"

#include "Engine/EngineReset.h"
#include <string>

#include "Engine/Logger.h"

namespace Engine {

namespace {

int& Level() {
    static int& level = []() -> int& {
        static int value = QualitySettings::LevelCount - 1;
        RegisterResetHook("Engine.QualitySettings", [] { value = QualitySettings::LevelCount - 1; });
        return value;
    }();
    return level;
}

} // namespace

int QualitySettings::GetQualityLevel() { return Level(); }

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
    (void)applyExpensiveChanges;
    if (level < 0 || level >= LevelCount) {
        Debug::DefaultLogger().Log(LogType::Warning, "Quality level " + std::to_string(level) + " does not exist");
        return;
    }
    Level() = level;
}

} // namespace Engine
