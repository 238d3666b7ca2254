/*
 * Converts between hexadecimal colour text and colours. Reading strips one optional '#' and parses
 * the digits; a wrong length or character comes back as an empty optional, which the public method
 * replaces with the caller's default. Writing goes through 8-bit channels and emits two digits for
 * each.
 */
#include "Quarrowe.Common.Utils/ColorUtils.h"

#include <array>
#include <cstdint>
#include <optional>

#include "Engine/Math/Color32.h"

namespace Quarrowe::Common::Utils {

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// digits without the '#'.
std::optional<Engine::Color> ParseHtmlHex(std::string_view digits) {
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    // Alpha starts at 255, so the 3- and 6-digit forms, which fill only the first three channels,
    // come out opaque.
    std::array<int, 4> channels{0, 0, 0, 255};
    const bool single = n <= 4;
    const std::size_t count = single ? n : n / 2;
    for (std::size_t i = 0; i < count; ++i) {
        if (single) {
            const auto d = HexDigit(digits[i]);
            if (!d) return std::nullopt;
            // Multiplying by 17 repeats the digit: A is 10, giving 170, the same as AA (10 * 16 +
            // 10).
            channels[i] = *d * 17;
        } else {
            const auto high = HexDigit(digits[2 * i]);
            const auto low = HexDigit(digits[2 * i + 1]);
            if (!high || !low) return std::nullopt;
            channels[i] = *high * 16 + *low;
        }
    }
    return Engine::Color(static_cast<float>(channels[0]) / 255.0F, static_cast<float>(channels[1]) / 255.0F,
                         static_cast<float>(channels[2]) / 255.0F, static_cast<float>(channels[3]) / 255.0F);
}

} // namespace

Engine::Color ColorUtils::FromHexString(std::string_view text, const Engine::Color& defaultColor) {
    if (text.empty()) return defaultColor;
    // Only one '#' goes; a second one is no hexadecimal digit, so such a text yields the default.
    if (text.front() == '#') text.remove_prefix(1);
    return ParseHtmlHex(text).value_or(defaultColor);
}

Engine::Color ColorUtils::FromHexStringOrWhite(std::string_view text) {
    return FromHexString(text, Engine::Color(1.0F, 1.0F, 1.0F, 1.0F));
}

std::string ColorUtils::ToRichTextTag(const Engine::Color& color) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    const Engine::Color32 c(color);
    std::string tag = "<color=#";
    for (const std::uint8_t channel : {c.r, c.g, c.b}) {
        // High four bits first: 171 splits into 10 and 11 and is written AB.
        tag += Digits[channel >> 4];
        tag += Digits[channel & 0x0F];
    }
    tag += ">";
    return tag;
}

} // namespace Quarrowe::Common::Utils
