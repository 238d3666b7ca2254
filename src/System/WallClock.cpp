/*
 * Answers every wall clock read through one process-wide source kept behind a mutex. The static
 * reads fetch that source with Current(), which creates a system clock when none is set, and then
 * call it after the lock is released. SetSource swaps the source for later reads, and Reset and
 * UseManual both go through it.
 */
#include "System/WallClock.h"

#include <chrono>
#include <ctime>
#include <mutex>

#include "System/DateTime.h"

namespace System {

namespace {

constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

// Division rounded down rather than toward zero, so instants before 1970 land in the right second:
// -5'000'000 ticks over 10'000'000 gives -1, where plain division gives 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The system clock, with the process's zone from the C library.
class SystemWallClock final : public WallClock::ISource {
public:
    std::int64_t UtcTicks() override {
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since)
                   .count() +
               UnixEpochTicks;
    }

    TimeSpan OffsetAtUtc(std::int64_t utcTicks) override {
        const std::time_t seconds =
            static_cast<std::time_t>(FloorDiv(utcTicks - UnixEpochTicks, TimeSpan::TicksPerSecond));
        std::tm local{};
        if (!localtime_r(&seconds, &local)) return TimeSpan::Zero;
        return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
    }

    // Lets mktime read the wall time in the process's zone, then subtracts the UTC seconds it
    // returns from the same wall time counted as if it were UTC. For 12:00 in a zone two hours
    // ahead, mktime gives 10:00 UTC and the difference is 7200 seconds.
    TimeSpan OffsetAtLocal(std::int64_t localTicks) override {
        const DateTime wall(localTicks);
        std::tm fields{};
        fields.tm_year = wall.Year() - 1900;
        fields.tm_mon = wall.Month() - 1;
        fields.tm_mday = wall.Day();
        fields.tm_hour = wall.Hour();
        fields.tm_min = wall.Minute();
        fields.tm_sec = wall.Second();
        fields.tm_isdst = -1; // let the zone decide
        const std::time_t utcSeconds = std::mktime(&fields);
        if (utcSeconds == static_cast<std::time_t>(-1)) return TimeSpan::Zero;
        const std::int64_t localSeconds = FloorDiv(localTicks - UnixEpochTicks, TimeSpan::TicksPerSecond);
        return TimeSpan((localSeconds - static_cast<std::int64_t>(utcSeconds)) * TimeSpan::TicksPerSecond);
    }
};

struct State {
    std::mutex mutex;
    std::shared_ptr<WallClock::ISource> source;
};

State& Shared() {
    static State state;
    return state;
}

// Returns a shared pointer copy, so a source replaced by another thread stays alive until the call
// on it ends.
std::shared_ptr<WallClock::ISource> Current() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    if (!state.source) state.source = std::make_shared<SystemWallClock>();
    return state.source;
}

} // namespace

std::int64_t WallClock::UtcTicks() { return Current()->UtcTicks(); }
TimeSpan WallClock::OffsetAtUtc(std::int64_t utcTicks) { return Current()->OffsetAtUtc(utcTicks); }
TimeSpan WallClock::OffsetAtLocal(std::int64_t localTicks) { return Current()->OffsetAtLocal(localTicks); }

TimeSpan WallClock::CurrentOffset() {
    // One source serves both calls; a swap in between cannot pair one clock's instant with
    // another's offset.
    const auto source = Current();
    return source->OffsetAtUtc(source->UtcTicks());
}

void WallClock::SetSource(std::shared_ptr<ISource> source) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.source = std::move(source);
}

void WallClock::Reset() { SetSource(nullptr); }

std::shared_ptr<ManualWallClock> WallClock::UseManual(const DateTime& utcNow, TimeSpan localOffset) {
    auto clock = std::make_shared<ManualWallClock>(utcNow.Ticks(), localOffset);
    SetSource(clock);
    return clock;
}

void ManualWallClock::Set(const DateTime& utcNow) { _utcTicks.store(utcNow.Ticks()); }

} // namespace System
