/*
 * Pins the exact text that System::ToString gives for numbers under standard and custom formats,
 * and what the Parse and TryParse functions accept, reject and return. Most tests loop over a
 * table whose rows pair an input with its expected result, and open a SCOPED_TRACE so that a
 * failure names the row. The two directions meet in the round-trip test, where text written with
 * "R" must read back as the same value. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "System/Exception.h"
#include "System/NumberFormat.h"

namespace {

using System::ToString;

// F is the type under test, so a row reaches ToString as a real double or float. That choice
// matters: the same 0.1f prints as 0.1 when passed as a float but as 0.100000001490116 once
// widened to double.
template <typename F>
struct FloatCase {
    F value;
    const char* format;
    const char* expected;
};

TEST(NumberFormatTests, DoublesPrintWithFifteenSignificantDigits) {
    const FloatCase<double> cases[] = {
        {0.1, "G", "0.1"},
        {0.1 + 0.2, "G", "0.3"},
        {1e20, "G", "1E+20"},
        {1e-5, "G", "1E-05"},
        {0.0001, "G", "0.0001"},
        {1e14, "G", "100000000000000"},
        {1e15, "G", "1E+15"},
        {123456789012345680.0, "G", "1.23456789012346E+17"},
        {-60.0, "G", "-60"},
        {1.0 / 3.0, "G", "0.333333333333333"},
        {std::numeric_limits<double>::max(), "G", "1.79769313486232E+308"},
        {5e-324, "G", "4.94065645841247E-324"},
        {-0.0, "G", "0"},
        {static_cast<double>(0.1f), "G", "0.100000001490116"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ToString(c.value), c.expected);
        EXPECT_EQ(ToString(c.value, c.format), c.expected);
        // A precision of zero after G means the default precision, not zero digits, so "G0" has to
        // agree with "G" and with no format.
        EXPECT_EQ(ToString(c.value, "G0"), c.expected);
    }
}

// The limit for plain notation follows the digit count of the type: 1e7f already needs eight
// integer digits, one more than seven, so it turns scientific. 16777216 is cut to 1.677722E+07 for
// the same reason.
TEST(NumberFormatTests, FloatsPrintWithSevenSignificantDigits) {
    const FloatCase<float> cases[] = {
        {0.1f, "G", "0.1"},
        {0.3f, "G", "0.3"},
        {1.0f / 3.0f, "G", "0.3333333"},
        {1e7f, "G", "1E+07"},
        {16777216.0f, "G", "1.677722E+07"},
        {std::numeric_limits<float>::max(), "G", "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "G", "1.401298E-45"},
        {-2.5f, "G", "-2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ToString(c.value), c.expected);
        EXPECT_EQ(ToString(c.value, c.format), c.expected);
    }
}

// "R": 15 (7) digits when they read back to the same value, else 17 (9).
TEST(NumberFormatTests, RoundTripFormatWidensOnlyWhenNeeded) {
    // 0.1 + 0.2 shortens to 0.3, which reads back as a different double, so it gets 17 digits. 0.1
    // survives the short form and keeps it. A lower-case "r" also gives a lower-case exponent
    // letter.
    const FloatCase<double> doubles[] = {
        {0.1, "R", "0.1"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {1.0 / 3.0, "R", "0.33333333333333331"},
        {1e15, "R", "1E+15"},
        {std::numeric_limits<double>::max(), "r", "1.7976931348623157e+308"},
        {5e-324, "R", "4.94065645841247E-324"}, // reads back as the smallest double
        {-0.0, "R", "0"},
    };
    for (const auto& c : doubles) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ToString(c.value, c.format), c.expected);
    }
    // 16777216 in seven digits would read back as 16777220, so nine digits are used, and with that
    // many the eight-digit integer fits in plain notation.
    const FloatCase<float> floats[] = {
        {0.1f, "R", "0.1"},
        {1.0f / 3.0f, "R", "0.333333343"},
        {16777216.0f, "R", "16777216"},
        {std::numeric_limits<float>::max(), "R", "3.40282347E+38"},
        {std::numeric_limits<float>::denorm_min(), "R", "1.401298E-45"},
    };
    for (const auto& c : floats) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ToString(c.value, c.format), c.expected);
    }
}

// The words replace the whole output: a custom pattern such as "0.00" adds no digits to them and
// "P0" adds no percent sign. Only infinity shows a sign.
TEST(NumberFormatTests, NaNAndInfinitiesPrintTheirWordsUnderEveryFormat) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const char* format : {"", "F2", "N0", "0.00", "P0", "E"}) {
        SCOPED_TRACE(format);
        EXPECT_EQ(ToString(nan, format), "NaN");
        EXPECT_EQ(ToString(inf, format), "Infinity");
        EXPECT_EQ(ToString(-inf, format), "-Infinity");
        EXPECT_EQ(ToString(std::numeric_limits<float>::quiet_NaN(), format), "NaN");
    }
}

// With no number after the letter, N, F, P and C give two decimals and E gives six. E writes at
// least three exponent digits, G only two. Ties go away from zero, so 2.5 under "N0" is 3 where
// rounding to even would give 2. Percent multiplies by 100 first: -0.125 becomes -12.5 %. Negative
// currency is put in parentheses instead of getting a minus.
TEST(NumberFormatTests, StandardFormatsOfFloatingValues) {
    const FloatCase<double> cases[] = {
        {1234.5678, "N", "1,234.57"},
        {1234.5678, "N0", "1,235"},
        {1234.5678, "n1", "1,234.6"},
        {0.5, "N0", "1"},
        {1.5, "N0", "2"},
        {2.5, "N0", "3"},
        {-0.5, "N0", "-1"},
        {-1234.5, "N0", "-1,235"},
        {-0.4, "N0", "0"},
        {1234567.891, "N2", "1,234,567.89"},
        {0.125, "F2", "0.13"}, // an exact tie goes away from zero
        {-0.125, "F2", "-0.13"},
        {-0.001, "F2", "0.00"},
        {3.0, "F", "3.00"},
        {0.5, "F0", "1"},
        {0.5, "P", "50.00 %"},
        {-0.125, "P1", "-12.5 %"},
        {1234.5678, "E", "1.234568E+003"},
        {1234.5678, "e2", "1.23e+003"},
        {0.00012, "E1", "1.2E-004"},
        {0.0, "E2", "0.00E+000"},
        {1234.5678, "G3", "1.23E+03"},
        {0.00001234, "G2", "1.2E-05"},
        {1234.5678, "G", "1234.5678"},
        {1234.5678, "G10", "1234.5678"},
        {1234.567, "C", "\u00A41,234.57"},
        {-1.0, "C", "(\u00A41.00)"},
    };
    for (const auto& c : cases) {
        // Rows can share an expected text, such as "1" for 0.5 under both "N0" and "F0", so the
        // format is part of the trace.
        SCOPED_TRACE(std::string(c.format) + " " + c.expected);
        EXPECT_EQ(ToString(c.value, c.format), c.expected);
    }
}

// A value is first taken to 15 (7) significant digits, and only those digits are rounded to the
// format's precision; what rounds to zero has no sign.
TEST(NumberFormatTests, FormatsRoundTheSignificantDigitsNotTheBinaryValue) {
    // Percent scaling works on the decimal digits too: 9.995 becomes 999.5, which rounds up to
    // 1,000 %. Integer digits past the fifteenth turn into zeros, as the "F0" row shows. "E14"
    // needs one digit before the point and 14 after, which is just 15; "E15" needs 16 and so takes
    // the wider digits.
    const FloatCase<double> doubles[] = {
        {2.675, "F2", "2.68"}, // the double is 2.67499999..., 2.67500000000000 in 15 digits
        {1.005, "F2", "1.01"},
        {1.005, "N2", "1.01"},
        {9.995, "P0", "1,000 %"},
        {-0.06, "N0", "0"},
        {-0.0006, "P0", "0 %"},
        {0.0006, "0.##", "0"},
        {-0.0006, "0.##", "0"},
        {0.0006, "0.00", "0.00"},
        {1234.5, "#,0", "1,235"},
        {0.45, "N1", "0.5"},
        {1.0 / 3.0, "G15", "0.333333333333333"},
        {1.0 / 3.0, "G16", "0.3333333333333333"}, // more than 15 digits work from 17
        {0.1, "G17", "0.10000000000000001"},
        {1.0 / 3.0, "E14", "3.33333333333333E-001"},
        {1.0 / 3.0, "E15", "3.333333333333333E-001"}, // more than 14 decimals work from 17
        {123456789012345678.0, "F0", "123456789012346000"},
    };
    for (const auto& c : doubles) {
        SCOPED_TRACE(std::string(c.format) + " -> " + c.expected);
        EXPECT_EQ(ToString(c.value, c.format), c.expected);
    }
    // 327762.375f is 327762.4 in seven digits, so "F2" pads with a zero and gives 327762.40 rather
    // than 327762.38. The seven-digit limit reaches the integer part as well, turning 16777216
    // into 16777220.
    const FloatCase<float> floats[] = {
        {0.005f, "F2", "0.01"},
        {16777216.0f, "F0", "16777220"},
        {327762.375f, "F2", "327762.40"},
        {-0.0006f, "F2", "0.00"},
        {1.0f / 3.0f, "G7", "0.3333333"},
        {1.0f / 3.0f, "G8", "0.33333334"}, // more than 7 digits work from 9
        {1.0f / 3.0f, "E6", "3.333333E-001"},
        {1.0f / 3.0f, "E7", "3.3333334E-001"},
    };
    for (const auto& c : floats) {
        SCOPED_TRACE(std::string(c.format) + " -> " + c.expected);
        EXPECT_EQ(ToString(c.value, c.format), c.expected);
    }
}

TEST(NumberFormatTests, PrecisionAboveNinetyNineIsAFormatException) {
    // 99 is the largest precision accepted. The 101 characters are "0", the point and 99 decimals.
    EXPECT_EQ(ToString(0.5, "F99").size(), 101u);
    EXPECT_EQ(ToString(5, "D99").size(), 99u);
    // The value of the precision counts, not the length of its text, so leading zeros do not hide
    // the 1000 in the last entry.
    for (const char* format : {"F100", "N999", "E1000", "G123456789", "F99999999", "P0000000000000000000001000"}) {
        SCOPED_TRACE(format);
        EXPECT_THROW((void)ToString(1.5, format), System::FormatException);
        EXPECT_THROW((void)ToString(1.5f, format), System::FormatException);
        EXPECT_THROW((void)ToString(15, format), System::FormatException);
        // The precision is checked before the value is looked at: NaN prints its word under "F2"
        // but throws under "F100".
        EXPECT_THROW((void)ToString(std::numeric_limits<double>::quiet_NaN(), format), System::FormatException);
    }
    // X and D get their own lines with integers because a floating value is refused under them at
    // any precision.
    EXPECT_THROW((void)ToString(15, "X100"), System::FormatException);
    EXPECT_THROW((void)ToString(15, "D100"), System::FormatException);
}

TEST(NumberFormatTests, PercentOfAFloatQuotient) {
    EXPECT_EQ(ToString(1.0f / 3.0f, "P0"), "33 %");
    EXPECT_EQ(ToString(0.3333f, "P0"), "33 %");
    EXPECT_EQ(ToString(1.0f, "P0"), "100 %");
    EXPECT_EQ(ToString(0.0f, "P0"), "0 %");
}

// D sets a minimum count of digits, not counting the sign: -42 under "D4" is -0042, and 1234 under
// "D2" is not cut. X prints the two's complement bits at the width of the argument's type, so -1
// is FF as an int8_t and FFFFFFFF as an int; widening the argument first would change the text.
// The smallest int32_t is included because its magnitude, 2147483648, does not fit in its own
// type.
TEST(NumberFormatTests, StandardFormatsOfIntegers) {
    EXPECT_EQ(ToString(5, "D2"), "05");
    EXPECT_EQ(ToString(-42, "D4"), "-0042");
    EXPECT_EQ(ToString(1234, "D2"), "1234");
    EXPECT_EQ(ToString(255, "X2"), "FF");
    EXPECT_EQ(ToString(255, "x"), "ff");
    EXPECT_EQ(ToString(10, "X4"), "000A");
    EXPECT_EQ(ToString(std::uint8_t{10}, "X2"), "0A");
    EXPECT_EQ(ToString(-1, "X"), "FFFFFFFF");
    EXPECT_EQ(ToString(std::int8_t{-1}, "X"), "FF");
    EXPECT_EQ(ToString(std::int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(ToString(-1234, "N0"), "-1,234");
    EXPECT_EQ(ToString(std::numeric_limits<std::int32_t>::min(), "N0"), "-2,147,483,648");
    EXPECT_EQ(ToString(1234, "N"), "1,234.00");
    EXPECT_EQ(ToString(5, "F1"), "5.0");
    EXPECT_EQ(ToString(1, "P0"), "100 %");
    EXPECT_EQ(ToString(12345, "E"), "1.234500E+004");
    EXPECT_EQ(ToString(12345, "G3"), "1.23E+04");
    EXPECT_EQ(ToString(12345, "G"), "12345");
    EXPECT_EQ(ToString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(ToString(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(ToString(0), "0");
}

// Whether a letter is valid depends on the type of the value: D and X are for integers, R is for
// floating values, and Q and Z belong to neither.
TEST(NumberFormatTests, InvalidStandardSpecifiersThrow) {
    EXPECT_THROW(ToString(1.5, "D2"), System::FormatException);
    EXPECT_THROW(ToString(1.5, "X"), System::FormatException);
    EXPECT_THROW(ToString(1.5, "Q"), System::FormatException);
    EXPECT_THROW(ToString(5, "R"), System::FormatException);
    EXPECT_THROW(ToString(5, "Z3"), System::FormatException);
    try {
        (void)ToString(5, "Q");
    } catch (const System::FormatException& e) {
        // what() returns a char pointer, so the text is compared with EXPECT_STREQ; EXPECT_EQ
        // would compare addresses.
        EXPECT_STREQ(e.what(), "Format specifier was invalid.");
    }
}

TEST(NumberFormatTests, CustomPatterns) {
    // "0" prints a digit even when it is a leading or trailing zero, "#" only when it is
    // significant, so 0 under "#" gives an empty string. A comma between digit places groups,
    // while one after the last place divides by 1000: "#,##0," does both and turns 1234567 into
    // 1234.567 and then 1,235. "%" multiplies by 100. Quotes and a backslash make the next
    // characters literal. An exponent pattern rounds the scaled digits, so 1500 under "0E0" is
    // 1.5E3 and then 2E3.
    const FloatCase<double> cases[] = {
        {1.5, "0.##", "1.5"},
        {1.0, "0.##", "1"},
        {1.2345, "0.##", "1.23"},
        {1.005, "0.##", "1.01"}, // 15 significant digits first: 1.00500000000000
        {2.675, "0.00", "2.68"},
        {0.25, "0.0", "0.3"},
        {-0.25, "0.0", "-0.3"},
        {-0.04, "0.0", "0.0"},
        {5.0, "00", "05"},
        {123.0, "00", "123"},
        {1234567.0, "#,##0", "1,234,567"},
        {0.0, "#,##0", "0"},
        {-1234.0, "#,##0", "-1,234"},
        {999.0, "#,##0", "999"},
        {1234.5, "#,0.00", "1,234.50"},
        {0.5, "#,0.00", "0.50"},
        {0.125, "0.#%", "12.5%"},
        {0.1234, "0.#%", "12.3%"},
        {0.5, "0%", "50%"},
        {0.0, "0%", "0%"},
        {12345.0, "0,", "12"},
        {123456789.0, "0,,", "123"},
        {1234567.0, "#,##0,", "1,235"},
        {12345.0, "0.00E+00", "1.23E+04"},
        {1500.0, "0E0", "2E3"},
        {0.00123, "0.0e-0", "1.2e-3"},
        {5.0, "'#'0", "#5"},
        {5.0, "\\#0", "#5"},
        {5.0, "0 B", "5 B"},
        {-5.0, "0;(0);zero", "(5)"},
        {0.0, "0;(0);zero", "zero"},
        {5.0, "0;(0);zero", "5"},
        {-0.1, "0;(0);zero", "zero"},
        {-0.1, "0;(0)", "0"},
        {0.0, "#", ""},
        {7.0, "#", "7"},
    };
    // Semicolons split a pattern into positive, negative and zero sections. The negative section
    // supplies its own sign marks, so -5 gives (5) without a minus. The section depends on the
    // rounded result: -0.1 rounds to zero, so it uses the third section if there is one and
    // otherwise the first, giving "zero" and "0".
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " -> " + c.expected);
        EXPECT_EQ(ToString(c.value, c.format), c.expected);
    }
}

// Rounding may carry into the integer part and lengthen it: 999.999f under "0.00" becomes 1000.00.
TEST(NumberFormatTests, CustomPatternsOfFloatsRoundTheirSevenDigitValue) {
    const FloatCase<float> cases[] = {
        {5.5f, "00.000", "05.500"},
        {59.9996f, "00.000", "60.000"},
        {15.25f, "00.000", "15.250"},
        {999.999f, "0.00", "1000.00"},
        {1.234567f, "0.00", "1.23"},
        {0.285f, "0.00", "0.29"}, // the float is 0.28499999..., seven digits give 0.2850000
        {1.5f, "0.## KB", "1.5 KB"},
        {1024.0f, "0.## KB", "1024 KB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " -> " + c.expected);
        EXPECT_EQ(ToString(c.value, c.format), c.expected);
    }
}

// Integers must not pass through the 15 digits used for doubles: the largest int64_t has 19 digits
// and would end in 780,000 instead of 775,807.
TEST(NumberFormatTests, CustomPatternsOfIntegersAreExact) {
    EXPECT_EQ(ToString(1234567, "#,##0"), "1,234,567");
    EXPECT_EQ(ToString(512, "0 B"), "512 B");
    EXPECT_EQ(ToString(std::numeric_limits<std::int64_t>::max(), "#,##0"), "9,223,372,036,854,775,807");
    EXPECT_EQ(ToString(-7, "00"), "-07");
}

TEST(NumberFormatTests, AFormatInfoChangesSeparatorsAndDefaultDecimals) {
    // NumberDecimalDigits stands in for a missing precision, so a bare "n" prints no decimals
    // here. No separator may appear for 999 or between the sign and the digits.
    System::NumberFormatInfo spaced;
    spaced.NumberGroupSeparator = " ";
    spaced.NumberDecimalDigits = 0;
    EXPECT_EQ(ToString(0, "n", spaced), "0");
    EXPECT_EQ(ToString(999, "n", spaced), "999");
    EXPECT_EQ(ToString(1000, "n", spaced), "1 000");
    EXPECT_EQ(ToString(1234567, "n", spaced), "1 234 567");
    EXPECT_EQ(ToString(-1234, "n", spaced), "-1 234");
    EXPECT_EQ(ToString(-5, "n", spaced), "-5");
    EXPECT_EQ(ToString(1234.0f, "n", spaced), "1 234");
    // In a pattern the comma only asks for grouping; the character written comes from the format
    // info.
    EXPECT_EQ(ToString(1234567.0, "#,##0", spaced), "1 234 567");

    System::NumberFormatInfo comma;
    comma.NumberDecimalSeparator = ",";
    comma.NumberGroupSeparator = ".";
    // An explicit precision overrides the default number of decimals, and the two separators are
    // swapped independently. The "." in a pattern likewise marks the place of the decimal
    // separator, whatever its text.
    EXPECT_EQ(ToString(1234.5, "N1", comma), "1.234,5");
    EXPECT_EQ(ToString(0.5, "0.00", comma), "0,50");
}

TEST(NumberFormatTests, IntegersParseWithSpacesAndASign) {
    EXPECT_EQ(System::Int32::Parse(" 42 "), 42);
    EXPECT_EQ(System::Int32::Parse("+12"), 12);
    EXPECT_EQ(System::Int32::Parse("-0"), 0);
    // The magnitude of the minimum is one above the maximum, so a parser that builds a positive
    // value in the same type and then negates it would fail here.
    EXPECT_EQ(System::Int32::Parse("\t-2147483648\n"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(System::Int64::Parse("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(System::Int64::Parse("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(System::UInt32::Parse("4294967295"), 4294967295u);
    // A minus sign is legal for an unsigned type as long as the value is zero; "-1" is a range
    // error, not a format error.
    EXPECT_EQ(System::UInt32::Parse("-0"), 0u);
    EXPECT_EQ(System::UInt64::Parse("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
}

TEST(NumberFormatTests, BadIntegerTextThrowsFormatException) {
    // The last text passes the Int32 range before its bad character, yet it must count as badly
    // formed: the whole text is checked before overflow is reported.
    for (const char* text : {"", "   ", "1,000", "12.0", "- 1", "1 2", "0x10", "+", "abc", "99999999999x"}) {
        SCOPED_TRACE(text);
        try {
            (void)System::Int32::Parse(text);
            // Reached only when Parse returns, since otherwise a missing exception would go
            // unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const System::FormatException& e) {
            EXPECT_STREQ(e.what(), "Input string was not in a correct format.");
        }
        // Starting from 7 shows that a failed TryParse writes zero instead of leaving the variable
        // alone.
        std::int32_t result = 7;
        EXPECT_FALSE(System::Int32::TryParse(text, result));
        EXPECT_EQ(result, 0);
    }
}

TEST(NumberFormatTests, IntegersOutOfRangeThrowOverflowException) {
    struct Case {
        std::string text;
        // Selects the parser in the switch below: 0 is Int32, 1 is Int64, 2 is UInt32 and anything
        // else is UInt64.
        int type;
        const char* message;
    };
    // Most rows lie just one past a limit. The 23-digit text is too large even for 64 bits, so it
    // also covers overflow of a wider accumulator.
    const Case cases[] = {
        {"2147483648", 0, "Value was either too large or too small for an Int32."},
        {"-2147483649", 0, "Value was either too large or too small for an Int32."},
        {"99999999999999999999999", 0, "Value was either too large or too small for an Int32."},
        {"9223372036854775808", 1, "Value was either too large or too small for an Int64."},
        {"-1", 2, "Value was either too large or too small for a UInt32."},
        {"4294967296", 2, "Value was either too large or too small for a UInt32."},
        {"18446744073709551616", 3, "Value was either too large or too small for a UInt64."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            switch (c.type) {
            case 0: (void)System::Int32::Parse(c.text); break;
            case 1: (void)System::Int64::Parse(c.text); break;
            case 2: (void)System::UInt32::Parse(c.text); break;
            default: (void)System::UInt64::Parse(c.text); break;
            }
            ADD_FAILURE() << "no exception";
        } catch (const System::OverflowException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    std::int32_t result = 7;
    EXPECT_FALSE(System::Int32::TryParse("2147483648", result));
    EXPECT_EQ(result, 0);
}

TEST(NumberFormatTests, FloatingTextParses) {
    EXPECT_EQ(System::Double::Parse("1.5e3"), 1500.0);
    EXPECT_EQ(System::Double::Parse(" 7 "), 7.0);
    EXPECT_EQ(System::Double::Parse(".5"), 0.5);
    EXPECT_EQ(System::Double::Parse("5."), 5.0);
    EXPECT_EQ(System::Double::Parse("-1.25E-2"), -0.0125);
    EXPECT_EQ(System::Double::Parse("+3"), 3.0);
    EXPECT_EQ(System::Double::Parse("0.1"), 0.1);
    EXPECT_EQ(System::Single::Parse("0.1"), 0.1f);
    // This text is slightly above the exact largest float but rounds to it, so the range test has
    // to apply to the rounded value.
    EXPECT_EQ(System::Single::Parse("3.4028235e38"), std::numeric_limits<float>::max());
    EXPECT_TRUE(std::isnan(System::Double::Parse("NaN")));
    EXPECT_EQ(System::Double::Parse("Infinity"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(System::Double::Parse("-Infinity"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(System::Single::Parse(" Infinity "), std::numeric_limits<float>::infinity());
    // Too small for the type reads as zero, keeping the sign.
    EXPECT_EQ(System::Double::Parse("1e-400"), 0.0);
    // Negative zero equals positive zero, so only signbit can show that the sign was kept.
    EXPECT_TRUE(std::signbit(System::Double::Parse("-1e-400")));
    EXPECT_EQ(System::Single::Parse("1e-50"), 0.0f);
    // 1e-40 is below the smallest normal float but still representable as a subnormal, so it must
    // not be flushed to zero.
    EXPECT_GT(System::Single::Parse("1e-40"), 0.0f);
}

// Exact equality is intended, because a difference in the last bit would break the promise of "R".
// The values include ones that need the wide form and the smallest negative subnormal double.
TEST(NumberFormatTests, RoundTripTextReadsBackExactly) {
    for (double value : {0.1, 1.0 / 3.0, 2.675, 1e-300, 123456.789e10, -5e-324, 0.30000000000000004}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(System::Double::Parse(ToString(value, "R")), value);
    }
    for (float value : {0.1f, 1.0f / 3.0f, 16777217.0f, 1e-38f, 3.14159265f}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(System::Single::Parse(ToString(value, "R")), value);
    }
}

TEST(NumberFormatTests, FloatingTextEdges) {
    using System::NumberStyles;
    struct Case {
        std::string text;
        NumberStyles styles;
        bool ok;
        double value;
    };
    // The default styles accept group separators and Float does not, so "1,5" is 15 under the
    // first and an error under the second.
    constexpr auto withGroups = System::Double::DefaultStyles;
    constexpr auto floatOnly = NumberStyles::Float;
    // Group separators are skipped without checking their spacing, but they may not come before
    // the first digit or after the decimal point. Zero characters are allowed only at the very end
    // of a number, after any white space, and not after NaN. The explicit lengths keep those
    // characters in the string, and the split literal stops "\0" and "2" from merging into one
    // octal escape. The special words are case-sensitive and take no plus sign.
    const Case cases[] = {
        {"1,000.25", withGroups, true, 1000.25},
        {"1,5", withGroups, true, 15.0},
        {"1,,234,5.5", withGroups, true, 12345.5},
        {"-1,000", withGroups, true, -1000.0},
        {",5", withGroups, false, 0.0},
        {"1.000,5", withGroups, false, 0.0},
        {"1,5", floatOnly, false, 0.0},
        {"1,000.25", floatOnly, false, 0.0},
        {std::string("12\0", 3), withGroups, true, 12.0},
        {std::string("12 \0\0", 5), floatOnly, true, 12.0},
        {std::string("12\0 ", 4), withGroups, false, 0.0},
        {std::string("1\0"
                     "2",
                     3),
         withGroups, false, 0.0},
        {std::string("NaN\0", 4), withGroups, false, 0.0},
        {"nan", withGroups, false, 0.0},
        {"NAN", floatOnly, false, 0.0},
        {"infinity", withGroups, false, 0.0},
        {"+Infinity", floatOnly, false, 0.0},
        {"-infinity", withGroups, false, 0.0},
        {" -Infinity\t", floatOnly, true, -std::numeric_limits<double>::infinity()},
        {"1e5", NumberStyles::AllowDecimalPoint, false, 0.0},
        {" 1", NumberStyles::AllowDecimalPoint, false, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double value = 7.0;
        EXPECT_EQ(System::Double::TryParse(c.text, c.styles, value), c.ok);
        EXPECT_EQ(value, c.value);
        float single = 7.0f;
        EXPECT_EQ(System::Single::TryParse(c.text, c.styles, single), c.ok);
        // The expected values in the table are exact in float as well, so the cast loses nothing.
        EXPECT_EQ(single, static_cast<float>(c.value));
    }
    EXPECT_EQ(System::Single::Parse("1,000.25"), 1000.25f);
    EXPECT_EQ(System::Double::Parse("1,000.25"), 1000.25);
    EXPECT_THROW((void)System::Single::Parse("1,5", NumberStyles::Float), System::FormatException);
    EXPECT_THROW((void)System::Single::Parse("nan"), System::FormatException);
    // Digits that are all zero read as positive zero.
    for (const char* zero : {"-0", "-0.0", "-000e5", "-.0"}) {
        SCOPED_TRACE(zero);
        EXPECT_FALSE(std::signbit(System::Double::Parse(zero)));
        EXPECT_FALSE(std::signbit(System::Single::Parse(zero)));
    }
    // Integer parsing accepts trailing zero characters too, also after white space.
    EXPECT_EQ(System::Int32::Parse(std::string("12\0", 3)), 12);
    EXPECT_EQ(System::Int64::Parse(std::string(" -7 \0", 5)), -7);
}

TEST(NumberFormatTests, BadFloatingTextThrowsFormatException) {
    // An exponent mark without digits spoils the whole text; "1e" is not read as 1. "0x10" and
    // "inf", which strtod would take, are refused.
    for (const char* text : {"", ".", "1e", "1e+", "e5", "0x10", "inf", "1.2.3", "--1", "1 000", "NaN1", "+NaN"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)System::Double::Parse(text), System::FormatException);
        float result = 7.0f;
        EXPECT_FALSE(System::Single::TryParse(text, result));
        EXPECT_EQ(result, 0.0f);
    }
}

// Finite text beyond the range throws on either side of zero rather than becoming an infinity;
// only the word itself yields one.
TEST(NumberFormatTests, FloatingTextOutOfRangeThrowsOverflowException) {
    try {
        (void)System::Double::Parse("1e400");
        ADD_FAILURE() << "no exception";
    } catch (const System::OverflowException& e) {
        EXPECT_STREQ(e.what(), "Value was either too large or too small for a Double.");
    }
    try {
        (void)System::Single::Parse("-3.5e38");
        ADD_FAILURE() << "no exception";
    } catch (const System::OverflowException& e) {
        EXPECT_STREQ(e.what(), "Value was either too large or too small for a Single.");
    }
    double result = 7.0;
    // The exponent here does not fit in 32 bits, so it must be read without wrapping round to a
    // small or negative one.
    EXPECT_FALSE(System::Double::TryParse("1e99999999999999", result));
    EXPECT_EQ(result, 0.0);
}

} // namespace
