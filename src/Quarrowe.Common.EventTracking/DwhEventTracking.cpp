#include "Quarrowe.Common.EventTracking/DwhEventTracking.h"

#include <algorithm>

#include "Platform/SystemInfo.h"
#include "System/Exception.h"

namespace Quarrowe::Common::EventTracking {

DwhEventTracking::DwhEventTracking(std::shared_ptr<EventTracking::DwhService> service) : _service(std::move(service)) {
    if (!_service) throw System::ArgumentNullException::ForParameter("service");
    AddEventsFromAssembly<AdvertisingIdEvent, CapabilitiesEvent, DeviceInfoEvent>();
}

bool DwhEventTracking::TryGetEventName(std::type_index type, std::string_view className, bool logWarning,
                                       std::string& name) const {
    if (const auto* entry = _eventAttributes.Find(type)) {
        name = entry->Name;
        return true;
    }
    if (logWarning)
        ::Log::Warning("Class '" + std::string(className) + "' has no Event attribute and will not be send!");
    return false;
}

void DwhEventTracking::Send(std::shared_ptr<const DwhEventBase> event, std::string_view className) {
    if (!event) return;
    std::string name;
    if (!TryGetEventName(typeid(*event), className, true, name)) return;
    _service->SendEvent(name, PrepareEventData(name, std::move(event)));
}

EventData DwhEventTracking::PrepareEventData(const std::string&, std::shared_ptr<const DwhEventBase> event) {
    return event;
}

void DwhEventTracking::SendAdvertisingId() {
    ::Log::Warning("Advertising identifier is not supported on this platform");
}

void DwhEventTracking::SendCapabilities() {
    Send(std::make_shared<CapabilitiesEvent>(CapabilitiesEvent::FromDevice()));
}

void DwhEventTracking::SendSystemInfo() {
    const auto properties = Platform::SystemInfo::Properties();
    ::Log::Debug("SystemInfo properties count: " + std::to_string(properties.size()));
    Json info = Json::object();
    for (const auto& [name, value] : properties) {
        if (std::find(systemInfoPropertiesFilter.begin(), systemInfoPropertiesFilter.end(), name) !=
            systemInfoPropertiesFilter.end()) {
            continue;
        }
        info[name] = value;
    }
    _service->SendEvent(SystemInfoEventName, info.dump());
}

void DwhEventTracking::SendDeviceInfo(const std::string& language, const std::string& definitionVersion) {
    Send(std::make_shared<DeviceInfoEvent>(language, definitionVersion));
}

} // namespace Quarrowe::Common::EventTracking
