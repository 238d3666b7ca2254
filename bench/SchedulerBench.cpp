// The update scheduler beside a plain std::priority_queue timer queue: one tick over 10,000
// periodic entries of which 10 are due (each run re-arms its entry), and scheduling plus
// unscheduling one callback next to a store of 0 or 10,000 entries (beside a multimap indexed by
// callback). The tick runs with one period for all entries (/0: re-armed entries go to the back
// of the store) and with periods spread over 20 to 100 s (/1: re-armed entries land anywhere, and
// the tick length is set so that 10 entries are due per tick on average). Time comes from a
// simulated clock that only the benchmark moves, so every tick finds exactly 10 due entries and
// the budget never cuts one short. "allocs" counts heap allocations per operation.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <functional>
#include <map>
#include <new>
#include <queue>
#include <unordered_map>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"

namespace {

using Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using Quarrowe::Common::UpdateScheduler::Scheduler;

constexpr int EntryCount = 10000;
constexpr int DuePerTick = 10;
constexpr double Period = 100.0;
// Entry i first falls due at (i + 1) * Step; each tick moves the clock by DuePerTick steps. An
// entry that ran is re-armed at the tick start + Period, which is again DuePerTick steps after the
// group before it, so the steady state keeps 10 due entries per tick.
constexpr double Step = Period / EntryCount;

double PeriodOf(int i, bool mixed) {
    return mixed ? 20.0 + 80.0 * static_cast<double>((i * 37) % 101) / 100.0 : Period;
}

// The clock step per tick that makes DuePerTick entries due per tick on average.
double TickLength(bool mixed) {
    double rate = 0.0;
    for (int i = 0; i < EntryCount; ++i) rate += 1.0 / PeriodOf(i, mixed);
    return DuePerTick / rate;
}

struct Target {
    long long runs = 0;
    void Fire() { ++runs; }
};

class ClockScope {
public:
    ClockScope() { Engine::Time::SetClock(&_clock); }
    ~ClockScope() { Engine::Time::SetClock(nullptr); }
    void Advance(double seconds) { _clock.AdvanceRealTime(seconds); }

private:
    Engine::SimulatedClock _clock;
};

long long TotalRuns(const std::vector<Target>& targets) {
    long long total = 0;
    for (const Target& t : targets) total += t.runs;
    return total;
}

void BM_Tick_Scheduler(benchmark::State& state) {
    const bool mixed = state.range(0) != 0;
    const double tickLength = TickLength(mixed);
    ClockScope clock;
    std::vector<Target> targets(EntryCount);
    Scheduler scheduler;
    for (int i = 0; i < EntryCount; ++i) {
        scheduler.Schedule(ScheduledUpdate::Bind<&Target::Fire>(&targets[static_cast<std::size_t>(i)]), (i + 1) * Step,
                           PeriodOf(i, mixed));
    }
    // Warm up into the steady state (the first tick sorts the whole unsorted store).
    for (int i = 0; i < 1000; ++i) {
        clock.Advance(tickLength);
        scheduler.Tick();
    }
    const long long before = TotalRuns(targets);
    {
        Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            clock.Advance(tickLength);
            scheduler.Tick();
        }
    }
    state.counters["due"] = static_cast<double>(TotalRuns(targets) - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Tick_Scheduler)->Arg(0)->Arg(1);

// The peer: a min-heap of (due time, period, callback) doing the same work per due entry: take it
// out, re-arm it from the tick start, run it.
struct TimerEntry {
    double nextCall;
    double period;
    std::function<void()> callback;
};
struct LaterFirst {
    bool operator()(const TimerEntry& a, const TimerEntry& b) const { return a.nextCall > b.nextCall; }
};

void BM_Tick_PriorityQueue(benchmark::State& state) {
    const bool mixed = state.range(0) != 0;
    const double tickLength = TickLength(mixed);
    ClockScope clock;
    std::vector<Target> targets(EntryCount);
    std::vector<TimerEntry> storage;
    storage.reserve(EntryCount + 1);
    std::priority_queue<TimerEntry, std::vector<TimerEntry>, LaterFirst> queue(LaterFirst{}, std::move(storage));
    for (int i = 0; i < EntryCount; ++i) {
        Target* t = &targets[static_cast<std::size_t>(i)];
        queue.push(
            TimerEntry{Engine::Time::RealtimeSinceStartup() + (i + 1) * Step, PeriodOf(i, mixed), [t] { t->Fire(); }});
    }
    const auto tick = [&] {
        const double now = Engine::Time::RealtimeSinceStartup();
        while (!queue.empty() && queue.top().nextCall <= now) {
            TimerEntry entry = std::move(const_cast<TimerEntry&>(queue.top()));
            queue.pop();
            queue.push(TimerEntry{now + entry.period, entry.period, entry.callback});
            entry.callback();
        }
    };
    for (int i = 0; i < 1000; ++i) {
        clock.Advance(tickLength);
        tick();
    }
    const long long before = TotalRuns(targets);
    {
        Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            clock.Advance(tickLength);
            tick();
        }
    }
    state.counters["due"] = static_cast<double>(TotalRuns(targets) - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Tick_PriorityQueue)->Arg(0)->Arg(1);

// Schedule and unschedule of one callback, each found through the store's index by callback.
void BM_ScheduleUnschedule(benchmark::State& state) {
    ClockScope clock;
    const auto stored = static_cast<std::size_t>(state.range(0));
    std::vector<Target> targets(stored + 1);
    Scheduler scheduler;
    for (std::size_t i = 0; i < stored; ++i) {
        scheduler.Schedule(ScheduledUpdate::Bind<&Target::Fire>(&targets[i]), 1.0 + static_cast<double>(i), 0.0);
    }
    Target& probe = targets[stored];
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        auto handle = scheduler.ScheduleOnce(ScheduledUpdate::Bind<&Target::Fire>(&probe), 0.5);
        benchmark::DoNotOptimize(handle);
        scheduler.Unschedule(ScheduledUpdate::Bind<&Target::Fire>(&probe));
    }
}
BENCHMARK(BM_ScheduleUnschedule)->Arg(0)->Arg(EntryCount);

// The peer: a multimap by due time with an index by callback, so both steps are lookups.
void BM_ScheduleUnschedule_IndexedMultimap(benchmark::State& state) {
    using Store = std::multimap<double, ScheduledUpdate>;
    struct Key {
        const void* target;
        const void* method;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept {
            return std::hash<const void*>{}(k.target) ^ (std::hash<const void*>{}(k.method) << 1);
        }
    };
    const auto stored = static_cast<std::size_t>(state.range(0));
    std::vector<Target> targets(stored + 1);
    Store store;
    std::unordered_map<Key, Store::iterator, KeyHash> index;
    const auto schedule = [&](const ScheduledUpdate& update, double due) {
        const Key key{update.Target(), update.Method()};
        if (auto found = index.find(key); found != index.end()) {
            store.erase(found->second);
            index.erase(found);
        }
        index.emplace(key, store.emplace(due, update));
    };
    const auto unschedule = [&](const ScheduledUpdate& update) {
        if (auto found = index.find(Key{update.Target(), update.Method()}); found != index.end()) {
            store.erase(found->second);
            index.erase(found);
        }
    };
    for (std::size_t i = 0; i < stored; ++i) {
        schedule(ScheduledUpdate::Bind<&Target::Fire>(&targets[i]), 1.0 + static_cast<double>(i));
    }
    Target& probe = targets[stored];
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        schedule(ScheduledUpdate::Bind<&Target::Fire>(&probe), 0.5);
        unschedule(ScheduledUpdate::Bind<&Target::Fire>(&probe));
    }
    benchmark::DoNotOptimize(store.size());
}
BENCHMARK(BM_ScheduleUnschedule_IndexedMultimap)->Arg(0)->Arg(EntryCount);

} // namespace

BENCHMARK_MAIN();
