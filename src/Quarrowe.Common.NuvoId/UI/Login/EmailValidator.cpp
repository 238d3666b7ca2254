/*
 * Trims the text before judging it, so white space around a good entry does not reject it.
 */
#include "Quarrowe.Common.NuvoId/UI/Login/EmailValidator.h"

#include <regex>

#include "System/String.h"

namespace Quarrowe::Common::NuvoId::UI {

std::string EmailValidator::Sanitize(std::string_view email) {
    if (email.empty()) return {};
    return System::String::Trim(email);
}

bool EmailValidator::IsValid(std::string_view email) {
    static const std::regex pattern("^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$");
    const std::string sanitized = Sanitize(email);
    return std::regex_match(sanitized, pattern);
}

bool UsernameValidator::IsValid(std::string_view username) {
    // Four typed characters of which one is a trailing space count as 3 and are refused.
    const int length = System::String::Utf16Length(Sanitize(username));
    return length >= MinUsernameLength && length <= MaxUsernameLength;
}

} // namespace Quarrowe::Common::NuvoId::UI
