/*
 * Defines the backend JSON conversion of the cargo automation block, from a locomotive through its
 * slot and line up to the list of lines.
 */
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineSessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::CargoAutomation {

// Each list names every data member of its struct; IsActive and IsRunning are worked out from
// listed members, so they need no entry.
QUARROWE_BACKEND_JSON_DEFINE(CargoAutomationLineSessionData::CargoAutomationLocomotiveData, Reference, Power,
                             AssignedFrom)
QUARROWE_BACKEND_JSON_DEFINE(CargoAutomationLineSessionData::CargoAutomationLineSlotData, Definition, Locomotive)
QUARROWE_BACKEND_JSON_DEFINE(CargoAutomationLineSessionData::CargoAutomationLineData, DefinitionId,
                             CurrentMilestoneDefinitionId, Slots, CurrentIncome, UncollectedIncome, UnlockedAt,
                             LastRecalculatedAt, NextCollectAvailableAt)
QUARROWE_BACKEND_JSON_DEFINE(CargoAutomationLineSessionData, CargoAutomationLines)

} // namespace Game::Model::CargoAutomation
