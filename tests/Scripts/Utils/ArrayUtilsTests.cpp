/*
 * Checks the grouping of equal list items with their counts, and the filling of a dictionary that
 * sends several keys to one value. Literal inputs and outputs pin both helpers. Null inputs are
 * covered by the exception they raise, or by its absence when the null is not needed.
 */
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Utils/ArrayUtils.h"
#include "Scripts/Utils/DictionaryExtensions.h"
#include "System/Exception.h"

namespace {

using Quarrowe::Common::Utils::ArrayUtils;
using Quarrowe::Common::Utils::DictionaryExtensions;

TEST(GenerateUniqueWithCounts, CountsEqualItemsInFirstOccurrenceOrder) {
    const std::vector<std::string> items{"a", "b", "a", "a"};
    const auto same = [](const std::string& x, const std::string& y) { return x == y; };
    // The stale 99 shows that a successful call replaces the caller's counts instead of appending
    // to them.
    std::vector<int> counts{99};
    EXPECT_EQ(ArrayUtils::GenerateUniqueWithCounts(items, same, counts), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(counts, (std::vector<int>{3, 1}));
    EXPECT_EQ(ArrayUtils::GenerateUniqueWithCounts(items, same),
              (std::vector<std::pair<std::string, int>>{{"a", 3}, {"b", 1}}));
}

TEST(GenerateUniqueWithCounts, ThePairFormKeepsTheLatestItemJudgedEqual) {
    const std::vector<int> items{10, 21, 12, 23};
    std::vector<std::pair<int, int>> asked;
    // Records the argument order, stored item first. By tens, 21 differs from 10 and opens a
    // second group, then 12 joins 10 and 23 joins 21.
    const auto sameTens = [&](const int& stored, const int& item) {
        asked.emplace_back(stored, item);
        return stored / 10 == item / 10;
    };
    std::vector<int> counts;
    EXPECT_EQ(ArrayUtils::GenerateUniqueWithCounts(items, sameTens, counts), (std::vector<int>{10, 21}));
    EXPECT_EQ(counts, (std::vector<int>{2, 2}));
    EXPECT_EQ(asked.front(), std::make_pair(10, 21));
    // The form with separate counts kept 10 and 21, the first of each group; here 12 and 23 took
    // their places.
    EXPECT_EQ(ArrayUtils::GenerateUniqueWithCounts(items, sameTens),
              (std::vector<std::pair<int, int>>{{12, 2}, {23, 2}}));
}

TEST(GenerateUniqueWithCounts, NullsFailWhereTheyAreUsedAndLeaveTheCountsAlone) {
    const ArrayUtils::IsEqualComparison<int> none;
    std::vector<int> counts{7};
    // A single item has nothing stored to be compared with, so the empty comparison is not called.
    // A second item forces the call and the throw.
    EXPECT_EQ(ArrayUtils::GenerateUniqueWithCounts(std::vector<int>{5}, none, counts), std::vector<int>{5});
    counts = {7};
    EXPECT_THROW(ArrayUtils::GenerateUniqueWithCounts(std::vector<int>{5, 6}, none, counts),
                 System::NullReferenceException);
    EXPECT_EQ(counts, std::vector<int>{7});
    EXPECT_THROW(
        ArrayUtils::GenerateUniqueWithCounts(
            static_cast<const std::vector<int>*>(nullptr), [](const int&, const int&) { return true; }, counts),
        System::NullReferenceException);
}

TEST(TryReverseMap, MapsEveryNonZeroKeyToTheValue) {
    std::unordered_map<int, int> destination{{4, 1}};
    // Key 0 is skipped, 4 is overwritten from 1 to 2, and 9 is added.
    DictionaryExtensions::TryReverseMap(destination, 2, std::vector<int>{0, 4, 9});
    EXPECT_EQ(destination, (std::unordered_map<int, int>{{4, 2}, {9, 2}}));

    DictionaryExtensions::TryReverseMap(destination, 3, 0);
    DictionaryExtensions::TryReverseMap(destination, 3, static_cast<const std::vector<int>*>(nullptr));
    DictionaryExtensions::TryReverseMap(destination, 3, std::vector<int>{});
    EXPECT_EQ(destination.size(), 2u);

    std::unordered_map<int, int>* none = nullptr;
    // A null destination matters only once there is a key to write: {0} passes, while {0, 5}
    // reaches 5 and throws.
    DictionaryExtensions::TryReverseMap(none, 1, std::vector<int>{0});
    EXPECT_THROW(DictionaryExtensions::TryReverseMap(none, 1, std::vector<int>{0, 5}), System::NullReferenceException);
}

} // namespace
