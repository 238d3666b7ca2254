#pragma once
// The scheduler's callback type and its stored entry.
#include <cstddef>

#include "System/Delegate.h"

namespace Quarrowe::Common::UpdateScheduler {

// Identity is target and method: a callback bound anew to the same member of the same object
// matches the one scheduled before. Bind named members (Bind<&T::M>(this)) so unscheduling works.
using ScheduledUpdate = System::Delegate<void()>;

struct ScheduledEntryComparer;

struct ScheduledEntry {
    ScheduledUpdate Callback;
    // Absolute seconds of real time since start-up from which the entry is due.
    double NextCall = 0.0;
    // Above 0: periodic; 0 or below: one-shot.
    double Period = 0.0;

    static const ScheduledEntryComparer Comparer;

    // Whole-value equality (callback, times and period); the scheduler itself matches by callback
    // alone through Comparer.
    friend bool operator==(const ScheduledEntry& a, const ScheduledEntry& b) noexcept {
        return a.Callback == b.Callback && a.NextCall == b.NextCall && a.Period == b.Period;
    }
};

// Entries are equal when their callbacks are; times take no part.
struct ScheduledEntryComparer {
    bool operator()(const ScheduledEntry& a, const ScheduledEntry& b) const noexcept {
        return a.Callback == b.Callback;
    }
    std::size_t Hash(const ScheduledEntry& e) const noexcept { return e.Callback.Hash(); }
};

inline const ScheduledEntryComparer ScheduledEntry::Comparer{};

// Ascending NextCall; equal times compare equal, with no further tie-break.
struct ScheduledEntryComparison {
    int operator()(const ScheduledEntry& a, const ScheduledEntry& b) const noexcept {
        if (a.NextCall < b.NextCall) return -1;
        if (b.NextCall < a.NextCall) return 1;
        return 0;
    }
};

} // namespace Quarrowe::Common::UpdateScheduler
