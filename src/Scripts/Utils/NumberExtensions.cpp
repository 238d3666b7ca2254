#include "Scripts/Utils/NumberExtensions.h"

#include <charconv>

namespace Utils {

void NumberExtensions::AppendCV3Format(std::string& out, std::int32_t value) {
    char digits[16];
    // Unsigned magnitude keeps the smallest int defined.
    const std::uint32_t magnitude =
        value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    const auto count = static_cast<int>(end - digits);
    if (value < 0) out += '-';
    for (int i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
}

std::string NumberExtensions::ToCV3Format(std::int32_t value) {
    std::string out;
    AppendCV3Format(out, value);
    return out;
}

} // namespace Utils
