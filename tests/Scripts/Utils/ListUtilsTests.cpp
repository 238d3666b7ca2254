/*
 * Pins how list shifts and neighbour pairing behave at their edges. The shifts run in two forms:
 * by value, where the resulting text is compared, and through a shared_ptr, where the identity of
 * the returned pointer matters too. Pairwise runs over vectors, a list, views and a shared_ptr,
 * with Collect draining results into comparable pairs. The last cases check when the source is
 * read, not just what comes out.
 */
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Utils/ListUtils.h"
#include "System/Exception.h"

namespace {

using Utils::ListUtils;

const std::vector<char> abcd{'a', 'b', 'c', 'd'};

std::string Text(const std::vector<char>& items) { return std::string(items.begin(), items.end()); }

// A left shift by 1 moves the first item to the end (abcd to bcda), and a right shift by 1 does
// the reverse. A shift of 5 leaves the order alone: it is not taken modulo 4, which would give
// bcda.
TEST(ListUtils, ShiftsRotateIntoANewList) {
    struct Case {
        int shiftBy;
        const char* left;
        const char* right;
    };
    for (const Case c : {Case{0, "abcd", "abcd"}, Case{1, "bcda", "dabc"}, Case{3, "dabc", "bcda"},
                         Case{4, "abcd", "abcd"}, Case{5, "abcd", "abcd"}}) {
        SCOPED_TRACE(c.shiftBy);
        EXPECT_EQ(Text(ListUtils::ShiftLeft(abcd, c.shiftBy)), c.left);
        EXPECT_EQ(Text(ListUtils::ShiftRight(abcd, c.shiftBy)), c.right);
    }
    EXPECT_EQ(Text(abcd), "abcd");
}

// Pointer identity tells the branches apart: a shift at or above the count returns the argument
// itself, while a shift of 0 on a non-empty list allocates an equal copy.
TEST(ListUtils, AShiftByTheCountOrMoreHandsBackTheSameList) {
    const auto list = std::make_shared<std::vector<char>>(abcd);
    for (const int shiftBy : {4, 5}) {
        EXPECT_EQ(ListUtils::ShiftLeft(list, shiftBy), list);
        EXPECT_EQ(ListUtils::ShiftRight(list, shiftBy), list);
    }
    const auto copy = ListUtils::ShiftLeft(list, 0);
    EXPECT_NE(copy, list);
    EXPECT_EQ(*copy, *list);
    EXPECT_EQ(Text(*ListUtils::ShiftRight(list, 1)), "dabc");

    // With a count of 0, even a shift of 0 reaches the count, so the same pointer comes back.
    const auto empty = std::make_shared<std::vector<char>>();
    EXPECT_EQ(ListUtils::ShiftLeft(empty, 0), empty);
}

TEST(ListUtils, BadShiftArgumentsFail) {
    EXPECT_THROW(ListUtils::ShiftLeft(abcd, -1), System::ArgumentOutOfRangeException);
    EXPECT_THROW(ListUtils::ShiftRight(abcd, -1), System::ArgumentOutOfRangeException);
    // The sign is checked even when there is nothing to rotate.
    EXPECT_THROW(ListUtils::ShiftLeft(std::vector<char>{}, -1), System::ArgumentOutOfRangeException);
    EXPECT_THROW(ListUtils::ShiftLeft(std::shared_ptr<std::vector<char>>(), 1), System::NullReferenceException);
}

std::vector<std::pair<int, int>> Collect(const auto& pairs) {
    std::vector<std::pair<int, int>> out;
    for (const auto& [a, b] : pairs) out.emplace_back(a, b);
    return out;
}

TEST(ListUtils, PairwiseYieldsNeighbours) {
    const std::vector<int> three{1, 2, 3};
    EXPECT_EQ(Collect(ListUtils::Pairwise(three)), (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}}));
    EXPECT_TRUE(Collect(ListUtils::Pairwise(std::vector<int>{1})).empty());
    EXPECT_TRUE(Collect(ListUtils::Pairwise(std::list<int>{})).empty());
    const std::vector<int> numbers{1, 2, 3, 4, 5};
    auto odd = numbers | std::views::filter([](int x) { return x % 2 == 1; });
    EXPECT_EQ(Collect(ListUtils::Pairwise(odd)), (std::vector<std::pair<int, int>>{{1, 3}, {3, 5}}));
}

TEST(ListUtils, PairwiseIsLazyAndWalksTheSourceAnewEachTime) {
    auto source = std::make_shared<std::vector<int>>();
    const auto pairs = ListUtils::Pairwise(source);
    // The vector was still empty when Pairwise was called, so the pair below can only come from
    // reading it at walk time.
    source->assign({4, 5});
    EXPECT_EQ(Collect(pairs), (std::vector<std::pair<int, int>>{{4, 5}}));
    source->push_back(6);
    EXPECT_EQ(Collect(pairs), (std::vector<std::pair<int, int>>{{4, 5}, {5, 6}}));

    // A null source is accepted here and fails only when the walk begins.
    const auto none = ListUtils::Pairwise(std::shared_ptr<std::vector<int>>());
    EXPECT_THROW(none.begin(), System::NullReferenceException);
}

TEST(ListUtils, PairwiseStopsReadingWhenTheWalkIsAbandoned) {
    int reads = 0;
    const std::vector<int> source{1, 2, 3, 4, 5};
    auto counted = source | std::views::transform([&](int x) {
                       ++reads;
                       return x;
                   });
    for (const auto& pair : ListUtils::Pairwise(counted)) {
        EXPECT_EQ(pair.first, 1);
        break;
    }
    // The transform runs its function on each dereference, so 2 means the first pair cost one read
    // per item and nothing was read ahead.
    EXPECT_EQ(reads, 2);
}

} // namespace
