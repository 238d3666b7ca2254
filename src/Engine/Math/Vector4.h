/*
 * Does float arithmetic over four components, treating w exactly like the other three in lengths,
 * dot products and comparisons. Members that change the vector build a new value through the
 * static functions or the binary operators and assign it, so each formula lives in one place.
 * Implicit conversions link it to the two- and three-component types. Everything is defined
 * inline, with the constants and the index operators placed after the struct.
 */
#pragma once
// Four-component single-precision vector; converts to and from Vector2 and Vector3 (dropping or zeroing z, w).

#include <string>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "System/Exception.h"

namespace Engine {

struct Vector4 {
    // The length limit for Normalize and, squared, the distance limit for operator==.
    static constexpr float kEpsilon = 0.00001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    constexpr Vector4(float x_, float y_) : x(x_), y(y_), z(0.0f), w(0.0f) {}
    // Sets w to 0, so a caller who needs w = 1, as for a point in homogeneous coordinates, must
    // use the four-value constructor.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    // Drops w without dividing by it. As the types convert both ways, an expression such as
    // Vector4 + Vector3 matches both sets of operators equally well and does not compile until one
    // side is converted explicitly.
    constexpr operator Vector3() const { return Vector3(x, y, z); }
    constexpr operator Vector2() const { return Vector2(x, y); }

    // Given their values after the struct, once the type is complete.
    static const Vector4 zero;
    static const Vector4 one;
    static const Vector4 positiveInfinity;
    static const Vector4 negativeInfinity;

    float operator[](int index) const;
    float& operator[](int index);
    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
    Vector4 Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    // The two-argument call picks the static overload, whose result is finished before it is
    // assigned.
    void Scale(const Vector4& s) { *this = Scale(*this, s); }

    // w counts towards the length and is divided too: (1, 1, 1, 1) has length 2 and becomes (0.5,
    // 0.5, 0.5, 0.5). A length of at most kEpsilon, or NaN, gives zero.
    static Vector4 Normalize(const Vector4& v) {
        float mag = v.Magnitude();
        if (mag > kEpsilon) return Vector4(v.x / mag, v.y / mag, v.z / mag, v.w / mag);
        return Vector4();
    }
    static float Dot(const Vector4& a, const Vector4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).Magnitude(); }
    static Vector4 Scale(const Vector4& a, const Vector4& b) {
        return Vector4(a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w);
    }
    static Vector4 Min(const Vector4& a, const Vector4& b) {
        return Vector4(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w));
    }
    static Vector4 Max(const Vector4& a, const Vector4& b) {
        return Vector4(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w));
    }
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t is used as given, so values below 0 or above 1 go past the ends; Lerp is the clamped form.
    static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return Vector4(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t);
    }
    // Steps along the straight line by at most maxDistanceDelta and lands exactly on target once
    // it is within reach. From zero to (3, 4, 0, 0) the distance is 5: a step of 2 gives (1.2,
    // 1.6, 0, 0), and a step of 5 returns target.
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
        Vector4 to = target - current;
        float sqdist = to.SqrMagnitude();
        // The zero test keeps the division below from dividing by 0. The sign test is needed
        // because squaring hides the sign: a step of -6 would square to 36, pass 25 and jump to
        // target. Instead it moves away, to (-3.6, -4.8, 0, 0) in the example above.
        if (sqdist == 0.0f || (maxDistanceDelta >= 0.0f && sqdist <= maxDistanceDelta * maxDistanceDelta))
            return target;
        // The root is taken only when a partial step is needed.
        float dist = Mathf::Sqrt(sqdist);
        return Vector4(current.x + to.x / dist * maxDistanceDelta, current.y + to.y / dist * maxDistanceDelta,
                       current.z + to.z / dist * maxDistanceDelta, current.w + to.w / dist * maxDistanceDelta);
    }
    // b need not have unit length, since dividing by Dot(b, b) cancels it, but it must not be
    // zero. For a = (2, 3, 0, 0) and b = (4, 0, 0, 0) the factor is 8 / 16 = 0.5, giving (2, 0, 0,
    // 0).
    static Vector4 Project(const Vector4& a, const Vector4& b) { return b * (Dot(a, b) / Dot(b, b)); }

    // "(1.00, 2.00, 3.00, 4.00)"
    std::string ToString() const { return ToString(2); }
    std::string ToString(int decimals) const {
        return "(" + FormatFixed(x, decimals) + ", " + FormatFixed(y, decimals) + ", " + FormatFixed(z, decimals) +
               ", " + FormatFixed(w, decimals) + ")";
    }

    Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
    Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
    Vector4& operator*=(float d) { return *this = *this * d; }
    Vector4& operator/=(float d) { return *this = *this / d; }

    friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
        return Vector4(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w);
    }
    friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w);
    }
    friend constexpr Vector4 operator-(const Vector4& a) { return Vector4(-a.x, -a.y, -a.z, -a.w); }
    friend constexpr Vector4 operator*(const Vector4& a, float d) {
        return Vector4(a.x * d, a.y * d, a.z * d, a.w * d);
    }
    friend constexpr Vector4 operator*(float d, const Vector4& a) {
        return Vector4(a.x * d, a.y * d, a.z * d, a.w * d);
    }
    friend constexpr Vector4 operator/(const Vector4& a, float d) {
        return Vector4(a.x / d, a.y / d, a.z / d, a.w / d);
    }
    // Approximate, as Vector3's.
    friend constexpr bool operator==(const Vector4& a, const Vector4& b) {
        // All four differences add up, so small errors in several components together can reach
        // the limit.
        float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z, dw = a.w - b.w;
        return dx * dx + dy * dy + dz * dz + dw * dw < kEpsilon * kEpsilon;
    }
    // Plain float comparison without tolerance: 0 equals -0, and a vector with a NaN component
    // does not equal even itself.
    bool Equals(const Vector4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity, Mathf::NegativeInfinity};

// Returns a copy of the component, so a const vector cannot be changed through it. It is defined
// outside the struct and needs inline, as the header is included in many source files.
inline float Vector4::operator[](int index) const {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw System::IndexOutOfRangeException("Invalid Vector4 index!");
    }
}

// Returns a reference so that v[3] = 1 writes w. An index outside 0..3 throws, because there is
// nothing to refer to.
inline float& Vector4::operator[](int index) {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw System::IndexOutOfRangeException("Invalid Vector4 index!");
    }
}

} // namespace Engine
