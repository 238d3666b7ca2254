#pragma once
// The build's setting of the install-attribution SDK, one of the runtime data's configuration
// objects: the SDK's developer key and its debug switch. The key is the build's, never the code's.
#include <string>

#include "Engine/Resources.h"

namespace CV2Application::Configuration {

class AppsFlyerConfiguration final : public Engine::DataObject {
public:
    AppsFlyerConfiguration() = default;
    std::string TypeName() const override { return "AppsFlyerConfiguration"; }

    std::string AppsFlyerKey;
    bool DebugMode = false;
};

} // namespace CV2Application::Configuration
