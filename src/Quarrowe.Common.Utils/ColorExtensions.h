#pragma once
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"

namespace Quarrowe::Common::Utils {

class ColorExtensions {
public:
    ColorExtensions() = delete;

    static constexpr Engine::Color Transparent{0.0F, 0.0F, 0.0F, 0.0F};

    static Engine::Color WithAlpha(const Engine::Color& color, float alpha);
    // Every channel, alpha included, moves towards 1 by the amount (clamped to 0..1).
    static Engine::Color Lighten(const Engine::Color& color, float amount);
    // Red, green and blue move towards 0 and alpha towards 1 by the amount (clamped to 0..1).
    static Engine::Color Darken(const Engine::Color& color, float amount);
    // (hue, saturation, value), each 0..1; alpha ignored.
    static Engine::Vector3 ToHSV(const Engine::Color& color);
};

} // namespace Quarrowe::Common::Utils
