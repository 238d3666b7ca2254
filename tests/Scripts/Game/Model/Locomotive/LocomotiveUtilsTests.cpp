/*
 * Pins down the arithmetic behind locomotive travel times, durability regeneration and the check
 * for finished basic upgrades. The functions are called with plain values and need no game
 * context, so each test stands alone. Much of the weight lies on the edges: single against double
 * precision, truncation, zero speed, infinite and NaN values, and sums that do not fit in 32 bits.
 * The regeneration tests share one convention, in which elapsed time may be negative while a trip
 * is still running.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Game/Model/Locomotive/LocomotiveUtils.h"

namespace Game::Model::Locomotive {
namespace {

// The distance is doubled, so 1 at speed 15 gives 2 / 4.1666..., about 0.48 s.
TEST(LocomotiveUtilsTest, TravelTimeIsComputedInSinglePrecision) {
    // 2 / (15 x 1000 / 3600): the double formula rounded to float gives 0x1.eb851ep-2.
    const float time = LocomotiveUtils::TravelTimeInSeconds(1, 15);
    // The bit patterns are compared because the two candidates are neighbouring floats, one last
    // bit apart. A check with a tolerance would accept either.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(time), std::bit_cast<std::uint32_t>(0x1.eb852p-2f));
    // Repeats the formula in double and rounds at the end, to show that this route really gives a
    // different float for these inputs.
    const double inDouble = 2.0 / (15 * 1000.0 / 3600.0);
    EXPECT_NE(std::bit_cast<std::uint32_t>(time), std::bit_cast<std::uint32_t>(static_cast<float>(inDouble)));
}

// The rounding adds 0.51 and then cuts off the fraction. For 100 at 60 that is 200 / 16.666... =
// 12, then 12.51, cut to 12.
TEST(LocomotiveUtilsTest, RoundedTravelTimes) {
    struct Case {
        std::int32_t Distance;
        std::int32_t Speed;
        std::int32_t Expected;
    };
    const std::vector<Case> cases = {
        {100, 60, 12}, // 200 / 16.666...
        {0, 60, 0},
        {1, 15, 0},   // 0.48 + 0.51 stays below 1
        {50, 36, 10}, // 100 / 10
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(std::to_string(testCase.Distance) + " at " + std::to_string(testCase.Speed));
        EXPECT_EQ(LocomotiveUtils::RoundedTravelTimeInSeconds(testCase.Distance, testCase.Speed), testCase.Expected);
    }
}

TEST(LocomotiveUtilsTest, AZeroSpeedNeverReachesAnUndefinedConversion) {
    // 200 / 0 is infinite and 0 / 0 is NaN in floating point. Casting either to an integer is
    // undefined in C++, so the rounded version has to catch both before its cast, and it answers
    // with the smallest 32-bit value.
    EXPECT_TRUE(std::isinf(LocomotiveUtils::TravelTimeInSeconds(100, 0)));
    EXPECT_TRUE(std::isnan(LocomotiveUtils::TravelTimeInSeconds(0, 0)));
    EXPECT_EQ(LocomotiveUtils::RoundedTravelTimeInSeconds(100, 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(LocomotiveUtils::RoundedTravelTimeInSeconds(0, 0), std::numeric_limits<std::int32_t>::min());
    // The doubled distance of the largest distance does not overflow.
    EXPECT_GT(LocomotiveUtils::TravelTimeInSeconds(std::numeric_limits<std::int32_t>::max(), 3600), 0.0f);
}

// Whole points are paid out and the clock moves by just the time they cost, so the remainder is
// not lost. Of 1000 s, 2 x 360 = 720 s are used, the 280 s left stay on the clock, and 360 - 280 =
// 80 s are missing for the next point. For an elapsed time of -600 s the wait is 360 + 600 = 960
// s.
TEST(LocomotiveUtilsTest, DurabilityRegenerationMovesTheClockByWholePointsOnly) {
    struct Case {
        float SecondsPerPoint;
        double Elapsed;
        std::int32_t Points;
        float Advance;
        double Next;
    };
    // 10 points per hour: 1000 s give 2 points, the clock moves 720 s and the next point is 80 s away.
    const std::vector<Case> cases = {
        {360.0f, 1000.0, 2, 720.0f, 80.0},
        {360.0f, 360.0, 1, 360.0f, 360.0},
        {360.0f, 359.0, 0, 0.0f, 1.0},
        {360.0f, 0.0, 0, 0.0f, 360.0},
        // A clock ahead of now (the trip still running) earns nothing.
        {360.0f, -600.0, 0, 0.0f, 960.0},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.Elapsed);
        const auto step = LocomotiveUtils::GetDurabilityRegenerationStep(testCase.SecondsPerPoint, testCase.Elapsed);
        EXPECT_EQ(step.Points, testCase.Points);
        // The advance is compared exactly, since a small error here would add up on the clock over
        // many steps.
        EXPECT_EQ(step.ClockAdvanceSeconds, testCase.Advance);
        EXPECT_DOUBLE_EQ(step.NextPointInSeconds, testCase.Next);
    }
    // An infinite elapsed time gives no undefined cast and no negative points.
    const auto huge = LocomotiveUtils::GetDurabilityRegenerationStep(360.0f, std::numeric_limits<double>::infinity());
    EXPECT_EQ(huge.Points, 0);
}

// The result is the missing points times the seconds per point, less the elapsed time: 2 x 360 -
// 100 = 620. With 100.5 s it is 619.5, cut to 619, and with -600 s it is 720 + 600 = 1320. Results
// below zero, infinite or NaN come out as 0.
TEST(LocomotiveUtilsTest, SecondsToRegenerate) {
    struct Case {
        float SecondsPerPoint;
        std::int32_t Durability;
        std::int32_t Target;
        double Elapsed;
        std::int32_t Expected;
    };
    // Infinite seconds per point stand for a rate of zero points, so a 0 from the function does
    // not prove that the target is reached.
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Case> cases = {
        {360.0f, 8, 10, 100.0, 620},   {360.0f, 8, 10, 100.5, 619}, // truncated toward zero
        {360.0f, 8, 10, -600.0, 1320},                              // the rest of the trip counts
        {360.0f, 10, 10, 100.0, 0},                                 // negative
        {360.0f, 12, 10, 0.0, 0},      {inf, 8, 10, 0.0, 0},        // a depot that regenerates nothing
        {inf, 10, 10, 0.0, 0},                                      // inf x 0 is NaN
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(std::to_string(testCase.Durability) + " -> " + std::to_string(testCase.Target) + " after " +
                     std::to_string(testCase.Elapsed));
        EXPECT_EQ(LocomotiveUtils::GetSecondsToRegenerate(testCase.SecondsPerPoint, testCase.Durability,
                                                          testCase.Target, testCase.Elapsed),
                  testCase.Expected);
    }
}

// The maximum limits what is added, not what is already there: 19 + 2 stops at 20, but 25 stays
// 25.
TEST(LocomotiveUtilsTest, RegeneratedDurabilityStopsAtTheMaximumAndNeverLowersItsExcess) {
    EXPECT_EQ(LocomotiveUtils::AddDurability(10, 2, 20), 12);
    EXPECT_EQ(LocomotiveUtils::AddDurability(19, 2, 20), 20);
    EXPECT_EQ(LocomotiveUtils::AddDurability(25, 2, 20), 25);
    // A negative durability is raised like any other value and is not lifted to zero first.
    EXPECT_EQ(LocomotiveUtils::AddDurability(-5, 3, 20), -2);
    // 10 plus the largest 32-bit value would overflow, so the sum has to be limited without being
    // formed in 32 bits.
    EXPECT_EQ(LocomotiveUtils::AddDurability(10, std::numeric_limits<std::int32_t>::max(), 20), 20);
}

// With three basic upgrades the bar is level 1 + 3 = 4, and each of the four stats has to reach
// it.
TEST(LocomotiveUtilsTest, BasicUpgradesAreMaxedOutOnlyWhenEveryStatReachedTheBasicMaximum) {
    Definitions::LocomotiveStatDefinition row;
    row.UpgradesBasic = 3;
    LocomotiveStatData stats;
    stats.Power.Level = 4;
    stats.Durability.Level = 4;
    stats.Speed.Level = 4;
    stats.FuelEfficiency.Level = 4;
    EXPECT_TRUE(LocomotiveUtils::AreLocomotiveBasicUpgradesMaxedOut(row, stats));
    // A level above the bar still counts as reached, so the comparison must not ask for equality.
    stats.Power.Level = 6;
    EXPECT_TRUE(LocomotiveUtils::AreLocomotiveBasicUpgradesMaxedOut(row, stats));
    // Each check starts from a fresh copy, so exactly one stat is below the bar and a comparison
    // left out for that stat would show.
    auto lowered = stats;
    lowered.Power.Level = 3;
    EXPECT_FALSE(LocomotiveUtils::AreLocomotiveBasicUpgradesMaxedOut(row, lowered));
    lowered = stats;
    lowered.Speed.Level = 3;
    EXPECT_FALSE(LocomotiveUtils::AreLocomotiveBasicUpgradesMaxedOut(row, lowered));
    lowered = stats;
    lowered.FuelEfficiency.Level = 3;
    EXPECT_FALSE(LocomotiveUtils::AreLocomotiveBasicUpgradesMaxedOut(row, lowered));
    lowered = stats;
    lowered.Durability.Level = 1;
    EXPECT_FALSE(LocomotiveUtils::AreLocomotiveBasicUpgradesMaxedOut(row, lowered));
}

// The same rule as for locomotives, with passenger capacity in the place of power.
TEST(LocomotiveUtilsTest, PassengerTrainBasicUpgradesAreMaxedOutOnlyWhenEveryStatReachedTheBasicMaximum) {
    Definitions::PassengerTrainStatDefinition row;
    row.UpgradesBasic = 3;
    PassengerTrain::PassengerTrainStatData stats;
    stats.PassengerCapacity.Level = 4;
    stats.Durability.Level = 4;
    stats.Speed.Level = 4;
    stats.FuelEfficiency.Level = 4;
    EXPECT_TRUE(LocomotiveUtils::ArePassengerTrainBasicUpgradesMaxedOut(row, stats));
    stats.PassengerCapacity.Level = 9;
    EXPECT_TRUE(LocomotiveUtils::ArePassengerTrainBasicUpgradesMaxedOut(row, stats)) << "advanced capacity counts";
    // The table points into stats itself, so writing through an entry changes the object that is
    // passed to the function.
    const struct {
        const char* stat;
        std::int32_t* level;
    } lowered[] = {{"capacity", &stats.PassengerCapacity.Level},
                   {"durability", &stats.Durability.Level},
                   {"speed", &stats.Speed.Level},
                   {"fuel efficiency", &stats.FuelEfficiency.Level}};
    for (const auto& entry : lowered) {
        SCOPED_TRACE(entry.stat);
        // The old level is put back after the check; otherwise a stat lowered earlier would make
        // the later checks pass on its own.
        const std::int32_t kept = *entry.level;
        *entry.level = 3;
        EXPECT_FALSE(LocomotiveUtils::ArePassengerTrainBasicUpgradesMaxedOut(row, stats));
        *entry.level = kept;
    }
}

} // namespace
} // namespace Game::Model::Locomotive
