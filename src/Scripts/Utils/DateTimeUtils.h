#pragma once
#include "System/DateTime.h"

namespace Utils {

class DateTimeUtils {
public:
    DateTimeUtils() = delete;

    // By ticks; a when equal.
    static System::DateTime Min(System::DateTime a, System::DateTime b) { return b.Ticks() < a.Ticks() ? b : a; }
    // By ticks; b when equal.
    static System::DateTime Max(System::DateTime a, System::DateTime b) { return a.Ticks() > b.Ticks() ? a : b; }
};

} // namespace Utils
