#pragma once
// The device facts the telemetry reads (model, processor, memory, graphics, refresh rate), as the
// engine's device-information API gives them. Headless: the values of a desktop machine without a
// graphics device, fixed so that runs are reproducible; tests set their own. Read on the main
// thread; the engine's test reset puts the defaults back.
#include <string>
#include <utility>
#include <vector>

namespace Platform {

struct SystemInfoValues {
    std::string operatingSystem = "Linux 6.1 headless";
    std::string deviceModel = "Headless Linux";
    std::string deviceName = "headless";
    std::string deviceType = "Desktop";
    std::string processorType = "x86_64";
    int processorCount = 8;
    int processorFrequency = 0;   // MHz; 0 when unknown
    int systemMemorySize = 16384; // MB
    std::string graphicsDeviceName = "Null Device";
    std::string graphicsDeviceVersion = "NULL 1.0 [1.0]";
    std::string graphicsDeviceVendor = "";
    int graphicsMemorySize = 0; // MB
    int graphicsShaderLevel = 50;
    int supportedRenderTargetCount = 8;
    int maxTextureSize = 16384;
    bool supportsInstancing = true;
    int refreshRate = 60; // Hz
    std::string engineVersion = "1.0.0-headless";
};

class SystemInfo {
public:
    SystemInfo() = delete;

    static const SystemInfoValues& Current();
    static void Set(SystemInfoValues values);
    static void ResetForTests();

    // Every property the platform offers, by name, with its current value as text ("True"/"False"
    // for flags), in a fixed order. The telemetry's "system_info" leaves some of them out by name.
    static std::vector<std::pair<std::string, std::string>> Properties();
};

} // namespace Platform
