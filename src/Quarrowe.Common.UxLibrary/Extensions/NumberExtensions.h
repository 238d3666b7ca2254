#pragma once
// Numbers in kit texts, in the forms of NumberFormatType.
#include <string>

#include "Quarrowe.Common.UxLibrary/Animations/Nodes/GraphNodeUtils.h"

namespace Engine {
class TextComponent;
}

namespace Quarrowe::Common::UxLibrary {

class NumberExtensions {
public:
    NumberExtensions() = delete;

    // Undefined writes the plain decimal form; the other types the format text with the number
    // format (1234567 reads "1 234 567" with WhiteSpaces, "1.234.567" with Dots).
    static void SetFormattedNumber(Engine::TextComponent& text, int number, NumberFormatType formatType,
                                   const std::string& formatText, const System::NumberFormatInfo* numberFormat = nullptr);
    static std::string FormatNumber(int number, NumberFormatType formatType, const std::string& formatText,
                                    const System::NumberFormatInfo* numberFormat = nullptr);
    // The text without the type's group separators; ArgumentOutOfRangeException outside the
    // enumeration.
    static std::string GetNumberAsStringFromText(const Engine::TextComponent& text, NumberFormatType formatType);
    static int SetNegative(int value) noexcept { return static_cast<int>(0U - static_cast<unsigned>(value)); }
    static float SetNegative(float value) noexcept { return -value; }
    static float DividedByTwo(float value) noexcept { return value / 2.0F; }
};

} // namespace Quarrowe::Common::UxLibrary
