#pragma once
// A sprite as the UI sees it: a name, its size in texture pixels, a nine-slice border (left,
// bottom, right, top, in pixels) and its pixels per unit (100 by default, so one texture pixel is
// one canvas unit). A recorder: there is no texture behind it.
#include <string>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector4.h"

namespace Engine {

struct Sprite {
    std::string name;
    Vector2 size;
    Vector4 border;
    float pixelsPerUnit = 100.0F;

    bool HasBorder() const noexcept { return border.x > 0.0F || border.y > 0.0F || border.z > 0.0F || border.w > 0.0F; }
};

} // namespace Engine
