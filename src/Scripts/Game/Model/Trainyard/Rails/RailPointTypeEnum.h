#pragma once
// The role of a rail point and which trains it serves, as the trainyard description sets them.
#include "System/Enum.h"

namespace Game::Model::Trainyard {

enum class RailPointTypeEnum : int {
    Start = 0,
    Unload = 1,
    End = 2,
    LocomotiveDespawn = 3,
    CargoWagonTeleport = 4,
    WagonDepotSplit = 5,
    RunThrough = 6,
    LoopToStart = 7,
    LocomotiveDepotRail = 8,
    LocomotiveSmokeParticleToggle = 9,
    PassengerTrainDespawn = 10,
};
SYSTEM_ENUM(RailPointTypeEnum, Start, Unload, End, LocomotiveDespawn, CargoWagonTeleport, WagonDepotSplit, RunThrough,
            LoopToStart, LocomotiveDepotRail, LocomotiveSmokeParticleToggle, PassengerTrainDespawn)

// Utility points are never locked by building level.
enum class RailPointCategoryEnum : int { Cargo = 0, Passenger = 1, Offer = 2, Fuel = 3, Utility = 4 };
SYSTEM_ENUM(RailPointCategoryEnum, Cargo, Passenger, Offer, Fuel, Utility)

} // namespace Game::Model::Trainyard
