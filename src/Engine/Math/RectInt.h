#pragma once
// Axis-aligned rectangle in whole units: minimum corner and size (which may be negative).
#include "Engine/Math/Vector2Int.h"

namespace Engine {

struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr RectInt() = default;
    constexpr RectInt(int x_, int y_, int width_, int height_) : x(x_), y(y_), width(width_), height(height_) {}

    // The edges, whichever way the size points. Sums wrap in 32 bits.
    constexpr int XMin() const { return width < 0 ? Add(x, width) : x; }
    constexpr int YMin() const { return height < 0 ? Add(y, height) : y; }
    constexpr int XMax() const { return width < 0 ? x : Add(x, width); }
    constexpr int YMax() const { return height < 0 ? y : Add(y, height); }

    static constexpr int Add(int a, int b) {
        return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
    }
    static constexpr int Subtract(int a, int b) {
        return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
    }

    friend constexpr bool operator==(const RectInt& a, const RectInt& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

} // namespace Engine
