#pragma once
// A signed duration in 100-nanosecond ticks, with the runtime's arithmetic, overflow errors and
// text forms. Text is always in the invariant culture.
#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace System {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1'000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    constexpr TimeSpan() noexcept = default;
    constexpr explicit TimeSpan(std::int64_t ticks) noexcept : _ticks(ticks) {}
    // Component constructors; a total outside the tick range throws ArgumentOutOfRangeException.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds);

    static constexpr TimeSpan FromTicks(std::int64_t ticks) noexcept { return TimeSpan(ticks); }
    // The double factories round to the nearest whole millisecond, halves away from zero
    // (no sub-millisecond ticks are kept). NaN throws ArgumentException,
    // a result beyond the range OverflowException.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr std::int64_t Ticks() const noexcept { return _ticks; }
    // Whole-unit components; each carries the sign of the span.
    constexpr int Days() const noexcept { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const noexcept { return static_cast<int>((_ticks / TicksPerHour) % 24); }
    constexpr int Minutes() const noexcept { return static_cast<int>((_ticks / TicksPerMinute) % 60); }
    constexpr int Seconds() const noexcept { return static_cast<int>((_ticks / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const noexcept { return static_cast<int>((_ticks / TicksPerMillisecond) % 1000); }

    double TotalDays() const noexcept;
    double TotalHours() const noexcept;
    double TotalMinutes() const noexcept;
    double TotalSeconds() const noexcept;
    double TotalMilliseconds() const noexcept;

    // Checked arithmetic: OverflowException when the result leaves the tick range.
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    TimeSpan Negate() const;
    TimeSpan Duration() const;
    // Scaling rounds to the nearest tick, halves to even. NaN throws ArgumentException.
    TimeSpan Multiply(double factor) const;
    TimeSpan Divide(double divisor) const;
    double Divide(TimeSpan divisor) const noexcept;

    static int Compare(TimeSpan a, TimeSpan b) noexcept {
        return a._ticks < b._ticks ? -1 : a._ticks > b._ticks ? 1 : 0;
    }
    int CompareTo(TimeSpan other) const noexcept { return Compare(*this, other); }
    bool Equals(TimeSpan other) const noexcept { return _ticks == other._ticks; }
    constexpr friend bool operator==(TimeSpan, TimeSpan) noexcept = default;
    constexpr friend auto operator<=>(TimeSpan, TimeSpan) noexcept = default;

    // The constant form "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    // "c" (also "t", "T"), "g", "G", or a custom format of d, h, m, s, f, F, quoted and escaped
    // literals and % for a lone specifier. Anything else throws FormatException.
    std::string ToString(std::string_view format) const;

    // Reads "[ws][-]d[ws]" or "[ws][-][d.]h:m[:s[.fffffff]][ws]" (days may also end in ':').
    // FormatException for bad text, OverflowException for a component out of range.
    static TimeSpan Parse(std::string_view text);
    static bool TryParse(std::string_view text, TimeSpan& result) noexcept;

    friend void PrintTo(const TimeSpan& value, std::ostream* os);

private:
    std::int64_t _ticks = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

inline TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
inline TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
inline TimeSpan operator-(TimeSpan a) { return a.Negate(); }
inline TimeSpan operator+(TimeSpan a) noexcept { return a; }
inline TimeSpan& operator+=(TimeSpan& a, TimeSpan b) { return a = a.Add(b); }
inline TimeSpan& operator-=(TimeSpan& a, TimeSpan b) { return a = a.Subtract(b); }
inline TimeSpan operator*(TimeSpan a, double factor) { return a.Multiply(factor); }
inline TimeSpan operator*(double factor, TimeSpan a) { return a.Multiply(factor); }
inline TimeSpan operator/(TimeSpan a, double divisor) { return a.Divide(divisor); }
inline double operator/(TimeSpan a, TimeSpan b) noexcept { return a.Divide(b); }

} // namespace System

template <>
struct std::hash<System::TimeSpan> {
    std::size_t operator()(System::TimeSpan value) const noexcept { return std::hash<std::int64_t>{}(value.Ticks()); }
};
