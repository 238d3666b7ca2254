/*
 * Turns numbers into text for display and takes the group separators out again when the text is
 * read back. The reading side returns a string and does not check that it holds a number.
 */
#include "Quarrowe.Common.UxLibrary/Extensions/NumberExtensions.h"

#include "Engine/UI/TextComponent.h"
#include "System/Exception.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

// Works on its own copy, so the text on screen keeps its separators.
std::string WithoutAll(std::string text, char separator) {
    std::erase(text, separator);
    return text;
}

} // namespace

std::string NumberExtensions::FormatNumber(int number, NumberFormatType formatType, const std::string& formatText,
                                           const System::NumberFormatInfo* numberFormat) {
    // The format text and number format are ignored for this type.
    if (formatType == NumberFormatType::Undefined) return System::ToString(number);
    return System::ToString(number, formatText,
                            numberFormat != nullptr ? *numberFormat : System::NumberFormatInfo::InvariantInfo());
}

void NumberExtensions::SetFormattedNumber(Engine::TextComponent& text, int number, NumberFormatType formatType,
                                          const std::string& formatText, const System::NumberFormatInfo* numberFormat) {
    text.SetText(FormatNumber(number, formatType, formatText, numberFormat));
}

std::string NumberExtensions::GetNumberAsStringFromText(const Engine::TextComponent& text,
                                                        NumberFormatType formatType) {
    switch (formatType) {
    case NumberFormatType::Undefined:
        return text.Text();
    case NumberFormatType::WhiteSpaces:
        // Only the plain space is removed: "1 234 567" becomes "1234567", while a no-break space
        // would stay.
        return WithoutAll(text.Text(), ' ');
    case NumberFormatType::Dots:
        return WithoutAll(text.Text(), '.');
    }
    throw System::ArgumentOutOfRangeException("formatType");
}

} // namespace Quarrowe::Common::UxLibrary
