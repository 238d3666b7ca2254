#pragma once
// The facts of one build. Content registers it in the resource store under "RuntimeData"; nothing
// at run time writes its fields. An absent text is kept apart from an empty one.
#include <optional>
#include <string>

#include "Engine/Ref.h"
#include "Engine/Resources.h"
#include "Quarrowe.Common.EngineTools/RuntimeDataObject.h"

namespace Quarrowe::Common::EngineTools {

class RuntimeDataAsset : public Engine::DataObject {
public:
    RuntimeDataAsset() = default;
    std::string TypeName() const override { return "RuntimeDataAsset"; }

    std::optional<std::string> ConfigKey;
    std::optional<std::string> ProjectCode;
    std::optional<std::string> BuildNumber;
    bool IsDevelopment = false;
    std::optional<std::string> AppleAppId;
    // Project data, a separate asset of the store.
    Engine::Ref<RuntimeDataObject> CustomDataObject;
};

} // namespace Quarrowe::Common::EngineTools
