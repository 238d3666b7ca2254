/*
 * Splits separated text and converts each entry, or joins texts back with commas. The numeric list
 * forms share ParseEntries and differ in parser and messages, while the boolean, range and set
 * forms run their own loops over SplitDroppingEmpty. Null is checked before the optional text is
 * dereferenced. Results are built in a local container, so an exception from a bad entry leaves
 * the caller with no partial list.
 */
#include "Scripts/Game/Presentation/Tutorial/Utils/ParseUtils.h"

#include "System/Convert.h"
#include "System/NumberFormat.h"

namespace Utils {

namespace {

// Shared loop of the numeric forms. parse fills value and returns whether the entry was valid; the
// first false raises with badEntryMessage followed by the whole input, not just the entry. "4,,7"
// gives {4, 7} since empty entries never reach parse.
template <typename T, typename ParseFn>
std::vector<T> ParseEntries(ParseUtils::Text s, std::string_view separator, const char* nullMessage,
                            const char* badEntryMessage, ParseFn parse) {
    if (!s) throw System::Exception(nullMessage);
    std::vector<T> result;
    for (const auto& entry : System::String::Split(*s, separator, System::StringSplitOptions::RemoveEmptyEntries)) {
        T value{};
        if (!parse(entry, value)) throw System::Exception(std::string(badEntryMessage) + std::string(*s));
        result.push_back(value);
    }
    return result;
}

} // namespace

std::vector<std::string> ParseUtils::SplitDroppingEmpty(std::string_view s, std::string_view separator) {
    return System::String::Split(s, separator, System::StringSplitOptions::RemoveEmptyEntries);
}

std::vector<std::string> ParseUtils::GetArrayFromCommaString(Text s, bool allowEmpty) {
    if (!s) throw System::Exception("ParseUtils GetStringListFromCommaString is null");
    // For "a,,b" allowEmpty keeps three entries, the middle one empty; otherwise two remain.
    return System::String::Split(
        *s, std::string_view(","),
        allowEmpty ? System::StringSplitOptions::None : System::StringSplitOptions::RemoveEmptyEntries);
}

std::vector<std::string> ParseUtils::GetStringArrayFromCommaString(Text s) {
    if (!s) throw System::Exception("ParseUtils GetIntListFromCommaString is null");
    return SplitDroppingEmpty(*s, ",");
}

tsl::ordered_set<std::string> ParseUtils::GetHashSetFromCommaString(Text s) {
    if (!s) throw System::Exception("ParseUtils GetHashSetFromCommaString is null");
    tsl::ordered_set<std::string> result;
    // A repeated text leaves the set unchanged: "b,a,b" gives b, then a.
    for (auto& entry : SplitDroppingEmpty(*s, ",")) result.insert(std::move(entry));
    return result;
}

std::vector<std::int32_t> ParseUtils::GetIntListFromCommaString(Text s, bool nullToEmptyList) {
    // The null case must return here, because ParseEntries raises for a null text.
    if (!s && nullToEmptyList) return {};
    return ParseEntries<std::int32_t>(
        s, ",", "ParseUtils GetIntListFromCommaString is null", "Failed to parse int list, original: ",
        [](const std::string& e, std::int32_t& v) { return System::Int32::TryParse(e, v); });
}

std::vector<std::int32_t> ParseUtils::GetIntArrayFromString(Text s, std::string_view separator) {
    return ParseEntries<std::int32_t>(
        s, separator, "ParseUtils GetIntListFromCommaString is null", "Failed to parse float array, original: ",
        [](const std::string& e, std::int32_t& v) { return System::Int32::TryParse(e, v); });
}

std::vector<float> ParseUtils::GetFloatArrayFromCommaString(Text s) {
    return ParseEntries<float>(s, ",", "ParseUtils GetFloatListFromCommaString is null",
                               "Failed to parse float array, original: ", [](const std::string& e, float& v) {
                                   return System::Single::TryParse(e, v);
                               });
}

std::vector<double> ParseUtils::GetDoubleArrayFromCommaString(Text s) {
    return ParseEntries<double>(s, ",", "ParseUtils GetFloatListFromCommaString is null",
                                "Failed to parse double array, original: ", [](const std::string& e, double& v) {
                                    return System::Double::TryParse(e, v);
                                });
}

std::vector<bool> ParseUtils::GetBoolArrayFromCommaString(Text s) {
    if (!s) throw System::Exception("ParseUtils GetBoolListFromCommaString is null");
    std::vector<bool> result;
    for (const auto& entry : SplitDroppingEmpty(*s, ",")) {
        bool value = false;
        if (!System::Convert::TryToBoolean(entry, value)) {
            throw System::Exception("Failed to parse bool array, original: " + std::string(*s));
        }
        result.push_back(value);
    }
    return result;
}

std::vector<Engine::Vector2Int> ParseUtils::ParseBuffDurations(Text s) {
    if (!s) throw System::Exception("ParseUtils GetStringListFromCommaString is null");
    std::vector<Engine::Vector2Int> result;
    for (const auto& entry : SplitDroppingEmpty(*s, ",")) {
        // entry.front() is valid because empty entries were dropped. "3-5" gives (3, 5) and "8"
        // gives (8, 8); "-4" starts with a dash, so it is read as one negative number and gives
        // (-4, -4).
        if (entry.find('-') != std::string::npos && entry.front() != '-') {
            const auto parts = System::String::Split(entry, '-');
            result.emplace_back(System::Int32::Parse(parts.at(0)), System::Int32::Parse(parts.at(1)));
        } else {
            const auto v = System::Int32::Parse(entry);
            result.emplace_back(v, v);
        }
    }
    return result;
}

std::string ParseUtils::GetStringFromListOfString(std::span<const std::string> a) {
    std::string out;
    // The comma after the last text disappears when the result is split again with empty entries
    // dropped. An empty text, or one containing a comma, does not survive that round trip: {"a",
    // "b,c"} becomes "a,b,c," and reads back as three texts.
    for (const auto& text : a) {
        out += text;
        out += ',';
    }
    return out;
}

std::string ParseUtils::GetStringFromHashSetString(const tsl::ordered_set<std::string>& a) {
    std::string out;
    for (const auto& text : a) {
        out += text;
        out += ',';
    }
    return out;
}

} // namespace Utils
