/*
 * Builds durations held as a signed 64-bit tick count, does arithmetic on them and turns them into
 * text and back. Components and scaled doubles pass through whole milliseconds and are
 * range-checked before they become ticks, so an oversized input throws instead of wrapping. For
 * output the ticks are split into a sign and non-negative parts, which either a standard layout or
 * a custom pattern then prints. For input one scanner returns an error code, which Parse turns
 * into exceptions and TryParse into false. The functions here change no shared state.
 */
#include "System/TimeSpan.h"
#include "System/Detail/FormatScanning.h"

#include <cmath>
#include <limits>
#include <ostream>

#include "System/Exception.h"

namespace System {

namespace {

using Detail::AppendPadded;
using Detail::PowersOfTen;
using Detail::RepeatCount;

constexpr const char* TooLong = "TimeSpan overflowed because the duration is too long.";
constexpr const char* NotANumber = "TimeSpan does not accept floating point Not-a-Number values.";
constexpr const char* BadFormat = "Input string was not in a correct format.";
constexpr const char* BadText = "String was not recognized as a valid TimeSpan.";
constexpr const char* ElementTooLarge =
    "The TimeSpan could not be parsed because at least one of the numeric components is out of range or "
    "contains too many digits.";

// Integer division truncates toward zero, so a whole millisecond count within these two bounds can
// be multiplied back into ticks without overflow.
constexpr std::int64_t MaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t MinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;

// Scale, round half away from zero to whole milliseconds, truncate.
TimeSpan Interval(double value, double scale) {
    // NaN has to go first: it compares false against both bounds below and would reach the integer
    // cast, which is undefined for it.
    if (std::isnan(value)) throw ArgumentException(NotANumber);
    // The cast below truncates, so half a unit is added away from zero first: 1000.6 becomes
    // 1001.1 and gives 1001, while -1.5 becomes -2.0 and gives -2.
    const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    // Tested while still a double, because casting an out-of-range value is undefined. Infinities
    // end here too.
    if (millis > static_cast<double>(MaxMilliseconds) || millis < static_cast<double>(MinMilliseconds))
        throw OverflowException(TooLong);
    return TimeSpan(static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// A tick count held in a double, already rounded. 2^63 compares equal to INT64_MAX as a double
// and maps to MaxValue.
TimeSpan FromDoubleTicks(double ticks) {
    constexpr double limit = 9223372036854775808.0; // 2^63
    // NaN can arrive even though the callers reject NaN arguments: zero ticks times infinity, or
    // zero divided by zero, produces it.
    if (std::isnan(ticks) || ticks > limit || ticks < -limit) throw OverflowException(TooLong);
    // 2^63 itself does not fit the cast below; -2^63 does and gives INT64_MIN.
    if (ticks >= limit) return TimeSpan::MaxValue;
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// Components may have either sign and exceed their usual range, since they are simply summed: 1
// hour and 90 minutes make 9,000 seconds, or 2:30:00.
std::int64_t ComponentTicks(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                            std::int64_t milliseconds) {
    // The constructors pass ints widened to 64 bits, so even the largest day count gives about
    // 1.9e17 milliseconds and this sum cannot overflow. The check that follows protects the
    // multiplication into ticks.
    const std::int64_t total = (days * 86'400 + hours * 3'600 + minutes * 60 + seconds) * 1'000 + milliseconds;
    if (total > MaxMilliseconds || total < MinMilliseconds) throw ArgumentOutOfRangeException(TooLong);
    return total * TimeSpan::TicksPerMillisecond;
}

// Copies a quoted literal starting at the opening quote; returns the characters consumed.
std::size_t AppendQuoted(std::string_view format, std::size_t pos, std::string& out) {
    Detail::QuotedError error{};
    if (auto consumed = Detail::ReadQuoted(format, pos, out, error)) return *consumed;
    throw FormatException(BadFormat);
}

// The numbers are magnitudes; the sign lives in negative alone, so a formatter that wants a minus
// must write it itself.
struct Parts {
    bool negative;
    std::int64_t days, hours, minutes, seconds, fraction; // fraction in ticks
};

// Division truncates toward zero, so the day count and the remainder never have opposite signs:
// -36 hours gives -1 day and -12 hours, stored as negative, 1 day, 12 hours.
Parts Split(std::int64_t ticks) {
    // Work on the magnitude piecewise so MinValue never has to be negated.
    const std::int64_t day = ticks / TimeSpan::TicksPerDay;
    const std::int64_t rest = ticks % TimeSpan::TicksPerDay;
    // The remainder is shorter than a day, so negating it cannot overflow, whatever ticks was.
    const std::int64_t time = rest < 0 ? -rest : rest;
    return Parts{ticks < 0,
                 day < 0 ? -day : day,
                 time / TimeSpan::TicksPerHour % 24,
                 time / TimeSpan::TicksPerMinute % 60,
                 time / TimeSpan::TicksPerSecond % 60,
                 time % TimeSpan::TicksPerSecond};
}

// Writes no sign, so -1.5 hours and 1.5 hours both give "1:30" for h\:mm. Each case sets len to
// the pattern characters it used, and the loop moves on by that much.
std::string FormatCustom(std::int64_t ticks, std::string_view format) {
    const Parts p = Split(ticks);
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        int len = 1;
        switch (ch) {
        case 'h':
        case 'm':
        case 's': {
            len = RepeatCount(format, i);
            if (len > 2) throw FormatException(BadFormat);
            // These are the parts left after whole days: for 30 hours, h prints 6 and the day
            // shows only through d.
            const std::int64_t value = ch == 'h' ? p.hours : ch == 'm' ? p.minutes : p.seconds;
            AppendPadded(out, value, len);
            break;
        }
        case 'f': {
            len = RepeatCount(format, i);
            if (len > 7) throw FormatException(BadFormat);
            // The fraction counts seven decimal places, so dividing keeps the leading len of them,
            // cut off rather than rounded: 1,234,567 with fff gives 123. Padding restores leading
            // zeros, so 500,000 with ff gives 05.
            AppendPadded(out, p.fraction / PowersOfTen[7 - len], len);
            break;
        }
        case 'F': {
            len = RepeatCount(format, i);
            if (len > 7) throw FormatException(BadFormat);
            std::int64_t value = p.fraction / PowersOfTen[7 - len];
            int digits = len;
            // Drops trailing zeros but keeps leading ones through digits: 500,000 with FFF starts
            // as 050 and ends as value 5 with two digits, "05". A zero fraction stops at digits 0
            // and prints nothing.
            while (digits > 0 && value % 10 == 0) {
                value /= 10;
                --digits;
            }
            if (digits > 0) AppendPadded(out, value, digits);
            break;
        }
        case 'd': {
            len = RepeatCount(format, i);
            // Eight digits are enough for the longest duration, 10,675,199 days.
            if (len > 8) throw FormatException(BadFormat);
            AppendPadded(out, p.days, len);
            break;
        }
        case '\'':
        case '"': len = static_cast<int>(AppendQuoted(format, i, out)); break;
        case '%': {
            // A lone specifier; "%%" and a trailing '%' are errors.
            if (i + 1 >= format.size() || format[i + 1] == '%') throw FormatException(BadFormat);
            // The substring is one character and not '%', so the recursion goes one level deep.
            // This form lets a lone custom specifier be used, as in %h, since ToString takes a
            // one-character format as a standard one.
            out += FormatCustom(ticks, format.substr(i + 1, 1));
            len = 2;
            break;
        }
        case '\\':
            if (i + 1 >= format.size()) throw FormatException(BadFormat);
            out += format[i + 1];
            len = 2;
            break;
        // Separators are not implied: a bare ':' or '.' or space lands here and must be quoted or
        // escaped.
        default: throw FormatException(BadFormat);
        }
        i += static_cast<std::size_t>(len);
    }
    return out;
}

std::string FormatStandard(std::int64_t ticks, char kind) {
    const Parts p = Split(ticks);
    std::string out;
    if (p.negative) out += '-';
    switch (kind) {
    case 'c':
        if (p.days != 0) {
            out += std::to_string(p.days);
            out += '.';
        }
        AppendPadded(out, p.hours, 2);
        break;
    case 'g':
        if (p.days != 0) {
            out += std::to_string(p.days);
            out += ':';
        }
        out += std::to_string(p.hours);
        break;
    default: // 'G'
        out += std::to_string(p.days);
        out += ':';
        AppendPadded(out, p.hours, 2);
        break;
    }
    out += ':';
    AppendPadded(out, p.minutes, 2);
    out += ':';
    AppendPadded(out, p.seconds, 2);
    if (kind == 'G' || (kind == 'c' && p.fraction != 0)) {
        out += '.';
        AppendPadded(out, p.fraction, 7);
    } else if (kind == 'g' && p.fraction != 0) {
        std::int64_t value = p.fraction;
        int digits = 7;
        // Ends because the branch requires a nonzero fraction. 500,000 shrinks to 5 while digits
        // falls from 7 to 2, so it prints as 05.
        while (value % 10 == 0) {
            value /= 10;
            --digits;
        }
        out += '.';
        AppendPadded(out, value, digits);
    }
    return out;
}

enum class ParseError { None, Format, Overflow };

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads an optional minus, then numbers joined by '.' or ':', with white space allowed only at the
// two ends. Writes result only when it returns None.
ParseError ParseConstant(std::string_view s, TimeSpan& result) {
    std::size_t pos = 0;
    while (pos < s.size() && IsSpace(s[pos])) ++pos;
    std::size_t end = s.size();
    while (end > pos && IsSpace(s[end - 1])) --end;
    s = s.substr(0, end);

    bool negative = false;
    if (pos < s.size() && s[pos] == '-') {
        negative = true;
        ++pos;
    }
    // Numbers and the separators between them, then the layout is told by the separators.
    struct Number {
        std::int64_t value = 0;
        int digits = 0;
    };
    // The longest layout has five numbers: days, hours, minutes, seconds and fraction. The n == 5
    // test below keeps the index inside the array when a fifth number is followed by another
    // separator.
    Number numbers[5];
    std::string seps;
    bool tooLarge = false;
    for (int n = 0;; ++n) {
        // Demanding a digit at each start rejects empty text, a leading '+', a trailing separator
        // and two separators in a row.
        if (n == 5 || pos >= s.size() || !IsDigit(s[pos])) return ParseError::Format;
        Number& number = numbers[n];
        for (; pos < s.size() && IsDigit(s[pos]); ++pos, ++number.digits) {
            // Ten digits fit easily in 64 bits; further ones, leading zeros included, only set the
            // flag. Scanning goes on so that malformed text later in the input is still reported
            // as Format, not Overflow.
            if (number.digits >= 10)
                tooLarge = true;
            else
                number.value = number.value * 10 + (s[pos] - '0');
        }
        if (pos == s.size()) break;
        if (s[pos] != '.' && s[pos] != ':') return ParseError::Format;
        seps += s[pos++];
    }

    std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0;
    const Number* fraction = nullptr;
    const auto at = [&](int i) { return numbers[i].value; };
    // A single number means days, so "24" is 24 days, whereas "24:00" is hours and minutes and
    // fails the hour check below.
    if (seps.empty()) {
        days = at(0);
    } else if (seps == ":" || seps == "::" || seps == "::.") {
        hours = at(0), minutes = at(1);
        if (seps.size() > 1) seconds = at(2);
        if (seps.size() > 2) fraction = &numbers[3];
    } else if (seps == ".:" || seps == ".::" || seps == ".::." || seps == ":::" || seps == ":::.") {
        // Three colons mean days first, as in "1:02:03:04"; with fewer colons, days need a dot, so
        // "1.02:03" is 1 day, 2 hours, 3 minutes.
        days = at(0), hours = at(1), minutes = at(2);
        if (seps.size() > 2) seconds = at(3);
        if (seps.size() > 3) fraction = &numbers[4];
    } else {
        return ParseError::Format;
    }
    // The day limit keeps the multiplication by TicksPerDay below within 64 bits; the exact limit
    // is tested on the sum.
    if (tooLarge || hours > 23 || minutes > 59 || seconds > 59 || days > 10'675'199) return ParseError::Overflow;
    std::int64_t fractionTicks = 0;
    if (fraction) {
        if (fraction->digits > 7) return ParseError::Overflow;
        // Scales by the digits written, so "5" gives 5,000,000 ticks and "05" gives 500,000. The
        // seven-digit check above also keeps this index from going negative.
        fractionTicks = fraction->value * PowersOfTen[7 - fraction->digits];
    }
    // The magnitude may reach 2^63 (MinValue), so it is summed unsigned.
    const std::uint64_t magnitude =
        static_cast<std::uint64_t>(days * TimeSpan::TicksPerDay) +
        static_cast<std::uint64_t>(hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute +
                                   seconds * TimeSpan::TicksPerSecond + fractionTicks);
    // A negative value may be one tick larger in magnitude, because INT64_MIN is -2^63 and
    // INT64_MAX is 2^63 - 1.
    const std::uint64_t limit = static_cast<std::uint64_t>(INT64_MAX) + (negative ? 1 : 0);
    if (magnitude > limit) return ParseError::Overflow;
    // Negated while unsigned: 2^63 stays 2^63 and converts to INT64_MIN, whereas negating the
    // signed value would overflow.
    result = TimeSpan(negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude));
    return ParseError::None;
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : _ticks(ComponentTicks(0, hours, minutes, seconds, 0)) {}
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : _ticks(ComponentTicks(days, hours, minutes, seconds, 0)) {}
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : _ticks(ComponentTicks(days, hours, minutes, seconds, milliseconds)) {}

// The second argument is the milliseconds in one unit. All five factories therefore round to whole
// milliseconds, and FromSeconds(0.0004) is zero.
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1'000); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000); }
TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86'400'000); }

// Totals multiply by the reciprocal rather than divide (the last bit can differ).
double TimeSpan::TotalDays() const noexcept { return static_cast<double>(_ticks) * (1.0 / TicksPerDay); }
double TimeSpan::TotalHours() const noexcept { return static_cast<double>(_ticks) * (1.0 / TicksPerHour); }
double TimeSpan::TotalMinutes() const noexcept { return static_cast<double>(_ticks) * (1.0 / TicksPerMinute); }
double TimeSpan::TotalSeconds() const noexcept { return static_cast<double>(_ticks) * (1.0 / TicksPerSecond); }
double TimeSpan::TotalMilliseconds() const noexcept {
    // Near the ends of the range the quotient has a fraction beyond the whole-millisecond bounds;
    // the clamps below cut it off.
    const double value = static_cast<double>(_ticks) * (1.0 / TicksPerMillisecond);
    if (value > static_cast<double>(MaxMilliseconds)) return static_cast<double>(MaxMilliseconds);
    if (value < static_cast<double>(MinMilliseconds)) return static_cast<double>(MinMilliseconds);
    return value;
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t result = 0;
    // The builtin returns true when the exact sum does not fit, which avoids the undefined
    // behaviour of signed overflow.
    if (__builtin_add_overflow(_ticks, other._ticks, &result)) throw OverflowException(TooLong);
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t result = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &result)) throw OverflowException(TooLong);
    return TimeSpan(result);
}

TimeSpan TimeSpan::Negate() const {
    if (_ticks == INT64_MIN)
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-_ticks);
}

TimeSpan TimeSpan::Duration() const {
    if (_ticks == INT64_MIN)
        throw OverflowException(
            "The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
            "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(_ticks < 0 ? -_ticks : _ticks);
}

TimeSpan TimeSpan::Multiply(double factor) const {
    if (std::isnan(factor)) throw ArgumentException(NotANumber);
    // In the default rounding mode ties go to the even tick: 5 ticks times 0.5 gives 2, and 7
    // times 0.5 gives 4. Tick counts beyond 2^53 may lose their last digits in the double, even
    // with a factor of 1.
    return FromDoubleTicks(std::nearbyint(static_cast<double>(_ticks) * factor));
}

TimeSpan TimeSpan::Divide(double divisor) const {
    if (std::isnan(divisor)) throw ArgumentException(NotANumber);
    // A zero divisor yields infinity, or NaN for zero ticks, and FromDoubleTicks turns both into
    // OverflowException.
    return FromDoubleTicks(std::nearbyint(static_cast<double>(_ticks) / divisor));
}

// Gives a plain ratio, 1.5 for 3 hours over 2 hours. A zero divisor gives infinity or NaN instead
// of throwing.
double TimeSpan::Divide(TimeSpan divisor) const noexcept {
    return static_cast<double>(_ticks) / static_cast<double>(divisor._ticks);
}

std::string TimeSpan::ToString() const { return FormatStandard(_ticks, 'c'); }

std::string TimeSpan::ToString(std::string_view format) const {
    if (format.empty()) return ToString();
    // One character is never read as a custom pattern, so "h" throws while "%h" prints the hours.
    if (format.size() == 1) {
        switch (format[0]) {
        case 'c':
        case 't':
        case 'T': return FormatStandard(_ticks, 'c');
        case 'g': return FormatStandard(_ticks, 'g');
        case 'G': return FormatStandard(_ticks, 'G');
        default: throw FormatException(BadFormat);
        }
    }
    return FormatCustom(_ticks, format);
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    TimeSpan result;
    switch (ParseConstant(text, result)) {
    case ParseError::None: return result;
    case ParseError::Overflow: throw OverflowException(ElementTooLarge);
    default: throw FormatException(BadText);
    }
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) noexcept {
    TimeSpan value;
    if (ParseConstant(text, value) != ParseError::None) {
        // On failure the caller's previous value is replaced by Zero, not kept.
        result = Zero;
        return false;
    }
    result = value;
    return true;
}

// GoogleTest looks for a function of this name and signature to print values in failure messages.
void PrintTo(const TimeSpan& value, std::ostream* os) { *os << value.ToString(); }

} // namespace System
