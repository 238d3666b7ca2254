#pragma once
// The text-to-enum cache of one enumeration type. Every text that parsed is kept under the exact
// text given (so "CARGO" and "cargo" are two entries with one value), every text that failed is
// kept in a list, and neither collection ever shrinks: each distinct text is parsed once per type.
//
// Thread-safe: one lock per enumeration type, held only for one lookup, parse and insertion.
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "System/Enum.h"

namespace Quarrowe::Common::Utils {

namespace Detail {
struct TransparentHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};
} // namespace Detail

template <System::NamedEnum T>
class EnumCache {
public:
    EnumCache() = delete;

    // A member name in any letter case, a whole decimal number (any value of the underlying type,
    // named or not) or a comma-separated list of names (their union), white space around each
    // ignored. False with defaultValue for empty text and for text that is none of these.
    static bool TryToEnum(std::string_view value, T& parsedValue, T defaultValue) {
        if (value.empty()) {
            parsedValue = defaultValue;
            return false;
        }
        State& state = Instance();
        const std::lock_guard lock(state.Lock);
        if (const auto hit = state.Cache.find(value); hit != state.Cache.end()) {
            parsedValue = hit->second;
            return true;
        }
        for (const auto& missing : state.MissingValues) {
            if (missing == value) {
                parsedValue = defaultValue;
                return false;
            }
        }
        ++state.Parses;
        T member{};
        if (System::Enum::TryParse(value, member, true)) {
            state.Cache.emplace(std::string(value), member);
            parsedValue = member;
            return true;
        }
        state.MissingValues.emplace_back(value);
        parsedValue = defaultValue;
        return false;
    }

    // How many texts were really parsed (not served from either collection), and the sizes of
    // the two collections: for tests and diagnostics.
    static std::size_t ParseCount() {
        State& state = Instance();
        const std::lock_guard lock(state.Lock);
        return state.Parses;
    }
    static std::size_t CachedCount() {
        State& state = Instance();
        const std::lock_guard lock(state.Lock);
        return state.Cache.size();
    }
    static std::size_t MissingCount() {
        State& state = Instance();
        const std::lock_guard lock(state.Lock);
        return state.MissingValues.size();
    }

private:
    struct State {
        std::mutex Lock;
        std::unordered_map<std::string, T, Detail::TransparentHash, std::equal_to<>> Cache;
        std::vector<std::string> MissingValues;
        std::size_t Parses = 0;
    };

    static State& Instance() {
        static State state;
        return state;
    }
};

} // namespace Quarrowe::Common::Utils
