#pragma once
#include <string>

#include "Engine/Resources.h"

namespace Quarrowe::Common::EngineTools {

// The base of a project's extra build data, held by the runtime-data asset.
class RuntimeDataObject : public Engine::DataObject {
protected:
    RuntimeDataObject() = default;
    explicit RuntimeDataObject(std::string name) : Engine::DataObject(std::move(name)) {}
};

} // namespace Quarrowe::Common::EngineTools
