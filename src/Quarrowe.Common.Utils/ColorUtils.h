#pragma once
// Colours from definition data and rich-text colour tags.
#include <string>
#include <string_view>

#include "Engine/Math/Color.h"

namespace Quarrowe::Common::Utils {

class ColorUtils {
public:
    ColorUtils() = delete;

    static constexpr const char* EndTag = "</color>";

    // "#" and 3, 4, 6 or 8 hexadecimal digits (RGB, RGBA, RRGGBB, RRGGBBAA; a missing alpha is
    // opaque), the "#" optional. The default for an empty text (null included) or any other text;
    // colour names are not accepted.
    static Engine::Color FromHexString(std::string_view text, const Engine::Color& defaultColor);
    static Engine::Color FromHexStringOrWhite(std::string_view text);
    // "<color=#RRGGBB>" in upper-case digits, without alpha.
    static std::string ToRichTextTag(const Engine::Color& color);
};

} // namespace Quarrowe::Common::Utils
