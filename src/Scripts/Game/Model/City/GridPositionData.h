#pragma once
// A tile of the city grid as the player's data and the command inputs carry it: {"X":…,"Y":…}, or
// as tile text "{X}_{Y}". Equal to a grid cell with the same x and y; hash X + Y * 10000.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Grid/Scripts/Data/Grid/GridPoint.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"

namespace Game::Model::City {

struct GridPositionData {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    GridPositionData() = default;
    GridPositionData(std::int32_t x, std::int32_t y) : X(x), Y(y) {}
    GridPositionData(const ::Grid::GridPoint& point) : X(point.x), Y(point.y) {}
    // FormatException for a text that is not two decimal integers joined by "_".
    explicit GridPositionData(std::string_view tileText) : GridPositionData(Parse(tileText)) {}

    operator ::Grid::GridPoint() const { return ::Grid::GridPoint(X, Y); }
    ::Grid::GridPoint ToGridPoint() const { return ::Grid::GridPoint(X, Y); }
    // "12_7".
    std::string ToTileText() const;
    static GridPositionData Parse(std::string_view tileText);

    friend bool operator==(const GridPositionData& a, const GridPositionData& b) { return a.X == b.X && a.Y == b.Y; }
    friend bool operator==(const GridPositionData& a, const ::Grid::GridPoint& b) { return a.X == b.x && a.Y == b.y; }
    std::int32_t GetHashCode() const noexcept {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(X) + static_cast<std::uint32_t>(Y) * 10000u);
    }
};

void to_json(Quarrowe::Common::Backend::Json& j, const GridPositionData& value);
void from_json(const Quarrowe::Common::Backend::Json& j, GridPositionData& value);

struct GridPositionDataHash {
    std::size_t operator()(const GridPositionData& value) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(value.GetHashCode()));
    }
};

} // namespace Game::Model::City
