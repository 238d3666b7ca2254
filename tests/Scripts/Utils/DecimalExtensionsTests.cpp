/*
 * Pins the conversion of Decimal values to int by rounding, floor and ceiling, over a table of
 * signed values and then at both ends of the int range. Overflow is judged on the converted
 * result, not on the input.
 */
#include <gtest/gtest.h>

#include "Scripts/Utils/DecimalExtensions.h"
#include "System/Decimal.h"
#include "System/Exception.h"

namespace {

using System::Decimal;
using Utils::DecimalExtensions;

TEST(DecimalExtensionsTests, WholeNumbers) {
    struct Case {
        const char* value;
        int round;
        int floor;
        int ceil;
    };
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Even the tiny
    // last value has a ceiling of 1.
    for (const Case& c :
         {Case{"2.5", 2, 2, 3}, Case{"3.5", 4, 3, 4}, Case{"-2.5", -2, -3, -2}, Case{"-3.5", -4, -4, -3},
          Case{"0.5", 0, 0, 1}, Case{"-0.5", 0, -1, 0}, Case{"1.49", 1, 1, 2}, Case{"-1.51", -2, -2, -1},
          Case{"-7", -7, -7, -7}, Case{"0.0000000000000000000000000001", 0, 0, 1}}) {
        SCOPED_TRACE(c.value);
        const Decimal value = Decimal::Parse(c.value);
        EXPECT_EQ(DecimalExtensions::RoundToInt(value), c.round);
        EXPECT_EQ(DecimalExtensions::FloorToInt(value), c.floor);
        EXPECT_EQ(DecimalExtensions::CeilToInt(value), c.ceil);
    }
}

TEST(DecimalExtensionsTests, ResultsOutsideTheIntRangeOverflow) {
    EXPECT_EQ(DecimalExtensions::FloorToInt(Decimal::Parse("2147483647.9")), 2147483647);
    EXPECT_THROW(DecimalExtensions::CeilToInt(Decimal::Parse("2147483647.1")), System::OverflowException);
    EXPECT_THROW(DecimalExtensions::RoundToInt(Decimal::Parse("2147483647.5")), System::OverflowException);
    // This tie rounds to the even -2147483648, which still fits, while its floor, one lower, does
    // not.
    EXPECT_EQ(DecimalExtensions::RoundToInt(Decimal::Parse("-2147483648.5")), -2147483647 - 1);
    EXPECT_THROW(DecimalExtensions::FloorToInt(Decimal::Parse("-2147483648.5")), System::OverflowException);
}

} // namespace
