#pragma once
// A calendar instant in 100-nanosecond ticks since 0001-01-01 00:00 with a Kind, following the
// runtime's rules: comparisons and equality look at the ticks only, arithmetic is range checked,
// local time comes from the wall clock's zone (WallClock.h). Text is always in the invariant
// culture ("MM/dd/yyyy HH:mm:ss", English month and day names, "AM"/"PM").
#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "System/TimeSpan.h"

namespace System {

enum class DateTimeKind : int { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : int { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

inline constexpr std::array<std::string_view, 3> DateTimeKindNames{"Unspecified", "Utc", "Local"};
inline constexpr std::array<std::string_view, 7> DayOfWeekNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                                "Thursday", "Friday", "Saturday"};
// The member's name, or the number as text for a value outside the enumeration.
std::string ToString(DateTimeKind kind);
std::string ToString(DayOfWeek day);

// How parsing treats white space and time zones. Only the flags below are honoured.
enum class DateTimeStyles : int {
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowInnerWhite = 4,
    AllowWhiteSpaces = 7,
    NoCurrentDateDefault = 8,
    // A text with a zone (or assumed one) is converted to UTC and given Kind Utc.
    AdjustToUniversal = 16,
    // A text without a zone is taken as local / as UTC. Without AdjustToUniversal an assumed UTC
    // time is converted to local time.
    AssumeLocal = 32,
    AssumeUniversal = 64,
    // "Z" gives a Utc result unconverted; an offset still converts to local time.
    RoundtripKind = 128,
};
constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) noexcept {
    return static_cast<DateTimeStyles>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr DateTimeStyles operator&(DateTimeStyles a, DateTimeStyles b) noexcept {
    return static_cast<DateTimeStyles>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(DateTimeStyles value, DateTimeStyles flag) noexcept { return (value & flag) == flag; }

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch; // 1970-01-01 00:00:00 UTC

    // 0001-01-01 00:00:00, Unspecified.
    constexpr DateTime() noexcept = default;
    // ArgumentOutOfRangeException outside MinTicks..MaxTicks, ArgumentException for a bad kind.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();    // local time from the wall clock, Kind Local
    static DateTime UtcNow(); // Kind Utc
    static DateTime Today();  // Now's date, Kind Local

    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind);

    // The Unix helpers of the runtime's offset type: results are Utc; the To* forms convert
    // to UTC first (as ToUniversalTime) and round toward the past to whole units.
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;

    constexpr std::int64_t Ticks() const noexcept { return _ticks; }
    constexpr DateTimeKind Kind() const noexcept { return _kind; }
    int Year() const noexcept;
    int Month() const noexcept;
    int Day() const noexcept;
    constexpr int Hour() const noexcept { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    constexpr int Minute() const noexcept { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    constexpr int Second() const noexcept { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    constexpr int Millisecond() const noexcept {
        return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000);
    }
    constexpr DateTime Date() const noexcept { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind, Raw{}); }
    constexpr TimeSpan TimeOfDay() const noexcept { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
    constexpr System::DayOfWeek DayOfWeek() const noexcept {
        return static_cast<System::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
    }
    int DayOfYear() const noexcept;

    // Range-checked: ArgumentOutOfRangeException when the result leaves the calendar. The double
    // forms round the value to whole milliseconds, halves away from zero.
    DateTime Add(TimeSpan value) const;
    DateTime AddTicks(std::int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clamped to the length of the resulting month (01-31 plus one month is 02-28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    TimeSpan Subtract(DateTime other) const noexcept { return TimeSpan(_ticks - other._ticks); }
    DateTime Subtract(TimeSpan value) const;

    // Utc stays; Local and Unspecified are taken as local time. Results beyond the calendar are
    // clamped to MinValue / MaxValue.
    DateTime ToUniversalTime() const;
    // Local stays; Utc and Unspecified are taken as UTC.
    DateTime ToLocalTime() const;

    static int Compare(DateTime a, DateTime b) noexcept {
        return a._ticks < b._ticks ? -1 : a._ticks > b._ticks ? 1 : 0;
    }
    int CompareTo(DateTime other) const noexcept { return Compare(*this, other); }
    bool Equals(DateTime other) const noexcept { return _ticks == other._ticks; }
    // Ticks only: Kind is ignored.
    friend constexpr bool operator==(DateTime a, DateTime b) noexcept { return a._ticks == b._ticks; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) noexcept { return a._ticks <=> b._ticks; }

    // "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // Standard formats (d D f F g G m M o O r R s t T u U y Y) or custom ones (y M d h H m s f F
    // t K z g, ':' '/', quoted literals, '\' escapes, '%' for a lone specifier); FormatException
    // for a bad format. K gives "Z" for Utc, "" for Unspecified and "+hh:mm" for Local.
    std::string ToString(std::string_view format) const;

    // ISO 8601 ("2024-01-31", "2024-01-31T08:15", "2024-01-31T08:15:00", with a fraction of at
    // least one digit whose digits past the seventh round to the nearest tick, "Z" or an offset such
    // as "+02:00", "+0200", "+02", white space allowed before the zone; two digits for each time
    // field after the 'T'; a space may stand for the 'T', with one or two digits for each time
    // field), the same with '/' between the date's parts, the
    // invariant "01/31/2024[ 08:15[:00]]" with an optional "AM"/"PM", and "Wed, 31 Jan 2024
    // 08:15:00 GMT". White space around is allowed. A zone converts to local time unless the
    // styles say otherwise. FormatException for other text.
    static DateTime Parse(std::string_view text, DateTimeStyles styles = DateTimeStyles::None);
    static bool TryParse(std::string_view text, DateTime& result, DateTimeStyles styles = DateTimeStyles::None);
    // The text must match the format exactly (the custom specifiers of ToString, or a standard
    // one); an unquoted 'Z' in the format matches "Z" or "GMT" as UTC. A year of ten or more 'y'
    // matches no text.
    static DateTime ParseExact(std::string_view text, std::string_view format,
                               DateTimeStyles styles = DateTimeStyles::None);
    static bool TryParseExact(std::string_view text, std::string_view format, DateTime& result,
                              DateTimeStyles styles = DateTimeStyles::None);

    friend void PrintTo(const DateTime& value, std::ostream* os);

private:
    struct Raw {};
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, Raw) noexcept : _ticks(ticks), _kind(kind) {}
    friend struct DateTimeAccess;

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, Raw{}};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified, Raw{}};
inline constexpr DateTime DateTime::UnixEpoch{621'355'968'000'000'000, DateTimeKind::Utc, Raw{}};

inline DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
inline DateTime operator-(DateTime a, TimeSpan b) { return a.Subtract(b); }
inline TimeSpan operator-(DateTime a, DateTime b) noexcept { return a.Subtract(b); }
inline DateTime& operator+=(DateTime& a, TimeSpan b) { return a = a.Add(b); }
inline DateTime& operator-=(DateTime& a, TimeSpan b) { return a = a.Subtract(b); }

} // namespace System

template <>
struct std::hash<System::DateTime> {
    std::size_t operator()(System::DateTime value) const noexcept { return std::hash<std::int64_t>{}(value.Ticks()); }
};
