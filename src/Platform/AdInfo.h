#pragma once
// The ads SDK's description of a loaded ad, as the telemetry copies it.
#include <string>

namespace Platform {

struct AdInfo {
    std::string Platform; // the mediation network
    std::string AdSource; // the network that served the ad
    std::string AdUnit;
    std::string AdFormat;
    std::string Currency;
    double Revenue = 0.0;
    std::string RevenuePrecision;
    std::string Placement;
    std::string Country;
};

} // namespace Platform
