#pragma once
// Base64url (RFC 4648 section 5, without "=" fill) and a minimal reader of JSON web tokens that
// takes the payload and the expiry. The signature is never verified: ValidTo is informational
// and must not decide access.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "System/DateTime.h"

namespace Quarrowe::Common::Backend {

class Base64Url {
public:
    Base64Url() = delete;
    static std::string Encode(std::span<const std::uint8_t> inArray);
    // ArgumentNullException naming "str" for none.
    static std::string Encode(const std::optional<std::string>& str);
    // ArgumentNullException naming "base64UrlString" for none; FormatException for bad input.
    static std::vector<std::uint8_t> DecodeBytes(const std::optional<std::string>& base64UrlString);
    static std::string Decode(const std::optional<std::string>& base64UrlString);
};

struct JwtRegisteredClaimNames {
    static constexpr const char* Exp = "exp";
};

class SimpleJwtToken {
public:
    static constexpr System::DateTime UnixEpoch = System::DateTime::UnixEpoch;

    explicit SimpleJwtToken(std::string jwtEncodedString);

    const std::string& JwtEncodedString() const noexcept { return _jwtEncodedString; }
    const std::optional<std::string>& RawHeader() const noexcept { return _rawHeader; }
    const std::optional<std::string>& RawPayload() const noexcept { return _rawPayload; }
    const std::optional<std::string>& RawSignature() const noexcept { return _rawSignature; }
    // Null when no payload could be read.
    const Json& Payload() const noexcept { return _payload; }
    System::DateTime ValidTo() const noexcept { return _validTo; }

private:
    std::string _jwtEncodedString;
    std::optional<std::string> _rawHeader;
    std::optional<std::string> _rawPayload;
    std::optional<std::string> _rawSignature;
    Json _payload;
    System::DateTime _validTo;
};

} // namespace Quarrowe::Common::Backend
