#include "Quarrowe.Common.Utils/NavMeshUtils.h"

#include <cstdint>

#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

void NavMeshUtils::SetAreaWalkable(Engine::NavMeshAgent* agent, const std::string& areaName, bool walkable) {
    if (agent == nullptr) throw System::NullReferenceException();
    const auto index = static_cast<std::uint32_t>(Engine::NavMesh::GetAreaFromName(areaName));
    const std::uint32_t bit = 1U << (index & 31U);
    const auto mask = static_cast<std::uint32_t>(agent->AreaMask());
    const bool set = (mask & bit) != 0;
    if (walkable && !set) agent->SetAreaMask(static_cast<int>(mask | bit));
    if (!walkable && set) agent->SetAreaMask(static_cast<int>(mask & ~bit));
}

} // namespace Quarrowe::Common::Utils
