/*
 * Implements a calendar date and time held as a tick count from midnight of 0001-01-01 plus a
 * kind: UTC, local or unspecified. Calendar fields are computed from the ticks on demand, and
 * arithmetic works on ticks except for months and years, which go through year, month and day.
 * Formatting walks a pattern and appends text. Parsing walks the same pattern language over a
 * scanner, gathers raw fields in a ParseResult, and only then fills gaps, checks ranges and
 * applies the zone rules. The general parser tries a fixed list of patterns in order through that
 * same path. Time zone offsets and the current time come from WallClock.
 */
#include "System/DateTime.h"
#include "System/Detail/FormatScanning.h"

#include <date/date.h>

#include <cmath>
#include <optional>
#include <ostream>

#include "System/Exception.h"
#include "System/WallClock.h"

namespace System {

// Reaches the Raw-tagged constructor for the free functions here. It is noexcept and checks
// nothing itself, so callers must bring ticks already in range and a valid kind.
struct DateTimeAccess {
    static constexpr DateTime Make(std::int64_t ticks, DateTimeKind kind) noexcept {
        return DateTime(ticks, kind, DateTime::Raw{});
    }
};

namespace {

using Detail::AppendPadded;
using Detail::PowersOfTen;
using Detail::RepeatCount;

constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;
constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
// The same instant as DaysTo1970, in ticks: 719,162 days times 864,000,000,000 ticks a day. The
// two must agree, or calendar fields and Unix times would drift apart.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
constexpr std::int64_t DaysTo1970 = 719'162;
constexpr std::int64_t MaxMillis = 315'537'897'600'000; // days to 10000-01-01 in milliseconds
// Complete refuses a written offset beyond 14 hours either way; exactly 14:00 still passes.
constexpr std::int64_t MaxOffsetTicks = 14 * TimeSpan::TicksPerHour;

constexpr const char* BadYearMonthDay = "Year, Month, and Day parameters describe an un-representable DateTime.";
constexpr const char* BadHourMinuteSecond =
    "Hour, Minute, and Second parameters describe an un-representable DateTime.";
constexpr const char* DateArithmetic = "The added or subtracted value results in an un-representable DateTime.";
constexpr const char* BadFormat = "Input string was not in a correct format.";
constexpr const char* BadDateTime = "String was not recognized as a valid DateTime.";
constexpr const char* BadFormatSpecifier = "Format specifier was invalid.";
constexpr const char* DateOutOfRange = "The UTC representation of the date falls outside the year range 1-9999.";

constexpr std::array<std::string_view, 12> MonthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 12> MonthAbbreviations{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Sunday comes first because the table is indexed by the numeric value of DayOfWeek, and the
// parser compares its match index with that same value.
constexpr std::array<std::string_view, 7> DayAbbreviations{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

DateTime Make(std::int64_t ticks, DateTimeKind kind) { return DateTimeAccess::Make(ticks, kind); }

// An enum can hold any number after a cast, so the kind is tested before it is stored or used as
// an index into the name table.
bool ValidKind(DateTimeKind kind) {
    return kind == DateTimeKind::Unspecified || kind == DateTimeKind::Utc || kind == DateTimeKind::Local;
}

struct Civil {
    int year, month, day;
};

// The division drops the time of day and leaves whole days since 0001-01-01. Subtracting
// DaysTo1970 moves that to the 1970 origin of the date library: tick 0 becomes day -719,162, which
// reads back as 0001-01-01.
Civil CivilFromTicks(std::int64_t ticks) {
    const date::year_month_day ymd{date::sys_days{date::days{static_cast<int>(ticks / TicksPerDay - DaysTo1970)}}};
    return Civil{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                 static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

bool IsLeap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// The month must already be within 1 to 12, since it indexes the table directly. February of a
// leap year is answered before the table is read.
int MonthLength(int year, int month) {
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : lengths[month - 1];
}

bool ValidDate(int year, int month, int day) {
    // The order matters: MonthLength runs last, once the month is known to be a valid index.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= MonthLength(year, month);
}

// Ticks of midnight of a valid date.
std::int64_t DateTicks(int year, int month, int day) {
    // Nothing is validated here, so the caller checks the date first. The count since 1970 is
    // widened to 64 bits before it is scaled, because a day's worth of ticks does not fit in 32
    // bits.
    const date::sys_days days{date::year{year} / date::month{static_cast<unsigned>(month)} /
                              date::day{static_cast<unsigned>(day)}};
    return (static_cast<std::int64_t>(days.time_since_epoch().count()) + DaysTo1970) * TicksPerDay;
}

// Used in the constructors' initializers, so a bad date throws before any object exists.
std::int64_t CheckedDateTicks(int year, int month, int day) {
    if (!ValidDate(year, month, day)) throw ArgumentOutOfRangeException(BadYearMonthDay);
    return DateTicks(year, month, day);
}

// The result is less than one day, at most 23:59:59, so adding it to the ticks of a valid date
// stays within that date. A leap second written as 60 is refused.
std::int64_t CheckedTimeTicks(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ArgumentOutOfRangeException(BadHourMinuteSecond);
    return (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * TicksPerSecond;
}

std::int64_t CheckedTicks(std::int64_t ticks) {
    if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks)
        throw ArgumentOutOfRangeException("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    return ticks;
}

DateTimeKind CheckedKind(DateTimeKind kind) {
    if (!ValidKind(kind)) throw ArgumentException("Invalid DateTimeKind value.");
    return kind;
}

// Zone conversions saturate at the ends of the calendar instead of throwing. Close to either end,
// converting there and back may therefore not return the original value.
std::int64_t Clamp(std::int64_t ticks) {
    return ticks < DateTime::MinTicks ? DateTime::MinTicks : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

// Offsets are within a day, so these sums never overflow.
std::int64_t UtcToLocalTicks(std::int64_t utcTicks) {
    return Clamp(utcTicks + WallClock::OffsetAtUtc(utcTicks).Ticks());
}
// The offset is looked up by local time here and by UTC in UtcToLocalTicks. The two lookups are
// not interchangeable near a change of offset.
std::int64_t LocalToUtcTicks(std::int64_t localTicks) {
    return Clamp(localTicks - WallClock::OffsetAtLocal(localTicks).Ticks());
}

// ---- formatting ----

// Reads a quoted literal that starts at the opening quote; returns the characters consumed.
std::size_t ReadQuoted(std::string_view format, std::size_t pos, std::string& literal) {
    // Turns the helper's error code into a FormatException. Formatting lets it reach the caller,
    // while TryParseWith catches it and reports a bad specifier.
    Detail::QuotedError error{};
    if (auto consumed = Detail::ReadQuoted(format, pos, literal, error)) return *consumed;
    if (error == Detail::QuotedError::DanglingEscape) throw FormatException(BadFormat);
    throw FormatException(std::string("Cannot find a matching quote character for the character '") + format[pos] +
                          "'.");
}

// The token length picks the form. For five and a half hours, 1 gives "+5", 2 gives "+05", and 3
// or more gives "+05:30". The minutes are dropped in the two short forms.
void AppendOffset(std::string& out, TimeSpan offset, int tokenLen) {
    std::int64_t ticks = offset.Ticks();
    out += ticks >= 0 ? '+' : '-';
    // The sign is already written, so the rest works on the magnitude; otherwise the division and
    // remainder would give negative parts.
    if (ticks < 0) ticks = -ticks;
    const std::int64_t hours = ticks / TimeSpan::TicksPerHour;
    const std::int64_t minutes = ticks / TimeSpan::TicksPerMinute % 60;
    if (tokenLen <= 1) {
        out += std::to_string(hours);
    } else {
        AppendPadded(out, hours, 2);
        if (tokenLen >= 3) {
            out += ':';
            AppendPadded(out, minutes, 2);
        }
    }
}

// Handles one specifier per turn of the loop. Each case leaves in len the number of pattern
// characters it used, and the bottom of the loop skips that many.
std::string FormatCustom(DateTime value, std::string_view format) {
    std::string out;
    const std::int64_t ticks = value.Ticks();
    // The calendar conversion runs at most once per call, and not at all for a pattern that needs
    // no day, month or year number.
    std::optional<Civil> civil;
    const auto date = [&]() -> const Civil& {
        if (!civil) civil = CivilFromTicks(ticks);
        return *civil;
    };
    // Read only by 'z', and it reflects just the part of the pattern already handled, so a date
    // specifier counts only when it stands before the 'z'.
    bool timeOnly = true; // no date specifier seen so far
    std::size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        int len = 1;
        switch (ch) {
        case 'g':
            len = RepeatCount(format, i);
            out += "A.D.";
            break;
        case 'h': {
            len = RepeatCount(format, i);
            // Twelve-hour clock: 0 and 12 both print as 12, and 13 prints as 1.
            int hour = value.Hour() % 12;
            if (hour == 0) hour = 12;
            AppendPadded(out, hour, len < 2 ? 1 : 2);
            break;
        }
        case 'H':
        case 'm':
        case 's': {
            len = RepeatCount(format, i);
            const int number = ch == 'H' ? value.Hour() : ch == 'm' ? value.Minute() : value.Second();
            AppendPadded(out, number, len < 2 ? 1 : 2);
            break;
        }
        case 'f':
        case 'F': {
            len = RepeatCount(format, i);
            // A tick is the seventh decimal of a second. A longer run would also make the index 7
            // - len negative on the next line.
            if (len > 7) throw FormatException(BadFormat);
            // Cuts to the requested digits without rounding: 1,234,567 ticks with "fff" is divided
            // by 10,000 and gives 123.
            std::int64_t fraction = ticks % TicksPerSecond / PowersOfTen[7 - len];
            if (ch == 'f') {
                AppendPadded(out, fraction, len);
                break;
            }
            int digits = len;
            // 'F' drops trailing zeros but keeps leading ones: with "FFF", 120 becomes "12", while
            // 5 stays "005" because digits still holds the full width.
            while (digits > 0 && fraction % 10 == 0) {
                fraction /= 10;
                --digits;
            }
            if (digits > 0)
                AppendPadded(out, fraction, digits);
            else if (!out.empty() && out.back() == '.')
                out.pop_back(); // "ss.FFF" of a whole second
            break;
        }
        case 't':
            len = RepeatCount(format, i);
            out += len == 1 ? (value.Hour() < 12 ? "A" : "P") : (value.Hour() < 12 ? "AM" : "PM");
            break;
        case 'd':
            len = RepeatCount(format, i);
            if (len <= 2)
                AppendPadded(out, date().day, len);
            else if (len == 3)
                out += DayAbbreviations[static_cast<std::size_t>(value.DayOfWeek())];
            else
                out += DayOfWeekNames[static_cast<std::size_t>(value.DayOfWeek())];
            timeOnly = false;
            break;
        case 'M':
            len = RepeatCount(format, i);
            if (len <= 2)
                AppendPadded(out, date().month, len);
            else if (len == 3)
                out += MonthAbbreviations[static_cast<std::size_t>(date().month - 1)];
            else
                out += MonthNames[static_cast<std::size_t>(date().month - 1)];
            timeOnly = false;
            break;
        case 'y':
            len = RepeatCount(format, i);
            // One or two letters print the year within its century, so 2005 gives "5" or "05".
            // Longer runs print the whole year, padded to the run's length.
            if (len <= 2)
                AppendPadded(out, date().year % 100, len);
            else
                AppendPadded(out, date().year, len);
            timeOnly = false;
            break;
        case 'z': {
            len = RepeatCount(format, i);
            TimeSpan offset;
            // A value on the first calendar day, formatted with no date so far, is treated as a
            // bare time of day, so it gets today's offset and not the one of year 1. Complete
            // makes the matching choice when reading.
            if (timeOnly && ticks < TicksPerDay)
                offset = WallClock::CurrentOffset();
            else if (value.Kind() == DateTimeKind::Utc)
                offset = TimeSpan::Zero;
            else
                offset = WallClock::OffsetAtLocal(ticks);
            AppendOffset(out, offset, len);
            break;
        }
        case 'K':
            // An unspecified kind writes nothing. That absence is what lets the round-trip pattern
            // read back as unspecified, since the parser's 'K' accepts a missing zone.
            if (value.Kind() == DateTimeKind::Utc)
                out += 'Z';
            else if (value.Kind() == DateTimeKind::Local)
                AppendOffset(out, WallClock::OffsetAtLocal(ticks), 3);
            break;
        case ':':
        case '/':
            out += ch; // the invariant culture's separators
            break;
        case '\'':
        case '"': len = static_cast<int>(ReadQuoted(format, i, out)); break;
        case '%':
            // The percent sign lets a single custom letter stand alone: "%d" prints the day
            // number, while "d" alone is a standard format. The inner call sees exactly one
            // character, so a lone quote or backslash after the percent sign still throws.
            if (i + 1 >= format.size() || format[i + 1] == '%') throw FormatException(BadFormat);
            out += FormatCustom(value, format.substr(i + 1, 1));
            len = 2;
            break;
        case '\\':
            if (i + 1 >= format.size()) throw FormatException(BadFormat);
            out += format[i + 1];
            len = 2;
            break;
        default: out += ch; break;
        }
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// Seven fraction digits carry every tick, and 'K' carries the zone. The separators are quoted so
// that they are copied as literals.
constexpr std::string_view RoundTripFormat = "yyyy'-'MM'-'dd'T'HH':'mm':'ss.fffffffK";
constexpr std::string_view SortableFormat = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
constexpr std::string_view UniversalSortableFormat = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
constexpr std::string_view Rfc1123Format = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";

// The custom pattern of a one-letter standard format; empty when the letter is not one.
std::string_view StandardPattern(char letter) {
    // Letters are case-sensitive, and 'd' and 'D' differ. This only supplies patterns: the quoted
    // 'Z' and 'GMT' of 'u' and 'r' are plain text, so they neither convert a value when printed
    // nor set a zone when read. 'U' has the same pattern as 'F'; ToString converts to UTC
    // beforehand.
    switch (letter) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M': return "MMMM dd";
    case 'o':
    case 'O': return RoundTripFormat;
    case 'r':
    case 'R': return Rfc1123Format;
    case 's': return SortableFormat;
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'u': return UniversalSortableFormat;
    case 'U': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'y':
    case 'Y': return "yyyy MMMM";
    default: return {};
    }
}

// ---- parsing ----

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Folds ASCII letters only and does not depend on the process locale, so names match the same way
// everywhere.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Format means the text does not fit, OutOfRange that the converted date leaves the calendar, and
// BadSpecifier that the pattern itself is wrong. ThrowParse picks the message from this.
enum class ParseFailure { None, Format, OutOfRange, BadSpecifier };

struct ParseResult {
    // -1 marks a field the text has not given. Zero would not do, since hour 0 and minute 0 are
    // real values.
    int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1;
    std::int64_t fraction = 0; // ticks
    int dayOfWeek = -1;
    int timeMark = 0; // 0 none, 1 AM, 2 PM
    // Set by 'h' and not by 'H'. Complete reads the hour by different rules depending on it.
    bool hour12 = false;
    bool twoDigitYear = false;
    bool zoneUsed = false;
    // Set only by a written Z or GMT. "+00:00" gives the same offset but leaves this false, so
    // RoundtripKind still yields a local value for it.
    bool zoneUtc = false;
    std::int64_t offsetTicks = 0;
};

// A forward-only cursor over text it does not own, so the text must outlive it. Match and
// MatchText move only on success, which lets callers try alternatives in turn. Digits may consume
// characters and then fail, after which the callers give up the whole attempt.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _text(text) {}
    bool AtEnd() const { return _pos >= _text.size(); }
    char Peek() const { return AtEnd() ? '\0' : _text[_pos]; }
    bool Match(char c) {
        // The end test is needed because Peek answers '\0' at the end, which would otherwise match
        // a '\0' taken from the pattern.
        if (Peek() != c || AtEnd()) return false;
        ++_pos;
        return true;
    }
    bool MatchText(std::string_view s, bool ignoreCase) {
        // The subtraction cannot wrap, because the position does not pass the end of the text.
        if (_text.size() - _pos < s.size()) return false;
        for (std::size_t k = 0; k < s.size(); ++k) {
            const char a = _text[_pos + k], b = s[k];
            if (ignoreCase ? Lower(a) != Lower(b) : a != b) return false;
        }
        _pos += s.size();
        return true;
    }
    // Between minDigits and maxDigits digits.
    bool Digits(int minDigits, int maxDigits, int& value) {
        // Greedy up to maxDigits: asked for one or two digits of "123", it takes 12 and leaves the
        // 3. No caller asks for more than nine digits, so the value fits an int.
        int count = 0;
        value = 0;
        while (count < maxDigits && !AtEnd() && IsDigit(_text[_pos])) {
            value = value * 10 + (_text[_pos++] - '0');
            ++count;
        }
        if (count < minDigits) return false;
        return true;
    }
    // Does not test for the end; callers first see a digit through Peek.
    void Advance() { ++_pos; }
    void SkipSpaces() {
        while (!AtEnd() && IsSpace(_text[_pos])) ++_pos;
    }

private:
    std::string_view _text;
    std::size_t _pos = 0;
};

// A specifier's digits: a single letter takes one or two digits, a longer run exactly that many.
bool ParseDigits(Scanner& in, int tokenLen, int& value) {
    // So "d" reads both "5" and "05", while "yyyy" needs exactly four digits.
    if (tokenLen == 1) return in.Digits(1, 2, value);
    return in.Digits(tokenLen, tokenLen, value);
}

bool SetOnce(int& field, int value) {
    // A field may appear twice in a pattern, provided both places give the same value.
    if (field != -1 && field != value) return false;
    field = value;
    return true;
}

// A sign is required. Lengths 1 and 2 read hours only; longer ones read hours, an optional colon
// and two minute digits. "+05:30" and "+0530" both work, but "+530" fails, because the hours take
// "53" and one digit is left for the minutes. The hours are not limited here; Complete checks the
// total.
bool ParseOffset(Scanner& in, int tokenLen, std::int64_t& offsetTicks) {
    bool negative;
    if (in.Match('+'))
        negative = false;
    else if (in.Match('-'))
        negative = true;
    else
        return false;
    int hours = 0, minutes = 0;
    if (tokenLen <= 2) {
        if (!ParseDigits(in, tokenLen, hours)) return false;
    } else {
        if (!in.Digits(1, 2, hours)) return false;
        in.Match(':');
        if (!in.Digits(2, 2, minutes)) return false;
    }
    if (minutes >= 60) return false;
    offsetTicks = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
    // The sign covers hours and minutes together, so "-03:30" is minus three and a half hours.
    if (negative) offsetTicks = -offsetTicks;
    return true;
}

bool SetZone(ParseResult& r, std::int64_t offsetTicks, bool utc) {
    // Two zone marks may appear if they give the same offset, so Z together with "+00:00" is
    // accepted and still counts as UTC.
    if (r.zoneUsed && r.offsetTicks != offsetTicks) return false;
    r.zoneUsed = true;
    r.offsetTicks = offsetTicks;
    if (utc) r.zoneUtc = true;
    return true;
}

// Returns the index of the first name the text starts with, ignoring case, or -1 with the scanner
// unmoved. Month callers add one to the index.
template <std::size_t N>
int MatchName(Scanner& in, const std::array<std::string_view, N>& names) {
    for (std::size_t k = 0; k < N; ++k)
        if (in.MatchText(names[k], true)) return static_cast<int>(k);
    return -1;
}

// lenient: the general reader's rules, where a fraction may run past seven digits.
ParseFailure ParseByFormat(Scanner& in, std::string_view format, ParseResult& r, bool innerWhite, bool lenient) {
    // The reading counterpart of FormatCustom, with the same use of len. It only collects fields;
    // whether they form a real date is decided in Complete, so the pattern may give them in any
    // order. After a failure the scanner and the result are left partly advanced, and the caller
    // must drop both.
    std::size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        int len = 1;
        int value = 0;
        switch (ch) {
        case 'y':
            len = RepeatCount(format, i);
            // No year has ten digits, and more than nine would not fit the field.
            if (len > 9 || !ParseDigits(in, len, value)) return ParseFailure::Format;
            if (len <= 2) r.twoDigitYear = true;
            if (!SetOnce(r.year, value)) return ParseFailure::Format;
            break;
        case 'M':
            len = RepeatCount(format, i);
            if (len <= 2) {
                if (!ParseDigits(in, len, value)) return ParseFailure::Format;
            } else {
                value = len == 3 ? MatchName(in, MonthAbbreviations) : MatchName(in, MonthNames);
                if (value < 0) return ParseFailure::Format;
                ++value;
            }
            if (!SetOnce(r.month, value)) return ParseFailure::Format;
            break;
        case 'd':
            len = RepeatCount(format, i);
            if (len <= 2) {
                if (!ParseDigits(in, len, value) || !SetOnce(r.day, value)) return ParseFailure::Format;
            } else {
                value = len == 3 ? MatchName(in, DayAbbreviations) : MatchName(in, DayOfWeekNames);
                // Kept aside for now; Complete compares it with the weekday of the finished date.
                if (value < 0 || !SetOnce(r.dayOfWeek, value)) return ParseFailure::Format;
            }
            break;
        case 'g':
            len = RepeatCount(format, i);
            if (!in.MatchText("A.D.", true) && !in.MatchText("AD", true)) return ParseFailure::Format;
            break;
        case 'h':
        case 'H':
        case 'm':
        case 's': {
            len = RepeatCount(format, i);
            if (!ParseDigits(in, len < 2 ? 1 : 2, value)) return ParseFailure::Format;
            // Both hour letters fill the same field, so a pattern with "HH" and "hh" needs the
            // same digits in both places.
            int& field = ch == 'h' || ch == 'H' ? r.hour : ch == 'm' ? r.minute : r.second;
            if (!SetOnce(field, value)) return ParseFailure::Format;
            if (ch == 'h') r.hour12 = true;
            break;
        }
        case 'f':
        case 'F': {
            len = RepeatCount(format, i);
            if (len > 7) return ParseFailure::BadSpecifier;
            int count = 0;
            std::int64_t fraction = 0;
            while (count < len && IsDigit(in.Peek())) {
                fraction = fraction * 10 + (in.Peek() - '0');
                in.Advance();
                ++count;
            }
            // 'f' needs every digit it asks for, while 'F' takes as many as there are, even none.
            if (ch == 'f' && count != len) return ParseFailure::Format;
            if (lenient && count == 7) {
                // Further digits only round, to the nearest tick (halves to even).
                int first = -1;
                bool sticky = false;
                for (; IsDigit(in.Peek()); in.Advance()) {
                    const int digit = in.Peek() - '0';
                    if (first < 0)
                        first = digit;
                    else if (digit != 0)
                        sticky = true;
                }
                // With seven digits read, 0.12345675 rounds up from 1234567 to 1234568, since an
                // exact half goes to the even neighbour, while 0.12345665 stays at 1234566. A
                // nonzero digit after the 5 breaks the tie upwards. 9999999 may become 10,000,000,
                // a whole second, which Complete carries by plain addition.
                if (first > 5 || (first == 5 && (sticky || fraction % 2 != 0))) ++fraction;
            }
            // Scales the digits read to ticks: ".5" is one digit, so 5 times 10^6 gives 5,000,000
            // ticks. With no digits the result is zero.
            r.fraction = fraction * PowersOfTen[7 - count];
            break;
        }
        case 't': {
            len = RepeatCount(format, i);
            int mark = 0;
            if (len == 1) {
                if (in.MatchText("A", true))
                    mark = 1;
                else if (in.MatchText("P", true))
                    mark = 2;
            } else {
                if (in.MatchText("AM", true))
                    mark = 1;
                else if (in.MatchText("PM", true))
                    mark = 2;
            }
            // No mark at all is a failure, and a repeated one must agree with the first.
            if (mark == 0 || (r.timeMark != 0 && r.timeMark != mark)) return ParseFailure::Format;
            r.timeMark = mark;
            break;
        }
        case 'z': {
            len = RepeatCount(format, i);
            std::int64_t offset = 0;
            if (!ParseOffset(in, len, offset) || !SetZone(r, offset, false)) return ParseFailure::Format;
            break;
        }
        case 'Z':
            // The word GMT matches in any case, but the single letter must be a capital Z.
            if (!in.MatchText("GMT", true) && !in.Match('Z')) return ParseFailure::Format;
            if (!SetZone(r, 0, true)) return ParseFailure::Format;
            break;
        case 'K':
            // A zone is optional here: when the text has neither Z nor a sign, nothing is consumed
            // and the zone stays unset.
            if (in.Match('Z')) {
                if (!SetZone(r, 0, true)) return ParseFailure::Format;
            } else if (in.Peek() == '+' || in.Peek() == '-') {
                std::int64_t offset = 0;
                // Length 3 makes the minutes mandatory, so "+05" fails under 'K'. That is why the
                // general forms come in pairs, one ending in 'K' and one in 'z'.
                if (!ParseOffset(in, 3, offset) || !SetZone(r, offset, false)) return ParseFailure::Format;
            }
            break;
        case '\'':
        case '"': {
            std::string literal;
            len = static_cast<int>(ReadQuoted(format, i, literal));
            // Quoted text must match exactly, including case, unlike month and day names.
            if (!in.MatchText(literal, false)) return ParseFailure::Format;
            break;
        }
        case '%':
            if (i + 1 >= format.size() || format[i + 1] == '%') return ParseFailure::BadSpecifier;
            // The single letter after the percent sign runs through the same reader with the same
            // scanner and result, so its field counts like any other.
            if (const auto failure = ParseByFormat(in, format.substr(i + 1, 1), r, innerWhite, lenient);
                failure != ParseFailure::None)
                return failure;
            len = 2;
            break;
        case '\\':
            if (i + 1 >= format.size()) return ParseFailure::BadSpecifier;
            if (!in.Match(format[i + 1])) return ParseFailure::Format;
            len = 2;
            break;
        case '.':
            if (!in.Match('.')) {
                // ".F" with no dot in the text: the optional fraction is absent.
                if (i + 1 < format.size() && format[i + 1] == 'F') {
                    // Skips the dot and the whole run of F together, so "12:30:05" fits
                    // "HH:mm:ss.FFF" and the fraction stays zero.
                    len = 1 + RepeatCount(format, i + 1);
                    break;
                }
                return ParseFailure::Format;
            }
            // The general reader takes a decimal point only with a digit after it.
            if (lenient && i + 1 < format.size() && format[i + 1] == 'F' && !IsDigit(in.Peek()))
                return ParseFailure::Format;
            break;
        default:
            // With inner white space allowed, a blank in the pattern accepts any run of blanks or
            // none. Otherwise it must be the very same character.
            if (IsSpace(ch)) {
                if (innerWhite)
                    in.SkipSpaces();
                else if (!in.Match(ch))
                    return ParseFailure::Format;
            } else if (!in.Match(ch)) {
                return ParseFailure::Format;
            }
            break;
        }
        i += static_cast<std::size_t>(len);
    }
    return ParseFailure::None;
}

void CheckStyles(DateTimeStyles styles) {
    // The public parsing methods call this first, so a bad combination of styles throws even from
    // the Try versions.
    const int bits = static_cast<int>(styles);
    if (bits & ~0xFF) throw ArgumentException("An undefined DateTimeStyles value is being used.");
    if (HasFlag(styles, DateTimeStyles::AssumeLocal) && HasFlag(styles, DateTimeStyles::AssumeUniversal))
        throw ArgumentException("The DateTimeStyles values AssumeLocal and AssumeUniversal cannot be used together.");
    if (HasFlag(styles, DateTimeStyles::RoundtripKind) &&
        (HasFlag(styles, DateTimeStyles::AssumeLocal) || HasFlag(styles, DateTimeStyles::AssumeUniversal) ||
         HasFlag(styles, DateTimeStyles::AdjustToUniversal)))
        throw ArgumentException(
            "The DateTimeStyles value RoundtripKind cannot be used with the values AssumeLocal, "
            "AssumeUniversal or AdjustToUniversal.");
}

// Fills what the text left out, checks the fields and applies the zone rules of the styles.
ParseFailure Complete(ParseResult& r, DateTimeStyles styles, DateTime& result) {
    // Recorded before the gaps are filled, because the choice of offset near the end still needs
    // to know that no date was given.
    const bool timeOnly = r.year == -1 && r.month == -1 && r.day == -1;
    if (r.year == -1 || r.month == -1 || r.day == -1) {
        if (timeOnly) {
            if (HasFlag(styles, DateTimeStyles::NoCurrentDateDefault)) {
                // The value then lies on the first calendar day, which the first-day branch near
                // the end of this function handles.
                r.year = r.month = r.day = 1;
            } else {
                // The clock is read once, so year, month and day belong to the same moment even
                // around midnight.
                const DateTime now = DateTime::Now();
                r.year = now.Year(), r.month = now.Month(), r.day = now.Day();
            }
        } else {
            // A partial date takes the current year but the first month or day, so "yyyy MMMM"
            // gives the first of that month.
            if (r.year == -1) r.year = DateTime::Now().Year();
            if (r.month == -1) r.month = 1;
            if (r.day == -1) r.day = 1;
        }
    } else if (r.twoDigitYear && r.year < 100) {
        // The invariant calendar's window: 00-29 are 2000-2029, 30-99 are 1930-1999.
        r.year += r.year <= 29 ? 2000 : 1900;
    }
    if (r.hour == -1) r.hour = 0;
    if (r.minute == -1) r.minute = 0;
    if (r.second == -1) r.second = 0;
    if (r.hour12) {
        // After 'h', 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13. Without a mark the hour
        // counts as morning, so 12 becomes 0.
        if (r.hour > 12) return ParseFailure::Format;
        if (r.timeMark == 2)
            r.hour = r.hour == 12 ? 12 : r.hour + 12;
        else if (r.hour == 12)
            r.hour = 0;
    } else if ((r.timeMark == 1 && r.hour >= 12) || (r.timeMark == 2 && r.hour < 12)) {
        // After 'H' the mark adds nothing and must only agree: 14 with PM passes, 14 with AM or 2
        // with PM does not.
        return ParseFailure::Format;
    }
    // Must come before DateTicks, which relies on a valid date.
    if (!ValidDate(r.year, r.month, r.day) || r.hour > 23 || r.minute > 59 || r.second > 59)
        return ParseFailure::Format;
    std::int64_t ticks = DateTicks(r.year, r.month, r.day) +
                         (static_cast<std::int64_t>(r.hour) * 3600 + r.minute * 60 + r.second) * TicksPerSecond +
                         r.fraction;
    // A fraction rounded up to a whole second can carry past the last tick.
    if (ticks > DateTime::MaxTicks) return ParseFailure::Format;
    // The temporary value exists only to compute the weekday; a text that names the wrong day for
    // its date is refused.
    if (r.dayOfWeek != -1 && static_cast<int>(Make(ticks, DateTimeKind::Unspecified).DayOfWeek()) != r.dayOfWeek)
        return ParseFailure::Format;
    if (r.offsetTicks < -MaxOffsetTicks || r.offsetTicks > MaxOffsetTicks) return ParseFailure::Format;

    // With no zone in the text the styles decide. Three cases finish here with the ticks
    // unchanged. The other two supply an offset, the local one or zero, and go on as if the text
    // had contained it.
    if (!r.zoneUsed) {
        if (HasFlag(styles, DateTimeStyles::AssumeLocal)) {
            if (!HasFlag(styles, DateTimeStyles::AdjustToUniversal)) {
                result = Make(ticks, DateTimeKind::Local);
                return ParseFailure::None;
            }
            r.zoneUsed = true;
            r.offsetTicks = WallClock::OffsetAtLocal(ticks).Ticks();
        } else if (HasFlag(styles, DateTimeStyles::AssumeUniversal)) {
            if (HasFlag(styles, DateTimeStyles::AdjustToUniversal)) {
                result = Make(ticks, DateTimeKind::Utc);
                return ParseFailure::None;
            }
            r.zoneUsed = true;
            r.offsetTicks = 0;
        } else {
            result = Make(ticks, DateTimeKind::Unspecified);
            return ParseFailure::None;
        }
    }
    if (HasFlag(styles, DateTimeStyles::RoundtripKind) && r.zoneUtc) {
        result = Make(ticks, DateTimeKind::Utc);
        return ParseFailure::None;
    }
    if (HasFlag(styles, DateTimeStyles::AdjustToUniversal)) {
        // The offset is what local time is ahead of UTC, so it is subtracted: 12:00 at +02:00 is
        // 10:00 UTC. Close to either end of the calendar this can leave the range, hence the test.
        const std::int64_t utc = ticks - r.offsetTicks;
        if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks) return ParseFailure::OutOfRange;
        result = Make(utc, DateTimeKind::Utc);
        return ParseFailure::None;
    }
    // At this point the value is the UTC time and may lie outside the calendar. The branches below
    // add the local offset and differ in how they look it up.
    std::int64_t local = ticks - r.offsetTicks;
    if (ticks < TicksPerDay) {
        // A time of day alone keeps to one day, at the offset in force now.
        local += (timeOnly ? WallClock::CurrentOffset() : WallClock::OffsetAtLocal(ticks)).Ticks();
        // For example, 01:00 at +03:00 is 22:00 UTC of the day before, or -2 hours. A local offset
        // of +1 hour makes that -1 hour, and adding a day gives 23:00.
        if (local < 0) local += TicksPerDay;
    } else if (local < DateTime::MinTicks || local > DateTime::MaxTicks) {
        // The UTC time is outside the calendar, so the offset is looked up with the time as
        // written. The sum can come back into range: 9999-12-31 23:00 at -02:00 is 01:00 UTC on
        // the next day, but 20:00 on the 31st at a local offset of -5 hours.
        local += WallClock::OffsetAtLocal(ticks).Ticks();
    } else {
        local += WallClock::OffsetAtUtc(local).Ticks();
    }
    if (local < DateTime::MinTicks || local > DateTime::MaxTicks) return ParseFailure::OutOfRange;
    result = Make(local, DateTimeKind::Local);
    return ParseFailure::None;
}

ParseFailure TryParseWith(std::string_view text, std::string_view format, DateTimeStyles styles, DateTime& result,
                          bool lenient = false) {
    // Runs one pattern over the whole text. The result is written only on success, since Complete
    // assigns it just before it reports no failure.
    if (format.empty()) return ParseFailure::BadSpecifier;
    if (format.size() == 1) {
        // A single character is always taken as a standard format; a lone custom letter needs a
        // percent sign in front.
        format = StandardPattern(format[0]);
        if (format.empty()) return ParseFailure::BadSpecifier;
    }
    Scanner in(text);
    if (HasFlag(styles, DateTimeStyles::AllowLeadingWhite)) in.SkipSpaces();
    ParseResult r;
    ParseFailure failure = ParseFailure::None;
    try {
        failure = ParseByFormat(in, format, r, HasFlag(styles, DateTimeStyles::AllowInnerWhite), lenient);
    } catch (const FormatException&) {
        return ParseFailure::BadSpecifier; // an unterminated quote or a trailing escape
    }
    if (failure != ParseFailure::None) return failure;
    if (HasFlag(styles, DateTimeStyles::AllowTrailingWhite)) in.SkipSpaces();
    // Text left over is a failure. The general parser depends on this to move from a shorter form
    // to a longer one.
    if (!in.AtEnd()) return ParseFailure::Format;
    return Complete(r, styles, result);
}

[[noreturn]] void ThrowParse(ParseFailure failure) {
    switch (failure) {
    case ParseFailure::OutOfRange: throw FormatException(DateOutOfRange);
    case ParseFailure::BadSpecifier: throw FormatException(BadFormatSpecifier);
    // Also covers None, so callers must have ruled out success beforehand.
    default: throw FormatException(BadDateTime);
    }
}

// The forms the lenient parser accepts, tried in order. A space matches any run of white space,
// none included. After "T" the time fields have two digits each.
constexpr std::string_view GeneralForms[] = {
    "yyyy'-'M'-'d'T' HH ':' mm ':' ss.FFFFFFF K",
    "yyyy'-'M'-'d'T' HH ':' mm ':' ss.FFFFFFF z",
    "yyyy'-'M'-'d'T' HH ':' mm K",
    "yyyy'-'M'-'d'T' HH ':' mm z",
    "yyyy'-'M'-'d H':'m':'s.FFFFFFFK",
    "yyyy'-'M'-'d H':'m':'s.FFFFFFFz",
    "yyyy'-'M'-'d H':'mK",
    "yyyy'-'M'-'d H':'mz",
    "yyyy'-'M'-'d",
    "yyyy'/'M'/'d H':'m':'s.FFFFFFF",
    "yyyy'/'M'/'d H':'m",
    "yyyy'/'M'/'d",
    "M'/'d'/'yyyy H':'m':'s.FFFFFFF",
    "M'/'d'/'yyyy H':'m",
    "M'/'d'/'yyyy h':'m':'s tt",
    "M'/'d'/'yyyy h':'m tt",
    "M'/'d'/'yyyy",
    "ddd, d MMM yyyy H':'m':'s Z",
};

// The first form that reads the text; otherwise OutOfRange when some form read a date that left
// the calendar in conversion, Format when none did.
ParseFailure TryParseGeneral(std::string_view text, DateTimeStyles styles, DateTime& result) {
    // Each attempt starts with a new scanner and an empty result, so a failed form leaves nothing
    // behind. "1/2/2024 3:04 PM" stops at the leftover PM under the 24-hour form and is then read
    // by the one ending in "tt". Slashed dates without a leading year are read month first.
    ParseFailure failure = ParseFailure::Format;
    for (const std::string_view form : GeneralForms) {
        DateTime value;
        const ParseFailure attempt = TryParseWith(text, form, styles | DateTimeStyles::AllowWhiteSpaces, value, true);
        if (attempt == ParseFailure::None) {
            result = value;
            return attempt;
        }
        // Remembered but not returned at once, because a later form may still succeed.
        if (attempt == ParseFailure::OutOfRange) failure = attempt;
    }
    return failure;
}

} // namespace

std::string ToString(DateTimeKind kind) {
    // The index is used only if the kind is valid; any other value prints as its number.
    const auto index = static_cast<std::size_t>(kind);
    return ValidKind(kind) ? std::string(DateTimeKindNames[index]) : std::to_string(static_cast<int>(kind));
}

std::string ToString(DayOfWeek day) {
    const int value = static_cast<int>(day);
    return value >= 0 && value < 7 ? std::string(DayOfWeekNames[static_cast<std::size_t>(value)])
                                   : std::to_string(value);
}

// Both arguments are checked in the initializers, so an object with bad ticks or an unknown kind
// cannot come out of this constructor.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(CheckedTicks(ticks)), _kind(CheckedKind(kind)) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : _ticks(CheckedDateTicks(year, month, day)), _kind(CheckedKind(kind)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : _ticks(CheckedDateTicks(year, month, day) + CheckedTimeTicks(hour, minute, second)), _kind(CheckedKind(kind)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
    // Runs after the delegated constructor has checked everything else. At most 999 milliseconds
    // are added to a whole second, so the value stays within that second and needs no new range
    // test.
    if (millisecond < 0 || millisecond > 999)
        throw ArgumentOutOfRangeException("Valid values are between 0 and 999, inclusive.");
    _ticks += millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() { return DateTime(WallClock::UtcTicks(), DateTimeKind::Utc); }
DateTime DateTime::Now() { return Make(UtcToLocalTicks(WallClock::UtcTicks()), DateTimeKind::Local); }
DateTime DateTime::Today() { return Now().Date(); }

int DateTime::DaysInMonth(int year, int month) {
    // The month is tested here because MonthLength uses it as an index.
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("Month must be between one and twelve.");
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("Year must be between 1 and 9999.");
    return MonthLength(year, month);
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("Year must be between 1 and 9999.");
    return IsLeap(year);
}

// Changes the label only and leaves the ticks alone, unlike ToLocalTime and ToUniversalTime, which
// shift them.
DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) { return Make(value._ticks, CheckedKind(kind)); }

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    // The limits are the first and last whole second of the calendar, so the lowest gives tick 0.
    // Testing before the multiplication also keeps the product from overflowing.
    if (seconds < -62'135'596'800 || seconds > 253'402'300'799)
        throw ArgumentOutOfRangeException("Valid values are between -62135596800 and 253402300799, inclusive.");
    return Make(seconds * TicksPerSecond + UnixEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    if (milliseconds < -62'135'596'800'000 || milliseconds > 253'402'300'799'999)
        throw ArgumentOutOfRangeException("Valid values are between -62135596800000 and 253402300799999, inclusive.");
    return Make(milliseconds * TimeSpan::TicksPerMillisecond + UnixEpochTicks, DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
    // Each side is divided before the subtraction, so times before 1970 round down and not towards
    // zero. Half a second before 1970 gives -1; subtracting first and then dividing would give 0.
    // A value that is not UTC is converted as local time.
    return ToUniversalTime()._ticks / TicksPerSecond - UnixEpochTicks / TicksPerSecond;
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    return ToUniversalTime()._ticks / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

// Year, Month and Day each redo the whole calendar conversion, so code that needs several of them
// at once uses CivilFromTicks.
int DateTime::Year() const noexcept { return CivilFromTicks(_ticks).year; }
int DateTime::Month() const noexcept { return CivilFromTicks(_ticks).month; }
int DateTime::Day() const noexcept { return CivilFromTicks(_ticks).day; }

int DateTime::DayOfYear() const noexcept {
    const int year = Year();
    // The division counts whole days since January 1, so noon on January 2 is 1.5 days, cut to 1,
    // and gives 2.
    return static_cast<int>((_ticks - DateTicks(year, 1, 1)) / TicksPerDay) + 1;
}

DateTime DateTime::Add(TimeSpan value) const { return AddTicks(value.Ticks()); }

DateTime DateTime::AddTicks(std::int64_t value) const {
    // Both bounds are computed from an in-range tick count, so neither subtraction overflows.
    if (value > MaxTicks - _ticks || value < MinTicks - _ticks) throw ArgumentOutOfRangeException(DateArithmetic);
    return Make(_ticks + value, _kind);
}

namespace {
DateTime AddScaled(const DateTime& self, double value, double scale) {
    // Adding half a millisecond away from zero and letting the cast truncate rounds to the nearest
    // whole millisecond: 0.6 becomes 1.1 and then 1, and -0.6 becomes -1.
    const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    // NaN needs its own test because its comparisons are false. The range must be checked before
    // the cast, which is undefined for a double that does not fit, and it also keeps the
    // multiplication to ticks within 64 bits. AddTicks then checks the calendar range.
    if (std::isnan(millis) || millis <= -static_cast<double>(MaxMillis) || millis >= static_cast<double>(MaxMillis))
        throw ArgumentOutOfRangeException("Value to add was out of range.");
    return self.AddTicks(static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}
} // namespace

DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(*this, value, 1); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(*this, value, 1'000); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(*this, value, 60'000); }
DateTime DateTime::AddHours(double value) const { return AddScaled(*this, value, 3'600'000); }
DateTime DateTime::AddDays(double value) const { return AddScaled(*this, value, 86'400'000); }

DateTime DateTime::AddMonths(int months) const {
    if (months < -120'000 || months > 120'000)
        throw ArgumentOutOfRangeException("Months value must be between +/-120000.");
    Civil c = CivilFromTicks(_ticks);
    // Counts months from zero, starting at January of the current year. October plus 5 gives 14,
    // which is month 3 of the next year.
    const int index = c.month - 1 + months;
    if (index >= 0) {
        c.month = index % 12 + 1;
        c.year += index / 12;
    } else {
        // Division truncates towards zero, so negative counts need shifting. March minus 5 gives
        // -3: the month is 12 - 2 = 10 and the year changes by -14 / 12 = -1. January minus 1
        // gives December of the year before.
        c.month = 12 + (index + 1) % 12;
        c.year += (index - 11) / 12;
    }
    if (c.year < 1 || c.year > 9999) throw ArgumentOutOfRangeException(DateArithmetic);
    const int length = MonthLength(c.year, c.month);
    // January 31 plus one month becomes the last day of February, so taking the month off again
    // does not return to the 31st.
    if (c.day > length) c.day = length;
    // The date is rebuilt from its parts, and the time of day is carried over from the original
    // ticks.
    return Make(DateTicks(c.year, c.month, c.day) + _ticks % TicksPerDay, _kind);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10'000 || years > 10'000) throw ArgumentOutOfRangeException("Years value must be between +/-10000.");
    // The limit on years keeps the product within what AddMonths accepts. February 29 lands on the
    // 28th when the target year has no 29th.
    return AddMonths(years * 12);
}

DateTime DateTime::Subtract(TimeSpan value) const {
    const std::int64_t ticks = value.Ticks();
    // Compares without negating the span, because the lowest 64-bit value has no positive
    // counterpart. Passing -ticks to AddTicks would overflow for it.
    if (ticks > _ticks - MinTicks || ticks < _ticks - MaxTicks) throw ArgumentOutOfRangeException(DateArithmetic);
    return Make(_ticks - ticks, _kind);
}

DateTime DateTime::ToUniversalTime() const {
    // An unspecified kind is taken as local time here, whereas ToLocalTime takes it as UTC.
    // Calling both in turn on such a value therefore shifts it twice.
    if (_kind == DateTimeKind::Utc) return *this;
    return Make(LocalToUtcTicks(_ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return Make(UtcToLocalTicks(_ticks), DateTimeKind::Local);
}

std::string DateTime::ToString() const { return FormatCustom(*this, "MM/dd/yyyy HH:mm:ss"); }

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) return ToString();
    if (format.size() == 1) {
        const std::string_view pattern = StandardPattern(format[0]);
        // A single letter that is not a standard format throws and does not fall back to a custom
        // pattern.
        if (pattern.empty()) throw FormatException(BadFormat);
        // The only standard format that converts the value before printing it.
        if (format[0] == 'U') return FormatCustom(ToUniversalTime(), pattern);
        return FormatCustom(*this, pattern);
    }
    return FormatCustom(*this, format);
}

DateTime DateTime::Parse(std::string_view text, DateTimeStyles styles) {
    CheckStyles(styles);
    DateTime result;
    const ParseFailure failure = TryParseGeneral(text, styles, result);
    if (failure != ParseFailure::None) ThrowParse(failure);
    return result;
}

bool DateTime::TryParse(std::string_view text, DateTime& result, DateTimeStyles styles) {
    CheckStyles(styles);
    DateTime value;
    if (TryParseGeneral(text, styles, value) != ParseFailure::None) {
        // On failure the caller's variable is overwritten with the minimum value and does not keep
        // its old content.
        result = MinValue;
        return false;
    }
    result = value;
    return true;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format, DateTimeStyles styles) {
    CheckStyles(styles);
    DateTime result;
    // Uses the strict rules: with "FFFFFFF" an eighth fraction digit is left over and fails, where
    // Parse would round it.
    const ParseFailure failure = TryParseWith(text, format, styles, result);
    if (failure != ParseFailure::None) ThrowParse(failure);
    return result;
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& result, DateTimeStyles styles) {
    CheckStyles(styles);
    DateTime value;
    if (TryParseWith(text, format, styles, value) != ParseFailure::None) {
        result = MinValue;
        return false;
    }
    result = value;
    return true;
}

// The kind is spelled out because the round-trip text shows it only indirectly: a Z, an offset, or
// nothing.
void PrintTo(const DateTime& value, std::ostream* os) {
    *os << value.ToString("o") << " (" << ToString(value.Kind()) << ")";
}

} // namespace System
