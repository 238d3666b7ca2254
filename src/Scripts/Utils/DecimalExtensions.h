#pragma once
#include <cstdint>

#include "System/Decimal.h"

namespace Utils {

// Whole numbers from a decimal; each throws OverflowException when the result is outside the int
// range.
class DecimalExtensions {
public:
    DecimalExtensions() = delete;

    // Ties to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
    static std::int32_t RoundToInt(const System::Decimal& value);
    static std::int32_t FloorToInt(const System::Decimal& value);
    static std::int32_t CeilToInt(const System::Decimal& value);
};

} // namespace Utils
