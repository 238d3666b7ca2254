/*
 * Numbers the five stats in two enums, one per kind of train, and generates one small struct per
 * stat from a macro that is undefined again after use. The structs are distinct types of one
 * shape, so a speed cannot be passed where a power is expected. Their ToString returns a fixed
 * label, not the value.
 */
#pragma once
// A locomotive's or passenger train's stat values, each with its upgrade level (1 when made).
#include <cstdint>
#include <string>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "System/Enum.h"

namespace Game::Model::ValueObjects {

// Power is 0 here but 4 in PassengerTrainStatEnum, so casting a number from one enum to the other
// can change the stat; convert by name.
enum class LocomotiveStatEnum : int { Power = 0, Durability = 1, Speed = 2, FuelEfficiency = 3, PassengerCapacity = 4 };
SYSTEM_ENUM(LocomotiveStatEnum, Power, Durability, Speed, FuelEfficiency, PassengerCapacity)

enum class PassengerTrainStatEnum : int {
    // Only this member and Power trade places between the two enums; 1 to 3 mean the same stat in
    // both.
    PassengerCapacity = 0,
    Durability = 1,
    Speed = 2,
    FuelEfficiency = 3,
    Power = 4
};
SYSTEM_ENUM(PassengerTrainStatEnum, PassengerCapacity, Durability, Speed, FuelEfficiency, Power)

#define QUARROWE_LOCOMOTIVE_STAT(Name, Field, Label)                  \
    struct Name {                                                     \
        std::int32_t Field = 0;                                       \
        std::int32_t Level = 1;                                       \
        Name() = default;                                             \
        explicit Name(std::int32_t value) : Field(value), Level(1) {} \
        std::string ToString() const { return Label; }                \
        friend bool operator==(const Name&, const Name&) = default;   \
    };                                                                \
    QUARROWE_BACKEND_JSON_DECLARE(Name);

QUARROWE_LOCOMOTIVE_STAT(LocomotiveStatPower, Power, "Power")
QUARROWE_LOCOMOTIVE_STAT(LocomotiveStatDurability, Durability, "Durability")
QUARROWE_LOCOMOTIVE_STAT(LocomotiveStatSpeed, Speed, "Speed")
QUARROWE_LOCOMOTIVE_STAT(LocomotiveStatFuelCost, FuelEfficiency, "Fuel Efficiency")
QUARROWE_LOCOMOTIVE_STAT(LocomotiveStatPassengerCapacity, Capacity, "Capacity")

#undef QUARROWE_LOCOMOTIVE_STAT

} // namespace Game::Model::ValueObjects
