#pragma once
// The runtime's decimal: an exact value mantissa / 10^scale with a 96-bit mantissa magnitude, a
// sign and a scale of 0 to 28, so every 128-bit decimal value is held exactly.
// Results keep their scale (1.50 + 1 is 2.50); a result with more digits than
// fit is rounded half to even, and one whose integer part does not fit throws OverflowException.
// Zero is never negative.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace System {

class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() noexcept = default;
    Decimal(int value) noexcept : Decimal(static_cast<long long>(value)) {}
    Decimal(long value) noexcept : Decimal(static_cast<long long>(value)) {}
    Decimal(long long value) noexcept;
    // mantissa / 10^scale; ArgumentOutOfRangeException for a scale outside 0..28.
    static Decimal FromScaled(std::int64_t mantissa, int scale);

    static Decimal MaxValue() noexcept;
    static Decimal MinValue() noexcept;

    // Invariant text: optional white space around, an optional leading sign, digits with an
    // optional "." and fraction digits (at least one digit in all); no exponent, no grouping.
    // More fraction digits than fit are rounded half to even. FormatException for other text,
    // OverflowException for a value beyond the range.
    static Decimal Parse(std::string_view text);
    // False (and result 0) where Parse would throw.
    static bool TryParse(std::string_view text, Decimal& result) noexcept;

    int Scale() const noexcept { return _scale; }
    bool IsNegative() const noexcept { return _negative; }
    bool IsZero() const noexcept { return _lo == 0 && _hi == 0; }

    Decimal operator-() const noexcept;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }

    // By value: 1.0 equals 1.
    friend bool operator==(const Decimal& a, const Decimal& b) noexcept { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) noexcept { return Compare(a, b) <=> 0; }
    static int Compare(const Decimal& a, const Decimal& b) noexcept;

    // To a whole number (scale 0): to nearest with ties to even, towards minus infinity, towards
    // plus infinity, towards zero.
    static Decimal Round(const Decimal& value);
    static Decimal Floor(const Decimal& value);
    static Decimal Ceiling(const Decimal& value);
    static Decimal Truncate(const Decimal& value);

    // The integer part (truncated); OverflowException when it is outside the int range.
    std::int32_t ToInt32() const;

    // Invariant text with every digit of the scale: "-12.50", "0.001", "3".
    std::string ToString() const;

private:
    std::uint64_t _lo = 0;
    std::uint32_t _hi = 0;
    bool _negative = false;
    std::uint8_t _scale = 0;

    friend struct DecimalAccess;
};

} // namespace System
