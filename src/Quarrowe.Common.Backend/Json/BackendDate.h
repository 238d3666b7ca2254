#pragma once
// The date-time texts of backend answers.
#include <string_view>

#include "System/DateTime.h"

namespace Quarrowe::Common::Backend {

// The date-time a backend text reads as: converted to UTC, a text without a zone taken as UTC.
// FormatException for a text that is not ISO 8601. The form the backend writes,
// "yyyy-MM-ddTHH:mm:ssZ", is read without the general parser, to the same result.
System::DateTime ParseBackendDate(std::string_view text);

} // namespace Quarrowe::Common::Backend
