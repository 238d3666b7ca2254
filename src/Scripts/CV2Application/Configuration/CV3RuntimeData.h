#pragma once
// The game's part of the build's runtime data: the built-in backend URLs and configuration objects
// of any kind, looked up by type.
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Resources.h"
#include "Quarrowe.Common.EngineTools/RuntimeDataObject.h"

namespace CV2Application::Configuration {

class CV3RuntimeData final : public Quarrowe::Common::EngineTools::RuntimeDataObject {
public:
    CV3RuntimeData() = default;
    std::string TypeName() const override { return "CV3RuntimeData"; }

    // The endpoint-discovery URL of the built-in backend.
    std::string ApiUrl;
    std::string CdnUrl;
    // The default log-upload URL.
    std::string LogUrl;
    std::vector<Engine::Ref<Engine::DataObject>> Configs;

    // The first live entry of Configs that is a T, in list order; null when there is none.
    template <class T>
    T* GetConfiguration() const {
        for (const auto& config : Configs) {
            if (auto* found = dynamic_cast<T*>(config.Get())) return found;
        }
        return nullptr;
    }
};

} // namespace CV2Application::Configuration
