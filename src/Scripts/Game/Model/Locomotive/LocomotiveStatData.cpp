/*
 * Defines the JSON conversion of the stats, so the header needs only JsonFwd.h.
 */
#include "Scripts/Game/Model/Locomotive/LocomotiveStatData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::Locomotive {

QUARROWE_BACKEND_JSON_DEFINE(LocomotiveStatData, Power, Durability, Speed, FuelEfficiency)

} // namespace Game::Model::Locomotive
