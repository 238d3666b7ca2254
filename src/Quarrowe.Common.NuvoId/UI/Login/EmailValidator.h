#pragma once
// What the account screens accept as an e-mail address and as a user name.
#include <string>
#include <string_view>

namespace Quarrowe::Common::NuvoId::UI {

class EmailValidator {
public:
    EmailValidator() = delete;
    // Without leading and trailing white space; empty for an empty text.
    static std::string Sanitize(std::string_view email);
    static bool IsValid(std::string_view email);
};

class UsernameValidator {
public:
    static constexpr int MinUsernameLength = 4;
    static constexpr int MaxUsernameLength = 20;
    UsernameValidator() = delete;
    static std::string Sanitize(std::string_view username) { return EmailValidator::Sanitize(username); }
    // The sanitized length, in UTF-16 units, from 4 to 20.
    static bool IsValid(std::string_view username);
};

} // namespace Quarrowe::Common::NuvoId::UI
