#include "Quarrowe.Common.EventTracking/DeviceEvents.h"

#include "Engine/Application.h"
#include "Engine/Screen.h"
#include "Platform/SystemInfo.h"
#include "System/Convert.h"

namespace Quarrowe::Common::EventTracking {

namespace {
int DpiTruncated() { return System::Convert::CastToInt32(Engine::Screen::Dpi()); }
} // namespace

Json AdvertisingIdEvent::ToJson() const {
    return Json{{"Platform", Platform}, {"Id", Id}, {"TrackingEnabled", TrackingEnabled}};
}

CapabilitiesEvent CapabilitiesEvent::FromDevice() {
    const auto& info = Platform::SystemInfo::Current();
    CapabilitiesEvent event;
    event.Os = Engine::ToString(Engine::Application::Platform());
    event.OsVersion = info.operatingSystem;
    event.ResolutionX = Engine::Screen::Width();
    event.ResolutionY = Engine::Screen::Height();
    event.Dpi = DpiTruncated();
    event.Language = Engine::ToString(Engine::Application::GetSystemLanguage());
    event.DeviceModel = info.deviceModel;
    event.SystemMemorySize = info.systemMemorySize;
    event.GraphicsMemorySize = info.graphicsMemorySize;
    return event;
}

Json CapabilitiesEvent::ToJson() const {
    return Json{{"Os", Os},
                {"OsVersion", OsVersion},
                {"ResolutionX", ResolutionX},
                {"ResolutionY", ResolutionY},
                {"Dpi", Dpi},
                {"Language", Language},
                {"DeviceModel", DeviceModel},
                {"SystemMemorySize", SystemMemorySize},
                {"GraphicsMemorySize", GraphicsMemorySize}};
}

std::string DeviceInfoEvent::ConnectionType() {
    switch (Engine::Application::InternetReachability()) {
    case Engine::NetworkReachability::NotReachable: return "none";
    case Engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "carrier";
    case Engine::NetworkReachability::ReachableViaLocalAreaNetwork: return "wifi/lan";
    }
    return "error";
}

Json DeviceInfoEvent::ToJson() const {
    const auto& info = Platform::SystemInfo::Current();
    return Json{
        {"DeviceName", info.deviceName},
        {"EngineVersion", info.engineVersion},
        {"DefinitionVersion", DefinitionVersion},
        {"ConnectionType", ConnectionType()},
        {"Device", {{"Model", info.deviceModel}, {"OperatingSystem", info.operatingSystem}, {"Language", Language}}},
        {"Screen",
         {{"Size", std::to_string(Engine::Screen::Width()) + "x" + std::to_string(Engine::Screen::Height())},
          {"Dpi", DpiTruncated()},
          {"RefreshRate", info.refreshRate}}},
        {"Cpu",
         {{"ProcessorType", info.processorType},
          {"ProcessorCount", info.processorCount},
          {"ProcessorFrequency", info.processorFrequency},
          {"MemorySize", info.systemMemorySize}}},
        {"Gpu",
         {{"MemorySize", info.graphicsMemorySize},
          {"Name", info.graphicsDeviceName},
          {"Version", info.graphicsDeviceVersion},
          {"ShaderLevel", info.graphicsShaderLevel},
          {"RenderTargetCount", info.supportedRenderTargetCount},
          {"MaxTextureSize", info.maxTextureSize},
          {"SupportsInstancing", info.supportsInstancing}}},
    };
}

} // namespace Quarrowe::Common::EventTracking
