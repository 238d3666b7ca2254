#pragma once
// A colour gradient preset for rich texts: one colour per corner of each character.
#include <string>

#include "Engine/Math/Color.h"

namespace Engine {

struct TextColorGradient {
    std::string Name;
    Color TopLeft{1.0F, 1.0F, 1.0F, 1.0F};
    Color TopRight{1.0F, 1.0F, 1.0F, 1.0F};
    Color BottomLeft{1.0F, 1.0F, 1.0F, 1.0F};
    Color BottomRight{1.0F, 1.0F, 1.0F, 1.0F};
};

} // namespace Engine
