#include "Quarrowe.Common.Backend/Storage/SimpleJwtToken.h"

#include <cmath>

#include "Engine/JsonReader.h"
#include "System/Exception.h"
#include "System/NumberFormat.h"
#include "System/String.h"

namespace Quarrowe::Common::Backend {

namespace {
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string StandardEncode(std::span<const std::uint8_t> data) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < data.size(); i += 3) {
        const std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) out += Alphabet[(v >> shift) & 63];
    }
    if (const std::size_t rest = data.size() - i; rest > 0) {
        std::uint32_t v = data[i] << 16;
        if (rest == 2) v |= data[i + 1] << 8;
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += rest == 2 ? Alphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

int DigitOf(char c) {
    const auto at = Alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::vector<std::uint8_t> StandardDecode(std::string_view text) {
    if (text.size() % 4 != 0) throw System::FormatException("The input is not a valid Base-64 string.");
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        int digits[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                digits[k] = 0;
                ++padding;
            } else if (padding > 0 || (digits[k] = DigitOf(c)) < 0) {
                throw System::FormatException("The input is not a valid Base-64 string.");
            }
        }
        const std::uint32_t v = (digits[0] << 18) | (digits[1] << 12) | (digits[2] << 6) | digits[3];
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        if (padding < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
        if (padding < 1) out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}
} // namespace

std::string Base64Url::Encode(std::span<const std::uint8_t> inArray) {
    std::string text = StandardEncode(inArray);
    while (!text.empty() && text.back() == '=') text.pop_back();
    for (char& c : text) {
        if (c == '+')
            c = '-';
        else if (c == '/')
            c = '_';
    }
    return text;
}

std::string Base64Url::Encode(const std::optional<std::string>& str) {
    if (!str) throw System::ArgumentNullException::ForParameter("str");
    return Encode(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(str->data()), str->size()));
}

std::vector<std::uint8_t> Base64Url::DecodeBytes(const std::optional<std::string>& base64UrlString) {
    if (!base64UrlString) throw System::ArgumentNullException::ForParameter("base64UrlString");
    std::string text = *base64UrlString;
    if (text.size() % 4 != 0) text.append(4 - text.size() % 4, '=');
    for (char& c : text) {
        if (c == '-')
            c = '+';
        else if (c == '_')
            c = '/';
    }
    return StandardDecode(text);
}

std::string Base64Url::Decode(const std::optional<std::string>& base64UrlString) {
    const auto bytes = DecodeBytes(base64UrlString);
    std::string text;
    for (const char32_t c :
         System::String::ToCodePoints(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())))
        System::String::AppendUtf8(text, c);
    return text;
}

SimpleJwtToken::SimpleJwtToken(std::string jwtEncodedString) : _jwtEncodedString(std::move(jwtEncodedString)) {
    auto parts = System::String::Split(_jwtEncodedString, '.');
    if (parts.size() > 6) parts.resize(6);
    if (parts.size() < 3) return;
    _rawHeader = parts[0];
    _rawPayload = parts[1];
    _rawSignature = parts[2];
    try {
        Json payload = Engine::JsonReader::Parse<Json>(Base64Url::Decode(_rawPayload));
        if (!payload.is_object()) throw System::FormatException("The payload is not a JSON object.");
        _payload = std::move(payload);
        // Claim names are case-sensitive.
        const auto found = _payload.find(JwtRegisteredClaimNames::Exp);
        if (found == _payload.end()) return;
        const Json* exp = &*found;
        std::int64_t seconds = 0;
        if (exp->is_number_integer()) {
            seconds = exp->get<std::int64_t>();
        } else if (exp->is_number_float()) {
            const double value = exp->get<double>();
            // Whole seconds; a value no 64-bit integer holds gives none.
            if (std::isfinite(value) && std::abs(value) < 9.2e18) seconds = static_cast<std::int64_t>(value);
        } else if (exp->is_string()) {
            if (!System::Int64::TryParse(exp->get<std::string>(), seconds)) seconds = 0;
        }
        _validTo = UnixEpoch.AddSeconds(static_cast<double>(seconds));
    } catch (const std::exception&) {
        // What was read before the failure stays; the rest keeps its default.
    }
}

} // namespace Quarrowe::Common::Backend
