#pragma once
// Extensions of arrays: any random-access sequence (std::vector, std::array, std::span, a C array),
// or a handle to one (see EnumerableExtensions.h; a null handle throws NullReferenceException).
#include <ranges>
#include <utility>
#include <vector>

#include "Engine/Random.h"
#include "Quarrowe.Common.Utils/EnumerableExtensions.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

class ArrayExtensions {
public:
    ArrayExtensions() = delete;

    // The array itself; for null, the one shared empty array of T.
    template <class T>
    static const std::vector<T>& EmptyIfNull(const std::vector<T>* array) {
        return EnumerableExtensions::EmptyIfNull(array);
    }

    // One draw from [0, length) of the engine's shared generator, then the element there. An empty
    // array still makes the draw and then throws IndexOutOfRangeException.
    template <class A>
    static auto GetRandom(A&& array) {
        auto&& items = Detail::Require(std::forward<A>(array));
        const int index = Engine::Random::Range(0, Detail::CountOf(items));
        using T = std::ranges::range_value_t<std::remove_cvref_t<decltype(items)>>;
        return T(Detail::ElementAt<System::IndexOutOfRangeException>(items, index));
    }

    template <class A>
    static bool IsWithinBounds(A&& array, int index) {
        auto&& items = Detail::Require(std::forward<A>(array));
        return index >= 0 && static_cast<std::size_t>(index) < std::ranges::size(items);
    }

    // In bounds: true and the element; otherwise false and the default value of T.
    template <class A, class T>
    static bool TryGet(A&& array, int index, T& item) {
        auto&& items = Detail::Require(std::forward<A>(array));
        if (index >= 0 && static_cast<std::size_t>(index) < std::ranges::size(items)) {
            item = std::ranges::begin(items)[index];
            return true;
        }
        item = T{};
        return false;
    }
};

} // namespace Quarrowe::Common::Utils
