/*
 * Decides whether a boost applies to a query and defines the JSON mapping of the filter types.
 */
#include "Scripts/Game/Model/Boost/Definitions/BoostAffected.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::Boost {

QUARROWE_BACKEND_JSON_DEFINE(BoostAffected::AffectedValueData, Type, Value)
QUARROWE_BACKEND_JSON_DEFINE(BoostAffected, Type, Affected)

bool BoostAffected::Matches(const BoostAffected& query) const {
    if (Type == "no_affected") return true;
    if (query.Type != Type) return false;
    if (query.Affected.empty()) return false;
    const AffectedValueData& target = query.Affected.front();
    // A filter without pairs passes this loop untouched and so accepts any target of its own type.
    for (const AffectedValueData& pair : Affected) {
        if (pair != target) return false;
    }
    return true;
}

} // namespace Game::Model::Boost
