#pragma once
// The device's wall clock: the current UTC instant and the local zone's offset from UTC. It is
// separate from the engine's frame clock and from the backend's server time. The default source
// reads the system clock and takes the local zone from the C library (the process's zone, so TZ
// is honoured). Tests install a ManualWallClock so that nothing depends on the machine's time or
// zone. Safe to read from any thread.
#include <atomic>
#include <cstdint>
#include <memory>

#include "System/TimeSpan.h"

namespace System {

class DateTime;
class ManualWallClock;

class WallClock {
public:
    class ISource {
    public:
        virtual ~ISource() = default;
        // Ticks of the current UTC instant since 0001-01-01.
        virtual std::int64_t UtcTicks() = 0;
        // Local time minus UTC at the given UTC instant.
        virtual TimeSpan OffsetAtUtc(std::int64_t utcTicks) = 0;
        // Local time minus UTC for a local wall time (ambiguous and skipped hours as the zone says).
        virtual TimeSpan OffsetAtLocal(std::int64_t localTicks) = 0;
    };

    static std::int64_t UtcTicks();
    static TimeSpan OffsetAtUtc(std::int64_t utcTicks);
    static TimeSpan OffsetAtLocal(std::int64_t localTicks);
    // The offset in force now.
    static TimeSpan CurrentOffset();

    // Installs a source; null restores the system clock.
    static void SetSource(std::shared_ptr<ISource> source);
    // Restores the system clock.
    static void Reset();
    // Tests: installs and returns a manual clock standing at the given instant (its ticks are
    // taken as UTC, whatever its Kind) with a fixed local offset.
    static std::shared_ptr<ManualWallClock> UseManual(const DateTime& utcNow, TimeSpan localOffset);
};

// A wall clock that stands still until it is moved; the local zone is a fixed offset.
class ManualWallClock : public WallClock::ISource {
public:
    ManualWallClock(std::int64_t utcTicks, TimeSpan localOffset)
        : _utcTicks(utcTicks), _offsetTicks(localOffset.Ticks()) {}

    void SetUtcTicks(std::int64_t utcTicks) { _utcTicks.store(utcTicks); }
    void Set(const DateTime& utcNow);
    void Advance(TimeSpan by) { _utcTicks.fetch_add(by.Ticks()); }
    void SetLocalOffset(TimeSpan offset) { _offsetTicks.store(offset.Ticks()); }

    std::int64_t UtcTicks() override { return _utcTicks.load(); }
    TimeSpan OffsetAtUtc(std::int64_t) override { return TimeSpan(_offsetTicks.load()); }
    TimeSpan OffsetAtLocal(std::int64_t) override { return TimeSpan(_offsetTicks.load()); }

private:
    std::atomic<std::int64_t> _utcTicks;
    std::atomic<std::int64_t> _offsetTicks;
};

} // namespace System
