/*
 * Checks a growable ring queue through its public calls, with a std::deque as the reference for
 * order and shared_ptr use counts to find items left behind in slots. The calls are arranged so
 * that the ring wraps, grows while wrapped, empties and fills again. Capacity is checked too, so a
 * change to the starting size or growth steps shows up here.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "System/Exception.h"
#include "System/RingQueue.h"

namespace {

// Pushes and pops in a pattern that wraps the ring and grows it while wrapped, against std::deque.
TEST(RingQueue, KeepsFirstInFirstOutAcrossWrapsAndGrowth) {
    System::RingQueue<std::string> queue;
    std::deque<std::string> expected;
    int next = 0;
    // Leaves 2, 5, 4, 21, 5 and 4 items after the six steps. With eight slots, the second step
    // already runs past the end, and the third needs 14 places while the front is no longer at
    // slot 0.
    for (const auto& [pushes, pops] : {std::pair{6, 4}, {5, 2}, {9, 10}, {20, 3}, {1, 17}, {40, 41}}) {
        for (int i = 0; i < pushes; ++i) {
            queue.push_back("item " + std::to_string(next));
            expected.push_back("item " + std::to_string(next));
            ++next;
        }
        for (int i = 0; i < pops && !expected.empty(); ++i) {
            ASSERT_EQ(queue.front(), expected.front()) << "after " << next << " pushes";
            queue.pop_front();
            expected.pop_front();
        }
        ASSERT_EQ(queue.size(), expected.size());
    }
    for (; !expected.empty(); expected.pop_front()) {
        ASSERT_EQ(queue.front(), expected.front());
        queue.pop_front();
    }
    EXPECT_TRUE(queue.empty());
}

TEST(RingQueue, ReusesItsSlotsAndReleasesWhatItPops) {
    System::RingQueue<std::shared_ptr<int>> queue;
    auto value = std::make_shared<int>(7);
    for (int round = 0; round < 100; ++round) {
        for (int i = 0; i < 5; ++i) queue.push_back(value);
        for (int i = 0; i < 5; ++i) queue.pop_front();
    }
    EXPECT_EQ(queue.capacity(), 8U) << "five at a time never needs a bigger ring";
    EXPECT_EQ(value.use_count(), 1) << "a popped item is gone from its slot";
}

TEST(RingQueue, AnEmptyQueueHasNoFrontAndPopsNothing) {
    System::RingQueue<int> queue;
    EXPECT_THROW(queue.front(), System::InvalidOperationException);
    // A pop on an empty queue must leave its state alone, or the push and front that follow would
    // disagree.
    queue.pop_front();
    queue.push_back(1);
    queue.pop_front();
    queue.pop_front();
    EXPECT_TRUE(queue.empty());
    queue.push_back(2);
    EXPECT_EQ(queue.front(), 2);
}

TEST(RingQueue, ClearDropsEveryItemAndKeepsTheRing) {
    System::RingQueue<std::shared_ptr<int>> queue;
    auto value = std::make_shared<int>(3);
    // Nine items are one more than eight slots hold, so the ring grows to 16. The pop then moves
    // the front, so clear does not start at the first slot.
    for (int i = 0; i < 9; ++i) queue.push_back(value);
    queue.pop_front();
    queue.clear();
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(value.use_count(), 1) << "cleared items are gone from their slots";
    EXPECT_THROW(queue.front(), System::InvalidOperationException);
    for (int i = 0; i < 16; ++i) queue.push_back(std::make_shared<int>(i));
    EXPECT_EQ(queue.capacity(), 16U) << "the ring that was grown is used again";
    for (int i = 0; i < 16; ++i) {
        ASSERT_EQ(*queue.front(), i);
        queue.pop_front();
    }
}

} // namespace
