/*
 * Holds integer coordinates and does exact arithmetic on them, going to float only for lengths and
 * when converted to Vector3. The compound operators and Scale are built on the binary operators,
 * which in turn use the wrapping helpers, so overflow is handled in one place. Exact equality and
 * the std::hash specialisation at the end use the same three components, which lets the type serve
 * as a key in unordered containers.
 */
#pragma once
// Three-component integer vector. Sums and products wrap on overflow (unchecked 32-bit arithmetic).

#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Math/Vector2Int.h"
#include "Engine/Math/Vector3.h"
#include "System/Exception.h"

namespace Engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so an integer vector can be passed where a Vector3 is expected. A float holds
    // every integer only up to 2^24 in size: 16777217 arrives as 16777216.
    constexpr operator Vector3() const {
        return Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    }
    // Must be written as a cast, because z is lost.
    constexpr explicit operator Vector2Int() const { return Vector2Int(x, y); }

    static const Vector3Int zero;
    static const Vector3Int one;
    static const Vector3Int up;
    static const Vector3Int down;
    static const Vector3Int left;
    static const Vector3Int right;
    static const Vector3Int forward;
    static const Vector3Int back;

    // Borrows the switch of the mutable overload. The const_cast does no harm to a const object,
    // since the element is only read and returned by value.
    int operator[](int index) const { return const_cast<Vector3Int&>(*this)[index]; }
    int& operator[](int index) {
        switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default:
            // Any index outside 0..2, negative ones included, ends here, because there is no
            // component a reference could be bound to.
            throw System::IndexOutOfRangeException("Invalid Vector3Int index addressed: " + std::to_string(index) +
                                                   "!");
        }
    }
    void Set(int newX, int newY, int newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    // Exact only while the sum fits in an int. With y and z at 0, x may reach 46340 (2147395600);
    // 50000 wraps to -1794967296. Magnitude and Distance start from this sum, so the same range
    // applies to them.
    int SqrMagnitude() const {
        using namespace MathDetail;
        return WrapAdd(WrapAdd(WrapMul(x, x), WrapMul(y, y)), WrapMul(z, z));
    }
    float Magnitude() const { return Mathf::Sqrt(static_cast<float>(SqrMagnitude())); }
    // The upper bound is applied last and so wins if the bounds cross: min 5, max 3 and x 4 give
    // 5, then 3.
    void Clamp(const Vector3Int& min, const Vector3Int& max) {
        x = Mathf::Min(max.x, Mathf::Max(min.x, x));
        y = Mathf::Min(max.y, Mathf::Max(min.y, y));
        z = Mathf::Min(max.z, Mathf::Max(min.z, z));
    }
    void Scale(const Vector3Int& s) { *this = *this * s; }

    static float Distance(const Vector3Int& a, const Vector3Int& b) { return (a - b).Magnitude(); }
    static Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
        return Vector3Int(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z));
    }
    static Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
        return Vector3Int(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z));
    }
    static Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) { return a * b; }
    static Vector3Int FloorToInt(const Vector3& v) {
        return Vector3Int(Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z));
    }
    static Vector3Int CeilToInt(const Vector3& v) {
        return Vector3Int(Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z));
    }
    static Vector3Int RoundToInt(const Vector3& v) {
        return Vector3Int(Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z));
    }

    // "(1, 2, 3)"
    std::string ToString() const {
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
    }

    Vector3Int& operator+=(const Vector3Int& o) { return *this = *this + o; }
    Vector3Int& operator-=(const Vector3Int& o) { return *this = *this - o; }

    friend constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
        using namespace MathDetail;
        return Vector3Int(WrapAdd(a.x, b.x), WrapAdd(a.y, b.y), WrapAdd(a.z, b.z));
    }
    friend constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
        using namespace MathDetail;
        return Vector3Int(WrapSub(a.x, b.x), WrapSub(a.y, b.y), WrapSub(a.z, b.z));
    }
    // Subtracting from zero goes through the wrapping helper, so -2147483648 negates to itself
    // instead of overflowing a signed int.
    friend constexpr Vector3Int operator-(const Vector3Int& a) { return Vector3Int() - a; }
    friend constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) {
        using namespace MathDetail;
        return Vector3Int(WrapMul(a.x, b.x), WrapMul(a.y, b.y), WrapMul(a.z, b.z));
    }
    // The factor is an int, and a float argument would be converted and lose its fraction: 0.5f
    // multiplies by 0. Convert to Vector3 first to scale by a fraction.
    friend constexpr Vector3Int operator*(const Vector3Int& a, int d) {
        using namespace MathDetail;
        return Vector3Int(WrapMul(a.x, d), WrapMul(a.y, d), WrapMul(a.z, d));
    }
    friend constexpr Vector3Int operator*(int d, const Vector3Int& a) { return a * d; }
    // Exact, unlike Vector3's operator==, and so consistent with the hash below: equal vectors
    // always hash alike.
    friend constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

} // namespace Engine

// Lets std::unordered_map and std::unordered_set take the type as a key without naming a hasher.
template <>
struct std::hash<Engine::Vector3Int> {
    size_t operator()(const Engine::Vector3Int& v) const noexcept {
        // Multiplying by 31 between components makes their order count. Where std::hash<int>
        // returns the number itself, (1, 2, 3) gives (1 * 31 + 2) * 31 + 3 = 1026 and (3, 2, 1)
        // gives 2946. Overflow of size_t simply wraps.
        size_t h = std::hash<int>{}(v.x);
        h = h * 31 + std::hash<int>{}(v.y);
        h = h * 31 + std::hash<int>{}(v.z);
        return h;
    }
};
