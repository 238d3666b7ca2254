/*
 * Rewrites member names into JSON keys one code point at a time, so letters outside ASCII follow
 * the same rules. Case selects either the underscore routine or the one shared by camel and
 * Pascal; ToCamelCase is a separate static rule that reads no settings.
 */
#include "Quarrowe.Common.Backend/Json/CustomPropertyNamesContractResolver.h"

#include "System/String.h"

namespace Quarrowe::Common::Backend {

namespace {
using System::String;

// Letters with a case mapping; enough for member names.
bool IsLower(char32_t c) { return String::ToUpperInvariant(c) != c; }
// Digits and underscores have no case mapping, so they are neither lower nor upper.
bool IsUpper(char32_t c) { return String::ToLowerInvariant(c) != c; }
} // namespace

std::string CustomPropertyNamesContractResolver::ResolvePropertyName(std::string_view propertyName) const {
    return Case == IdentifierCase::Underscore ? ChangeToUnderScoreCase(propertyName) : ChangeCase(propertyName);
}

std::string CustomPropertyNamesContractResolver::ChangeToUnderScoreCase(std::string_view name) {
    std::string out;
    bool seenLower = false;
    for (const char32_t c : String::ToCodePoints(name)) {
        if (IsLower(c)) {
            String::AppendUtf8(out, c);
            seenLower = true;
            continue;
        }
        // The flag is never cleared: after the first lower-case letter every other character gets
        // its own underscore, so RequestID gives request_i_d, while URLValue gives urlvalue.
        if (seenLower) out += '_';
        String::AppendUtf8(out, String::ToLowerInvariant(c));
    }
    return out;
}

std::string CustomPropertyNamesContractResolver::ChangeCase(std::string_view name) const {
    std::string out;
    bool capitaliseNext = Case == IdentifierCase::Pascal;
    bool previousLower = false;
    for (const char32_t c : String::ToCodePoints(name)) {
        if (c == U'_') {
            if (PreserveUnderscores) out += '_';
            // Set even when the underscore is dropped: in camel case request_id gives request_Id,
            // or requestId without PreserveUnderscores.
            capitaliseNext = true;
            continue;
        }
        if (capitaliseNext) {
            String::AppendUtf8(out, String::ToUpperInvariant(c));
        } else if (previousLower) {
            String::AppendUtf8(out, c);
        } else {
            String::AppendUtf8(out, String::ToLowerInvariant(c));
        }
        capitaliseNext = false;
        // Tests the source letter, not the written one; otherwise the lowered U of URL would make
        // the R keep its capital.
        previousLower = IsLower(c);
    }
    return out;
}

std::string CustomPropertyNamesContractResolver::ToCamelCase(std::string_view s) {
    std::u32string chars = String::ToCodePoints(s);
    if (chars.empty() || !IsUpper(chars[0])) return std::string(s);
    // A digit also ends the run, so ID2 gives iD2.
    for (std::size_t i = 0; i < chars.size() && IsUpper(chars[i]); ++i) {
        // The first letter is always lowered; a later one that starts the next word stays.
        if (i > 0 && i + 1 < chars.size() && !IsUpper(chars[i + 1])) break;
        chars[i] = String::ToLowerInvariant(chars[i]);
    }
    std::string out;
    for (const char32_t c : chars) String::AppendUtf8(out, c);
    return out;
}

} // namespace Quarrowe::Common::Backend
