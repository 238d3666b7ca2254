/*
 * Feeds one random sequence of operations to the store and to a simple list model, and requires
 * equal results, counts and contents in the same order. Entries stay in the order they were added
 * until Sort is called, which is why sorting is an operation of its own here. A second test covers
 * the errors of an empty store, the room needed for copying, and use after the memory is released.
 */
#include "Quarrowe.Common.UpdateScheduler/ScheduleStore.h"

#include <algorithm>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "System/Exception.h"

namespace {

using Quarrowe::Common::UpdateScheduler::ScheduledEntry;
using Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using Quarrowe::Common::UpdateScheduler::ScheduleStore;

// Targets exist for their addresses, which tell one callback from another; the method does
// nothing.
struct Target {
    void Fire() {}
};

// The store's contract written as the plainest list: Add appends (replacing the callback's entry),
// Sort orders the whole list by due time keeping equal times in list order, the first element is
// the front, removals keep the order of the rest.
class ListModel {
public:
    void Add(const ScheduledEntry& entry) {
        // Removing first moves a replaced callback to the end of the list instead of keeping its
        // old place, and leaves at most one entry per callback.
        Remove(entry.Callback);
        _list.push_back(entry);
    }
    void Sort() {
        // A plain std::sort may swap entries with equal times, and the comparison of contents
        // would then fail.
        std::stable_sort(_list.begin(), _list.end(),
                         [](const ScheduledEntry& a, const ScheduledEntry& b) { return a.NextCall < b.NextCall; });
    }
    ScheduledEntry TakeMin() {
        // Copied out before the erase, which would invalidate a reference. The list must not be
        // empty.
        ScheduledEntry front = _list.front();
        _list.erase(_list.begin());
        return front;
    }
    bool Remove(const ScheduledUpdate& callback) {
        const auto it =
            std::find_if(_list.begin(), _list.end(), [&](const ScheduledEntry& e) { return e.Callback == callback; });
        if (it == _list.end()) return false;
        _list.erase(it);
        return true;
    }
    void Clear() { _list.clear(); }
    const std::vector<ScheduledEntry>& Entries() const { return _list; }

private:
    std::vector<ScheduledEntry> _list;
};

std::vector<ScheduledEntry> Entries(const ScheduleStore& store) {
    std::vector<ScheduledEntry> entries(static_cast<std::size_t>(store.Count()));
    store.CopyTo(entries, 0);
    return entries;
}

TEST(ScheduleStoreTest, BehavesLikeAListSortedOnRequestWithEqualTimesInStoredOrder) {
    // Few callbacks and few distinct times, so replacements, removals and ties are frequent; enough
    // operations to pass the index's growth and the heap's stale-item rebuild several times.
    for (const int callbacks : {5, 40, 300}) {
        SCOPED_TRACE(callbacks);
        // Sized once and not resized later, because the callbacks hold addresses of its elements.
        std::vector<Target> targets(static_cast<std::size_t>(callbacks));
        std::mt19937 random(static_cast<unsigned>(callbacks));
        ScheduleStore store(4);
        ListModel model;
        const auto callback = [&] { return ScheduledUpdate::Bind<&Target::Fire>(&targets[random() % targets.size()]); };
        for (int step = 0; step < 20000; ++step) {
            const unsigned op = random() % 100;
            if (op < 45) {
                // Braces evaluate their items left to right, so the two random draws come in a
                // fixed order and a seed replays the same run. The entry is built once and given
                // to both sides.
                const ScheduledEntry entry{callback(), static_cast<double>(random() % 8), 1.0};
                store.Add(entry);
                model.Add(entry);
            } else if (op < 60) {
                const ScheduledUpdate target = callback();
                ASSERT_EQ(store.Remove(target), model.Remove(target));
            } else if (op < 75) {
                store.Sort();
                model.Sort();
            } else if (op < 99) {
                // Front and TakeMin throw on an empty store, so the step is skipped; nothing
                // changed, so the checks below are not missed.
                if (model.Entries().empty()) continue;
                ASSERT_EQ(store.Front(), model.Entries().front());
                ASSERT_EQ(store.TakeMin(), model.TakeMin());
            } else {
                store.Clear();
                model.Clear();
            }
            ASSERT_EQ(store.Count(), static_cast<int>(model.Entries().size()));
            // Comparing whole contents costs far more than comparing counts, so it is done on
            // every sixteenth step.
            if (step % 16 == 0) {
                ASSERT_EQ(Entries(store), model.Entries()) << "step " << step;
            }
        }
    }
}

TEST(ScheduleStoreTest, AnEmptyStoreRefusesFrontAndTakeMinAndCopyToChecksItsRoom) {
    ScheduleStore store(0);
    EXPECT_THROW(store.Front(), System::InvalidOperationException);
    EXPECT_THROW(store.TakeMin(), System::InvalidOperationException);
    Target a;
    Target b;
    // The later time is added first, so that index 1 of the copy reads 2.0 before Sort and 1.0
    // after it.
    store.Add(ScheduledEntry{ScheduledUpdate::Bind<&Target::Fire>(&a), 2.0, 0.0});
    store.Add(ScheduledEntry{ScheduledUpdate::Bind<&Target::Fire>(&b), 1.0, 0.0});
    std::vector<ScheduledEntry> target(3);
    // Two entries from index 2 need four slots and there are three. A negative index is reported
    // with a different exception type.
    EXPECT_THROW(store.CopyTo(target, 2), System::ArgumentException);
    EXPECT_THROW(store.CopyTo(target, -1), System::ArgumentOutOfRangeException);
    store.CopyTo(target, 1);
    EXPECT_EQ(target[1].NextCall, 2.0) << "pending entries keep the order they were added in";
    store.Sort();
    store.CopyTo(target, 1);
    EXPECT_EQ(target[1].NextCall, 1.0);
    // This drops the entries along with the memory, and the store accepts new ones afterwards.
    store.ReleaseMemory();
    EXPECT_EQ(store.Count(), 0);
    store.Add(ScheduledEntry{ScheduledUpdate::Bind<&Target::Fire>(&a), 3.0, 0.0});
    EXPECT_EQ(store.TakeMin().NextCall, 3.0);
}

} // namespace
