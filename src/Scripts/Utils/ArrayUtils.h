#pragma once
// Distinct items of a short sequence with how often each occurs (a linear search per item).
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "Quarrowe.Common.Utils/EnumerableExtensions.h"

namespace Quarrowe::Common::Utils {

class ArrayUtils {
public:
    ArrayUtils() = delete;

    // True when item1 and item2 count as the same item.
    template <class T>
    using IsEqualComparison = std::function<bool(const T& item1, const T& item2)>;

    // The distinct items in the order of their first occurrence (each the first occurrence), and
    // through itemCounts how many input items were equal to each. The comparison is asked with
    // the stored item first. itemCounts is set only when the walk completes.
    template <class S,
              class T = std::ranges::range_value_t<std::remove_cvref_t<decltype(Detail::Require(std::declval<S&>()))>>>
    static std::vector<T> GenerateUniqueWithCounts(S&& items,
                                                   const std::type_identity_t<IsEqualComparison<T>>& isEqualComparison,
                                                   std::vector<int>& itemCounts) {
        std::vector<T> unique;
        std::vector<int> counts;
        for (auto&& item : Detail::Require(std::forward<S>(items))) {
            const int found = Find(unique, item, isEqualComparison, [](const T& stored) -> const T& { return stored; });
            if (found >= 0) {
                ++counts[static_cast<std::size_t>(found)];
            } else {
                unique.push_back(item);
                counts.push_back(1);
            }
        }
        itemCounts = std::move(counts);
        return unique;
    }

    // The same walk over (item, count) pairs, but a match stores the latest item judged equal at
    // the first occurrence's position.
    template <class S,
              class T = std::ranges::range_value_t<std::remove_cvref_t<decltype(Detail::Require(std::declval<S&>()))>>>
    static std::vector<std::pair<T, int>> GenerateUniqueWithCounts(
        S&& items, const std::type_identity_t<IsEqualComparison<T>>& isEqualComparison) {
        std::vector<std::pair<T, int>> unique;
        for (auto&& item : Detail::Require(std::forward<S>(items))) {
            const int found = Find(unique, item, isEqualComparison,
                                   [](const std::pair<T, int>& stored) -> const T& { return stored.first; });
            if (found >= 0) {
                auto& pair = unique[static_cast<std::size_t>(found)];
                pair = std::pair<T, int>(item, pair.second + 1);
            } else {
                unique.emplace_back(item, 1);
            }
        }
        return unique;
    }

private:
    template <class Stored, class T, class Project>
    static int Find(const std::vector<Stored>& unique, const T& item, const IsEqualComparison<T>& isEqualComparison,
                    Project project) {
        for (std::size_t i = 0; i < unique.size(); ++i) {
            Detail::RequireCallable(isEqualComparison);
            if (isEqualComparison(project(unique[i]), item)) return static_cast<int>(i);
        }
        return -1;
    }
};

} // namespace Quarrowe::Common::Utils
