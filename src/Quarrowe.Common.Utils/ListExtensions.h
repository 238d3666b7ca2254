#pragma once
// Extensions of lists: any random-access sequence or a handle to one (see EnumerableExtensions.h;
// a null handle throws NullReferenceException). Random picks draw from the engine's shared
// generator, one draw per call.
#include <memory>
#include <ranges>
#include <utility>
#include <vector>

#include "Engine/Random.h"
#include "Quarrowe.Common.Utils/EnumerableExtensions.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

class ListExtensions {
public:
    ListExtensions() = delete;

    // The list itself; for null, a new empty list (a fresh one on every call, so the caller may
    // fill it).
    template <class T>
    static std::shared_ptr<std::vector<T>> EmptyIfNull(std::shared_ptr<std::vector<T>> list) {
        return list ? std::move(list) : std::make_shared<std::vector<T>>();
    }

    template <class L>
    static bool IsWithinBounds(L&& list, int index) {
        auto&& items = Detail::Require(std::forward<L>(list));
        return index >= 0 && static_cast<std::size_t>(index) < std::ranges::size(items);
    }

    // The default value of T for an empty list (no draw); otherwise the element at one draw from
    // [0, count).
    template <class L>
    static auto Random(L&& list) {
        auto&& items = Detail::Require(std::forward<L>(list));
        using T = std::ranges::range_value_t<std::remove_cvref_t<decltype(items)>>;
        const int count = Detail::CountOf(items);
        if (count == 0) return T{};
        const int index = Engine::Random::Range(0, count);
        return T(Detail::ElementAt<System::ArgumentOutOfRangeException>(items, index));
    }

    // Fisher-Yates from the back: while n > 1, k = a draw from [0, n), n = n - 1, swap the
    // elements at n and k. A list of n elements makes n - 1 draws (none for 0 or 1).
    template <class L>
    static void Shuffle(L&& list) {
        auto&& items = Detail::Require(std::forward<L>(list));
        int n = Detail::CountOf(items);
        const auto first = std::ranges::begin(items);
        while (n > 1) {
            const int k = Engine::Random::Range(0, n);
            if (k < 0 || k >= n) {
                throw System::ArgumentOutOfRangeException(
                    "Index was out of range. Must be non-negative and less than the size of the collection. "
                    "(Parameter 'index')");
            }
            n = n - 1;
            std::ranges::iter_swap(first + n, first + k);
        }
    }
};

} // namespace Quarrowe::Common::Utils
