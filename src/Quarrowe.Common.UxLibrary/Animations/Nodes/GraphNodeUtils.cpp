/*
 * Maps a number format choice to a format string and separator settings; grouped forms print
 * 1234567 as "1 234 567" or "1.234.567".
 */
#include "Quarrowe.Common.UxLibrary/Animations/Nodes/GraphNodeUtils.h"

#include "System/Exception.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

System::NumberFormatInfo Grouped(const char* separator) {
    System::NumberFormatInfo info;
    info.NumberGroupSeparator = separator;
    info.NumberDecimalDigits = 0;
    info.NumberGroupSizes = {3};
    return info;
}

} // namespace

NumberFormatSettings GraphNodeUtils::GetFormatSettings(NumberFormatType formatType) {
    switch (formatType) {
    case NumberFormatType::Undefined:
        return {};
    case NumberFormatType::WhiteSpaces:
        return {"n", Grouped(" ")};
    case NumberFormatType::Dots:
        return {"n", Grouped(".")};
    }
    // Reached by values cast from integers outside the enumeration, since each named case returns
    // above.
    throw System::ArgumentOutOfRangeException("formatType");
}

} // namespace Quarrowe::Common::UxLibrary
