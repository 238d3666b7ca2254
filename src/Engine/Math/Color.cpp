/*
 * Reads channels by index, converts between RGB and HSV, and formats colours as text. RGBToHSV
 * finds the largest channel and hands it to ToHSV with the hue offset that belongs to it; HSVToRGB
 * goes the other way by cutting the hue circle into six sectors. Alpha takes no part in the
 * conversions, and HSVToRGB returns it as 1.
 */
#include "Engine/Math/Color.h"

#include "System/Exception.h"

namespace Engine {

float Color::operator[](int index) const {
    switch (index) {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    case 3: return a;
    default: throw System::IndexOutOfRangeException("Invalid Color index(" + std::to_string(index) + ")!");
    }
}

float& Color::operator[](int index) {
    switch (index) {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    case 3: return a;
    default: throw System::IndexOutOfRangeException("Invalid Color index(" + std::to_string(index) + ")!");
    }
}

Color Color::HSVToRGB(float H, float S, float V, bool hdr) {
    Color result = white;
    if (S == 0.0f) {
        result.r = result.g = result.b = V;
        return result;
    }
    if (V == 0.0f) {
        result.r = result.g = result.b = 0.0f;
        return result;
    }
    result.r = result.g = result.b = 0.0f;
    float h6 = H * 6.0f;
    // The sector index, as the runtime's conversion gives it (NaN: the smallest int, so no sector: black).
    int sector = Mathf::FloorToInt(h6);
    // t is the position inside the sector. p is the lowest channel, q falls and u rises across the
    // sector. For H 0.25, S 1, V 1: h6 is 1.5, sector 1, t 0.5, p 0 and q 0.5, giving (0.5, 1, 0).
    float t = h6 - static_cast<float>(sector);
    float p = V * (1.0f - S);
    float q = V * (1.0f - S * t);
    float u = V * (1.0f - S * (1.0f - t));
    // clang-format off
    switch (sector) {
    // Sectors -1 and 6 repeat 5 and 0, so a hue slightly below 0 or exactly 1 wraps round: H of 1
    // gives the same colour as H of 0.
    case -1: result.r = V; result.g = p; result.b = q; break;
    case 0: result.r = V; result.g = u; result.b = p; break;
    case 1: result.r = q; result.g = V; result.b = p; break;
    case 2: result.r = p; result.g = V; result.b = u; break;
    case 3: result.r = p; result.g = q; result.b = V; break;
    case 4: result.r = u; result.g = p; result.b = V; break;
    case 5: result.r = V; result.g = p; result.b = q; break;
    case 6: result.r = V; result.g = u; result.b = p; break;
    default: break;
    }
    // clang-format on
    if (!hdr) {
        result.r = Mathf::Clamp(result.r, 0.0f, 1.0f);
        result.g = Mathf::Clamp(result.g, 0.0f, 1.0f);
        result.b = Mathf::Clamp(result.b, 0.0f, 1.0f);
    }
    return result;
}

namespace {

// dominant must be the largest channel; the signed gap between the other two moves the hue to
// either side of offset. For (1, 0, 0.5) the offset is 0 and the gap -0.5, so H is -0.5 / 6,
// wrapped to about 0.917.
void ToHSV(float offset, float dominant, float one, float two, float& H, float& S, float& V) {
    V = dominant;
    if (V == 0.0f) {
        S = 0.0f;
        H = 0.0f;
        return;
    }
    float smallest = one > two ? two : one;
    // A zero difference means grey, where the division below would be 0/0.
    float diff = V - smallest;
    if (diff != 0.0f) {
        S = diff / V;
        H = offset + (one - two) / diff;
    } else {
        S = 0.0f;
        H = offset + (one - two);
    }
    H /= 6.0f;
    if (H < 0.0f) H += 1.0f;
}

} // namespace

void Color::RGBToHSV(const Color& c, float& H, float& S, float& V) {
    // Strict comparisons settle ties: equal green and blue above red go to the green branch, and
    // grey falls through to red with hue 0.
    if (c.b > c.g && c.b > c.r)
        ToHSV(4.0f, c.b, c.r, c.g, H, S, V);
    else if (c.g > c.r)
        ToHSV(2.0f, c.g, c.b, c.r, H, S, V);
    else
        ToHSV(0.0f, c.r, c.g, c.b, H, S, V);
}

std::string Color::ToString(int decimals) const {
    return "RGBA(" + FormatFixed(r, decimals) + ", " + FormatFixed(g, decimals) + ", " + FormatFixed(b, decimals) +
           ", " + FormatFixed(a, decimals) + ")";
}

} // namespace Engine
