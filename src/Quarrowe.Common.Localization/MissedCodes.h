#pragma once
// The codes a localization service found in none of its texts. A code on screen is translated
// again at every refresh; remembering the miss looks it up and warns of it once, until the texts
// change. Safe to use from any thread.
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

namespace Quarrowe::Common::Localization {

class MissedCodes {
public:
    bool Contains(std::string_view code) const;
    // True when the code was not remembered yet.
    bool Add(std::string_view code);
    // The texts changed: every code is looked up again.
    void Clear();

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view code) const noexcept { return std::hash<std::string_view>{}(code); }
    };
    mutable std::mutex _lock;
    std::unordered_set<std::string, Hash, std::equal_to<>> _codes;
};

} // namespace Quarrowe::Common::Localization
