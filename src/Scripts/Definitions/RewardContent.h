#pragma once
// What an applied reward contained. Reward application reports Train, UnlockedContent, Material,
// Boost, Wagon and PassengerTrain; the other members are never produced.
#include "System/Enum.h"

namespace Definitions {

enum class RewardContent : int {
    None = 0,
    Container = 1,
    CityBuilding = 2,
    TemporaryDispatcher = 4,
    Train = 8,
    DestinationMultiplier = 16,
    UnlockedContent = 32,
    EventDispatcher = 64,
    Material = 128,
    GenerateJob = 256,
    FulfillMilestone = 512,
    Commodity = 1024,
    Boost = 2048,
    RewardPool = 4096,
    GuildReward = 8192,
    EventBoost = 16384,
    Wagon = 32768,
    PassengerTrain = 65536,
    All = 131071,
};
SYSTEM_FLAGS_ENUM(RewardContent, None, Container, CityBuilding, TemporaryDispatcher, Train, DestinationMultiplier,
                  UnlockedContent, EventDispatcher, Material, GenerateJob, FulfillMilestone, Commodity, Boost,
                  RewardPool, GuildReward, EventBoost, Wagon, PassengerTrain, All)

} // namespace Definitions
