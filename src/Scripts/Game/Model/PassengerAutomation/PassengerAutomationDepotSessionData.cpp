/*
 * Defines the backend JSON form of the depot's session block, one field list per struct, going
 * from train through slot and line to the block that holds them all.
 */
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotSessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::PassengerAutomation {

// Capacity is listed beside the train's reference, so the value taken at assignment is stored with
// the slot.
QUARROWE_BACKEND_JSON_DEFINE(PassengerAutomationDepotSessionData::PassengerAutomationTrainData, Reference, Capacity,
                             AssignedFrom)
QUARROWE_BACKEND_JSON_DEFINE(PassengerAutomationDepotSessionData::PassengerAutomationLineSlotData, Definition, Train)
QUARROWE_BACKEND_JSON_DEFINE(PassengerAutomationDepotSessionData::PassengerAutomationLineData, DefinitionId,
                             CurrentMilestoneDefinitionId, Slots, Active, UnlockedAt)
QUARROWE_BACKEND_JSON_DEFINE(PassengerAutomationDepotSessionData, Lines, CurrentIncome, UncollectedIncome,
                             UsedPassengersAmount, CreatedAt, LastRecalculatedAt, NextCollectAvailableAt)

} // namespace Game::Model::PassengerAutomation
