#pragma once
// What the device reports of itself: system and graphics memory in megabytes and whether it has a
// gyroscope. Set by the client at start (or by a test); reset with the engine.
namespace Engine {

class SystemInfo {
public:
    SystemInfo() = delete;

    static constexpr int DefaultSystemMemorySize = 4096;
    static constexpr int DefaultGraphicsMemorySize = 1024;

    static int SystemMemorySize();
    static void SetSystemMemorySize(int megabytes);
    static int GraphicsMemorySize();
    static void SetGraphicsMemorySize(int megabytes);
    static bool SupportsGyroscope();
    static void SetSupportsGyroscope(bool value);
};

} // namespace Engine
