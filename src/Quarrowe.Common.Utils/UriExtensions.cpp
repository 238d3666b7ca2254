/*
 * Scans the query part of a link into an ordered map and builds links with one more,
 * percent-encoded parameter. The scanner works on views into the caller's text and copies a name
 * or value only once the parameter has proved complete. The two directions are not inverses:
 * appending the value "a b" writes "a%20b", and parsing that link returns "a%20b" unchanged.
 */
#include "Quarrowe.Common.Utils/UriExtensions.h"

#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

namespace {

// The pattern's \w, on the ASCII range: links carry non-ASCII text percent-encoded.
bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsSeparator(char c) { return c == '?' || c == '&'; }

void AppendEncoded(std::string& out, std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    for (char c : text) {
        if (IsWordChar(c) && c != '_') {
            out.push_back(c);
        } else if (c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(c);
        } else {
            // Going through unsigned char keeps both table indices within 0 to 15; where char is
            // signed, a byte above 0x7F would otherwise shift as a negative number. Byte 0xC3
            // becomes "%C3".
            const auto byte = static_cast<unsigned char>(c);
            out.push_back('%');
            out.push_back(Hex[byte >> 4U]);
            out.push_back(Hex[byte & 0x0FU]);
        }
    }
}

} // namespace

const UriExtensions::QueryMap UriExtensions::ParseQueryString(std::string_view uri) {
    QueryMap parameters;
    const std::size_t queryStart = uri.find('?');
    if (queryStart == std::string_view::npos) return parameters;
    std::string_view query = uri.substr(queryStart);
    // Without a "#", find returns npos and substr then keeps the whole query.
    query = query.substr(0, query.find('#'));

    // Each match starts at a separator; a failed attempt moves on to the next separator.
    std::size_t at = 0;
    while (at < query.size()) {
        if (!IsSeparator(query[at])) {
            ++at;
            continue;
        }
        std::size_t i = at + 1;
        if (i >= query.size() || !IsWordChar(query[i])) {
            ++at;
            continue;
        }
        const std::size_t nameStart = i;
        while (i < query.size() && (IsWordChar(query[i]) || query[i] == '.')) ++i;
        const std::size_t nameEnd = i;
        if (i >= query.size() || query[i] != '=') {
            // Resumes at the stopping character, not after it, since it may open the next
            // parameter: in "?flag&x=1" the name ends at "&", and x is still found.
            at = i;
            continue;
        }
        const std::size_t valueStart = ++i;
        while (i < query.size() && !IsSeparator(query[i])) ++i;
        if (i == valueStart) {
            at = i;
            continue;
        }
        std::string name(query.substr(nameStart, nameEnd - nameStart));
        if (parameters.contains(name)) {
            throw System::ArgumentException("An item with the same key has already been added. Key: " + name);
        }
        parameters.emplace(std::move(name), std::string(query.substr(valueStart, i - valueStart)));
        at = i;
    }
    return parameters;
}

std::string UriExtensions::AppendQueryParam(std::string_view url, std::string_view name, std::string_view value) {
    std::string result(url);
    result.push_back(url.find('?') != std::string_view::npos ? '&' : '?');
    AppendEncoded(result, name);
    result.push_back('=');
    AppendEncoded(result, value);
    return result;
}

} // namespace Quarrowe::Common::Utils
