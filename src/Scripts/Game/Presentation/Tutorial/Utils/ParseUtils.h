#pragma once
// Separated text into arrays, lists and sets of texts, numbers, booleans and enumeration values,
// and the joins back. Entries are never trimmed. A null text is std::nullopt; the splitting
// forms raise System::Exception with their fixed messages for it (some keep their historical
// wrong names: peers and logs match them). Numbers and booleans are read in the invariant
// culture whatever the device's locale; the first bad entry raises and nothing partial returns.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_set.h>

#include "Engine/Math/Vector2Int.h"
#include "Quarrowe.Common.Utils/EnumUtils.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Utils {

class ParseUtils {
public:
    ParseUtils() = delete;

    using Text = std::optional<std::string_view>;

    // Splits at ","; empty entries are dropped unless allowEmpty.
    static std::vector<std::string> GetArrayFromCommaString(Text s, bool allowEmpty = false);
    static std::vector<std::string> GetStringArrayFromCommaString(Text s);
    // The distinct texts in first-seen order.
    static tsl::ordered_set<std::string> GetHashSetFromCommaString(Text s);
    static std::vector<std::int32_t> GetIntListFromCommaString(Text s, bool nullToEmptyList = false);
    static std::vector<std::int32_t> GetIntArrayFromString(Text s, std::string_view separator);
    static std::vector<float> GetFloatArrayFromCommaString(Text s);
    static std::vector<double> GetDoubleArrayFromCommaString(Text s);
    static std::vector<bool> GetBoolArrayFromCommaString(Text s);
    // Each entry "x-y" (not starting with "-") gives (x, y), any other entry v gives (v, v).
    // Numbers are parsed strictly: System::FormatException or OverflowException for a bad one.
    static std::vector<Engine::Vector2Int> ParseBuffDurations(Text s);

    template <System::NamedEnum T>
    static std::vector<T> GetEnumArrayFromCommaString(Text s, bool nullToEmptyArray = false) {
        if (!s) {
            if (nullToEmptyArray) return {};
            throw System::Exception("ParseUtils GetEnumListFromCommaString is null for type " +
                                    Quarrowe::Common::Utils::EnumTypeName<T>::Name());
        }
        std::vector<T> result;
        for (const auto& entry : SplitDroppingEmpty(*s, ",")) {
            try {
                result.push_back(Quarrowe::Common::Utils::EnumUtils::ToEnum<T>(std::string_view(entry)));
            } catch (const System::Exception& e) {
                throw System::Exception("ParseUtils failed to parse: " + std::string(e.Message()));
            }
        }
        return result;
    }

    template <System::NamedEnum T>
    static std::vector<T> GetEnumListFromCommaString(Text s, bool nullToEmptyList = false) {
        if (!s) {
            if (nullToEmptyList) return {};
            throw System::Exception("ParseUtils GetEnumListFromCommaString is null for type " +
                                    Quarrowe::Common::Utils::EnumTypeName<T>::Name());
        }
        std::vector<T> result;
        for (const auto& entry : SplitDroppingEmpty(*s, ",")) {
            try {
                result.push_back(Quarrowe::Common::Utils::EnumUtils::ToEnum<T>(std::string_view(entry)));
            } catch (const System::Exception&) {
                throw System::Exception("ParseUtils unknown enum value!");
            }
        }
        return result;
    }

    template <System::NamedEnum T>
    static tsl::ordered_set<T> GetHashSetFromCommaString(Text s) {
        if (!s) throw System::Exception("ParseUtils GetHashSetFromCommaString is null");
        tsl::ordered_set<T> result;
        for (const auto& entry : SplitDroppingEmpty(*s, ",")) {
            result.insert(Quarrowe::Common::Utils::EnumUtils::ToEnum<T>(std::string_view(entry)));
        }
        return result;
    }

    // Each text followed by "," ("a,b,"); empty for no texts.
    static std::string GetStringFromListOfString(std::span<const std::string> a);
    static std::string GetStringFromArrayString(std::span<const std::string> a) { return GetStringFromListOfString(a); }
    static std::string GetStringFromHashSetString(const tsl::ordered_set<std::string>& a);
    static std::string GetStringFromHashSet(const tsl::ordered_set<std::string>& a) {
        return GetStringFromHashSetString(a);
    }

    // The elements' text forms with "," between them; an absent element (empty optional or
    // pointer) is an empty entry.
    template <typename T>
    static std::string GetCommaStringFromArray(std::span<const T> array) {
        return System::String::Join(",", array);
    }
    template <typename T>
    static std::string GetCommaStringFromList(const std::vector<T>& list) {
        return System::String::Join(",", list);
    }

    // key + ":" + value + "," for each entry in the map's order.
    template <typename TMap>
    static std::string GetCommaStringFromDictionary(const TMap& dict) {
        std::string out;
        for (const auto& [key, value] : dict) {
            out += System::String::ValueToString(key);
            out += ':';
            out += System::String::ValueToString(value);
            out += ',';
        }
        return out;
    }

private:
    static std::vector<std::string> SplitDroppingEmpty(std::string_view s, std::string_view separator);
};

} // namespace Utils
