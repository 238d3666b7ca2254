#pragma once
// A cell of a grid: column x and row y (y runs along the world's z axis). NullVector of
// GridUtilities, (2147483647, 2147483647), stands for no cell.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Grid {

struct GridPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr GridPoint() = default;
    constexpr GridPoint(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}

    friend constexpr bool operator==(const GridPoint&, const GridPoint&) = default;

    // "(x, y)".
    std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
};

struct GridPointHash {
    std::size_t operator()(const GridPoint& point) const noexcept {
        const auto packed = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(point.x)) << 32) |
                            static_cast<std::uint32_t>(point.y);
        return std::hash<std::uint64_t>{}(packed);
    }
};

} // namespace Grid
