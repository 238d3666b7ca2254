#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Engine/Math/RectInt.h"
#include "Quarrowe.Common.Utils/BoundsExtensions.h"
#include "Quarrowe.Common.Utils/ColorExtensions.h"
#include "Quarrowe.Common.Utils/ColorUtils.h"
#include "Quarrowe.Common.Utils/GeometryUtils.h"
#include "Quarrowe.Common.Utils/RectExtensions.h"

namespace UtilsTests {
namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
using Quarrowe::Common::Utils::ColorExtensions;
using Quarrowe::Common::Utils::ColorUtils;

void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6F);
    EXPECT_NEAR(actual.g, expected.g, 1e-6F);
    EXPECT_NEAR(actual.b, expected.b, 1e-6F);
    EXPECT_NEAR(actual.a, expected.a, 1e-6F);
}

TEST(ColorUtilsTest, FromHexStringAcceptsHtmlHexOnly) {
    const Color fallback(0.1F, 0.2F, 0.3F, 0.4F);
    const Color red(1.0F, 0.0F, 0.0F, 1.0F);
    struct Case {
        const char* text;
        Color expected;
    };
    for (const Case& c : {Case{"ff0000", red}, Case{"#ff0000", red}, Case{"#F00", red},
                          Case{"#ff000080", Color(1.0F, 0.0F, 0.0F, 128.0F / 255.0F)},
                          Case{"0F08", Color(0.0F, 1.0F, 0.0F, 136.0F / 255.0F)}, Case{"red", fallback},
                          Case{"", fallback}, Case{"#", fallback}, Case{"#ff00", Color(1.0F, 1.0F, 0.0F, 0.0F)},
                          Case{"#ff000", fallback}, Case{"#gg0000", fallback}, Case{"##ff0000", fallback}}) {
        SCOPED_TRACE(c.text);
        ExpectColor(ColorUtils::FromHexString(c.text, fallback), c.expected);
    }
    ExpectColor(ColorUtils::FromHexStringOrWhite("not a colour"), Color(1.0F, 1.0F, 1.0F, 1.0F));
}

TEST(ColorUtilsTest, RichTextTagHasNoAlpha) {
    EXPECT_EQ(ColorUtils::ToRichTextTag(Color(1.0F, 0.0F, 0.0F, 0.5F)), "<color=#FF0000>");
    EXPECT_EQ(ColorUtils::ToRichTextTag(Color(0.0F, 0.5F, 1.0F, 1.0F)) + ColorUtils::EndTag, "<color=#0080FF></color>");
}

TEST(ColorExtensionsTest, LightenAndDarkenBlendTowardsOpaqueWhiteAndBlack) {
    ExpectColor(ColorExtensions::Darken(Color(1.0F, 1.0F, 1.0F, 0.5F), 1.0F), Color(0.0F, 0.0F, 0.0F, 1.0F));
    ExpectColor(ColorExtensions::Lighten(Color(0.2F, 0.4F, 0.0F, 0.0F), 2.0F),
                ColorExtensions::Lighten(Color(0.2F, 0.4F, 0.0F, 0.0F), 1.0F));
    ExpectColor(ColorExtensions::Lighten(Color(0.2F, 0.4F, 0.0F, 0.0F), 0.5F), Color(0.6F, 0.7F, 0.5F, 0.5F));
    ExpectColor(ColorExtensions::WithAlpha(Color(0.1F, 0.2F, 0.3F, 1.0F), 0.25F), Color(0.1F, 0.2F, 0.3F, 0.25F));
    const Vector3 hsv = ColorExtensions::ToHSV(Color(0.0F, 0.5F, 0.5F, 0.1F));
    EXPECT_NEAR(hsv.x, 0.5F, 1e-6F);
    EXPECT_NEAR(hsv.y, 1.0F, 1e-6F);
    EXPECT_NEAR(hsv.z, 0.5F, 1e-6F);
}

TEST(GeometryUtilsTest, QuadLerpClampsAndSpansTheEdges) {
    const Vector3 a(0, 1, 0), b(1, 1, 0), c(0, 0, 0), d(1, 0, 0);
    EXPECT_EQ(GeometryUtils::QuadLerp(a, b, c, d, 0.0F, 0.0F), c);
    EXPECT_EQ(GeometryUtils::QuadLerp(a, b, c, d, 1.0F, 1.0F), b);
    EXPECT_EQ(GeometryUtils::QuadLerp(a, b, c, d, 2.0F, -1.0F), d);
    EXPECT_EQ(GeometryUtils::QuadLerp(a, b, c, d, 0.5F, 0.25F), Vector3(0.5F, 0.25F, 0.0F));
}

TEST(GeometryUtilsTest, LineSideAndTriangleArea) {
    const Vector2 from(0, 0), to(2, 0);
    EXPECT_EQ(GeometryUtils::CheckLineSide(from, to, Vector2(1, 0)), 0.0F);
    EXPECT_LT(GeometryUtils::CheckLineSide(from, to, Vector2(1, 1)), 0.0F);
    EXPECT_GT(GeometryUtils::CheckLineSide(from, to, Vector2(1, -1)), 0.0F);
    EXPECT_FLOAT_EQ(GeometryUtils::CalculateTriangleArea(Vector2(0, 0), Vector2(4, 0), Vector2(0, 3)), 6.0F);
    EXPECT_FLOAT_EQ(GeometryUtils::CalculateTriangleArea(0, 0, 0, 3, 4, 0), 6.0F);
}

TEST(GeometryUtilsTest, InsideTriangleCountsEdgesAndRefusesDegenerateOnes) {
    const Vector2 p1(0, 0), p2(4, 0), p3(0, 4);
    struct Case {
        Vector2 point;
        bool inside;
    };
    for (const Case& c : {Case{{1, 1}, true}, Case{{0, 0}, true}, Case{{2, 0}, true}, Case{{2, 2}, true},
                          Case{{3, 3}, false}, Case{{-0.01F, 1}, false}}) {
        SCOPED_TRACE(c.point.ToString());
        EXPECT_EQ(GeometryUtils::IsInsideTriangle(p1, p2, p3, c.point), c.inside);
    }
    EXPECT_FALSE(GeometryUtils::IsInsideTriangle(0, 0, 1, 1, 2, 2, 1, 1));
    EXPECT_FALSE(GeometryUtils::IsInsideTriangle(0, 0, 0, 0, 0, 0, 0, 0));
}

TEST(BoundsExtensionsTest, EncapsulateKeepsTheGivenBounds) {
    using Quarrowe::Common::Utils::BoundsExtensions;
    const Engine::Bounds grown = BoundsExtensions::Encapsulate(Engine::Bounds(), {Vector3(2, 4, 0), Vector3(1, -2, 1)});
    EXPECT_EQ(grown.Min(), Vector3(0, -2, 0));
    EXPECT_EQ(grown.Max(), Vector3(2, 4, 1));
    EXPECT_EQ(BoundsExtensions::Encapsulate(Engine::Bounds(Vector3::one, Vector3::one), {}),
              Engine::Bounds(Vector3::one, Vector3::one));
}

TEST(RectExtensionsTest, EncapsulateGrowsToReachThePoint) {
    using Quarrowe::Common::Utils::RectExtensions;
    struct Case {
        Engine::RectInt rect;
        Engine::Vector2Int point;
        Engine::RectInt expected;
    };
    for (const Case& c : {Case{{0, 0, 2, 2}, {5, 1}, {0, 0, 5, 2}}, Case{{0, 0, 2, 2}, {-3, 4}, {-3, 0, 5, 4}},
                          Case{{0, 0, 2, 2}, {1, 1}, {0, 0, 2, 2}}, Case{{4, 4, -2, -2}, {0, 0}, {0, 0, 4, 4}}}) {
        Engine::RectInt r = c.rect;
        RectExtensions::Encapsulate(r, c.point);
        EXPECT_EQ(r, c.expected) << r.x << "," << r.y << "," << r.width << "," << r.height;
    }
    // Spans past the int range wrap in 32 bits, without undefined behaviour.
    Engine::RectInt huge(std::numeric_limits<int>::min(), 0, 1, 1);
    RectExtensions::Encapsulate(huge, Engine::Vector2Int(std::numeric_limits<int>::max(), 0));
    EXPECT_EQ(huge.width, -1);
}

} // namespace
} // namespace UtilsTests
