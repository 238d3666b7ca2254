#pragma once
// A build setting that makes the client log in with this device id instead of the device's own.
#include <string>

#include "Engine/Resources.h"

namespace CV2Application::Configuration {

class ForceDeviceIdConfiguration final : public Engine::DataObject {
public:
    ForceDeviceIdConfiguration() = default;
    std::string TypeName() const override { return "ForceDeviceIdConfiguration"; }

    std::string DeviceId;
};

} // namespace CV2Application::Configuration
