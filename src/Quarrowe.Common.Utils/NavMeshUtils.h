#pragma once
#include <string>

#include "Engine/NavMesh.h"

namespace Quarrowe::Common::Utils {

class NavMeshUtils {
public:
    NavMeshUtils() = delete;

    // Adds or removes the named area's bit in the agent's area mask, touching nothing when it is
    // already so. The bit is 1 << (area index & 31), so an unknown name (index -1) is bit 31. A
    // missing agent is a NullReferenceException.
    static void SetAreaWalkable(Engine::NavMeshAgent* agent, const std::string& areaName, bool walkable);
};

} // namespace Quarrowe::Common::Utils
