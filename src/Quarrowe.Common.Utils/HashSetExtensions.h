#pragma once
// Works with any set that has insert and erase (HashSet<T>, std::unordered_set, std::set,
// tsl::ordered_set) or a handle to one.
#include <utility>

#include "Quarrowe.Common.Utils/EnumerableExtensions.h"

namespace Quarrowe::Common::Utils {

class HashSetExtensions {
public:
    HashSetExtensions() = delete;

    // Elements already present stay as they are. A null collection changes nothing; a null set
    // throws NullReferenceException.
    template <class Set, class S>
    static void AddRange(Set&& hashSet, S&& collection) {
        if constexpr (Detail::NullableSource<std::remove_cvref_t<S>>) {
            if (!collection) return;
        }
        auto&& set = Detail::Require(std::forward<Set>(hashSet));
        for (auto&& item : Detail::Require(std::forward<S>(collection))) set.insert(item);
    }

    // Elements not present are ignored; nulls as for AddRange.
    template <class Set, class S>
    static void RemoveRange(Set&& hashSet, S&& collection) {
        if constexpr (Detail::NullableSource<std::remove_cvref_t<S>>) {
            if (!collection) return;
        }
        auto&& set = Detail::Require(std::forward<Set>(hashSet));
        for (auto&& item : Detail::Require(std::forward<S>(collection))) set.erase(item);
    }
};

} // namespace Quarrowe::Common::Utils
