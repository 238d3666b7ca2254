#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Math/Rect.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "TestSupport/EngineTest.h"

namespace EngineTests {
namespace {

using Engine::Rect;
using Engine::TextComponent;
using Engine::UIRect;
using Engine::Vector2;

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << "x";
    EXPECT_FLOAT_EQ(actual.y, expected.y) << "y";
    EXPECT_FLOAT_EQ(actual.width, expected.width) << "width";
    EXPECT_FLOAT_EQ(actual.height, expected.height) << "height";
}

// Font size 20: each character advances 10, a line is 24 high. The rect is 200 x 100 with its
// pivot at the top-left corner, so the first line's top-left corner is the local origin.
class TextMetricTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        rect = UIRect::Create("Text");
        rect->SetPivot(Vector2(0.0F, 1.0F));
        rect->SetSizeDelta(Vector2(200.0F, 100.0F));
        text = rect->SceneObject()->AddComponent<TextComponent>();
        text->SetFontSize(20.0F);
    }

    std::vector<float> Advances() const {
        std::vector<float> widths;
        for (const auto& info : text->Characters()) widths.push_back(info.Quad.width);
        return widths;
    }

    UIRect* rect = nullptr;
    TextComponent* text = nullptr;
};

TEST_F(TextMetricTest, EachCharacterAdvancesHalfItsSizeAndLinesAreOnePointTwoHigh) {
    EXPECT_FLOAT_EQ(TextComponent::AdvanceFactor, 0.5F);
    EXPECT_FLOAT_EQ(TextComponent::LineHeightFactor, 1.2F);
    struct Case {
        const char* text;
        float width, height;
    };
    const Case cases[] = {
        {"", 0.0F, 0.0F},
        {"abc", 30.0F, 24.0F},
        {"ab\ncdef", 40.0F, 48.0F},
        {"a\n", 10.0F, 48.0F},
        {"<b>ab</b><color=#FF0000>c</color>", 30.0F, 24.0F},
        {"a<sprite name=\"coin\">b", 30.0F, 24.0F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        text->SetText(c.text);
        EXPECT_FLOAT_EQ(text->PreferredWidth(), c.width);
        EXPECT_FLOAT_EQ(text->PreferredHeight(), c.height);
    }

    text->SetText("ab\ncd");
    ASSERT_EQ(text->Characters().size(), 4u);
    ExpectRect(text->Characters()[1].Quad, Rect(10.0F, -20.0F, 10.0F, 20.0F));
    ExpectRect(text->Characters()[2].Quad, Rect(0.0F, -44.0F, 10.0F, 20.0F));
    EXPECT_EQ(text->Characters()[3].VertexIndex, 12);
}

TEST_F(TextMetricTest, SizeTagsScaleTheirCharactersUntilTheyClose) {
    struct Case {
        const char* text;
        std::vector<float> advances;
    };
    const Case cases[] = {
        {"a<size=50%>bb</size>c", {10.0F, 5.0F, 5.0F, 10.0F}},
        {"<size=40>a</size>b", {20.0F, 10.0F}},
        {"<size=30px>a<size=200%>b</size>c</size>d", {15.0F, 20.0F, 15.0F, 10.0F}},
        {"<SIZE=10>a", {5.0F}},
        {"<size=big>a</size></size>b", {10.0F, 10.0F}},
        {"<size=10><sprite name=\"x\">", {5.0F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        text->SetText(c.text);
        EXPECT_EQ(Advances(), c.advances);
        float sum = 0.0F;
        for (const float advance : c.advances) sum += advance;
        EXPECT_FLOAT_EQ(text->PreferredWidth(), sum);
        EXPECT_FLOAT_EQ(text->PreferredHeight(), 24.0F) << "size tags leave the line height alone";
    }

    // A smaller character is shorter, its bottom still on the baseline.
    text->SetText("a<size=50%>b");
    ExpectRect(text->Characters()[1].Quad, Rect(10.0F, -20.0F, 5.0F, 10.0F));
}

TEST_F(TextMetricTest, EachTextIsLaidOutAfreshAfterAnotherOnesLayout) {
    // The other text leaves a size open and has more characters and breaks than this one.
    UIRect* otherRect = UIRect::Create("Other");
    otherRect->SetSizeDelta(Vector2(200.0F, 100.0F));
    auto* other = otherRect->SceneObject()->AddComponent<TextComponent>();
    other->SetFontSize(40.0F);
    other->SetText("<size=10>abc\ndef\n\nghij");
    ASSERT_EQ(other->Characters().size(), 10u);

    text->SetText("ab");
    EXPECT_EQ(Advances(), (std::vector<float>{10.0F, 10.0F}));
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 24.0F);
    ExpectRect(text->Characters()[1].Quad, Rect(10.0F, -20.0F, 10.0F, 20.0F));

    other->ForceMeshUpdate();
    EXPECT_FLOAT_EQ(other->PreferredWidth(), 20.0F);
    EXPECT_FLOAT_EQ(other->PreferredHeight(), 4 * 48.0F);
}

TEST_F(TextMetricTest, WrappingBreaksAtSpacesOnlyWhenSwitchedOn) {
    rect->SetSizeDelta(Vector2(45.0F, 100.0F));
    text->SetText("aa bb cc");
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 24.0F) << "off by default";
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 80.0F);

    text->SetWordWrapping(true);
    EXPECT_TRUE(rect->IsDirty());
    // "aa " then "bb" would end at 50 > 45: three lines.
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 72.0F);
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 80.0F) << "the preferred width is the unwrapped one";
    const auto& characters = text->Characters();
    ASSERT_EQ(characters.size(), 8u);
    ExpectRect(characters[3].Quad, Rect(0.0F, -44.0F, 10.0F, 20.0F));
    ExpectRect(characters[4].Quad, Rect(10.0F, -44.0F, 10.0F, 20.0F));
    ExpectRect(characters[6].Quad, Rect(0.0F, -68.0F, 10.0F, 20.0F));
    ExpectRect(text->TextBounds(), Rect(0.0F, -68.0F, 20.0F, 68.0F));

    struct Case {
        const char* text;
        float height;
    };
    const Case cases[] = {
        {"abcdefgh", 24.0F},     // no space: the word overflows on its line
        {"abcd e", 48.0F},       // "e" would end at 60: it moves on, the space stays behind
        {"aaaa", 24.0F},         // 40 fits
        {"aa bb\ncc dd", 96.0F}, // each explicit line wraps once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        text->SetText(c.text);
        EXPECT_FLOAT_EQ(text->PreferredHeight(), c.height);
    }
}

TEST_F(TextMetricTest, TheLayoutFollowsTheRectWithoutAForcedUpdate) {
    text->SetText("aa bb cc");
    text->SetWordWrapping(true);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 24.0F);
    ExpectRect(text->Characters()[0].Quad, Rect(0.0F, -20.0F, 10.0F, 20.0F));

    rect->SetSizeDelta(Vector2(45.0F, 100.0F));
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 72.0F);

    // The quads (and so link picking) move with the rect.
    rect->SetPivot(Vector2(0.5F, 0.5F));
    ExpectRect(text->Characters()[0].Quad, Rect(-22.5F, 30.0F, 10.0F, 20.0F));
}


// Best fit in the 200 x 100 rect between 10 and 40: the largest whole size at which every line
// stays within the width and all lines within the height.
TEST_F(TextMetricTest, AutoSizingTakesTheLargestSizeThatFitsTheRect) {
    text->SetText(std::string(100, 'a'));
    EXPECT_FLOAT_EQ(text->LaidOutFontSize(), 20.0F) << "off by default: the font size, overflowing";

    text->SetFontSizeMin(10.0F);
    text->SetFontSizeMax(40.0F);
    text->SetEnableAutoSizing(true);
    EXPECT_TRUE(rect->IsDirty());
    struct Case {
        std::string text;
        bool wraps;
        float size;
    };
    const Case cases[] = {
        {"abcd", false, 40.0F},                     // 80 wide at the largest size
        {std::string(20, 'a'), false, 20.0F},       // 10 per character at 20
        {std::string(100, 'a'), false, 10.0F},      // fits at none: the smallest
        {"aaaa bbbb cccc dddd eeee", true, 28.0F},  // two lines of three and two words; at 29, three lines are too high
        {"aaaa\nbbbb\ncccc", false, 27.0F},         // three lines of 1.2 x 27 within 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        text->SetWordWrapping(c.wraps);
        text->SetText(c.text);
        EXPECT_FLOAT_EQ(text->LaidOutFontSize(), c.size);
        EXPECT_FLOAT_EQ(text->Characters().front().Quad.height, c.size) << "the characters take the fitted size";
    }

    // A narrower rect fits a smaller size without a forced update.
    text->SetWordWrapping(false);
    text->SetText(std::string(20, 'a'));
    rect->SetSizeDelta(Vector2(120.0F, 100.0F));
    EXPECT_FLOAT_EQ(text->LaidOutFontSize(), 12.0F);
}

// Two lines, 20 and 40 wide, 48 high together, in the 200 x 100 rect: each alignment puts each
// line and the block where it says; the sizes stay what they are without it.
TEST_F(TextMetricTest, AlignmentPlacesEachLineInTheRectAndLeavesTheSizesAlone) {
    using Engine::TextAnchor;
    EXPECT_EQ(text->Alignment(), TextAnchor::UpperLeft) << "by default";
    text->SetText("ab\ncdef");
    struct Case {
        TextAnchor alignment;
        // The first character of each line: its left edge and its bottom.
        float firstX, firstY, secondX, secondY;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0.0F, -20.0F, 0.0F, -44.0F},
        {TextAnchor::UpperCenter, 90.0F, -20.0F, 80.0F, -44.0F},
        {TextAnchor::UpperRight, 180.0F, -20.0F, 160.0F, -44.0F},
        {TextAnchor::MiddleLeft, 0.0F, -46.0F, 0.0F, -70.0F},     // (100 - 48) / 2 lower
        {TextAnchor::MiddleCenter, 90.0F, -46.0F, 80.0F, -70.0F},
        {TextAnchor::MiddleRight, 180.0F, -46.0F, 160.0F, -70.0F},
        {TextAnchor::LowerLeft, 0.0F, -72.0F, 0.0F, -96.0F},      // the block on the bottom edge
        {TextAnchor::LowerCenter, 90.0F, -72.0F, 80.0F, -96.0F},
        {TextAnchor::LowerRight, 180.0F, -72.0F, 160.0F, -96.0F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        text->SetAlignment(c.alignment);
        const auto& characters = text->Characters();
        ASSERT_EQ(characters.size(), 6u);
        ExpectRect(characters[0].Quad, Rect(c.firstX, c.firstY, 10.0F, 20.0F));
        ExpectRect(characters[2].Quad, Rect(c.secondX, c.secondY, 10.0F, 20.0F));
        EXPECT_FLOAT_EQ(characters[5].Quad.x, c.secondX + 30.0F) << "a line moves as one";
        ExpectRect(text->TextBounds(), Rect(std::min(c.firstX, c.secondX), c.secondY, 40.0F, 44.0F));
        EXPECT_FLOAT_EQ(text->PreferredWidth(), 40.0F);
        EXPECT_FLOAT_EQ(text->PreferredHeight(), 48.0F);
    }
}

TEST_F(TextMetricTest, AlignedLinesAreMeasuredAfterWrappingWithoutTheirTrailingSpaces) {
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    struct Case {
        const char* text;
        float width;
        bool wraps;
        // Each line's first character's left edge.
        std::vector<float> lineStarts;
    };
    const Case cases[] = {
        {"ab  ", 200.0F, false, {90.0F}},              // the trailing spaces take no room
        {"aa bb cc", 45.0F, true, {12.5F, 12.5F, 12.5F}}, // three lines of 20 in 45
        {"abcdefghij", 60.0F, false, {-20.0F}},         // wider than the rect: over both edges
        {"  ab", 200.0F, false, {80.0F}},               // leading spaces are part of the line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        rect->SetSizeDelta(Vector2(c.width, 100.0F));
        text->SetWordWrapping(c.wraps);
        text->SetText(c.text);
        std::vector<float> starts;
        float lastY = 1.0F;
        for (const auto& info : text->Characters()) {
            if (info.Quad.y == lastY) continue;
            lastY = info.Quad.y;
            starts.push_back(info.Quad.x);
        }
        EXPECT_EQ(starts, c.lineStarts);
    }
}

// Auto-sizing fits the same size whatever the alignment, and the fitted lines are then placed.
TEST_F(TextMetricTest, AnAlignedTextFitsTheSameSizeAndIsPlacedAtIt) {
    text->SetFontSizeMin(10.0F);
    text->SetFontSizeMax(40.0F);
    text->SetEnableAutoSizing(true);
    text->SetText(std::string(20, 'a'));
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(text->LaidOutFontSize(), 20.0F);
    // 200 wide at 20: the line fills the width; the line of 24 stands 38 below the top.
    ExpectRect(text->Characters().front().Quad, Rect(0.0F, -58.0F, 10.0F, 20.0F));
    text->SetText("abcd");
    EXPECT_FLOAT_EQ(text->LaidOutFontSize(), 40.0F);
    // 80 wide and 48 high at 40, centred: from x 60, its top 26 below the rect's.
    ExpectRect(text->Characters().front().Quad, Rect(60.0F, -66.0F, 20.0F, 40.0F));
}

// The link under a point follows its characters: over an overlay rect at the origin the local
// point is the screen point.
TEST_F(TextMetricTest, TheLinkUnderAPointIsFoundWhereTheAlignedTextStands) {
    text->SetText("<link=go>ab</link>");
    const Vector2 left{5.0F, -10.0F};
    const Vector2 centre{95.0F, -10.0F};
    EXPECT_EQ(text->FindIntersectingLink(left, nullptr), 0);
    EXPECT_EQ(text->FindIntersectingLink(centre, nullptr), -1);
    text->SetAlignment(Engine::TextAnchor::UpperCenter);
    EXPECT_EQ(text->FindIntersectingLink(left, nullptr), -1);
    EXPECT_EQ(text->FindIntersectingLink(centre, nullptr), 0);
}

} // namespace
} // namespace EngineTests
