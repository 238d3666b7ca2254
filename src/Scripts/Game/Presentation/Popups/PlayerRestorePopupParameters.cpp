/*
 * Defines the JSON conversion that the header declares for CV3RestoreGameData, naming all five
 * fields.
 */
#include "Scripts/Game/Presentation/Popups/PlayerRestorePopupParameters.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Presentation::Popups {

QUARROWE_BACKEND_JSON_DEFINE(CV3RestoreGameData, Gems, EraYear, Logo, Name, LastLogin)

} // namespace Game::Presentation::Popups
