#pragma once
// Placed on objects in templates and scenes: a child that carries it is left where it is when a
// scene-object pool takes back the children of its parent.
#include <string>

#include "Engine/Component.h"

namespace Quarrowe::Common::Utils {

class PoolIgnoreMarker final : public Engine::Cloneable<PoolIgnoreMarker> {
public:
    std::string TypeName() const override { return "PoolIgnoreMarker"; }
};

} // namespace Quarrowe::Common::Utils
