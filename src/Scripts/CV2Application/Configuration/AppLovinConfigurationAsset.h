#pragma once
// The build's setting of the ads mediation plug-in (its ad units), one of the runtime data's
// configuration objects.
#include <memory>
#include <string>

#include "Engine/Resources.h"
#include "Quarrowe.Common.Ads/AppLovinConfiguration.h"

namespace CV2Application::Configuration {

class AppLovinConfigurationAsset final : public Engine::DataObject {
public:
    AppLovinConfigurationAsset() = default;
    std::string TypeName() const override { return "AppLovinConfiguration"; }

    std::shared_ptr<const Quarrowe::Common::Ads::AppLovinConfiguration> Configuration;
};

} // namespace CV2Application::Configuration
