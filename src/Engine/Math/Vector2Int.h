#pragma once
// Two-component integer vector. Sums and products wrap on overflow (unchecked 32-bit arithmetic).

#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Math/Vector2.h"
#include "System/Exception.h"

namespace Engine {

namespace MathDetail {
constexpr int WrapAdd(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
constexpr int WrapSub(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
constexpr int WrapMul(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }
} // namespace MathDetail

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    constexpr operator Vector2() const { return Vector2(static_cast<float>(x), static_cast<float>(y)); }

    static const Vector2Int zero;
    static const Vector2Int one;
    static const Vector2Int up;
    static const Vector2Int down;
    static const Vector2Int left;
    static const Vector2Int right;

    int operator[](int index) const { return const_cast<Vector2Int&>(*this)[index]; }
    int& operator[](int index) {
        switch (index) {
        case 0: return x;
        case 1: return y;
        default:
            throw System::IndexOutOfRangeException("Invalid Vector2Int index addressed: " + std::to_string(index) +
                                                   "!");
        }
    }
    void Set(int newX, int newY) {
        x = newX;
        y = newY;
    }

    int SqrMagnitude() const { return MathDetail::WrapAdd(MathDetail::WrapMul(x, x), MathDetail::WrapMul(y, y)); }
    float Magnitude() const { return Mathf::Sqrt(static_cast<float>(SqrMagnitude())); }
    void Clamp(const Vector2Int& min, const Vector2Int& max) {
        x = Mathf::Max(min.x, x);
        x = Mathf::Min(max.x, x);
        y = Mathf::Max(min.y, y);
        y = Mathf::Min(max.y, y);
    }
    void Scale(const Vector2Int& s) { *this = Scale(*this, s); }

    static float Distance(const Vector2Int& a, const Vector2Int& b) { return (a - b).Magnitude(); }
    static Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
        return Vector2Int(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y));
    }
    static Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
        return Vector2Int(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y));
    }
    static Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) {
        return Vector2Int(MathDetail::WrapMul(a.x, b.x), MathDetail::WrapMul(a.y, b.y));
    }
    static Vector2Int FloorToInt(const Vector2& v) {
        return Vector2Int(Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y));
    }
    static Vector2Int CeilToInt(const Vector2& v) { return Vector2Int(Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)); }
    static Vector2Int RoundToInt(const Vector2& v) {
        return Vector2Int(Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y));
    }

    // "(1, 2)"
    std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

    Vector2Int& operator+=(const Vector2Int& o) { return *this = *this + o; }
    Vector2Int& operator-=(const Vector2Int& o) { return *this = *this - o; }

    friend constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) {
        return Vector2Int(MathDetail::WrapAdd(a.x, b.x), MathDetail::WrapAdd(a.y, b.y));
    }
    friend constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) {
        return Vector2Int(MathDetail::WrapSub(a.x, b.x), MathDetail::WrapSub(a.y, b.y));
    }
    friend constexpr Vector2Int operator-(const Vector2Int& a) {
        return Vector2Int(MathDetail::WrapSub(0, a.x), MathDetail::WrapSub(0, a.y));
    }
    friend constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) {
        return Vector2Int(MathDetail::WrapMul(a.x, b.x), MathDetail::WrapMul(a.y, b.y));
    }
    friend constexpr Vector2Int operator*(const Vector2Int& a, int d) {
        return Vector2Int(MathDetail::WrapMul(a.x, d), MathDetail::WrapMul(a.y, d));
    }
    friend constexpr Vector2Int operator*(int d, const Vector2Int& a) { return a * d; }
    friend constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) { return a.x == b.x && a.y == b.y; }
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

} // namespace Engine

template <>
struct std::hash<Engine::Vector2Int> {
    size_t operator()(const Engine::Vector2Int& v) const noexcept {
        return std::hash<uint64_t>{}((static_cast<uint64_t>(static_cast<uint32_t>(v.x)) << 32) |
                                     static_cast<uint32_t>(v.y));
    }
};
