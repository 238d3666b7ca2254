#pragma once
// How the counting nodes write their numbers: plain, or grouped by threes with a space or a dot.
#include <optional>
#include <string>
#include <utility>

#include "System/NumberFormat.h"

namespace Quarrowe::Common::UxLibrary {

enum class NumberFormatType : int { Undefined = 0, WhiteSpaces = 1, Dots = 2 };

struct NumberFormatSettings {
    std::string FormatText;
    // None for Undefined.
    std::optional<System::NumberFormatInfo> NumberFormat;
};

class GraphNodeUtils {
public:
    GraphNodeUtils() = delete;
    // ArgumentOutOfRangeException for a value outside the enumeration.
    static NumberFormatSettings GetFormatSettings(NumberFormatType formatType);
};

} // namespace Quarrowe::Common::UxLibrary
