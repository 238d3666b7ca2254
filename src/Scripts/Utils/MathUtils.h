#pragma once
#include "Engine/Math/Vector2.h"

namespace Utils {

class MathUtils {
public:
    MathUtils() = delete;

    // (screen width / 2, screen height / 2).
    static Engine::Vector2 ScreenCenter2D();

    // newMin + (newMax - newMin) * t, t = (value - oldMin) / (oldMax - oldMin) clamped to [0, 1];
    // an empty source range gives newMin.
    static float Remap(float oldMin, float oldMax, float newMin, float newMax, float value);
};

} // namespace Utils
