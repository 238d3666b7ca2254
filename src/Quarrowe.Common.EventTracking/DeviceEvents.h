#pragma once
// The telemetry events of the library itself: the advertising id, the device's capabilities and
// the device description. DeviceInfoEvent reads the device when it is serialized (when its request
// is built), apart from the two texts the caller gives.
#include <string>

#include "Quarrowe.Common.EventTracking/DwhEvent.h"
#include "Quarrowe.Common.Utils/TypeName.h"

namespace Quarrowe::Common::EventTracking {

class AdvertisingIdEvent final : public DwhEventBase {
public:
    QUARROWE_TYPE_NAME(AdvertisingIdEvent, "Quarrowe.Common.EventTracking.AdvertisingIdEvent");
    static constexpr DwhEventAttribute DwhEvent{"device_ad_id_obtained"};

    std::string Platform;
    std::string Id;
    bool TrackingEnabled = false;

    Json ToJson() const override;
};

class CapabilitiesEvent final : public DwhEventBase {
public:
    QUARROWE_TYPE_NAME(CapabilitiesEvent, "Quarrowe.Common.EventTracking.CapabilitiesEvent");
    static constexpr DwhEventAttribute DwhEvent{"capabilities"};

    std::string Os;
    std::string OsVersion;
    int ResolutionX = 0;
    int ResolutionY = 0;
    int Dpi = 0;
    std::string Language;
    std::string DeviceModel;
    int SystemMemorySize = 0;
    int GraphicsMemorySize = 0;

    // From the device as it is now.
    static CapabilitiesEvent FromDevice();
    Json ToJson() const override;
};

class DeviceInfoEvent final : public DwhEventBase {
public:
    QUARROWE_TYPE_NAME(DeviceInfoEvent, "Quarrowe.Common.EventTracking.DeviceInfoEvent");
    static constexpr DwhEventAttribute DwhEvent{"device_info"};

    DeviceInfoEvent(std::string language, std::string definitionVersion)
        : Language(std::move(language)), DefinitionVersion(std::move(definitionVersion)) {}

    std::string Language;
    std::string DefinitionVersion;

    // "none", "carrier", "wifi/lan", or "error" for any other reachability.
    static std::string ConnectionType();
    Json ToJson() const override;
};

} // namespace Quarrowe::Common::EventTracking
