/*
 * Checks Decimal through its text form, because two values can be equal and still differ in scale,
 * the number of fraction digits they keep. The cases rest on two limits, a mantissa of 96 bits and
 * a scale of at most 28. When a result exceeds them, fraction digits are rounded away half to
 * even, and overflow is reported only if the whole part no longer fits. Parsing, arithmetic and
 * the conversions to whole numbers are all held to these rules.
 */
#include <gtest/gtest.h>

#include <string>

#include "System/Decimal.h"
#include "System/Exception.h"

namespace {

using System::Decimal;

TEST(DecimalTests, TextRoundTripsKeepingTheScale) {
    // Trailing zeros count, so 12.50 must not come back as 12.5. The 29-digit number is 2^96 - 1,
    // the largest mantissa, and appears with scales 0 and 28.
    for (const char* text :
         {"0", "1", "-1", "12.50", "0.001", "-0.5", "79228162514264337593543950335", "-79228162514264337593543950335",
          "0.0000000000000000000000000001", "7.9228162514264337593543950335"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Decimal::Parse(text).ToString(), text);
    }
    EXPECT_EQ(Decimal::Parse("  +3.10 ").ToString(), "3.10");
    EXPECT_EQ(Decimal::Parse(".5").ToString(), "0.5");
    EXPECT_EQ(Decimal::Parse("5.").ToString(), "5");
    // Zero drops its sign but keeps its scale.
    EXPECT_EQ(Decimal::Parse("-0.00").ToString(), "0.00");
    EXPECT_EQ(Decimal(-42).ToString(), "-42");
    // The magnitude of INT64_MIN does not fit a signed 64-bit integer, so it cannot be obtained by
    // simply negating the value.
    EXPECT_EQ(Decimal(static_cast<long long>(INT64_MIN)).ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal::MaxValue().ToString(), "79228162514264337593543950335");
}

TEST(DecimalTests, ExtraFractionDigitsRoundHalfToEven) {
    // 28 fraction digits is the most; the 29th and later only round.
    EXPECT_EQ(Decimal::Parse("0.00000000000000000000000000005").ToString(), "0.0000000000000000000000000000");
    // The dropped digit is exactly half, so the last kept digit goes from the odd 1 to the even 2.
    EXPECT_EQ(Decimal::Parse("0.00000000000000000000000000015").ToString(), "0.0000000000000000000000000002");
    EXPECT_EQ(Decimal::Parse("0.000000000000000000000000000051").ToString(), "0.0000000000000000000000000001");
    // Beyond 96 bits of mantissa the scale gives way.
    EXPECT_EQ(Decimal::Parse("79228162514264337593543950334.5").ToString(), "79228162514264337593543950334");
    // Two fraction digits would need a 30-digit mantissa, so one is dropped: .45 is a tie and goes
    // to the even .4.
    EXPECT_EQ(Decimal::Parse("7922816251426433759354395033.45").ToString(), "7922816251426433759354395033.4");
}

TEST(DecimalTests, BadTextFailsAsFormatAndTooLargeAsOverflow) {
    for (const char* text : {"", " ", "-", ".", "1.2.3", "1,000", "1e5", "0x10", "12a", "--1", "1 2", "+-1", "1-"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Decimal::Parse(text), System::FormatException);
        // Starts at 7 so that the reset to zero on failure can be seen.
        Decimal result = Decimal(7);
        EXPECT_FALSE(Decimal::TryParse(text, result));
        EXPECT_EQ(result, Decimal(0));
    }
    // The last text overflows only through rounding: 335.5 at the end is a tie and goes to the
    // even 336, one above the maximum.
    for (const char* text :
         {"79228162514264337593543950336", "-100000000000000000000000000000", "79228162514264337593543950335.5"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Decimal::Parse(text), System::OverflowException);
        Decimal result;
        EXPECT_FALSE(Decimal::TryParse(text, result));
    }
    // Malformed wins over too large.
    EXPECT_THROW(Decimal::Parse("792281625142643375935439503369x"), System::FormatException);
}

TEST(DecimalTests, ComparesByValue) {
    // The scales differ, 1 against 0, so comparison must bring them together first.
    EXPECT_EQ(Decimal::Parse("1.0"), Decimal(1));
    EXPECT_LT(Decimal::Parse("-2.5"), Decimal::Parse("-2.49"));
    EXPECT_GT(Decimal::Parse("0.0000000000000000000000000001"), Decimal(0));
    EXPECT_LT(Decimal::MinValue(), Decimal::MaxValue());
    EXPECT_EQ(Decimal::Parse("-0"), Decimal(0));
}

TEST(DecimalTests, ArithmeticIsExact) {
    EXPECT_EQ((Decimal::Parse("0.1") + Decimal::Parse("0.2")).ToString(), "0.3");
    // A sum takes the larger scale of its operands, while a product adds them: 1.5 * 2.0 has scale
    // 2 and prints 3.00.
    EXPECT_EQ((Decimal::Parse("1.50") + Decimal(1)).ToString(), "2.50");
    EXPECT_EQ((Decimal::Parse("1.5") - Decimal::Parse("2.25")).ToString(), "-0.75");
    EXPECT_EQ((Decimal::Parse("1.5") * Decimal::Parse("2.0")).ToString(), "3.00");
    EXPECT_EQ((Decimal::Parse("-0.5") * Decimal(0)).ToString(), "0.0");
    EXPECT_EQ((-Decimal::Parse("2.5")).ToString(), "-2.5");
    // Product scales past 28 are rounded back.
    const Decimal tiny = Decimal::Parse("0.00000000000001");
    EXPECT_EQ((tiny * tiny).ToString(), "0.0000000000000000000000000001");
    // 5 * 10^-29 is half of the smallest unit and goes to the even 0; the next line is 1.5 units
    // and goes to 2.
    EXPECT_EQ((Decimal::Parse("0.000000000000005") * tiny).ToString(), "0.0000000000000000000000000000");
    EXPECT_EQ((Decimal::Parse("0.000000000000015") * tiny).ToString(), "0.0000000000000000000000000002");
}

TEST(DecimalTests, ResultsBeyondTheRangeOverflow) {
    EXPECT_THROW(Decimal::MaxValue() + Decimal(1), System::OverflowException);
    EXPECT_THROW(Decimal::MinValue() - Decimal(1), System::OverflowException);
    EXPECT_THROW(Decimal::MaxValue() * Decimal(2), System::OverflowException);
    // A fraction that no longer fits is rounded away instead.
    EXPECT_EQ((Decimal::MaxValue() + Decimal::Parse("0.4")), Decimal::MaxValue());
    // A scale beyond 28 is refused here and not rounded, unlike in parsing.
    EXPECT_THROW(Decimal::FromScaled(1, 29), System::ArgumentOutOfRangeException);
    EXPECT_EQ(Decimal::FromScaled(-125, 2).ToString(), "-1.25");
}

TEST(DecimalTests, WholeNumberRounding) {
    struct Case {
        const char* value;
        const char* round;
        const char* floor;
        const char* ceiling;
        const char* truncate;
    };
    // Floor and Ceiling go down and up, Truncate goes toward zero, and Round sends ties to even,
    // so negative values tell them apart. Results have scale 0, and -0.4 becomes 0 without a sign.
    for (const Case& c :
         {Case{"2.5", "2", "2", "3", "2"}, Case{"3.5", "4", "3", "4", "3"}, Case{"-2.5", "-2", "-3", "-2", "-2"},
          Case{"-3.5", "-4", "-4", "-3", "-3"}, Case{"2.51", "3", "2", "3", "2"}, Case{"-0.4", "0", "-1", "0", "0"},
          Case{"7.00", "7", "7", "7", "7"}, Case{"-1.0000000000000000000000000001", "-1", "-2", "-1", "-1"}}) {
        SCOPED_TRACE(c.value);
        const Decimal value = Decimal::Parse(c.value);
        EXPECT_EQ(Decimal::Round(value).ToString(), c.round);
        EXPECT_EQ(Decimal::Floor(value).ToString(), c.floor);
        EXPECT_EQ(Decimal::Ceiling(value).ToString(), c.ceiling);
        EXPECT_EQ(Decimal::Truncate(value).ToString(), c.truncate);
    }
}

TEST(DecimalTests, ToInt32ChecksTheRange) {
    // The fraction is cut off before the range check, so 2147483647.9 still fits.
    EXPECT_EQ(Decimal::Parse("2147483647.9").ToInt32(), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would not have type int.
    EXPECT_EQ(Decimal::Parse("-2147483648.9").ToInt32(), -2147483647 - 1);
    EXPECT_THROW(Decimal::Parse("2147483648").ToInt32(), System::OverflowException);
    EXPECT_THROW(Decimal::Parse("-2147483649").ToInt32(), System::OverflowException);
}

} // namespace
