#pragma once
// Tags of the UI's rich-text component around a text.
#include <string>
#include <string_view>

#include "Engine/Math/Color.h"

namespace Quarrowe::Common::Utils {

class RichTextUtils {
public:
    RichTextUtils() = delete;

    static std::string Bold(std::string_view text);
    static std::string Italic(std::string_view text);
    // "<color=#RRGGBB>" with the colour's bytes in upper-case hex, alpha dropped.
    static std::string Colorize(std::string_view text, const Engine::Color& color);
    // The caller supplies any leading "#".
    static std::string Colorize(std::string_view text, std::string_view hexColor);
    static std::string Underline(std::string_view text, const Engine::Color& color);
    // A plain "<u>" when hexColor is empty.
    static std::string Underline(std::string_view text, std::string_view hexColor);
    static std::string Strikethrough(std::string_view text, const Engine::Color& color);
    static std::string Strikethrough(std::string_view text, std::string_view hexColor);
    // "<size=N%>text</size>".
    static std::string Size(std::string_view text, int percentage);

    // "RRGGBB": the colour's red, green and blue bytes, upper-case hex.
    static std::string HexRGB(const Engine::Color& color);
};

} // namespace Quarrowe::Common::Utils
