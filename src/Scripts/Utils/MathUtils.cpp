/*
 * Computes the screen's midpoint and a clamped linear mapping between two ranges.
 */
#include "Scripts/Utils/MathUtils.h"

#include "Engine/Math/Mathf.h"
#include "Engine/Screen.h"

namespace Utils {

Engine::Vector2 MathUtils::ScreenCenter2D() {
    return {static_cast<float>(Engine::Screen::Width()) / 2.0F, static_cast<float>(Engine::Screen::Height()) / 2.0F};
}

float MathUtils::Remap(float oldMin, float oldMax, float newMin, float newMax, float value) {
    // The equality test avoids a division by zero. A reversed source range works too: Remap(10, 0,
    // 0, 100, 4) has t = 0.6 and gives 60.
    const float t = oldMin == oldMax ? 0.0f : Engine::Mathf::Clamp01((value - oldMin) / (oldMax - oldMin));
    return newMin + (newMax - newMin) * t;
}

} // namespace Utils
