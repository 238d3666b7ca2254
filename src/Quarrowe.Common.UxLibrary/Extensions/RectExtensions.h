/*
 * Halves a rect's width or height, leaving its position out: a width of 100 gives 50.
 */
#pragma once
#include "Engine/Math/Rect.h"

namespace Quarrowe::Common::UxLibrary {

class RectExtensions {
public:
    RectExtensions() = delete;

    static float GetHalfWidth(const Engine::Rect& rect) { return rect.width * 0.5F; }
    static float GetHalfHeight(const Engine::Rect& rect) { return rect.height * 0.5F; }
};

} // namespace Quarrowe::Common::UxLibrary
