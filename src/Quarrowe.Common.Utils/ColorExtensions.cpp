/*
 * Derives new colours by replacing alpha, blending towards opaque white or black, or converting to
 * HSV; the colour passed in is left unchanged.
 */
#include "Quarrowe.Common.Utils/ColorExtensions.h"

#include "Engine/Math/Mathf.h"

namespace Quarrowe::Common::Utils {

Engine::Color ColorExtensions::WithAlpha(const Engine::Color& color, float alpha) {
    return Engine::Color(color.r, color.g, color.b, alpha);
}

Engine::Color ColorExtensions::Lighten(const Engine::Color& color, float amount) {
    return Engine::Color::Lerp(color, Engine::Color(1.0F, 1.0F, 1.0F, 1.0F), Engine::Mathf::Clamp01(amount));
}

Engine::Color ColorExtensions::Darken(const Engine::Color& color, float amount) {
    // An amount of 0.25 turns a red of 0.8 into 0.6 and an alpha of 0.5 into 0.625.
    return Engine::Color::Lerp(color, Engine::Color(0.0F, 0.0F, 0.0F, 1.0F), Engine::Mathf::Clamp01(amount));
}

Engine::Vector3 ColorExtensions::ToHSV(const Engine::Color& color) {
    float h = 0.0F;
    float s = 0.0F;
    float v = 0.0F;
    Engine::Color::RGBToHSV(color, h, s, v);
    return Engine::Vector3(h, s, v);
}

} // namespace Quarrowe::Common::Utils
