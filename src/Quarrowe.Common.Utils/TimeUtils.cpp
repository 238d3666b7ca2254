#include "Quarrowe.Common.Utils/TimeUtils.h"

namespace Quarrowe::Common::Utils {

namespace {
System::DateTime Epoch(System::DateTimeKind kind) { return System::DateTime(1970, 1, 1, 0, 0, 0, kind); }
} // namespace

System::DateTime TimeUtils::UnixTimeStampToDateTime(double seconds, System::DateTimeKind kind) {
    return Epoch(kind).AddSeconds(seconds);
}

double TimeUtils::DateTimeToUnixTimeStamp(System::DateTime date, System::DateTimeKind kind) {
    return date.Subtract(Epoch(kind)).TotalSeconds();
}

} // namespace Quarrowe::Common::Utils
