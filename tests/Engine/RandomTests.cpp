/*
 * Pins how the static Random generator behaves: repeatable seeds, the bounds of its ranges, the
 * number of draws per call, and scripted answers. There is one generator for the whole process, so
 * the fixture puts it back to a known state around each test. Several tests save or set the raw
 * state to compare calls from the same starting point.
 */
#include <climits>
#include <set>

#include <gtest/gtest.h>

#include "Engine/Random.h"
#include "System/Exception.h"

using Engine::Random;

namespace {

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override {
        Random::ClearScript();
        Random::InitState(0);
    }
    // The same steps run afterwards, so no script or seed is left for other tests in the process.
    void TearDown() override { SetUp(); }
};

// Mixes the three kinds of draw, so a sequence also depends on how they follow each other. Each
// int and float used here converts to double exactly, so comparing the lists compares the drawn
// values themselves.
std::vector<double> MixedDraws() {
    std::vector<double> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(Random::Range(0, 1000));
        draws.push_back(Random::Range(-1.5f, 2.5f));
        draws.push_back(Random::value());
    }
    return draws;
}

TEST_F(RandomTest, ASeedGivesTheSameSequenceEveryTime) {
    Random::InitState(42);
    const auto first = MixedDraws();
    Random::InitState(42);
    EXPECT_EQ(MixedDraws(), first);
    Random::InitState(43);
    EXPECT_NE(MixedDraws(), first);
}

TEST_F(RandomTest, TheSequenceForASeedIsPinned) {
    // Other machines and library versions must give these same numbers.
    Random::InitState(12345);
    std::vector<int> draws;
    for (int i = 0; i < 6; ++i) draws.push_back(Random::Range(0, 1000000));
    EXPECT_EQ(draws, (std::vector<int>{788716, 367756, 115199, 799970, 364589, 567041}));
}

// The first bound can be drawn and the second cannot, whichever is larger: (0, 2) gives 0 and 1,
// and (10, 3) gives 4 to 10.
TEST_F(RandomTest, IntRangeStaysInsideItsBoundsAndReachesBothEnds) {
    struct Case {
        int min, max;
        int lowest, highest;
    };
    const Case cases[] = {
        {0, 2, 0, 1},
        {-3, 3, -3, 2},
        {10, 3, 4, 10}, // reversed: (max, min]
        {0, -2, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ", " + std::to_string(c.max));
        std::set<int> seen;
        // A case has at most seven possible values, so 500 draws are ample to reach them all, and
        // the fixed seed makes each run the same.
        for (int i = 0; i < 500; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.lowest);
            ASSERT_LE(v, c.highest);
            seen.insert(v);
        }
        EXPECT_EQ(*seen.begin(), c.lowest);
        EXPECT_EQ(*seen.rbegin(), c.highest);
        // For (10, 3) this expects 10 - 4 + 1 = 7 distinct values, which also rules out gaps
        // between the ends.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.highest - c.lowest + 1));
    }
}

TEST_F(RandomTest, EqualBoundsGiveTheBoundAndExtremeBoundsStayInRange) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(INT_MIN, INT_MIN), INT_MIN);
    for (int i = 0; i < 200; ++i) {
        // The width, INT_MAX - INT_MIN, is 2^32 - 1 and does not fit an int, so a signed
        // subtraction would overflow here.
        const int wide = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
        const int reversed = Random::Range(INT_MAX, INT_MIN);
        EXPECT_GT(reversed, INT_MIN);
    }
}

// Each call moves the generator by one step whatever its arguments are, so equal or reversed
// bounds do not shift the numbers drawn later.
TEST_F(RandomTest, EveryCallIsExactlyOneDraw) {
    const auto start = Random::GetState();
    Random::Range(0, 10);
    const auto afterOne = Random::GetState();

    struct Call {
        const char* name;
        void (*call)();
    };
    const Call calls[] = {
        {"int range", [] { Random::Range(0, 10); }},
        {"equal int bounds", [] { Random::Range(3, 3); }},
        {"reversed int bounds", [] { Random::Range(10, 0); }},
        {"float range", [] { Random::Range(0.4f, 0.3f); }},
        {"value", [] { Random::value(); }},
    };
    for (const auto& c : calls) {
        SCOPED_TRACE(c.name);
        // Going back to the start also restarts the draw count, which is why it is expected to be
        // 1 after each call.
        Random::SetState(start);
        c.call();
        EXPECT_EQ(Random::GetState(), afterOne);
        EXPECT_EQ(Random::DrawCount(), 1u);
    }
}

TEST_F(RandomTest, FloatRangeIncludesBothEndsInEitherOrder) {
    // States whose next output has the low 23 bits all clear or all set: value() 0 and 1.
    const Random::State zero{0, 1, 1, 0};
    // The two ones here and in the state above also keep them from being all zero, which SetState
    // refuses.
    const Random::State one{0, 1, 1, 0x7FFFF0};
    Random::SetState(zero);
    EXPECT_EQ(Random::value(), 0.0f);
    Random::SetState(one);
    EXPECT_EQ(Random::value(), 1.0f);
    Random::SetState(zero);
    EXPECT_EQ(Random::Range(0.3f, 0.4f), 0.3f);
    Random::SetState(one);
    EXPECT_EQ(Random::Range(0.3f, 0.4f), 0.4f);
    // A value of 1 lands on the second argument: 0.4 for (0.3, 0.4) and 0.3 for the reversed pair.
    // The exact comparison shows that rounding does not miss the bound.
    Random::SetState(one);
    EXPECT_EQ(Random::Range(0.4f, 0.3f), 0.3f);

    Random::InitState(7);
    for (int i = 0; i < 500; ++i) {
        const float v = Random::Range(0.4f, 0.3f);
        ASSERT_GE(v, 0.3f);
        ASSERT_LE(v, 0.4f);
        const float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST_F(RandomTest, AScriptAnswersInOrderAndLeavesTheGeneratorAlone) {
    Random::InitState(9);
    const auto state = Random::GetState();
    // One list of doubles serves both int and float calls, each taking the next entry.
    Random::SetScript({3, 0.25, 1.0, -7});
    EXPECT_TRUE(Random::IsScripted());
    EXPECT_EQ(Random::Range(0, 10), 3);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(Random::value(), 1.0f);
    EXPECT_EQ(Random::ScriptRemaining(), 1u);
    EXPECT_EQ(Random::Range(0, 10), -7) << "scripted values are not clamped";
    // Scripted answers count as draws although the generator does not move.
    EXPECT_EQ(Random::DrawCount(), 4u);
    // A used-up script throws instead of falling back to random numbers.
    EXPECT_THROW(Random::value(), System::InvalidOperationException);

    // An int call refuses 0.5 because it is not whole, and a float call refuses 1e40 because it is
    // too large. The refused 0.5 must be used up as well, or the second call would simply return
    // it.
    Random::SetScript({0.5, 1e40});
    EXPECT_THROW(Random::Range(0, 10), System::InvalidOperationException);
    EXPECT_THROW(Random::value(), System::InvalidOperationException);

    Random::ClearScript();
    EXPECT_FALSE(Random::IsScripted());
    // The state is the same as before the scripts, so the seeded sequence continues where it
    // stopped.
    EXPECT_EQ(Random::GetState(), state);
}

TEST_F(RandomTest, AnAllZeroStateIsRefused) {
    EXPECT_THROW(Random::SetState(Random::State{0, 0, 0, 0}), System::ArgumentException);
}

} // namespace
