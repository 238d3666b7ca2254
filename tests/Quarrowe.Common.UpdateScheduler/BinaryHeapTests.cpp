/*
 * Exercises the heap with plain ints, partly by fixed cases and partly by a seeded random run
 * checked step by step against a sorted multiset. Tests about positions read the real array layout
 * through CopyTo and compare indexes, growth and enumeration with that, since a heap promises only
 * that its first element is the smallest.
 */
#include "Quarrowe.Common.UpdateScheduler/BinaryHeap.h"

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "System/Exception.h"

namespace {

using Quarrowe::Common::UpdateScheduler::BinaryHeap;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Compares instead of subtracting, because a - b can overflow for values far apart.
int Ascending(const int& a, const int& b) { return a < b ? -1 : (a > b ? 1 : 0); }

using IntHeap = BinaryHeap<int>;

// The result is in the heap's own layout, not ascending; the vector is sized to Count, so a copy
// from index 0 fills it exactly.
std::vector<int> ArrayOrder(const IntHeap& heap) {
    std::vector<int> out(static_cast<std::size_t>(heap.Count()));
    heap.CopyTo(out, 0);
    return out;
}

TEST(BinaryHeapTest, CapacityIsTheNextPowerOfTwoAndAtLeastOne) {
    const std::pair<int, int> cases[] = {{-5, 1}, {0, 1}, {1, 1}, {3, 4}, {32, 32}, {33, 64}};
    for (auto [capacity, expected] : cases) {
        SCOPED_TRACE(capacity);
        EXPECT_EQ(IntHeap(capacity, Ascending).Capacity(), expected);
    }
    EXPECT_EQ(IntHeap(Ascending).Capacity(), IntHeap::DefaultSize);
}

TEST(BinaryHeapTest, GrowingDoublesTheArrayAndKeepsEveryIndex) {
    IntHeap heap(32, Ascending);
    // 13 and 32 share no factor, so this adds each of 0 to 31 once in scrambled order and fills
    // the array to the brim; the next Add has to grow it.
    for (int i = 0; i < 32; ++i) heap.Add((i * 13) % 32);
    const std::vector<int> before = ArrayOrder(heap);
    heap.Add(1000); // larger than all, so it stays where it lands
    EXPECT_EQ(heap.Capacity(), 64);
    std::vector<int> after = ArrayOrder(heap);
    // 1000 landed at the last index, so dropping it leaves the 32 older items to compare.
    after.pop_back();
    EXPECT_EQ(after, before);
}

// After any mix of operations the minimum is right and draining gives ascending order.
TEST(BinaryHeapTest, KeepsHeapOrderThroughAddsRemoveMinsAndRemoves) {
    for (unsigned seed : {7U, 8U, 9U}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        IntHeap heap(1, Ascending);
        std::multiset<int> model;
        for (int step = 0; step < 3000; ++step) {
            // Half the draws add, one in six removes the minimum and two in six remove by value.
            // An empty model forces an add, so RemoveMin is not called on an empty heap here.
            const int op = std::uniform_int_distribution<int>(0, 5)(random);
            if (op <= 2 || model.empty()) {
                const int v = std::uniform_int_distribution<int>(0, 200)(random); // duplicates too
                heap.Add(v);
                model.insert(v);
            } else if (op == 3) {
                ASSERT_EQ(heap.RemoveMin(), *model.begin());
                model.erase(model.begin());
            } else {
                const int v = std::uniform_int_distribution<int>(0, 200)(random);
                const bool present = model.count(v) > 0;
                ASSERT_EQ(heap.Remove(v), present);
                // Erasing through an iterator drops one copy; erase(v) would drop all duplicates,
                // while the heap removes one per call.
                if (present) model.erase(model.find(v));
            }
            ASSERT_EQ(heap.Count(), static_cast<int>(model.size()));
            if (!model.empty()) {
                ASSERT_EQ(heap.GetMin(), *model.begin()) << "step " << step;
            }
        }
        std::vector<int> drained;
        while (heap.Count() > 0) drained.push_back(heap.RemoveMin());
        EXPECT_THAT(drained, ElementsAreArray(model.begin(), model.end()));
    }
}

TEST(BinaryHeapTest, ContainsGivesTheFirstIndexInArrayOrderOrMinusOne) {
    // Equality is given apart from the ordering: by last digit 2 matches both 12 and 22, though
    // neither compares equal to 2 under Ascending.
    IntHeap heap(Ascending, [](const int& a, const int& b) { return a % 10 == b % 10; });
    for (int v : {1, 12, 3, 22}) heap.Add(v);
    const std::vector<int> order = ArrayOrder(heap);
    int index = 99;
    ASSERT_TRUE(heap.Contains(2, index));
    EXPECT_EQ(order[static_cast<std::size_t>(index)] % 10, 2);
    EXPECT_EQ(std::find_if(order.begin(), order.end(), [](int v) { return v % 10 == 2; }) - order.begin(), index);
    EXPECT_FALSE(heap.Contains(5, index));
    EXPECT_EQ(index, -1);
}

TEST(BinaryHeapTest, RemoveMinOfAnEmptyHeapFailsAndChangesNothing) {
    IntHeap heap(Ascending);
    // On an empty heap GetMin gives the default value, whereas RemoveMin throws.
    EXPECT_EQ(heap.GetMin(), 0);
    EXPECT_THROW(heap.RemoveMin(), System::IndexOutOfRangeException);
    EXPECT_EQ(heap.Count(), 0);
    heap.Add(4);
    EXPECT_EQ(heap.RemoveMin(), 4);
    EXPECT_THROW(heap.RemoveMin(), System::IndexOutOfRangeException);
}

TEST(BinaryHeapTest, CopyToFailsWithoutCopyingWhenOutOfRange) {
    IntHeap heap(Ascending);
    for (int v : {3, 1, 2}) heap.Add(v);
    std::vector<int> target(4, -1);
    // Three items from index 2 would need five slots and the target has four; from index 1 they
    // just fit.
    EXPECT_THROW(heap.CopyTo(target, 2), System::ArgumentOutOfRangeException);
    EXPECT_THROW(heap.CopyTo(target, -1), System::ArgumentOutOfRangeException);
    EXPECT_THAT(target, ElementsAre(-1, -1, -1, -1));
    heap.CopyTo(target, 1);
    EXPECT_EQ(target[1], 1);
}

TEST(BinaryHeapTest, EnumeratesInArrayOrderAndCannotBeReset) {
    IntHeap heap(Ascending);
    for (int v : {5, 4, 3, 2, 1}) heap.Add(v);
    std::vector<int> seen;
    for (int v : heap) seen.push_back(v);
    EXPECT_EQ(seen, ArrayOrder(heap));

    auto enumerator = heap.GetEnumerator();
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), 1);
    EXPECT_THROW(enumerator.Reset(), System::NotSupportedException);
    // The count is read again at each step: removing behind the enumerator shortens the walk.
    heap.RemoveMin();
    // Five items less two leaves three. The enumerator already stands on index 0, so indexes 1 and
    // 2 remain.
    heap.RemoveMin();
    int steps = 0;
    while (enumerator.MoveNext()) ++steps;
    EXPECT_EQ(steps, 2);
    enumerator.Dispose();
}

TEST(BinaryHeapTest, ClearEmptiesButKeepsTheArray) {
    IntHeap heap(2, Ascending);
    for (int v : {1, 2, 3}) heap.Add(v);
    heap.Clear();
    EXPECT_EQ(heap.Count(), 0);
    // The third Add doubled the capacity from 2 to 4, and Clear leaves it there.
    EXPECT_EQ(heap.Capacity(), 4);
    EXPECT_FALSE(heap.Contains(1));
    heap.Add(7);
    EXPECT_EQ(heap.GetMin(), 7);
}

} // namespace
