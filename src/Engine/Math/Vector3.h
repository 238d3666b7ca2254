/*
 * A value type that does float vector arithmetic component by component, with interpolation,
 * projection and rotation helpers declared beside it. The short operations are written inline
 * here, while the longer ones are only declared. Member and static forms come in pairs, and the
 * member usually forwards to the static one or the other way round, so both give the same result.
 * Nothing is shared between vectors apart from the named constants, which are read-only.
 */
#pragma once
// Three-component single-precision vector. Left-handed, Y up, +z forward.

#include <string>

#include "Engine/Math/Mathf.h"

namespace Engine {

struct Vector3 {
    // Serves as two thresholds: the length at or below which Normalize gives zero, and, squared,
    // the limit on squared distance in operator==.
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Leaves all three components at their zero initialisers, which Normalize relies on for its
    // short-vector result.
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}

    // Only declared here, because the struct is still incomplete inside its own body and cannot
    // yet be built. The values follow after the closing brace.
    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;
    static const Vector3 positiveInfinity;
    static const Vector3 negativeInfinity;

    // Index 0..2; anything else throws IndexOutOfRangeException.
    float operator[](int index) const;
    float& operator[](int index);

    void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    float Magnitude() const { return Mathf::Sqrt(x * x + y * y + z * z); }
    // Skips the square root, so it suits comparing lengths: (3, 4, 0) gives 25 here and 5 from
    // Magnitude. Compare it with a squared limit.
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    // Zero when the length is at most kEpsilon.
    Vector3 Normalized() const { return Normalize(*this); }
    // The one-argument call picks the static overload. A vector too short to normalise therefore
    // becomes zero in place rather than keeping its value.
    void Normalize() { *this = Normalize(*this); }
    void Scale(const Vector3& scale) {
        x *= scale.x;
        y *= scale.y;
        z *= scale.z;
    }

    static float Magnitude(const Vector3& v) { return v.Magnitude(); }
    static float SqrMagnitude(const Vector3& v) { return v.SqrMagnitude(); }
    // Divides by the length: (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). The test also fails
    // for a NaN length, so that gives zero too.
    static Vector3 Normalize(const Vector3& v) {
        float mag = v.Magnitude();
        if (mag > kEpsilon) return Vector3(v.x / mag, v.y / mag, v.z / mag);
        return Vector3();
    }
    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and swapping them flips the sign. right x up works out as (0,
    // 0, 1 * 1 - 0 * 0), which is forward.
    static Vector3 Cross(const Vector3& a, const Vector3& b) {
        return Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    }
    static float Distance(const Vector3& a, const Vector3& b) {
        float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        return Mathf::Sqrt(dx * dx + dy * dy + dz * dz);
    }
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return Vector3(a.x * b.x, a.y * b.y, a.z * b.z); }
    // Chosen per component, so the result may equal neither input: (1, 5, 2) and (3, 4, 2) give
    // (1, 4, 2). Max works the same way.
    static Vector3 Min(const Vector3& a, const Vector3& b) {
        return Vector3(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z));
    }
    static Vector3 Max(const Vector3& a, const Vector3& b) {
        return Vector3(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z));
    }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // A t outside 0..1 extrapolates along the same line: from 2 to 6 with t = 1.5 gives 2 + 4 *
    // 1.5 = 8. Lerp clamps t first to stay between the ends.
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return Vector3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    // Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Degrees, positive when from -> to turns the way a positive rotation about axis does (forward to right about up).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
    static Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
    // Spherical interpolation of direction, linear of length.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
        // With t held to 0..1, the unclamped version never goes past either end from here.
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    // "(1.00, 2.00, 3.00)"
    std::string ToString() const;
    std::string ToString(int decimals) const;

    Vector3& operator+=(const Vector3& o) { return *this = Vector3(x + o.x, y + o.y, z + o.z); }
    Vector3& operator-=(const Vector3& o) { return *this = Vector3(x - o.x, y - o.y, z - o.z); }
    Vector3& operator*=(float d) { return *this = Vector3(x * d, y * d, z * d); }
    Vector3& operator/=(float d) { return *this = Vector3(x / d, y / d, z / d); }

    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
        return Vector3(a.x + b.x, a.y + b.y, a.z + b.z);
    }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z);
    }
    friend constexpr Vector3 operator-(const Vector3& a) { return Vector3(-a.x, -a.y, -a.z); }
    friend constexpr Vector3 operator*(const Vector3& a, float d) { return Vector3(a.x * d, a.y * d, a.z * d); }
    friend constexpr Vector3 operator*(float d, const Vector3& a) { return Vector3(a.x * d, a.y * d, a.z * d); }
    // The divisor is not checked: in IEEE arithmetic a zero d turns non-zero components into
    // infinities and zero components into NaN.
    friend constexpr Vector3 operator/(const Vector3& a, float d) { return Vector3(a.x / d, a.y / d, a.z / d); }
    // Approximate: the squared distance is below 1e-10 (9.99999944e-11 in float).
    friend constexpr bool operator==(const Vector3& a, const Vector3& b) {
        // An x difference of 0.000005 squares to 2.5e-11 and counts as equal, while 0.00002
        // squares to 4e-10 and does not. Such equality is not transitive, so it cannot back a hash
        // or a sort.
        float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        return dx * dx + dy * dy + dz * dz < kEpsilon * kEpsilon;
    }
    // Bitwise-value equality, for containers and exact checks.
    bool Equals(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }
};

// inline lets every source file that includes this header share one definition, and constexpr
// fixes the values before any dynamic initialisation runs.
inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
// Infinity minus infinity is NaN, so operator== is false even between two copies of this value;
// Equals does match them.
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

} // namespace Engine
