#pragma once
// Bit-for-bit equality of floats and of vectors and quaternions made of them: a value set again
// unchanged is the same, while 0 and -0 differ and a NaN equals its own bits (== says otherwise).
// For readers that keep what they computed from a value while it stays the same.
#include <bit>
#include <cstdint>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

constexpr bool SameBits(float a, float b) noexcept {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
constexpr bool SameBits(const Vector3& a, const Vector3& b) noexcept {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}
constexpr bool SameBits(const Quaternion& a, const Quaternion& b) noexcept {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z) && SameBits(a.w, b.w);
}

} // namespace Engine
