#pragma once
// A convoy's state in the train life cycle; the per-frame driver advances it.
#include "System/Enum.h"

namespace Game::Model::Train {

enum class VehicleState : int {
    WaitingForSpawn = 0,
    WaitingForInstantiation = 1,
    BuildingTrain = 2,
    TrainInBuildingAnimation = 3,
    TrainInLoadingAnimation = 4,
    WaitingForStart = 5,
    WaitingForFreeRail = 6,
    Waiting = 7,
    Running = 8,
    ArrivedToNextStop = 9,
    ArrivedToPathEnd = 10,
    WaitingFinished = 11,
    Disassembled = 12,
    WaitingOnSemaphore = 13,
    Despawning = 14,
    OnStation = 15,
};
SYSTEM_ENUM(VehicleState, WaitingForSpawn, WaitingForInstantiation, BuildingTrain, TrainInBuildingAnimation,
            TrainInLoadingAnimation, WaitingForStart, WaitingForFreeRail, Waiting, Running, ArrivedToNextStop,
            ArrivedToPathEnd, WaitingFinished, Disassembled, WaitingOnSemaphore, Despawning, OnStation)

// With Yes the head may run past the path end by the convoy length less its longest vehicle.
enum class SqueezeAtEnd : int { No = 0, Yes = 1 };
SYSTEM_ENUM(SqueezeAtEnd, No, Yes)

enum class RailroadVehicleTypeEnum : int { None = 0, Locomotive = 1, CargoWagon = 2, PassengerWagon = 3 };
SYSTEM_ENUM(RailroadVehicleTypeEnum, None, Locomotive, CargoWagon, PassengerWagon)

} // namespace Game::Model::Train
