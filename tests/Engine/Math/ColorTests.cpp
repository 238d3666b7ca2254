/*
 * Pins down the conversions between float colours, byte colours and HSV, along with interpolation,
 * text form and index checks. Byte conversion is checked at the exact rounding ties, where a
 * different rounding rule would shift a channel by one. HSV is tested against a table and then by
 * a round trip from RGB and back.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Engine/Math/Color.h"
#include "Engine/Math/Color32.h"
#include "System/Exception.h"

namespace Engine {
namespace {

struct ByteCase {
    float channel;
    int expected;
};

// Out-of-range channels clamp first and NaN becomes 0. Ties then go to the even byte: 0.5 gives
// 127.5 and becomes 128, while 0.394117653 gives 100.5 and becomes 100. Rounding half up would
// turn that second one into 101.
TEST(Color32, RoundsClampedChannelTimes255HalfToEven) {
    // Each tie channel is the float whose product with 255 is exactly k + 0.5.
    const ByteCase cases[] = {
        {0.00980392192f, 2}, {0.0137254903f, 4}, {0.394117653f, 100}, {0.398039222f, 102}, {0.5f, 128},
        {0.960784316f, 245}, {1.0f, 255},        {1.5f, 255},         {-0.25f, 0},         {NAN, 0},
        {INFINITY, 255},     {0.0019f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        Color32 byte = Color(c.channel, c.channel, c.channel, c.channel);
        EXPECT_EQ(byte.r, c.expected);
        EXPECT_EQ(byte.a, c.expected);
    }
    EXPECT_EQ(Color32(Color(0.960784316f, 0.960784316f, 0.960784316f, 1.0f)), Color32(245, 245, 245, 255));
}

TEST(Color32, ConvertsBackAndLerpsByTruncation) {
    Color c = Color32(255, 0, 51, 255);
    EXPECT_TRUE(c.Equals(Color(1.0f, 0.0f, 0.2f, 1.0f)));
    // Unlike the conversion from Color, Lerp drops the fraction: 255 * 0.5 = 127.5 becomes 127,
    // and 3 * 0.5 = 1.5 becomes 1.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 10, 3, 255), 0.5f), Color32(127, 5, 1, 127));
    // The factor 2 is clamped to 1. Unclamped it would give 10 - 20 = -10, which does not fit a
    // byte.
    EXPECT_EQ(Color32::Lerp(Color32(10, 10, 10, 10), Color32(0, 0, 0, 0), 2.0f), Color32(0, 0, 0, 0));
    EXPECT_EQ(Color32(1, 2, 3, 4).ToString(), "RGBA(1, 2, 3, 4)");
    EXPECT_THROW(Color32()[4], System::IndexOutOfRangeException);
}

TEST(Color, HsvToRgbCoversEverySector) {
    struct Case {
        float h, s, v;
        Color expected;
    };
    // The hues step through the sixths of the colour wheel. Hue 1 meets hue 0 at red, and hue -0.1
    // gives the same colour as 0.9. With saturation 0 the hue has no effect, and with value 0 the
    // result is black.
    const Case cases[] = {
        {0.0f, 1.0f, 1.0f, Color::red},
        {1.0f / 3.0f, 1.0f, 1.0f, Color::green},
        {2.0f / 3.0f, 1.0f, 1.0f, Color::blue},
        {1.0f, 1.0f, 1.0f, Color::red},
        {1.0f / 6.0f, 1.0f, 1.0f, Color(1, 1, 0)},
        {0.5f, 1.0f, 1.0f, Color::cyan},
        {5.0f / 6.0f, 1.0f, 1.0f, Color::magenta},
        {0.25f, 0.0f, 0.3f, Color(0.3f, 0.3f, 0.3f)},
        {0.7f, 0.5f, 0.0f, Color::black},
        {-0.1f, 1.0f, 1.0f, Color(1, 0, 0.6f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + " " + std::to_string(c.s) + " " + std::to_string(c.v));
        Color rgb = Color::HSVToRGB(c.h, c.s, c.v);
        EXPECT_NEAR(rgb.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(rgb.g, c.expected.g, 1e-5f);
        EXPECT_NEAR(rgb.b, c.expected.b, 1e-5f);
        EXPECT_EQ(rgb.a, 1.0f);
    }
    // With the last argument true, a value above 1 is kept; with false it is clamped to 1.
    Color hdr = Color::HSVToRGB(0.0f, 1.0f, 2.0f, true);
    EXPECT_EQ(hdr.r, 2.0f);
    EXPECT_EQ(Color::HSVToRGB(0.0f, 1.0f, 2.0f, false).r, 1.0f);
}

TEST(Color, RgbToHsvRoundTrips) {
    const Color colors[] = {Color(0.2f, 0.4f, 0.6f), Color(0.9f, 0.1f, 0.3f), Color(0.5f, 0.7f, 0.1f), Color::white,
                            Color::black};
    for (const auto& c : colors) {
        SCOPED_TRACE(c.ToString());
        float h, s, v;
        Color::RGBToHSV(c, h, s, v);
        // Hue must stay in the half-open range from 0 to 1, even for white and black, which have
        // no hue of their own.
        EXPECT_GE(h, 0.0f);
        EXPECT_LT(h, 1.0f);
        EXPECT_TRUE(Color::HSVToRGB(h, s, v) == c);
    }
}

TEST(Color, TextFormGrayscaleAndLerp) {
    EXPECT_EQ(Color::red.ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
    EXPECT_FLOAT_EQ(Color::white.Grayscale(), 1.0f);
    // Pure red isolates the red weight of the grayscale sum.
    EXPECT_FLOAT_EQ(Color(1, 0, 0).Grayscale(), 0.299f);
    EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 2.0f).Equals(Color::white));
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f, 1.0f) == Color::gray);
    EXPECT_FALSE(Color(0.51f, 0.5f, 0.5f, 1.0f) == Color::gray);
    EXPECT_THROW(Color()[-1], System::IndexOutOfRangeException);
}

} // namespace
} // namespace Engine
