/*
 * Checks the text helpers and the plane and line geometry against fixed inputs and expected
 * results. The text tests mostly run through small tables, where the failing input is named by a
 * trace or by the compared values. Joining texts runs against a small fake context, so translation
 * can be seen in the result or made to fail. The geometry tests fill the output variables with
 * marker values first, which shows whether a call wrote to them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Scripts/CV2Application/Utils/MathUtils.h"
#include "Scripts/CV2Application/Utils/StringExtensions.h"

namespace {

using Quarrowe::CV2::Utils::StringExtensions;

// A minus counts only when it stands directly before the digits: "a-b12" gives 12, while "--3"
// gives -3 from the second minus. A number outside the 32-bit range gives the default, here 7, and
// is not clamped.
TEST(CV2StringExtensions, ExtractIntegerTakesTheFirstSignedNumber) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"Level-12b", -12},
        {"abc", 7},
        {"99999999999", 7},
        {"x+5y3", 5},
        {"-", 7},
        {"a-b12", 12},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"", 7},
        {"--3", -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringExtensions::ExtractInteger(c.text, 7), c.expected);
    }
    EXPECT_EQ(StringExtensions::ExtractInteger("none"), 0);
    // The digit class matches every decimal digit; a match holding one other than 0-9 is no number.
    const Case unicode[] = {
        {"x\u06635", 42}, {"7\u0663", 42}, {"-\uFF11", 42}, {"\u0966 5", 42}, {"\u00B2 5", 5}, {"\U0001D7D3 8", 8},
    };
    for (const auto& c : unicode) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringExtensions::ExtractInteger(c.text, 42), c.expected);
    }
    // An absent text and one without a number both give the default; otherwise the number is
    // extracted, as 9 from "id 9".
    EXPECT_EQ(StringExtensions::ValueOrDefault(std::nullopt, 4), 4);
    EXPECT_EQ(StringExtensions::ValueOrDefault(std::string("id 9"), 4), 9);
    EXPECT_EQ(StringExtensions::ValueOrDefault("", 4), 4);
}

TEST(CV2StringExtensions, HighlightTagsBecomeRichTextTags) {
    const Engine::Color red = Engine::Color::red;
    // Tags nest as bold, size, colour and close in reverse order. The hex form has two padded
    // digits per channel and leaves alpha out: (1, 171, 255, 0) becomes #01ABFF. Text without a
    // highlight tag comes back unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {StringExtensions::HighlightSizeAndColorInString("a <highlight>b</highlight>", 40, red, true),
         "a <b><size=40><color=#FF0000>b</color></size></b>"},
        {StringExtensions::HighlightSizeAndColorInString("<highlight>b</highlight>", 40, red),
         "<size=40><color=#FF0000>b</color></size>"},
        {StringExtensions::HighlightColorInString("<highlight>1</highlight> and <highlight>2</highlight>",
                                                  Engine::Color(0, 0, 1, 0)),
         "<color=#0000FF>1</color> and <color=#0000FF>2</color>"},
        {StringExtensions::HighlightSizeInString("x<highlight>y</highlight>", 12), "x<size=12>y</size>"},
        {StringExtensions::HighlightBoldInString("<highlight>y</highlight>"), "<b>y</b>"},
        {StringExtensions::HighlightBoldInString("plain"), "plain"},
        {StringExtensions::Color32ToHex(Engine::Color32(1, 171, 255, 0)), "#01ABFF"},
        {StringExtensions::ToSpriteTag("gem"), "<sprite name=\"gem\">"},
        {StringExtensions::Lowercase("A"), "<lowercase>A</lowercase>"},
        {StringExtensions::NoBreak("A B"), "<nobr>A B</nobr>"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// Wrapping the key as T(key) makes a translated text differ from a raw one, and the key "BAD"
// stands in for a translation that throws.
struct FakeLocalization {
    std::string Translate(std::string_view key) const {
        if (key == "BAD") throw std::runtime_error("no such key");
        return "T(" + std::string(key) + ")";
    }
};
// Localization() is all that Build needs from a context.
struct FakeContext {
    FakeLocalization localization;
    const FakeLocalization& Localization() const { return localization; }
};

TEST(CV2StringExtensions, BuildJoinsTranslatedTexts) {
    const FakeContext context;
    const std::vector<std::string> texts = {"A", "B", "C"};
    EXPECT_EQ(StringExtensions::Build(texts, context), "T(A)\nT(B)\nT(C)");
    EXPECT_EQ(StringExtensions::Build(texts, context, ", ", false), "A, B, C");
    EXPECT_EQ(StringExtensions::Build({}, context), "");
    // The good text comes first, so the failure strikes after "A" has been handled. Anything left
    // over from it would show up at the front of the next result.
    const std::vector<std::string> bad = {"A", "BAD"};
    EXPECT_THROW(StringExtensions::Build(bad, context), std::runtime_error);
    // The shared buffer starts clean after a failure.
    EXPECT_EQ(StringExtensions::Build(texts, context, "|", false), "A|B|C");
}

// A run of capitals is one word up to the capital that starts the next, so "JSONParser" splits
// before the P. Digits form a word of their own, as in "level_2_up".
TEST(CV2StringExtensions, ToUnderscoreCaseAndWhitespace) {
    const std::pair<const char*, const char*> words[] = {
        {"HelloWorld", "hello_world"},
        {"JSONParser", "json_parser"},
        {"Level2Up", "level_2_up"},
        {"myValue", "my_value"},
        {"ID", "id"},
        {"", ""},
    };
    for (const auto& [text, expected] : words) EXPECT_EQ(StringExtensions::ToUnderscoreCase(text), expected) << text;
    EXPECT_EQ(StringExtensions::RemoveExtraWhitespace("  a \t\n b  c "), "a b c");
    EXPECT_EQ(StringExtensions::RemoveExtraWhitespace("   "), "");
}

TEST(ApplicationMathUtils, LineLineIntersection2D) {
    Engine::Vector2 point(9, 9);
    float t0 = -1, t1 = -1;
    // Each ray is an origin and a direction. From (0, 0) along x and from (1, -1) along y they
    // meet at (1, 0), one step along the first, hence t0 = 1.
    ASSERT_TRUE(Quarrowe::MathUtils::LineLineIntersection2D({0, 0}, {1, 0}, {1, -1}, {0, 1}, point, t0, t1));
    EXPECT_FLOAT_EQ(point.x, 1);
    EXPECT_FLOAT_EQ(point.y, 0);
    EXPECT_FLOAT_EQ(t0, 1);

    point = Engine::Vector2(9, 9);
    t0 = t1 = -1;
    EXPECT_FALSE(Quarrowe::MathUtils::LineLineIntersection2D({0, 0}, {1, 0}, {0, 1}, {1, 0}, point, t0, t1));
    EXPECT_EQ(point, Engine::Vector2(9, 9)) << "outputs untouched for parallel rays";
    EXPECT_EQ(t0, -1);
}

TEST(ApplicationMathUtils, RotateAndPlaneTests) {
    // The offset from the pivot is (1, 0, 0). A quarter turn about y takes it to (0, 0, -1), and
    // adding the pivot back gives (1, 0, -1).
    const Engine::Vector3 r = Quarrowe::MathUtils::RotatePointAround({2, 0, 0}, {1, 0, 0}, {0, 1, 0}, 90.0f);
    EXPECT_NEAR(r.x, 1, 1e-5);
    EXPECT_NEAR(r.z, -1, 1e-5);
    const Engine::Plane planes[] = {Engine::Plane({1, 0, 0}, 0.0f), Engine::Plane({0, 1, 0}, 0.0f)};
    EXPECT_TRUE(Quarrowe::MathUtils::TestPlanesPoint(planes, {1, 1, 0}));
    EXPECT_FALSE(Quarrowe::MathUtils::TestPlanesPoint(planes, {1, 0, 0})) << "on the plane is not inside";
    // With no planes there is none to fail, so every point passes.
    EXPECT_TRUE(Quarrowe::MathUtils::TestPlanesPoint({}, {0, 0, 0}));
}

} // namespace
