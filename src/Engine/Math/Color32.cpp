/*
 * Gives byte colours indexed channel access, interpolation and text output. LerpUnclamped blends
 * each channel in float and brings it back to a byte by truncation, whereas construction from a
 * Color rounds.
 */
#include "Engine/Math/Color32.h"

#include "System/Convert.h"
#include "System/Exception.h"

namespace Engine {

namespace {

// A byte cast of the float: truncation, keeping the low byte of the int conversion for anything out of range.
uint8_t TruncateToByte(float value) {
    // Values past 255 wrap, they do not saturate: 400 becomes 144.
    return static_cast<uint8_t>(static_cast<uint32_t>(System::Convert::CastToInt32(value)) & 0xFFu);
}

} // namespace

uint8_t Color32::operator[](int index) const {
    switch (index) {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    case 3: return a;
    default: throw System::IndexOutOfRangeException("Invalid Color32 index(" + std::to_string(index) + ")!");
    }
}

uint8_t& Color32::operator[](int index) {
    switch (index) {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    case 3: return a;
    default: throw System::IndexOutOfRangeException("Invalid Color32 index(" + std::to_string(index) + ")!");
    }
}

Color32 Color32::LerpUnclamped(const Color32& x, const Color32& y, float t) {
    auto channel = [t](uint8_t from, uint8_t to) {
        // The byte difference is computed as int, so a falling channel works: 200 to 100 at t 0.5
        // gives 150. From 0 to 255 at 0.5, 127.5 is cut to 127.
        return TruncateToByte(static_cast<float>(from) + static_cast<float>(to - from) * t);
    };
    return Color32(channel(x.r, y.r), channel(x.g, y.g), channel(x.b, y.b), channel(x.a, y.a));
}

std::string Color32::ToString() const {
    return "RGBA(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ", " +
           std::to_string(a) + ")";
}

} // namespace Engine
