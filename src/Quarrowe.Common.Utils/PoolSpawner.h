#pragma once
// Hosts the routines with which a scene-object pool spreads instance creation over frames.
#include <string>

#include "Engine/Component.h"

namespace Quarrowe::Common::Utils {

class PoolSpawner final : public Engine::Cloneable<PoolSpawner> {
public:
    std::string TypeName() const override { return "PoolSpawner"; }
};

} // namespace Quarrowe::Common::Utils
