#pragma once
// RGBA colour in bytes.

#include <cstdint>
#include <string>

#include "Engine/Math/Color.h"

namespace Engine {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel is clamp01(c) * 255 rounded half to even; NaN gives 0.
    Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const { return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f); }

    uint8_t operator[](int index) const;
    uint8_t& operator[](int index);

    // Channels truncated after the interpolation, as the engine's byte cast.
    static Color32 Lerp(const Color32& x, const Color32& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color32 LerpUnclamped(const Color32& x, const Color32& y, float t);

    // "RGBA(255, 0, 0, 255)"
    std::string ToString() const;

    friend constexpr bool operator==(const Color32& x, const Color32& y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }

private:
    // The low byte of the runtime's int conversion (NaN: the smallest int, whose low byte is 0).
    static uint8_t ToByte(float channel) {
        return static_cast<uint8_t>(static_cast<uint32_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f)) & 0xFFu);
    }
};

} // namespace Engine
