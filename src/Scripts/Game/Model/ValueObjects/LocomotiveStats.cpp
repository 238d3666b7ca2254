/*
 * Defines the JSON conversions for the five stat structs, each pairing its own value field with
 * Level; the field names here must match those given to the header's macro.
 */
#include "Scripts/Game/Model/ValueObjects/LocomotiveStats.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::ValueObjects {

QUARROWE_BACKEND_JSON_DEFINE(LocomotiveStatPower, Power, Level)
QUARROWE_BACKEND_JSON_DEFINE(LocomotiveStatDurability, Durability, Level)
QUARROWE_BACKEND_JSON_DEFINE(LocomotiveStatSpeed, Speed, Level)
QUARROWE_BACKEND_JSON_DEFINE(LocomotiveStatFuelCost, FuelEfficiency, Level)
QUARROWE_BACKEND_JSON_DEFINE(LocomotiveStatPassengerCapacity, Capacity, Level)

} // namespace Game::Model::ValueObjects
