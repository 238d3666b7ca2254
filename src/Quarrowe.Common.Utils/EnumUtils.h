#pragma once
// Text to enumeration member, throwing or not, through the per-type cache.
#include <string>
#include <string_view>
#include <vector>

#include "Quarrowe.Common.Utils/EnumCache.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Quarrowe::Common::Utils {

// The enumeration's full name as messages show it ("Game.Model.TrainTypeEnum"): by default the
// C++ qualified name with "::" written as ".". Specialise Name for another text.
template <typename T>
struct EnumTypeName {
    static std::string Name() {
        std::string_view raw = __PRETTY_FUNCTION__;
        const auto start = raw.find("T = ");
        if (start == std::string_view::npos) return std::string(raw);
        raw.remove_prefix(start + 4);
        raw = raw.substr(0, raw.find_first_of(";]"));
        std::string name;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == ':' && i + 1 < raw.size() && raw[i + 1] == ':') {
                name += '.';
                ++i;
            } else {
                name += raw[i];
            }
        }
        return name;
    }
};

class EnumUtils {
public:
    EnumUtils() = delete;

    // The member for the text, else System::Exception: "ToEnum doesn't support null value! id: "
    // for a null text, "... empty string as value! id: " for an empty one, and "Failed to parse
    // value: {0} to enum: {1}! id: {2}" when the text names nothing. id only appears in messages.
    template <System::NamedEnum T>
    static T ToEnum(const char* value, std::string_view id = {}) {
        if (value == nullptr) throw System::Exception("ToEnum doesn't support null value! id: " + std::string(id));
        return ToEnum<T>(std::string_view(value), id);
    }

    template <System::NamedEnum T>
    static T ToEnum(std::string_view value, std::string_view id = {}) {
        if (value.empty()) {
            throw System::Exception("ToEnum doesn't support empty string as value! id: " + std::string(id));
        }
        T parsed{};
        if (!TryToEnum<T>(value, parsed, T{})) {
            throw System::Exception(System::String::Format("Failed to parse value: {0} to enum: {1}! id: {2}", value,
                                                           EnumTypeName<T>::Name(), id));
        }
        return parsed;
    }

    template <System::NamedEnum T>
    static bool TryToEnum(std::string_view value, T& parsedValue, T defaultValue = T{}) {
        return EnumCache<T>::TryToEnum(value, parsedValue, defaultValue);
    }

    // A new list of every declared value, ordered by value.
    template <System::NamedEnum T>
    static std::vector<T> GetValues() {
        return System::Enum::GetValues<T>();
    }
};

} // namespace Quarrowe::Common::Utils
