/*
 * Measures layout size fitters, text fitters and screen-adaptation components on small UI trees
 * built in code. The layout fixtures put a group and its fitter on one panel: RecalculateSize
 * computes and applies the height, while ForceRebuild or RunFrame makes the group place its
 * children. Where both are checked, sizing comes first, so that the fitter's measure can be
 * compared with the real placement. Expected numbers are sums of child sizes, gaps and padding.
 */
#include <gtest/gtest.h>

#include "Engine/Screen.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Utils/LayoutSizeFitters.h"
#include "Quarrowe.Common.Utils/LayoutUtils.h"
#include "Quarrowe.Common.Utils/ScreenAdaptation.h"
#include "Quarrowe.Common.Utils/TextFitterBehaviour.h"
#include "System/Exception.h"
#include "TestSupport/UIRectTest.h"

namespace UtilsTests {
namespace {

using Engine::Rect;
using Engine::UIRect;
using Engine::Vector2;
using namespace Quarrowe::Common::Utils;

// Rect() is relative to the child's own pivot, so adding the pivot's local position gives the
// child's lower-left corner in the parent's space. Y grows upwards, which is why children placed
// below the parent's top edge have negative y in these tests.
Rect InParent(const UIRect& child) {
    const Rect r = child.Rect();
    const auto local = child.LocalPosition();
    return Rect(local.x + r.x, local.y + r.y, r.width, r.height);
}

class FitterTest : public TestSupport::UIRectTest {};

// A column with 5 of padding at the top and bottom and 10 between children, and a fitter wired to
// its group.
class SimpleFitterTest : public FitterTest {
protected:
    void SetUp() override {
        FitterTest::SetUp();
        column = MakePanel("Column", Vector2(100.0F, 10.0F));
        group = column->SceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
        group->SetPadding(Engine::RectOffset{0, 0, 5, 5});
        group->SetSpacing(10.0F);
        // With height control and forced expansion both off, children keep the heights the tests
        // give them, so the expected sums can be worked out from those heights.
        group->SetChildControlHeight(false);
        group->SetChildForceExpandHeight(false);
        fitter = column->SceneObject()->AddComponent<SimpleLayoutSizeFitter>();
        fitter->SetLayout(Engine::Ref<Engine::HorizontalOrVerticalLayoutGroup>(group));
    }
    UIRect* column = nullptr;
    Engine::VerticalLayoutGroup* group = nullptr;
    SimpleLayoutSizeFitter* fitter = nullptr;
};

// Three children of 50, two gaps of 10 and padding of 5 + 5 make 180.
TEST_F(SimpleFitterTest, SumsChildrenSpacingAndPaddingAlongTheGroupsAxis) {
    for (const char* name : {"A", "B", "C"}) AddChild(column, name, Vector2(80.0F, 50.0F));
    EXPECT_EQ(fitter->GetAxis(), 1);
    // The fixture only calls SetLayout, so the fitter has taken the rect to resize from the
    // group's own object.
    EXPECT_EQ(fitter->LayoutTransform.Get(), column);
    EXPECT_FLOAT_EQ(fitter->RecalculateSize(), 180.0F);
    EXPECT_FLOAT_EQ(column->Rect().height, 180.0F);

    // Neither an inactive child nor one that ignores layout may add its height or another gap, so
    // the sum stays at 180.
    UIRect* inactive = AddChild(column, "Inactive", Vector2(80.0F, 50.0F));
    inactive->SceneObject()->SetActive(false);
    UIRect* ignored = AddChild(column, "Ignored", Vector2(80.0F, 50.0F));
    ignored->SceneObject()->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    EXPECT_FLOAT_EQ(fitter->RecalculateSize(), 180.0F);
}

// The empty case is special: the result is 0, not the 10 that the padding alone would give.
TEST_F(SimpleFitterTest, NoChildrenGiveZeroWithoutPadding) {
    EXPECT_FLOAT_EQ(fitter->RecalculateSize(), 0.0F);
    EXPECT_FLOAT_EQ(column->Rect().height, 0.0F);
}

TEST_F(SimpleFitterTest, TheGroupFillsExactlyTheSizeTheFitterSet) {
    AddChild(column, "A", Vector2(80.0F, 50.0F));
    AddChild(column, "B", Vector2(80.0F, 30.0F));
    UIRect* last = AddChild(column, "C", Vector2(80.0F, 20.0F));
    fitter->RecalculateSize();
    // RecalculateSize has set only the column's height; the rebuild moves the children, and their
    // positions are read after it.
    fitter->ForceRebuild();

    // The last child ends at the bottom padding.
    EXPECT_FLOAT_EQ(InParent(*last).y, -column->Rect().height + 5.0F);
    EXPECT_FLOAT_EQ(column->Rect().height, 5.0F + 50.0F + 10.0F + 30.0F + 10.0F + 20.0F + 5.0F);
}

TEST_F(SimpleFitterTest, SubFittersAreSizedFirstAndAFitterDoesNotRecurseIntoItself) {
    UIRect* inner = MakePanel("Inner", Vector2(80.0F, 0.0F), column);
    auto* innerGroup = inner->SceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
    auto* innerFitter = inner->SceneObject()->AddComponent<SimpleLayoutSizeFitter>();
    innerFitter->SetLayout(Engine::Ref<Engine::HorizontalOrVerticalLayoutGroup>(innerGroup));
    AddChild(inner, "X", Vector2(10.0F, 25.0F));
    AddChild(inner, "Y", Vector2(10.0F, 25.0F));
    // The two fitters name each other as sub-fitters, so the calculation has to stop when it comes
    // back to a fitter already at work. The inner panel starts at height 0, so the outer total of
    // 60 is reached only if the inner one is sized first.
    fitter->SetSubFitter(Engine::Ref<LayoutSizeFitter>(innerFitter));
    innerFitter->SetSubFitter(Engine::Ref<LayoutSizeFitter>(fitter));

    // Inner: 50; outer: 5 + 50 + 5.
    EXPECT_FLOAT_EQ(fitter->RecalculateSize(), 60.0F);
    EXPECT_FLOAT_EQ(inner->Rect().height, 50.0F);

    // An empty reference leaves no sub-fitter in the list, and a null list is taken as an empty
    // one.
    fitter->SetSubFitter(Engine::Ref<LayoutSizeFitter>());
    EXPECT_TRUE(fitter->SubFitters().empty());
    fitter->SetSubFitters(nullptr);
    EXPECT_TRUE(fitter->SubFitters().empty());
}

TEST_F(FitterTest, AFitterWithoutALayoutIsANullReference) {
    auto* fitter = MakePanel("Lonely", Vector2::zero)->SceneObject()->AddComponent<SimpleLayoutSizeFitter>();
    EXPECT_THROW(fitter->RecalculateSize(), System::NullReferenceException);
    EXPECT_THROW(fitter->GetAxis(), System::NullReferenceException);
}

// One grid width and child count with the height the fitter should find, for cells of 100 and gaps
// of 10.
struct GridCase {
    float width;
    int children;
    float expected;
};

class GridFitterTest : public FitterTest, public ::testing::WithParamInterface<GridCase> {};

// Columns are floor((width + gap) / (cell + gap)), rows are the children divided by columns and
// rounded up, and the height is rows x 100 + (rows - 1) x 10. For width 300 and 5 children: 310 /
// 110 gives 2 columns, so 3 rows and 300 + 20 = 320. At width 50 the quotient is 0 and one column
// is used.
TEST_P(GridFitterTest, CountsRowsOfTheCellsThatFit) {
    const GridCase& c = GetParam();
    UIRect* gridRect = MakePanel("Grid", Vector2(c.width, 10.0F));
    auto* grid = gridRect->SceneObject()->AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize(Vector2(100.0F, 100.0F));
    grid->SetSpacing(Vector2(10.0F, 10.0F));
    auto* fitter = gridRect->SceneObject()->AddComponent<GridLayoutSizeFitter>();
    fitter->SetLayout(Engine::Ref<Engine::GridLayoutGroup>(grid));
    // The children's own 5 x 5 size plays no part, because the grid works with its cell size.
    for (int i = 0; i < c.children; ++i) AddChild(gridRect, "Cell", Vector2(5.0F, 5.0F));

    EXPECT_EQ(fitter->GetAxis(), 1);
    EXPECT_FLOAT_EQ(fitter->RecalculateSize(), c.expected);
    // The grid itself needs as many rows: its last cell ends at the fitted bottom.
    fitter->ForceRebuild();
    // With no children there is no last cell to look up.
    if (c.children > 0) {
        EXPECT_FLOAT_EQ(InParent(*static_cast<UIRect*>(gridRect->GetChild(c.children - 1))).y, -c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, GridFitterTest,
                         ::testing::Values(GridCase{300.0F, 5, 320.0F}, // floor(310 / 110) = 2 a row: 3 rows
                                           GridCase{320.0F, 5, 210.0F}, // 3 a row: 2 rows
                                           GridCase{300.0F, 0, 0.0F},
                                           // Not one cell fits: one a row, as the grid places them.
                                           GridCase{50.0F, 3, 320.0F}));

TEST_F(FitterTest, GridSizeHorizontalTruncatesAndNeverDividesByZero) {
    UIRect* gridRect = MakePanel("Grid", Vector2(320.0F, 10.0F));
    auto* grid = gridRect->SceneObject()->AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize(Vector2(100.0F, 100.0F));
    grid->SetSpacing(Vector2(10.0F, 0.0F));
    grid->SetPadding(Engine::RectOffset{5, 5, 0, 0});
    // The dividend is width less horizontal padding plus one gap: 320 - 10 + 10 = 320. Dividing by
    // 100 + 10 gives 2.9, cut to 2.
    EXPECT_EQ(LayoutUtils::GetGridSizeHorizontal(*grid), 2); // 320 / 110
    grid->SetCellSize(Vector2(0.0F, 0.0F));
    grid->SetSpacing(Vector2(0.0F, 0.0F));
    EXPECT_EQ(LayoutUtils::GetGridSizeHorizontal(*grid), 310); // divided by 1
    // The negative gap enters the dividend, 310 - 50 = 260, while the divisor of -50 is replaced
    // by 1.
    grid->SetSpacing(Vector2(-50.0F, 0.0F));
    EXPECT_EQ(LayoutUtils::GetGridSizeHorizontal(*grid), 260);
}

class FlowTest : public FitterTest {
protected:
    void SetUp() override {
        FitterTest::SetUp();
        flowRect = MakePanel("Flow", Vector2(100.0F, 10.0F));
        flow = flowRect->SceneObject()->AddComponent<FlowLayoutGroup>();
        flow->SpacingX = 10.0F;
        flow->SpacingY = 5.0F;
        flow->SetPadding(Engine::RectOffset{0, 0, 3, 4});
        fitter = flowRect->SceneObject()->AddComponent<FlowLayoutSizeFitter>();
        fitter->SetLayout(Engine::Ref<FlowLayoutGroup>(flow));
    }
    UIRect* flowRect = nullptr;
    FlowLayoutGroup* flow = nullptr;
    FlowLayoutSizeFitter* fitter = nullptr;
};

// A line break is made only after a child has been placed, so an oversized first child leaves no
// empty line above it: 3 + 20 + 4 = 27.
TEST_F(FlowTest, AChildWiderThanTheLineStaysOnTheFirstLine) {
    AddChild(flowRect, "Wide", Vector2(250.0F, 20.0F));
    EXPECT_FLOAT_EQ(fitter->RecalculateSize(), 3.0F + 4.0F + 20.0F);
}

TEST_F(FlowTest, LinesWrapAndThePlacementAgreesWithTheMeasure) {
    // 40 + 10 + 40 = 90 fits in 100; the third wraps; the fourth joins it; the fifth wraps.
    UIRect* a = AddChild(flowRect, "A", Vector2(40.0F, 20.0F));
    UIRect* b = AddChild(flowRect, "B", Vector2(40.0F, 30.0F));
    UIRect* c = AddChild(flowRect, "C", Vector2(60.0F, 10.0F));
    // D ends exactly at the line's width, 60 + 10 + 30 = 100, and still counts as fitting.
    UIRect* d = AddChild(flowRect, "D", Vector2(30.0F, 15.0F));
    UIRect* e = AddChild(flowRect, "E", Vector2(100.0F, 5.0F));
    EXPECT_EQ(fitter->GetAxis(), 1);
    // Padding 7, lines 30, 15 and 5, two gaps of 5.
    EXPECT_FLOAT_EQ(fitter->RecalculateSize(), 67.0F);
    // The frame runs the layout pass that places the children; the measure above has only set the
    // height.
    RunFrame();

    // Children hang from the top of their line. A ends at 3 + 20 = 23 and B at 3 + 30 = 33. The
    // second line starts at 3 + 30 + 5 = 38, so C ends at 48 and D at 53; the third starts at 58,
    // so E ends at 63.
    EXPECT_EQ(InParent(*a).Position(), Vector2(0.0F, -23.0F));
    EXPECT_EQ(InParent(*b).Position(), Vector2(50.0F, -33.0F));
    EXPECT_EQ(InParent(*c).Position(), Vector2(0.0F, -48.0F));
    EXPECT_EQ(InParent(*d).Position(), Vector2(70.0F, -53.0F));
    EXPECT_EQ(InParent(*e).Position(), Vector2(0.0F, -63.0F));
    // The bottom padding is left below the last line.
    EXPECT_FLOAT_EQ(InParent(*e).y - 4.0F, -flowRect->Rect().height);
    EXPECT_EQ(flow->ItemList().size(), 5U);
    EXPECT_FLOAT_EQ(flow->LayoutHeight(), 67.0F);
}

TEST_F(FlowTest, ExpandedSpacingJustifiesALineAndInvertOrderMirrorsIt) {
    UIRect* a = AddChild(flowRect, "A", Vector2(20.0F, 10.0F));
    UIRect* b = AddChild(flowRect, "B", Vector2(20.0F, 10.0F));
    // The free width goes into the gap: 100 - 20 - 20 = 60, which puts B at 20 + 60 = 80 against
    // the right edge.
    flow->ExpandHorizontalSpacing = true;
    flow->SetDirtyLayout();
    RunFrame();
    EXPECT_FLOAT_EQ(InParent(*a).x, 0.0F);
    EXPECT_FLOAT_EQ(InParent(*b).x, 80.0F);

    flow->invertOrder = true;
    // The layout is marked dirty after the option changes, so that the next frame places the
    // children again.
    flow->SetDirtyLayout();
    RunFrame();
    EXPECT_FLOAT_EQ(InParent(*b).x, 0.0F);
    EXPECT_FLOAT_EQ(InParent(*a).x, 80.0F);
}

TEST_F(FlowTest, TheGreatestMinimumChildSizesStartFromZero) {
    EXPECT_FLOAT_EQ(flow->GetGreatestMinimumChildWidth(), 0.0F);
    auto* element = AddChild(flowRect, "A", Vector2(5.0F, 5.0F))->SceneObject()->AddComponent<Engine::LayoutElement>();
    element->SetMinWidth(12.0F);
    element->SetMinHeight(7.0F);
    AddChild(flowRect, "B", Vector2(5.0F, 5.0F))
        ->SceneObject()
        ->AddComponent<Engine::LayoutElement>()
        ->SetMinWidth(30.0F);
    EXPECT_FLOAT_EQ(flow->GetGreatestMinimumChildWidth(), 30.0F);
    // B sets no minimum height, so A's 7 stays the greatest even though B has the greater minimum
    // width.
    EXPECT_FLOAT_EQ(flow->GetGreatestMinimumChildHeigth(), 7.0F);
}

// A label inside a container, with a minimum size of 40 and paddings of 6 and 9, so the container
// should come out 15 larger than the label.
class TextFitterTest : public FitterTest {
protected:
    void SetUp() override {
        FitterTest::SetUp();
        container = MakePanel("Container", Vector2(10.0F, 10.0F));
        label = MakePanel("Label", Vector2(10.0F, 10.0F), container);
        text = label->SceneObject()->AddComponent<Engine::TextComponent>();
        text->SetFontSize(20.0F);
        fitter = label->SceneObject()->AddComponent<TextFitterBehaviour>();
        fitter->SetText(Engine::Ref<Engine::TextComponent>(text));
        fitter->SetContainer(Engine::Ref<UIRect>(container));
        fitter->SetMinSize(40);
        fitter->SetPadding(TextFitterBehaviour::Padding{6.0F, 9.0F});
    }
    UIRect* container = nullptr;
    UIRect* label = nullptr;
    Engine::TextComponent* text = nullptr;
    TextFitterBehaviour* fitter = nullptr;
};

TEST_F(TextFitterTest, AnEmptyTextTakesTheMinimumAndTheContainerAddsBothPaddings) {
    fitter->Recalculate();
    EXPECT_FLOAT_EQ(label->Rect().height, 40.0F);
    EXPECT_FLOAT_EQ(container->Rect().height, 55.0F);
}

TEST_F(TextFitterTest, ALongerTextTakesItsPreferredSizeOnTheChosenAxis) {
    text->SetText("one\ntwo\nsix");
    fitter->Recalculate();
    EXPECT_FLOAT_EQ(label->Rect().height, 72.0F); // 3 lines x 1.2 x 20

    // Axis 0 is the width. The 13 characters are 10 wide each at font size 20, giving 130, and the
    // container adds 6 + 9 for 145.
    fitter->SetAxis(0);
    text->SetText("a longer line");
    fitter->Recalculate();
    EXPECT_FLOAT_EQ(label->Rect().width, 130.0F);
    EXPECT_FLOAT_EQ(container->Rect().width, 145.0F);
    EXPECT_THROW(fitter->SetAxis(2), System::ArgumentOutOfRangeException);
}

// Two characters make 20, which is below the minimum of 40 and is kept all the same; the container
// stays at its initial 10.
TEST_F(TextFitterTest, ResizeToTextUsesTheRenderedBoundsWithoutMinimumOrContainer) {
    text->SetText("ab");
    fitter->SetAxis(0);
    fitter->ResizeToText();
    EXPECT_FLOAT_EQ(label->Rect().width, 20.0F);
    EXPECT_FLOAT_EQ(container->Rect().width, 10.0F);
}

TEST_F(FitterTest, ATextFitterWithoutATextIsANullReference) {
    auto* fitter = MakePanel("Label", Vector2::zero)->SceneObject()->AddComponent<TextFitterBehaviour>();
    EXPECT_THROW(fitter->Recalculate(), System::NullReferenceException);
}

TEST_F(FitterTest, WidthByTextFollowsTheTextEveryFrame) {
    UIRect* label = MakePanel("Label", Vector2(10.0F, 10.0F));
    auto* text = label->SceneObject()->AddComponent<Engine::TextComponent>();
    text->SetFontSize(10.0F);
    text->SetText("abcd");
    label->SceneObject()->AddComponent<WidthByTextBehaviour>();
    RunFrame();
    // Four characters of 5 make 20 and the behaviour adds 1; six characters later give 30 + 1. The
    // text change needs no call of its own, only another frame.
    EXPECT_FLOAT_EQ(label->Rect().width, 21.0F);
    text->SetText("abcdef");
    RunFrame();
    EXPECT_FLOAT_EQ(label->Rect().width, 31.0F);
}

struct AspectCase {
    int width;
    int height;
    float expected;
};

class AspectMatcherTest : public FitterTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(AspectMatcherTest, MatchesHeightOnlyOnScreensWiderThanTheReference) {
    const AspectCase& c = GetParam();
    Engine::Screen::SetResolution(c.width, c.height);
    auto* object = Engine::SceneObject::Create("Canvas");
    // The object stays inactive while it is put together, so the reference resolution and the
    // starting match value are in place when it becomes active.
    object->SetActive(false);
    auto* scaler = object->AddComponent<Engine::CanvasScaler>();
    scaler->SetReferenceResolution(Vector2(1920.0F, 1080.0F));
    // 0.5 is neither of the expected results, so a matcher that changed nothing would fail in
    // every case.
    scaler->SetMatchWidthOrHeight(0.5F);
    object->AddComponent<CanvasAspectMatcher>();
    object->SetActive(true);
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), c.expected);
}

// The reference ratio is 1920 / 1080 = 1.78. An equal ratio gives 0 at any size, 2400 / 1080 =
// 2.22 is wider and gives 1, and 1440 / 1080 = 1.33 is narrower and gives 0.
INSTANTIATE_TEST_SUITE_P(Screens, AspectMatcherTest,
                         ::testing::Values(AspectCase{1920, 1080, 0.0F}, AspectCase{3840, 2160, 0.0F},
                                           AspectCase{2400, 1080, 1.0F}, AspectCase{1440, 1080, 0.0F}));

TEST_F(FitterTest, StretchToScreenCoversTheCanvasFromItsOwnPlace) {
    UIRect* canvasRect = UIRect::Create("Canvas");
    canvasRect->SceneObject()->AddComponent<Engine::Canvas>();
    UIRect* holder = UIRect::Create("Holder", canvasRect);
    holder->SetSizeDelta(Vector2(200.0F, 100.0F));
    // The holder is smaller than the canvas and off its centre, so the overlay cannot cover the
    // screen by merely filling its parent.
    holder->SetAnchoredPosition(Vector2(300.0F, -50.0F));
    UIRect* first = UIRect::Create("First", holder);
    UIRect* overlay = UIRect::Create("Overlay", holder);
    UIRect::Create("Last", holder);
    overlay->SceneObject()->SetActive(false);
    overlay->SceneObject()->AddComponent<StretchToScreenBehaviour>();
    overlay->SceneObject()->SetActive(true);

    EXPECT_EQ(overlay->Parent(), holder);
    // Covering the canvas must not change the hierarchy: the overlay stays between First and Last,
    // which keeps the drawing order.
    EXPECT_EQ(overlay->GetSiblingIndex(), 1);
    EXPECT_EQ(first->GetSiblingIndex(), 0);
    // Corner 0 is the lower left and corner 2 the upper right, so these two fix the whole
    // rectangle.
    const auto corners = overlay->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0.0F, 1e-3F);
    EXPECT_NEAR(corners[0].y, 0.0F, 1e-3F);
    EXPECT_NEAR(corners[2].x, 1920.0F, 1e-3F);
    EXPECT_NEAR(corners[2].y, 1080.0F, 1e-3F);
}

} // namespace
} // namespace UtilsTests
