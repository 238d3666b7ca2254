#include "Quarrowe.Common.Utils/FormatExtensions.h"

#include "System/NumberFormat.h"

namespace Quarrowe::Common::Utils {

bool FormatExtensions::TryParseInt(std::string_view text, std::int32_t& result) noexcept {
    return System::Int32::TryParse(text, result);
}

bool FormatExtensions::TryParseFloat(std::string_view text, float& result) noexcept {
    return System::Single::TryParse(text, System::NumberStyles::Float, result);
}

bool FormatExtensions::TryParseDateTime(std::string_view text, System::DateTime& result) noexcept {
    try {
        if (System::DateTime::TryParse(text, result)) return true;
    } catch (...) {
        // TryParse reports bad text by its result; anything else it lets out is a failure too.
    }
    result = System::DateTime::MinValue;
    return false;
}

} // namespace Quarrowe::Common::Utils
