/*
 * Keeps one process-wide set of device values and lists it as name and text pairs. Current, Set,
 * ResetForTests and Properties all go through Values(), whose first call creates the defaults and
 * registers the reset hook. There is no lock, so calls from several threads need their own
 * ordering.
 */
#include "Platform/SystemInfo.h"

#include "Engine/EngineReset.h"

namespace Platform {

namespace {
SystemInfoValues& Values() {
    static SystemInfoValues values;
    // A static initialiser registers the hook once, on first access; until then nothing can have
    // been changed, so nothing needs resetting. The hook must not run during the registration
    // itself, because ResetForTests would re-enter Values() while this static is still being
    // initialised.
    static const bool hooked = [] {
        Engine::RegisterResetHook("Platform.SystemInfo", [] { SystemInfo::ResetForTests(); });
        return true;
    }();
    (void)hooked;
    return values;
}

// std::to_string would turn a flag into "1" or "0".
std::string Flag(bool value) { return value ? "True" : "False"; }
} // namespace

// The reference is to the shared object, so a later Set or reset shows through it; copy the values
// to keep them.
const SystemInfoValues& SystemInfo::Current() { return Values(); }
// Replaces the whole set: to change one field, start from a copy of Current(), or the others
// return to their defaults.
void SystemInfo::Set(SystemInfoValues values) { Values() = std::move(values); }
void SystemInfo::ResetForTests() { Values() = SystemInfoValues{}; }

std::vector<std::pair<std::string, std::string>> SystemInfo::Properties() {
    const SystemInfoValues& v = Values();
    // Built afresh on each call, so a Set shows in the next list. Entries with literal values
    // ignore Set, and refreshRate and engineVersion have no entry.
    return {
        {"batteryLevel", "-1"},
        {"batteryStatus", "Unknown"},
        {"operatingSystem", v.operatingSystem},
        {"operatingSystemFamily", "Linux"},
        {"processorType", v.processorType},
        {"processorFrequency", std::to_string(v.processorFrequency)},
        {"processorCount", std::to_string(v.processorCount)},
        {"systemMemorySize", std::to_string(v.systemMemorySize)},
        {"deviceUniqueIdentifier", "n/a"},
        {"deviceName", v.deviceName},
        {"deviceModel", v.deviceModel},
        {"supportsAccelerometer", Flag(false)},
        {"supportsGyroscope", Flag(false)},
        {"supportsLocationService", Flag(false)},
        {"supportsVibration", Flag(false)},
        {"supportsAudio", Flag(false)},
        {"deviceType", v.deviceType},
        {"graphicsMemorySize", std::to_string(v.graphicsMemorySize)},
        {"graphicsDeviceName", v.graphicsDeviceName},
        {"graphicsDeviceVendor", v.graphicsDeviceVendor},
        {"graphicsDeviceVersion", v.graphicsDeviceVersion},
        {"graphicsShaderLevel", std::to_string(v.graphicsShaderLevel)},
        {"graphicsMultiThreaded", Flag(false)},
        {"supportsShadows", Flag(false)},
        {"supportsRawShadowDepthSampling", Flag(false)},
        {"supportsMotionVectors", Flag(false)},
        {"supportsRenderTextures", Flag(true)},
        {"supports3DTextures", Flag(true)},
        {"supports3DRenderTextures", Flag(false)},
        {"supportsComputeShaders", Flag(false)},
        {"supportsAsyncCompute", Flag(false)},
        {"supportsGPUFence", Flag(false)},
        {"supportsInstancing", Flag(v.supportsInstancing)},
        {"supportsHardwareQuadTopology", Flag(false)},
        {"supportsSparseTextures", Flag(false)},
        {"supportsMultisampleAutoResolve", Flag(false)},
        {"supportsStencil", "1"},
        {"supportsTextureWrapMirrorOnce", "0"},
        {"supportsVertexPrograms", Flag(true)},
        {"supportedRenderTargetCount", std::to_string(v.supportedRenderTargetCount)},
        {"maxTextureSize", std::to_string(v.maxTextureSize)},
        {"usesReversedZBuffer", Flag(false)},
        {"graphicsUVStartsAtTop", Flag(false)},
        {"hasDynamicUniformArrayIndexingInFragmentShaders", Flag(false)},
        {"unsupportedIdentifier", "n/a"},
        {"graphicsPixelFillrate", "-1"},
    };
}

} // namespace Platform
