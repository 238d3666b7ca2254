/*
 * Holds a colour as four floats, with channel-wise arithmetic, interpolation, named constants and
 * HSV conversion. It converts implicitly to and from Vector4, mapping r, g, b, a to x, y, z, w,
 * and operator== relies on that. Arithmetic neither clamps nor treats alpha specially, so results
 * can leave 0..1.
 */
#pragma once
// RGBA colour in floats, 0..1 for displayable values (HDR values above 1 are kept).

#include <string>

#include "Engine/Math/Vector4.h"

namespace Engine {

struct Color {
    // A default colour is fully transparent black, the same value as clear.
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Without an alpha argument the colour is opaque, unlike the default constructor's result.
    constexpr Color(float r_, float g_, float b_) : r(r_), g(g_), b(b_), a(1.0f) {}
    constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr operator Vector4() const { return Vector4(r, g, b, a); }

    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color white;
    static const Color black;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    float operator[](int index) const;
    float& operator[](int index);

    // The weights add up to 1, so white gives 1 and a grey keeps its own value, up to float
    // rounding. Alpha is ignored.
    float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    // Clamping t keeps the result between the two colours; LerpUnclamped extrapolates, so going
    // from 0.2 to 0.6 with t at 1.5 gives 0.8.
    static Color Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Color LerpUnclamped(const Color& a, const Color& b, float t) {
        return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
    }
    // Hue, saturation and value in 0..1; without hdr the result is clamped to 0..1.
    static Color HSVToRGB(float H, float S, float V, bool hdr = true);
    // Writes hue, saturation and value through the references; the input's alpha is dropped, so a
    // caller that needs it must carry it over.
    static void RGBToHSV(const Color& rgbColor, float& H, float& S, float& V);

    // "RGBA(1.000, 0.000, 0.000, 1.000)"
    std::string ToString() const { return ToString(3); }
    std::string ToString(int decimals) const;

    friend constexpr Color operator+(const Color& x, const Color& y) {
        return Color(x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a);
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return Color(x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a);
    }
    // Multiplies channel by channel, so white leaves the other colour unchanged and clear turns it
    // to zero, alpha included.
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return Color(x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a);
    }
    // Scales alpha along with the rest: white times 0.5 is (0.5, 0.5, 0.5, 0.5), not an opaque
    // grey.
    friend constexpr Color operator*(const Color& x, float d) { return Color(x.r * d, x.g * d, x.b * d, x.a * d); }
    friend constexpr Color operator*(float d, const Color& x) { return Color(x.r * d, x.g * d, x.b * d, x.a * d); }
    friend constexpr Color operator/(const Color& x, float d) { return Color(x.r / d, x.g / d, x.b / d, x.a / d); }
    // Approximate, as Vector4's.
    friend constexpr bool operator==(const Color& x, const Color& y) { return Vector4(x) == Vector4(y); }
    // Exact comparison, so it can be false where operator== is true; a NaN channel makes a colour
    // unequal even to itself.
    bool Equals(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// The constants are defined after the struct because Color must be a complete type before a
// constexpr object of it can be initialised.
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
// Not pure (1, 1, 0): green is slightly below 1 and blue slightly above 0.
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
// Differs from black only in alpha, which is 0 here.
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace Engine
