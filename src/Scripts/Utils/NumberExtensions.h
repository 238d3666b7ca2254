#pragma once
// On-screen numbers: thousands grouped by a space, no decimals ("1 234 567", "-1 000").
#include <cstdint>
#include <string>

namespace Utils {

class NumberExtensions {
public:
    NumberExtensions() = delete;

    static std::string ToCV3Format(std::int32_t value);
    // The same text appended to a buffer the caller reuses.
    static void AppendCV3Format(std::string& out, std::int32_t value);
};

} // namespace Utils
