/*
 * The getters and setters share one process-wide Values, made with the defaults on first use and
 * put back to them by the engine's reset hook.
 */
#include "Engine/SystemInfo.h"

#include "Engine/EngineReset.h"

namespace Engine {

namespace {

struct Values {
    int systemMemory = SystemInfo::DefaultSystemMemorySize;
    int graphicsMemory = SystemInfo::DefaultGraphicsMemorySize;
    bool gyroscope = true;
};

Values& State() {
    static Values values = [] {
        // The hook enters State() again, so it must not run until this initialisation has
        // finished.
        RegisterResetHook("SystemInfo", [] { State() = Values(); });
        return Values();
    }();
    return values;
}

} // namespace

int SystemInfo::SystemMemorySize() { return State().systemMemory; }
// Stored as given, without a range check.
void SystemInfo::SetSystemMemorySize(int megabytes) { State().systemMemory = megabytes; }
int SystemInfo::GraphicsMemorySize() { return State().graphicsMemory; }
void SystemInfo::SetGraphicsMemorySize(int megabytes) { State().graphicsMemory = megabytes; }
bool SystemInfo::SupportsGyroscope() { return State().gyroscope; }
void SystemInfo::SetSupportsGyroscope(bool value) { State().gyroscope = value; }

} // namespace Engine
