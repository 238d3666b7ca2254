#pragma once
// The engine kind's text, as definition rows and sound sets name it.
#include <string>

#include "Scripts/Game/Model/Trainyard/Rails/TrainEngineTypeEnum.h"

namespace Game::Model::Trainyard {

struct TrainEngineTypeEnumExtensions {
    // "steam", "electric" or "diesel".
    static std::string ToString(TrainEngineTypeEnum enumType) { return System::Enum::ToString(enumType); }
};

} // namespace Game::Model::Trainyard
