#pragma once
// A sprite as the UI sees it: a name, its size in texture pixels, a nine-slice border (left,
// bottom, right, top, in pixels) and its pixels per unit (100 by default, so one texture pixel is
// one canvas unit). A sprite made with Create also carries its texture, the rectangle it takes of
// it (in texels, from the bottom left), its pivot (0..1 of the rectangle) and an instance id of
// its own; one written as a plain record has no texture and the id 0.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector4.h"

namespace Engine {

class Texture2D;

struct Sprite {
    std::string name;
    Vector2 size;
    Vector4 border;
    float pixelsPerUnit = 100.0F;
    std::shared_ptr<Texture2D> texture;
    Rect rect;
    Vector2 pivot;
    std::int32_t instanceId = 0;

    bool HasBorder() const noexcept { return border.x > 0.0F || border.y > 0.0F || border.z > 0.0F || border.w > 0.0F; }

    // A sprite over rect of texture; ArgumentNullException for no texture, ArgumentException for a
    // rectangle outside it. Each gets a new instance id (unique in the process, never 0).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                          float pixelsPerUnit = 100.0F);
};

} // namespace Engine
