#pragma once
// Two-component single-precision vector; converts to and from Vector3 (dropping or zeroing z).

#include <string>

#include "Engine/Math/Vector3.h"
#include "System/Exception.h"

namespace Engine {

struct Vector2 {
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2(const Vector3& v) : x(v.x), y(v.y) {}
    constexpr operator Vector3() const { return Vector3(x, y, 0.0f); }

    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    float operator[](int index) const {
        switch (index) {
        case 0: return x;
        case 1: return y;
        default: throw System::IndexOutOfRangeException("Invalid Vector2 index!");
        }
    }
    float& operator[](int index) {
        switch (index) {
        case 0: return x;
        case 1: return y;
        default: throw System::IndexOutOfRangeException("Invalid Vector2 index!");
        }
    }
    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    float Magnitude() const { return Mathf::Sqrt(x * x + y * y); }
    float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    void Scale(const Vector2& s) {
        x *= s.x;
        y *= s.y;
    }

    static Vector2 Normalize(const Vector2& v) {
        float mag = v.Magnitude();
        if (mag > kEpsilon) return Vector2(v.x / mag, v.y / mag);
        return Vector2();
    }
    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Perpendicular(const Vector2& d) { return Vector2(-d.y, d.x); }
    static float Distance(const Vector2& a, const Vector2& b) {
        float dx = a.x - b.x, dy = a.y - b.y;
        return Mathf::Sqrt(dx * dx + dy * dy);
    }
    static Vector2 Scale(const Vector2& a, const Vector2& b) { return Vector2(a.x * b.x, a.y * b.y); }
    static Vector2 Min(const Vector2& a, const Vector2& b) {
        return Vector2(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y));
    }
    static Vector2 Max(const Vector2& a, const Vector2& b) {
        return Vector2(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y));
    }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return Vector2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
        float toX = target.x - current.x, toY = target.y - current.y;
        float sqdist = toX * toX + toY * toY;
        if (sqdist == 0.0f || (maxDistanceDelta >= 0.0f && sqdist <= maxDistanceDelta * maxDistanceDelta))
            return target;
        float dist = Mathf::Sqrt(sqdist);
        return Vector2(current.x + toX / dist * maxDistanceDelta, current.y + toY / dist * maxDistanceDelta);
    }
    // Unsigned degrees, 0..180; 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to) {
        float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < kEpsilonNormalSqrt) return 0.0f;
        float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return Mathf::Acos(dot) * Mathf::Rad2Deg;
    }
    // Positive when the turn from -> to is counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to) {
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal) {
        float factor = -2.0f * Dot(inNormal, inDirection);
        return Vector2(factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y);
    }
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength) {
        float sqrmag = vector.SqrMagnitude();
        if (sqrmag > maxLength * maxLength) {
            float mag = Mathf::Sqrt(sqrmag);
            return Vector2(vector.x / mag * maxLength, vector.y / mag * maxLength);
        }
        return vector;
    }
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime) {
        Vector3 velocity = currentVelocity;
        Vector2 result = Vector3::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
        currentVelocity = velocity;
        return result;
    }

    // "(1.00, 2.00)"
    std::string ToString() const { return ToString(2); }
    std::string ToString(int decimals) const {
        return "(" + FormatFixed(x, decimals) + ", " + FormatFixed(y, decimals) + ")";
    }

    Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }

    friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return Vector2(a.x + b.x, a.y + b.y); }
    friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return Vector2(a.x - b.x, a.y - b.y); }
    friend constexpr Vector2 operator-(const Vector2& a) { return Vector2(-a.x, -a.y); }
    friend constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return Vector2(a.x * b.x, a.y * b.y); }
    friend constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return Vector2(a.x / b.x, a.y / b.y); }
    friend constexpr Vector2 operator*(const Vector2& a, float d) { return Vector2(a.x * d, a.y * d); }
    friend constexpr Vector2 operator*(float d, const Vector2& a) { return Vector2(a.x * d, a.y * d); }
    friend constexpr Vector2 operator/(const Vector2& a, float d) { return Vector2(a.x / d, a.y / d); }
    // Approximate, as Vector3's.
    friend constexpr bool operator==(const Vector2& a, const Vector2& b) {
        float dx = a.x - b.x, dy = a.y - b.y;
        return dx * dx + dy * dy < kEpsilon * kEpsilon;
    }
    bool Equals(const Vector2& o) const { return x == o.x && y == o.y; }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

} // namespace Engine
