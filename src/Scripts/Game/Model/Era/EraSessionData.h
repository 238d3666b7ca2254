#pragma once
// The "era" block: the player's era and year.
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::Era {

struct EraSessionData {
    Identifiers::EraId DefinitionId;
    Identifiers::EraYearId YearDefinitionId;
    // Server time at which the current era was entered.
    System::DateTime UnlockedAt;
};

QUARROWE_BACKEND_JSON_DECLARE(EraSessionData);

} // namespace Game::Model::Era
