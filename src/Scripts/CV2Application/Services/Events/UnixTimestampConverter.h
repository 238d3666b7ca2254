#pragma once
// A date written as the number of seconds since 1970-01-01 00:00:00 UTC, with fraction. Only
// writing is supported.
#include <optional>
#include <string_view>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "System/DateTime.h"

namespace CV2Application::Services::Events {

class UnixTimestampConverter {
public:
    UnixTimestampConverter() = delete;

    static constexpr std::string_view NotADateMessage = "Expected date object value.";
    static constexpr std::string_view BeforeEpochMessage =
        "Cannot convert date value that is before Unix epoch of 00:00:00 UTC on 1 January 1970.";

    static System::DateTime UnixEpoch();

    // The date turned into UTC (a Local date by the wall clock's zone, an Unspecified one taken as
    // UTC). ArgumentException before the epoch.
    static double ToUnixSeconds(System::DateTime value);
    // A date's number; a JSON value that is not a date text (ISO 8601) fails with
    // "Expected date object value.". Both failures are System::Exception kinds.
    static Quarrowe::Common::Backend::Json WriteJson(System::DateTime value);
    static Quarrowe::Common::Backend::Json WriteJson(const Quarrowe::Common::Backend::Json& value);
    // Always NotSupportedException.
    static System::DateTime ReadJson(const Quarrowe::Common::Backend::Json& value);
};

} // namespace CV2Application::Services::Events
