#pragma once
// How a reward's material items are applied. Job completion and mega-job collection pass
// ApplyMoneyReduction; every other reward passes None.
#include "System/Enum.h"

namespace Game::Model {

enum class RewardOptions : int {
    None = 0,
    DoubleReward = 1,
    ApplyBoosts = 2,
    ApplyMoneyReduction = 4,
    DoubledAndBoosted = 3,
    All = 7,
};
SYSTEM_FLAGS_ENUM(RewardOptions, None, DoubleReward, ApplyBoosts, ApplyMoneyReduction, DoubledAndBoosted, All)

} // namespace Game::Model
