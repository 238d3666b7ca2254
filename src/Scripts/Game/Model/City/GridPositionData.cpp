/*
 * Converts a tile position to and from its two stored forms, tile text and a JSON object. Both
 * readers throw a FormatException when the overall shape is wrong, before they touch the numbers.
 */
#include "Scripts/Game/Model/City/GridPositionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "System/Convert.h"
#include "System/Exception.h"

namespace Game::Model::City {

using Quarrowe::Common::Backend::BackendJson;

std::string GridPositionData::ToTileText() const { return std::to_string(X) + "_" + std::to_string(Y); }

GridPositionData GridPositionData::Parse(std::string_view tileText) {
    const std::size_t separator = tileText.find('_');
    // This must come before the split: npos + 1 wraps to 0, so y would become the whole text.
    if (separator == std::string_view::npos)
        throw System::FormatException("The tile text '" + std::string(tileText) + "' is not \"x_y\".");
    const std::string_view x = tileText.substr(0, separator);
    std::string_view y = tileText.substr(separator + 1);
    // Only the first two parts count.
    if (const std::size_t more = y.find('_'); more != std::string_view::npos) y = y.substr(0, more);
    // "12_7" gives X 12 and Y 7, and so does "12_7_3".
    return GridPositionData(System::Convert::ToInt32(x), System::Convert::ToInt32(y));
}

void to_json(Quarrowe::Common::Backend::Json& j, const GridPositionData& value) {
    BackendJson::StartObject(j);
    j["X"] = value.X;
    j["Y"] = value.Y;
}

void from_json(const Quarrowe::Common::Backend::Json& j, GridPositionData& value) {
    if (!j.is_object()) throw System::FormatException("Expected a JSON object for GridPositionData.");
    // Resetting first keeps old coordinates from surviving in a reused value when a key is not
    // read.
    value = GridPositionData();
    BackendJson::Read(j, "X", value.X);
    BackendJson::Read(j, "Y", value.Y);
}

} // namespace Game::Model::City
