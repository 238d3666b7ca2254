/*
 * Rounds within the decimal type first, so the conversion to int receives a whole number: -2.5
 * floors to -3 and ceils to -2.
 */
#include "Scripts/Utils/DecimalExtensions.h"

namespace Utils {

std::int32_t DecimalExtensions::RoundToInt(const System::Decimal& value) {
    return System::Decimal::Round(value).ToInt32();
}

std::int32_t DecimalExtensions::FloorToInt(const System::Decimal& value) {
    return System::Decimal::Floor(value).ToInt32();
}

std::int32_t DecimalExtensions::CeilToInt(const System::Decimal& value) {
    return System::Decimal::Ceiling(value).ToInt32();
}

} // namespace Utils
