/*
 * Turns dates into fractional Unix seconds; JSON input is parsed to a date first and then takes
 * the same path as a native date.
 */
#include "Scripts/CV2Application/Services/Events/UnixTimestampConverter.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "System/Exception.h"

namespace CV2Application::Services::Events {

using Quarrowe::Common::Backend::BackendJson;
using Quarrowe::Common::Backend::Json;

System::DateTime UnixTimestampConverter::UnixEpoch() {
    return System::DateTime(1970, 1, 1, 0, 0, 0, System::DateTimeKind::Utc);
}

double UnixTimestampConverter::ToUnixSeconds(System::DateTime value) {
    // Only Local dates are shifted; converting the others would move values that already count as
    // UTC.
    const System::DateTime utc = value.Kind() == System::DateTimeKind::Local ? value.ToUniversalTime() : value;
    const std::int64_t ticks = utc.Ticks() - UnixEpoch().Ticks();
    if (ticks < 0) throw System::ArgumentException(std::string(BeforeEpochMessage));
    // A tick is 100 ns, so 15,000,000 ticks after the epoch become 1.5.
    return static_cast<double>(ticks) / 10'000'000.0;
}

Json UnixTimestampConverter::WriteJson(System::DateTime value) { return Json(ToUnixSeconds(value)); }

Json UnixTimestampConverter::WriteJson(const Json& value) {
    if (!value.is_string()) throw System::FormatException(std::string(NotADateMessage));
    System::DateTime date;
    // Parser failures are rethrown with the same message as a non-string value, so callers see one
    // error for both.
    try {
        date = BackendJson::ReadDate(value);
    } catch (const System::FormatException&) {
        throw System::FormatException(std::string(NotADateMessage));
    }
    return WriteJson(date);
}

System::DateTime UnixTimestampConverter::ReadJson(const Json&) {
    throw System::NotSupportedException("Reading a Unix timestamp is not supported.");
}

} // namespace CV2Application::Services::Events
