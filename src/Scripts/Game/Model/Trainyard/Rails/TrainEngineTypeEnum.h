#pragma once
// A locomotive's engine kind: picks its sounds, its attribute sprite and what train conditions match.
#include "System/Enum.h"

namespace Game::Model::Trainyard {

enum class TrainEngineTypeEnum : int { steam = 0, electric = 1, diesel = 2 };
SYSTEM_ENUM(TrainEngineTypeEnum, steam, electric, diesel)

} // namespace Game::Model::Trainyard
