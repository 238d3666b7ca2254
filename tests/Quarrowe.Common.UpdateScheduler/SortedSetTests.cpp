/*
 * Checks a list-like container that appends new elements at the end and orders them when Sort is
 * called. GetMin and RemoveMin therefore act on the front element, which is the smallest one only
 * after a sort. Contents reads the list through CopyTo, so most order checks here rest on that
 * method too. A random test runs the same operations on the container and on a plain vector and
 * compares them after each step. The remaining tests cover empty sets, custom equality, copy
 * bounds and changes made during a loop.
 */
#include "Quarrowe.Common.UpdateScheduler/SortedSet.h"

#include <algorithm>
#include <random>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Quarrowe.Common.UpdateScheduler/ScheduledEntry.h"
#include "System/Exception.h"

namespace {

using Quarrowe::Common::UpdateScheduler::ScheduledEntry;
using Quarrowe::Common::UpdateScheduler::ScheduledEntryComparer;
using Quarrowe::Common::UpdateScheduler::ScheduledEntryComparison;
using Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using Quarrowe::Common::UpdateScheduler::SortedSet;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

int Ascending(const int& a, const int& b) { return a < b ? -1 : (a > b ? 1 : 0); }

using IntSet = SortedSet<int>;

std::vector<int> Contents(const IntSet& set) {
    // CopyTo throws if the target is too short, so the vector gets its full size first rather than
    // reserved capacity.
    std::vector<int> out(static_cast<std::size_t>(set.Count()));
    set.CopyTo(out, 0);
    return out;
}

TEST(SortedSetTest, AppendsKeepInsertionOrderUntilTheNextSort) {
    IntSet set(8, Ascending);
    for (int v : {5, 3, 8}) set.Add(v);
    set.Sort();
    set.Add(1);
    EXPECT_EQ(set.GetMin(), 3); // the first element, although 1 is smaller
    EXPECT_THAT(Contents(set), ElementsAre(3, 5, 8, 1));
    set.Sort();
    EXPECT_EQ(set.GetMin(), 1);
    EXPECT_THAT(Contents(set), ElementsAre(1, 3, 5, 8));
}

TEST(SortedSetTest, AnEmptySetGivesTheDefaultAndIgnoresRemoveMin) {
    IntSet set(0, Ascending);
    EXPECT_EQ(set.GetMin(), 0);
    set.RemoveMin();
    EXPECT_EQ(set.Count(), 0);
    EXPECT_FALSE(set.Remove(3));
    EXPECT_FALSE(set.IsReadOnly());
    EXPECT_EQ(IntSet::DefaultSize, 64);
}

// Every operation against the plain list it stands for, over long random sequences that cross
// the internal compaction and merge paths.
TEST(SortedSetTest, BehavesLikeAPlainListSortedOnRequest) {
    for (unsigned seed : {1U, 2U, 3U, 4U}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        IntSet set(4, Ascending);
        std::vector<int> model;
        // Stays below 6000 for one seed. Since 7919 and 100003 share no factor, the remainders
        // cannot repeat, and the largest product, about 47.5 million, fits in an int.
        int nextValue = 0;
        for (int step = 0; step < 6000; ++step) {
            // Half the draws add, three tenths remove the front and one tenth remove a chosen
            // value, so the list grows by about one element every ten steps.
            const int op = std::uniform_int_distribution<int>(0, 9)(random);
            if (op <= 4) {
                // Distinct values, so that the unstable sort still has one outcome.
                const int v = (nextValue++ * 7919) % 100003;
                set.Add(v);
                model.push_back(v);
            } else if (op == 5) {
                set.Sort();
                std::sort(model.begin(), model.end());
            } else if (op <= 8) {
                set.RemoveMin();
                // The set is called even when empty, to show that nothing happens; the vector
                // needs the guard because erasing begin() of an empty vector is undefined.
                if (!model.empty()) model.erase(model.begin());
            } else if (!model.empty()) {
                const int v = model[std::uniform_int_distribution<std::size_t>(0, model.size() - 1)(random)];
                EXPECT_TRUE(set.Remove(v));
                model.erase(std::find(model.begin(), model.end(), v));
            }
            ASSERT_EQ(set.Count(), static_cast<int>(model.size())) << "step " << step;
            // Zero is both the answer for an empty set and the first value added, so the count
            // check above is needed to tell them apart.
            ASSERT_EQ(set.GetMin(), model.empty() ? 0 : model.front()) << "step " << step;
        }
        ASSERT_THAT(Contents(set), ElementsAreArray(model));
    }
}

TEST(SortedSetTest, RemoveMatchesByTheGivenEqualityAndContainsByTheElementsOwn) {
    struct Owner {
        void Tick() {}
    } owner;
    const ScheduledUpdate callback = ScheduledUpdate::Bind<&Owner::Tick>(&owner);
    SortedSet<ScheduledEntry, ScheduledEntryComparison, ScheduledEntryComparer> set(ScheduledEntryComparison{},
                                                                                    ScheduledEntry::Comparer);
    set.Add(ScheduledEntry{callback, 2.0, 1.0});
    // Equal callback but different times: Contains must miss it, while Remove, using the comparer
    // passed to the constructor, must find the stored entry.
    const ScheduledEntry probe{ScheduledUpdate::Bind<&Owner::Tick>(&owner), 9.0, 0.0};
    EXPECT_FALSE(set.Contains(probe));
    EXPECT_TRUE(set.Contains(ScheduledEntry{callback, 2.0, 1.0}));
    EXPECT_TRUE(set.Remove(probe));
    EXPECT_EQ(set.Count(), 0);
}

TEST(SortedSetTest, CopyToChecksTheRoomAfterTheIndex) {
    IntSet set(4, Ascending);
    for (int v : {1, 2, 3}) set.Add(v);
    std::vector<int> target(5, -1);
    set.CopyTo(target, 2);
    EXPECT_THAT(target, ElementsAre(-1, -1, 1, 2, 3));
    // Index 3 leaves two slots of five for three elements. Index 6 lies past the end and fails the
    // same way, while a negative index has its own exception type.
    EXPECT_THROW(set.CopyTo(target, 3), System::ArgumentException);
    EXPECT_THROW(set.CopyTo(target, 6), System::ArgumentException);
    EXPECT_THROW(set.CopyTo(target, -1), System::ArgumentOutOfRangeException);
}

TEST(SortedSetTest, EnumeratesInListOrderAndRefusesToGoOnAfterAChange) {
    IntSet set(4, Ascending);
    for (int v : {4, 2, 9}) set.Add(v);
    std::vector<int> seen;
    for (int v : set) seen.push_back(v);
    EXPECT_THAT(seen, ElementsAre(4, 2, 9));
    EXPECT_THROW(
        {
            for (int v : set) {
                // The change comes at the second of three elements, so the loop still has to
                // advance and meets the check.
                if (v == 2) set.Add(1);
            }
        },
        System::InvalidOperationException);
}

} // namespace
