#pragma once
#include "System/DateTime.h"

namespace Quarrowe::Common::Utils {

class TimeUtils {
public:
    TimeUtils() = delete;

    // 1970-01-01 00:00:00 of the given kind plus the seconds (rounded to whole milliseconds, as
    // AddSeconds does); ArgumentOutOfRangeException beyond the calendar.
    static System::DateTime UnixTimeStampToDateTime(double seconds,
                                                    System::DateTimeKind kind = System::DateTimeKind::Utc);
    // Total seconds from 1970-01-01 00:00:00 of the given kind to the date; the date's own kind
    // is not consulted.
    static double DateTimeToUnixTimeStamp(System::DateTime date, System::DateTimeKind kind = System::DateTimeKind::Utc);
};

} // namespace Quarrowe::Common::Utils
