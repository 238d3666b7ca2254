/*
 * Does decimal arithmetic, comparison, rounding and text conversion in 256-bit signed integers,
 * then packs the outcome back into a 96-bit magnitude, sign and scale. Operands are widened
 * through DecimalAccess, brought to a common power of ten where needed, and handed to Make, which
 * rounds, detects overflow and fills the fields. Parsing is split in two: a scanner that reports a
 * status without throwing, then Make for the final fit. The wide type leaves room for exact
 * intermediates, since a product of two magnitudes needs at most 192 bits.
 */
#include "System/Decimal.h"

#include <algorithm>
#include <array>

#include <boost/multiprecision/cpp_int.hpp>

#include "System/Exception.h"

namespace System {

using Big = boost::multiprecision::int256_t;

namespace {

const Big& MaxMagnitude() {
    static const Big max = (Big(1) << 96) - 1;
    return max;
}

// The table is built once on first use and holds 10^0 to 10^56. The exponent must not be negative:
// the cast would turn it into a huge index, which at() rejects by throwing.
const Big& PowerOfTen(int exponent) {
    static const auto table = [] {
        std::array<Big, 2 * Decimal::MaxScale + 1> powers;
        powers[0] = 1;
        for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
        return powers;
    }();
    return table.at(static_cast<std::size_t>(exponent));
}

bool IsWhiteSpace(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

[[noreturn]] void ThrowOverflow() { throw OverflowException("Value was either too large or too small for a Decimal."); }

} // namespace

// Relies on the friendship granted by Decimal to read and write its private fields for the free
// helpers and operators here.
struct DecimalAccess {
    static Big Magnitude(const Decimal& d) { return (Big(d._hi) << 64) | Big(d._lo); }
    static Big Signed(const Decimal& d) { return d._negative ? Big(-Magnitude(d)) : Magnitude(d); }

    // Reduces the scale until it is at most 28 and the magnitude fits, rounding half to even over
    // every dropped digit.
    static Decimal Make(Big value, int scale) {
        const bool negative = value < 0;
        Big magnitude = negative ? Big(-value) : value;
        // Rounding up can carry the magnitude to 2^96, one past the limit, so the test runs again
        // after each rounding.
        while (scale > Decimal::MaxScale || magnitude > MaxMagnitude()) {
            if (scale == 0) ThrowOverflow();
            int last = 0;
            bool sticky = false;
            while (scale > Decimal::MaxScale || magnitude > MaxMagnitude()) {
                if (scale == 0) ThrowOverflow();
                // The previous digit is folded into sticky before last is overwritten, so last
                // ends as the highest dropped digit and sticky tells whether anything below it was
                // nonzero. With scale 30, 1250 drops 0 then 5, an exact tie, and stays at the even
                // 12; 1251 sets sticky and becomes 13.
                sticky = sticky || last != 0;
                last = static_cast<int>(magnitude % 10);
                magnitude /= 10;
                --scale;
            }
            if (last > 5 || (last == 5 && (sticky || (magnitude & 1) != 0))) ++magnitude;
        }
        Decimal result;
        result._lo = static_cast<std::uint64_t>(magnitude & Big(UINT64_MAX));
        result._hi = static_cast<std::uint32_t>(magnitude >> 64);
        // A negative value that rounds away to nothing, such as -4 at scale 29, must come out as
        // plain zero.
        result._negative = negative && magnitude != 0;
        result._scale = static_cast<std::uint8_t>(scale);
        return result;
    }

    // value / 10^scale as a whole number, by the quotient and the sign of the remainder.
    template <class Adjust>
    static Decimal ToWhole(const Decimal& d, Adjust adjust) {
        const Big divisor = PowerOfTen(d._scale);
        const Big value = Signed(d);
        Big quotient = value / divisor; // truncates towards zero
        const Big remainder = value - quotient * divisor;
        quotient += adjust(quotient, remainder, divisor);
        return Make(quotient, 0);
    }
};

Decimal::Decimal(long long value) noexcept {
    _negative = value < 0;
    // Negating in unsigned arithmetic keeps the smallest long long well defined: its magnitude
    // 2^63 has no positive long long counterpart.
    _lo = _negative ? 0ULL - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

Decimal Decimal::FromScaled(std::int64_t mantissa, int scale) {
    if (scale < 0 || scale > MaxScale) throw ArgumentOutOfRangeException("scale");
    return DecimalAccess::Make(Big(mantissa), scale);
}

Decimal Decimal::MaxValue() noexcept { return DecimalAccess::Make(MaxMagnitude(), 0); }
Decimal Decimal::MinValue() noexcept { return DecimalAccess::Make(Big(-MaxMagnitude()), 0); }

namespace {

// Separates the two failures so that Parse can pick the matching exception, while TryParse treats
// them alike.
enum class ParseStatus { Ok, Format, Overflow };

// Writes value and scaleOut only when it returns Ok. The magnitude may then be one above the
// 96-bit limit because of the final rounding, so callers must pass it through Make.
ParseStatus ParseCore(std::string_view text, Big& value, int& scaleOut) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsWhiteSpace(text[begin])) ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1])) --end;
    bool negative = false;
    if (begin < end && (text[begin] == '-' || text[begin] == '+')) {
        negative = text[begin] == '-';
        ++begin;
    }
    // Digits are taken while the value stays within the range and the scale within 28; the rest
    // of the fraction only rounds.
    Big magnitude = 0;
    int scale = 0;
    int digits = 0;
    bool inFraction = false;
    bool full = false;
    bool overflow = false;
    int firstDropped = -1;
    bool droppedNonZero = false;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        // A second point fails this test and is rejected as a non-digit below.
        if (c == '.' && !inFraction) {
            inFraction = true;
            continue;
        }
        if (c < '0' || c > '9') return ParseStatus::Format;
        ++digits;
        // Scanning goes on after an overflow so that a later bad character still yields Format
        // rather than Overflow.
        if (overflow) continue;
        const int digit = c - '0';
        if (!full) {
            const Big next = magnitude * 10 + digit;
            if ((inFraction && scale == Decimal::MaxScale) || next > MaxMagnitude()) {
                // Once one digit is refused, no later digit may be taken, even a zero that would
                // fit, or the digits would no longer be contiguous.
                full = true;
            } else {
                magnitude = next;
                if (inFraction) ++scale;
                continue;
            }
        }
        if (!inFraction) {
            overflow = true; // the integer part alone is out of range
        } else if (firstDropped < 0) {
            firstDropped = digit;
        } else if (digit != 0) {
            droppedNonZero = true;
        }
    }
    if (digits == 0) return ParseStatus::Format;
    if (overflow) return ParseStatus::Overflow;
    if (firstDropped > 5 || (firstDropped == 5 && (droppedNonZero || (magnitude & 1) != 0))) ++magnitude;
    value = negative ? Big(-magnitude) : magnitude;
    scaleOut = scale;
    return ParseStatus::Ok;
}

} // namespace

bool Decimal::TryParse(std::string_view text, Decimal& result) noexcept {
    result = Decimal();
    Big value;
    int scale = 0;
    if (ParseCore(text, value, scale) != ParseStatus::Ok) return false;
    // Text can pass the scanner and still overflow here: 79228162514264337593543950335.5 is a tie
    // on an odd magnitude, rounds up to 2^96 and has no scale left to give up.
    try {
        result = DecimalAccess::Make(value, scale);
    } catch (const OverflowException&) {
        result = Decimal();
        return false;
    }
    return true;
}

Decimal Decimal::Parse(std::string_view text) {
    Big value;
    int scale = 0;
    switch (ParseCore(text, value, scale)) {
    case ParseStatus::Ok: return DecimalAccess::Make(value, scale);
    case ParseStatus::Overflow: ThrowOverflow();
    case ParseStatus::Format: break;
    }
    throw FormatException("Input string was not in a correct format.");
}

Decimal Decimal::operator-() const noexcept {
    Decimal result = *this;
    // Zero keeps a clear sign, which lets subtraction negate its right operand freely.
    result._negative = !_negative && !IsZero();
    return result;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a._scale, b._scale);
    // Both operands are scaled up exactly before adding: 1.50 + 1 becomes 150 + 100 at scale 2,
    // giving 2.50.
    return DecimalAccess::Make(DecimalAccess::Signed(a) * PowerOfTen(scale - a._scale) +
                                   DecimalAccess::Signed(b) * PowerOfTen(scale - b._scale),
                               scale);
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }

Decimal operator*(const Decimal& a, const Decimal& b) {
    // The scales add up to as much as 56; Make brings the exact product back to 28 or less.
    return DecimalAccess::Make(DecimalAccess::Signed(a) * DecimalAccess::Signed(b), a._scale + b._scale);
}

int Decimal::Compare(const Decimal& a, const Decimal& b) noexcept {
    const int scale = std::max(a._scale, b._scale);
    // Aligning the scales makes 1.0 and 1 both 10 here, so they compare equal.
    const Big left = DecimalAccess::Signed(a) * PowerOfTen(scale - a._scale);
    const Big right = DecimalAccess::Signed(b) * PowerOfTen(scale - b._scale);
    return left < right ? -1 : (left > right ? 1 : 0);
}

Decimal Decimal::Round(const Decimal& value) {
    return DecimalAccess::ToWhole(value, [](const Big& quotient, const Big& remainder, const Big& divisor) {
        // Doubling the remainder compares it with one half without a fraction. For -3.5 the
        // doubled 5 ties with 10 and the quotient -3 is odd, so the result is -4; -2.5 stays at
        // -2.
        const Big twice = (remainder < 0 ? Big(-remainder) : remainder) * 2;
        const bool away = twice > divisor || (twice == divisor && (quotient & 1) != 0);
        if (!away) return Big(0);
        return remainder < 0 ? Big(-1) : Big(1);
    });
}

Decimal Decimal::Floor(const Decimal& value) {
    // Truncation has already rounded negative values up, so just those with a remainder step down:
    // -1.2 goes from -1 to -2.
    return DecimalAccess::ToWhole(
        value, [](const Big&, const Big& remainder, const Big&) { return remainder < 0 ? Big(-1) : Big(0); });
}

Decimal Decimal::Ceiling(const Decimal& value) {
    return DecimalAccess::ToWhole(
        value, [](const Big&, const Big& remainder, const Big&) { return remainder > 0 ? Big(1) : Big(0); });
}

Decimal Decimal::Truncate(const Decimal& value) {
    return DecimalAccess::ToWhole(value, [](const Big&, const Big&, const Big&) { return Big(0); });
}

std::int32_t Decimal::ToInt32() const {
    const Big whole = DecimalAccess::Signed(*this) / PowerOfTen(_scale);
    // The range check follows truncation, so 2147483647.9 is accepted and gives 2147483647.
    if (whole < INT32_MIN || whole > INT32_MAX)
        throw OverflowException("Value was either too large or too small for an Int32.");
    return static_cast<std::int32_t>(whole);
}

std::string Decimal::ToString() const {
    std::string digits = DecimalAccess::Magnitude(*this).str();
    // Pads so that at least one digit stands before the point: magnitude 1 at scale 3 becomes
    // 0001, then 0.001.
    if (digits.size() <= _scale) digits.insert(0, _scale + 1 - digits.size(), '0');
    if (_scale > 0) digits.insert(digits.size() - _scale, 1, '.');
    if (_negative) digits.insert(0, 1, '-');
    return digits;
}

} // namespace System
