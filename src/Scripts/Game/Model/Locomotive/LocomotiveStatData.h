#pragma once
// The four stats of an owned locomotive, each a value with its upgrade level.
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/ValueObjects/LocomotiveStats.h"

namespace Game::Model::Locomotive {

struct LocomotiveStatData {
    ValueObjects::LocomotiveStatPower Power;
    // Its value is the maximum durability.
    ValueObjects::LocomotiveStatDurability Durability;
    ValueObjects::LocomotiveStatSpeed Speed;
    ValueObjects::LocomotiveStatFuelCost FuelEfficiency;

    friend bool operator==(const LocomotiveStatData&, const LocomotiveStatData&) = default;
};
QUARROWE_BACKEND_JSON_DECLARE(LocomotiveStatData);

} // namespace Game::Model::Locomotive
