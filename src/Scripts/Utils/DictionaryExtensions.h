#pragma once
#include <utility>

#include "Quarrowe.Common.Utils/EnumerableExtensions.h"

namespace Quarrowe::Common::Utils {

// Over maps from integer to integer (any map with operator[], or a handle to one).
class DictionaryExtensions {
public:
    DictionaryExtensions() = delete;

    // destination[key] = value unless key is 0. A null destination throws NullReferenceException
    // once a non-zero key is met.
    template <class Map>
    static void TryReverseMap(Map&& destination, int value, int key) {
        if (key == 0) return;
        Detail::Require(std::forward<Map>(destination))[key] = value;
    }

    // The single-key form for each key in order; a null or empty key list does nothing.
    template <class Map, class Keys>
    requires(!std::is_convertible_v<Keys, int>) static void TryReverseMap(Map&& destination, int value, Keys&& keys) {
        if (EnumerableExtensions::IsNullOrEmpty(keys)) return;
        for (const int key : Detail::Require(keys)) TryReverseMap(destination, value, key);
    }
};

} // namespace Quarrowe::Common::Utils
