#include "Quarrowe.Common.Utils/DateTimeExtensions.h"

#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

System::DateTime DateTimeExtensions::TruncateToSeconds(System::DateTime date) {
    return Truncate(date, System::TimeSpan::TicksPerSecond);
}

System::DateTime DateTimeExtensions::Truncate(System::DateTime date, std::int64_t resolution) {
    if (resolution == 0) throw System::ArgumentOutOfRangeException("resolution");
    // Ticks are never negative, so the remainder has the sign of the ticks and the result stays
    // inside the calendar.
    return System::DateTime(date.Ticks() - date.Ticks() % resolution, date.Kind());
}

} // namespace Quarrowe::Common::Utils
