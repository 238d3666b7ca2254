/*
 * Checks the UI layout components by building small trees of rects, running a frame and comparing
 * the resulting rectangles with numbers worked out by hand. The fixtures derive from one base that
 * supplies the root rect, the panel and child helpers and the frame step; a test adds layout
 * components to a panel, gives it children and reads the places back in the parent's space. Y
 * points up and panels hang from their top left corner, so children of a panel have negative y
 * values and a rect's y is its bottom edge. A few tests skip the frame and ask the layout utility,
 * the rebuilder or the grid's arithmetic directly.
 */
#include <string>

#include <gtest/gtest.h>

#include "Engine/Math/Rect.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/AspectRatioFitter.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/LayoutUtility.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "TestSupport/UIRectTest.h"

namespace EngineTests {
namespace {

using Engine::Rect;
using Engine::UIRect;
using Engine::Vector2;

// The child's rect in its parent's local space.
Rect InParent(const UIRect& child) {
    // Rect() is measured from the child's own pivot and LocalPosition() is where that pivot sits
    // in the parent, so their sum is the rect in the parent's space. For the group below: (-500,
    // 500) plus (0, -156) gives (-500, 344). Only an offset is applied, so the result holds for
    // children without rotation or scale.
    const Rect r = child.Rect();
    const auto local = child.LocalPosition();
    return Rect(local.x + r.x, local.y + r.y, r.width, r.height);
}

// The tolerance absorbs float rounding in sums of paddings, spacings and shares. EXPECT_NEAR does
// not stop the test, so one run reports all the sides that are off; the streamed name tells which,
// because the reported source line is in this helper and not in the calling test.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3F) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3F) << "y";
    EXPECT_NEAR(actual.width, expected.width, 1e-3F) << "width";
    EXPECT_NEAR(actual.height, expected.height, 1e-3F) << "height";
}

// Adds nothing to its base; it gives the tests here a suite name of their own and the
// parameterised fixtures a common parent.
class LayoutTest : public TestSupport::UIRectTest {};

// Three children of heights 50, 30 and 40 in a column with padding 10/20/5/15 and spacing 8; the
// group controls the widths (expanding them), the heights stay the children's; a content size
// fitter makes the group as tall as its content.
class VerticalGroupWithFitter : public LayoutTest {
protected:
    // GoogleTest calls only the most derived SetUp, so the base's has to be called by hand, and
    // first, because the helpers used below are inherited from it.
    void SetUp() override {
        LayoutTest::SetUp();
        // The height starts at 0, so any height the group has later comes from the fitter.
        group = MakePanel("Group", Vector2(300.0F, 0.0F));
        layout = group->SceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
        // The order is left, right, top, bottom: the children start at x = 10 and are 300 - 10 -
        // 20 = 270 wide, and the first one's top edge is 5 below the group's.
        layout->SetPadding(Engine::RectOffset{10, 20, 5, 15});
        layout->SetSpacing(8.0F);
        layout->SetChildControlWidth(true);
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandWidth(true);
        layout->SetChildForceExpandHeight(false);
        fitter = group->SceneObject()->AddComponent<Engine::ContentSizeFitter>();
        fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
        // The widths of 100 are there to be overwritten with 270, while the heights must survive.
        // No frame has run when SetUp returns, so each test chooses what triggers the first
        // layout.
        a = AddChild(group, "A", Vector2(100.0F, 50.0F));
        b = AddChild(group, "B", Vector2(100.0F, 30.0F));
        c = AddChild(group, "C", Vector2(100.0F, 40.0F));
    }

    // Plain pointers into the tree that SetUp builds; the fixture deletes none of them.
    UIRect* group = nullptr;
    Engine::VerticalLayoutGroup* layout = nullptr;
    Engine::ContentSizeFitter* fitter = nullptr;
    UIRect* a = nullptr;
    UIRect* b = nullptr;
    UIRect* c = nullptr;
};

TEST_F(VerticalGroupWithFitter, TheLayoutPhasePlacesEveryRectangle) {
    RunFrame();

    // 5 + 50 + 8 + 30 + 8 + 40 + 15.
    ExpectRect(InParent(*group), Rect(-500.0F, 500.0F - 156.0F, 300.0F, 156.0F));
    // The group's pivot is its top left corner, so growing to fit the content extends it
    // downwards: the top edge stays at 0 and the bottom goes to -156.
    ExpectRect(group->Rect(), Rect(0.0F, -156.0F, 300.0F, 156.0F));
    // Each bottom edge is the running sum from the top: A 5 + 50 = 55, B 55 + 8 + 30 = 93, C 93 +
    // 8 + 40 = 141. The bottom padding of 15 then completes the 156.
    ExpectRect(InParent(*a), Rect(10.0F, -55.0F, 270.0F, 50.0F));
    ExpectRect(InParent(*b), Rect(10.0F, -93.0F, 270.0F, 30.0F));
    ExpectRect(InParent(*c), Rect(10.0F, -141.0F, 270.0F, 40.0F));
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetPreferredHeight(*group), 156.0F);
    // The children state no minimum width and the group controls their widths, so their 100 does
    // not count and only the side padding remains: 10 + 20.
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetMinWidth(*group), 30.0F);
}

// No frame is run here: the immediate rebuild must by itself give the fitter's height and the
// children's places, equal to those of the layout phase.
TEST_F(VerticalGroupWithFitter, RebuildingNowGivesThePhasesNumbers) {
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*group);

    EXPECT_FLOAT_EQ(group->Rect().height, 156.0F);
    ExpectRect(InParent(*c), Rect(10.0F, -141.0F, 270.0F, 40.0F));
}

TEST_F(VerticalGroupWithFitter, ChildChangesAreLaidOutInTheNextFrame) {
    RunFrame();

    // An inactive child gives up its height and one spacing: 156 - 30 - 8 = 118. C closes the gap
    // and ends at 5 + 50 + 8 + 40 = 103.
    b->SceneObject()->SetActive(false);
    RunFrame();
    EXPECT_FLOAT_EQ(group->Rect().height, 118.0F);
    ExpectRect(InParent(*c), Rect(10.0F, -103.0F, 270.0F, 40.0F));

    b->SceneObject()->SetActive(true);
    // Only the height changes; x is passed back as it was because the group owns the width. With B
    // back and A 20 taller the group is 156 + 20 = 176, and B ends at 5 + 70 + 8 + 30 = 113.
    a->SetSizeDelta(Vector2(a->SizeDelta().x, 70.0F));
    RunFrame();
    EXPECT_FLOAT_EQ(group->Rect().height, 176.0F);
    ExpectRect(InParent(*b), Rect(10.0F, -113.0F, 270.0F, 30.0F));

    // A new last child adds a spacing and its own height: 176 + 8 + 10 = 194. Its bottom edge is
    // the bottom padding above the group's: 194 - 15 = 179.
    UIRect* d = AddChild(group, "D", Vector2(100.0F, 10.0F));
    RunFrame();
    EXPECT_FLOAT_EQ(group->Rect().height, 194.0F);
    ExpectRect(InParent(*d), Rect(10.0F, -179.0F, 270.0F, 10.0F));

    // Moving the child to another parent must reach the group it left, which drops back to 176
    // although none of its remaining children changed.
    d->SetParent(Engine::Ref<Engine::Transform>(root));
    RunFrame();
    EXPECT_FLOAT_EQ(group->Rect().height, 176.0F);
}

TEST_F(VerticalGroupWithFitter, AnIgnoredChildIsLeftWhereItIs) {
    RunFrame();
    // Taken after the first layout, so B already has its laid-out place and width. Ignoring it
    // must freeze that rect, not return it to the size it was created with.
    const Rect before = InParent(*b);
    b->SceneObject()->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    RunFrame();

    // The same numbers as for an inactive B, since an ignored child counts for neither size nor
    // spacing; C now overlaps the place where B was left.
    EXPECT_FLOAT_EQ(group->Rect().height, 118.0F);
    ExpectRect(InParent(*b), before);
    ExpectRect(InParent(*c), Rect(10.0F, -103.0F, 270.0F, 40.0F));
}

TEST_F(VerticalGroupWithFitter, NothingMovesInAFrameWithoutChanges) {
    RunFrame();
    // The nudge works as a detector. The layout would put A back at x = 10, so finding it at 13
    // after a frame proves that the group was not laid out again.
    a->SetLocalPosition(a->LocalPosition() + Engine::Vector3(3.0F, 0.0F, 0.0F));
    // Clears what the move may have marked on the rect, so that the next frame has no change of
    // A's to act on.
    a->ClearDirty();
    RunFrame();
    // A move that does not go through the rect's setters is not a layout change.
    EXPECT_FLOAT_EQ(InParent(*a).x, 13.0F);
}

TEST_F(VerticalGroupWithFitter, MovingTheGroupLeavesItsLayoutAloneAndAMovedChildIsPlacedAgain) {
    RunFrame();
    // The same detector as in the test above: A stays at 13 until something makes the group lay
    // its children out.
    a->SetLocalPosition(a->LocalPosition() + Engine::Vector3(3.0F, 0.0F, 0.0F));
    a->ClearDirty();
    group->SetAnchoredPosition(group->AnchoredPosition() + Vector2(0.0F, 40.0F));
    // A rect keeps being moved apart from being dirty. A new anchored position with an unchanged
    // size sets only the first, which is what lets the frame skip the group's layout.
    EXPECT_TRUE(group->IsMoved());
    EXPECT_FALSE(group->IsDirty());
    RunFrame();
    // The children's places are in the group's own space: moving it changes none of them.
    EXPECT_FLOAT_EQ(InParent(*a).x, 13.0F);

    // A child moved through its setter is different: its place belongs to the group, so the group
    // is laid out again. That undoes both B's 7 and A's earlier nudge of 3.
    b->SetAnchoredPosition(b->AnchoredPosition() + Vector2(7.0F, 0.0F));
    RunFrame();
    ExpectRect(InParent(*a), Rect(10.0F, -55.0F, 270.0F, 50.0F));
    ExpectRect(InParent(*b), Rect(10.0F, -93.0F, 270.0F, 30.0F));
}

// A change to the group's list of children that no rect makes: a plain object under the group
// comes, goes or takes another place. The layout is looked at again in the next frame, which puts
// back a child nudged without the rect's setters (a move the layout does not notice by itself).
struct PlainChildChange {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    // A plain function pointer, so the lambdas in the list cannot capture; what they need comes in
    // as arguments. The change may destroy the plain object, so the test must not touch it
    // afterwards.
    void (*change)(UIRect& group, Engine::SceneObject& plain, UIRect& root);
};

class PlainChildChanges : public VerticalGroupWithFitter, public ::testing::WithParamInterface<PlainChildChange> {};

TEST_P(PlainChildChanges, LayTheGroupOutAgain) {
    // Created before the first frame, so that its own arrival is dealt with there and cannot be
    // mistaken for the change under test. It comes after A, B and C, as the fourth child.
    Engine::SceneObject* plain = Engine::SceneObject::Create("Plain", Engine::Ref<Engine::Transform>(group));
    RunFrame();
    a->SetLocalPosition(a->LocalPosition() + Engine::Vector3(3.0F, 0.0F, 0.0F));
    a->ClearDirty();
    RunFrame();
    // Fatal on purpose: if the nudge had already been undone by an idle frame, the check after the
    // change would pass without proving anything.
    ASSERT_FLOAT_EQ(InParent(*a).x, 13.0F);

    GetParam().change(*group, *plain, *root);
    RunFrame();
    // The plain object takes no room in the column, so whichever change was made, A's expected
    // rect is the one from the first layout.
    ExpectRect(InParent(*a), Rect(10.0F, -55.0F, 270.0F, 50.0F));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PlainChildChanges,
    ::testing::Values(PlainChildChange{"Added",
                                       [](UIRect& group, Engine::SceneObject&, UIRect&) {
                                           Engine::SceneObject::Create("Another",
                                                                       Engine::Ref<Engine::Transform>(&group));
                                       }},
                      PlainChildChange{"Destroyed", [](UIRect&, Engine::SceneObject& plain,
                                                       UIRect&) { Engine::Object::DestroyImmediate(&plain); }},
                      PlainChildChange{"MovedAway",
                                       [](UIRect&, Engine::SceneObject& plain, UIRect& root) {
                                           // Here the group loses a child that goes on living
                                           // elsewhere, unlike the destroyed one above.
                                           plain.Transform()->SetParent(Engine::Ref<Engine::Transform>(&root));
                                       }},
                      PlainChildChange{"MovedIn",
                                       [](UIRect& group, Engine::SceneObject&, UIRect& root) {
                                           // Created under the root first, so that the group gains
                                           // it through a change of parent and not through
                                           // creation, which "Added" covers.
                                           Engine::SceneObject* other = Engine::SceneObject::Create(
                                               "Other", Engine::Ref<Engine::Transform>(&root));
                                           other->Transform()->SetParent(Engine::Ref<Engine::Transform>(&group));
                                       }},
                      PlainChildChange{"Reordered", [](UIRect&, Engine::SceneObject& plain,
                                                       UIRect&) { plain.Transform()->SetSiblingIndex(0); }}),
    [](const ::testing::TestParamInfo<PlainChildChange>& info) { return std::string(info.param.name); });

// The parameter pairs an alignment with the rect expected for the second child. The second is the
// telling one, as its x also depends on the first child's width and the spacing.
class HorizontalAlignment : public LayoutTest,
                            public ::testing::WithParamInterface<std::tuple<Engine::TextAnchor, Rect>> {};

// Two children of 100 x 40 and 50 x 20, sizes not controlled, padding 10 all round, spacing 5,
// in a 400 x 100 row.
TEST_P(HorizontalAlignment, PlacesFixedChildrenByTheAlignment) {
    const auto& [alignment, second] = GetParam();
    UIRect* row = MakePanel("Row", Vector2(400.0F, 100.0F));
    auto* layout = row->SceneObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetPadding(Engine::RectOffset{10, 10, 10, 10});
    layout->SetSpacing(5.0F);
    // With neither control nor expansion the children keep their sizes, and the leftover space can
    // only go where the alignment puts it.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(alignment);
    AddChild(row, "A", Vector2(100.0F, 40.0F));
    UIRect* b = AddChild(row, "B", Vector2(50.0F, 20.0F));
    RunFrame();

    ExpectRect(InParent(*b), second);
}

// B's x is the left padding, A's width and the spacing, 10 + 100 + 5 = 115, plus the share of the
// leftover 225 before the content: none, half (112.5, giving 227.5) or all (340). Across, the 60
// left beside B's 20 in the row of 80 is shared in the same way: its top is 10, 40 or 70 below the
// row's, and its bottom 20 further down.
INSTANTIATE_TEST_SUITE_P(Alignments, HorizontalAlignment,
                         ::testing::Values(
                             // Content 155 wide: leftover 400 - 20 - 155 = 225. Across, B is 20 tall in a row of 80.
                             std::make_tuple(Engine::TextAnchor::UpperLeft, Rect(115.0F, -30.0F, 50.0F, 20.0F)),
                             std::make_tuple(Engine::TextAnchor::MiddleCenter, Rect(227.5F, -60.0F, 50.0F, 20.0F)),
                             // Across, B's cell is clamped to its own height at the bottom of the row.
                             std::make_tuple(Engine::TextAnchor::LowerRight, Rect(340.0F, -90.0F, 50.0F, 20.0F))));

TEST_F(LayoutTest, FlexibleChildrenShareTheSpaceBeyondTheirPreferredSizes) {
    UIRect* row = MakePanel("Row", Vector2(500.0F, 50.0F));
    auto* layout = row->SceneObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    // Forced expansion would give the children a flexible share of their own; with it off, the
    // weights 1 and 3 alone decide. The other settings keep their defaults, under which the
    // children also fill the row's height, 50 where they were made 10.
    layout->SetChildForceExpandWidth(false);
    UIRect* a = AddChild(row, "A", Vector2(10.0F, 10.0F));
    UIRect* b = AddChild(row, "B", Vector2(10.0F, 10.0F));
    auto* ea = a->SceneObject()->AddComponent<Engine::LayoutElement>();
    ea->SetPreferredWidth(100.0F);
    ea->SetFlexibleWidth(1.0F);
    auto* eb = b->SceneObject()->AddComponent<Engine::LayoutElement>();
    eb->SetPreferredWidth(100.0F);
    eb->SetFlexibleWidth(3.0F);
    RunFrame();

    // 300 beyond the preferred 200, split 1 : 3.
    ExpectRect(InParent(*a), Rect(0.0F, -50.0F, 175.0F, 50.0F));
    // B gets 100 + 300 * 3/4 = 325 and starts where A's 100 + 300 * 1/4 = 175 ends, there being no
    // spacing.
    ExpectRect(InParent(*b), Rect(175.0F, -50.0F, 325.0F, 50.0F));
}

TEST_F(LayoutTest, BelowThePreferredSizeChildrenShrinkTowardsTheirMinimum) {
    UIRect* row = MakePanel("Row", Vector2(150.0F, 50.0F));
    auto* layout = row->SceneObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetChildForceExpandWidth(false);
    for (const char* name : {"A", "B"}) {
        // The children start with no size at all, so the widths can only come from these elements.
        auto* e = AddChild(row, name, Vector2::zero)->SceneObject()->AddComponent<Engine::LayoutElement>();
        e->SetMinWidth(50.0F);
        e->SetPreferredWidth(100.0F);
    }
    // The row is 150 wide, so (150 - 100) / (200 - 100) = 0.5 of the way is available, and each
    // child gets 50 + 0.5 * (100 - 50) = 75.
    RunFrame();

    // Halfway between the minimum 100 and the preferred 200.
    EXPECT_FLOAT_EQ(static_cast<UIRect*>(row->GetChild(0))->Rect().width, 75.0F);
    EXPECT_FLOAT_EQ(InParent(*static_cast<UIRect*>(row->GetChild(1))).x, 75.0F);
}

TEST_F(LayoutTest, TheHighestPriorityElementDecidesASize) {
    UIRect* item = MakePanel("Item", Vector2(10.0F, 10.0F));
    auto* text = item->SceneObject()->AddComponent<Engine::TextComponent>();
    text->SetFontSize(20.0F);
    // The widest line counts, not the whole string: 4 characters of 10 make 40, and 2 lines of 24
    // make 48. No frame is needed, as the utility asks the components when called.
    text->SetText("abcd\nef");
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetPreferredWidth(*item), 40.0F);
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetPreferredHeight(*item), 48.0F);

    auto* element = item->SceneObject()->AddComponent<Engine::LayoutElement>();
    // Smaller than the text's 40 on purpose: an answer of 25 shows that the element replaces the
    // text's value and that the larger of the two is not simply taken.
    element->SetPreferredWidth(25.0F);
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetPreferredWidth(*item), 25.0F);
    // No opinion on the height: the text's still holds.
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetPreferredHeight(*item), 48.0F);
    // A disabled element has no say, so the width falls back to the text's.
    element->SetEnabled(false);
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetPreferredWidth(*item), 40.0F);
}

TEST_F(LayoutTest, AContentSizeFitterFollowsItsText) {
    UIRect* label = MakePanel("Label", Vector2(10.0F, 10.0F));
    auto* text = label->SceneObject()->AddComponent<Engine::TextComponent>();
    text->SetFontSize(20.0F);
    text->SetText("abc");
    // The fitter sits on the same object as the text, so the rect takes the text's own preferred
    // size: 3 characters of 10 by one line of 24.
    auto* fitter = label->SceneObject()->AddComponent<Engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    RunFrame();
    EXPECT_EQ(label->Rect().Size(), Vector2(30.0F, 24.0F));

    // Nothing but the text is touched, so the new width of 80 shows that changing it is enough to
    // have the rect fitted again.
    text->SetText("abcdefgh");
    RunFrame();
    EXPECT_EQ(label->Rect().Size(), Vector2(80.0F, 24.0F));
}

TEST_F(LayoutTest, NestedGroupsAreLaidOutFromTheOutermost) {
    UIRect* column = MakePanel("Column", Vector2(200.0F, 400.0F));
    auto* outer = column->SceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
    // Without this the row would be stretched over the column's 400 and its preferred height would
    // not show.
    outer->SetChildForceExpandHeight(false);
    outer->SetChildControlHeight(true);
    UIRect* row = AddChild(column, "Row", Vector2::zero);
    auto* inner = row->SceneObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    // The top and bottom paddings differ, so swapping them would move the cell. The row's height
    // is 4 + 30 + 6 = 40, and it has to be known before the column can hand it out; the width goes
    // the other way, from the column to the row and then to the cell.
    inner->SetPadding(Engine::RectOffset{0, 0, 4, 6});
    inner->SetChildControlHeight(false);
    inner->SetChildForceExpandHeight(false);
    AddChild(row, "Cell", Vector2(20.0F, 30.0F));
    RunFrame();

    // The row's preferred height is its cell plus its padding; the column gives it that.
    EXPECT_FLOAT_EQ(row->Rect().height, 40.0F);
    // The row was made with no width and the cell with 20; both end at the column's 200, as each
    // group widens its child.
    EXPECT_FLOAT_EQ(row->Rect().width, 200.0F);
    // In the row's space (its pivot is its centre): 4 below its top edge.
    ExpectRect(InParent(*static_cast<UIRect*>(row->GetChild(0))), Rect(-100.0F, -14.0F, 200.0F, 30.0F));
}

// The parameters are the start corner, the axis filled first and the top left point expected for
// the first cell.
class GridCorners : public LayoutTest,
                    public ::testing::WithParamInterface<
                        std::tuple<Engine::GridLayoutGroup::Corner, Engine::GridLayoutGroup::Axis, Vector2>> {};

// Five 100 x 100 cells with spacing 10 in a 320 x 400 grid: 3 fit across (330 / 110), 3 down
// (410 / 110).
TEST_P(GridCorners, TheFirstCellSitsInTheStartCorner) {
    const auto& [corner, axis, firstTopLeft] = GetParam();
    UIRect* gridRect = MakePanel("Grid", Vector2(320.0F, 400.0F));
    auto* grid = gridRect->SceneObject()->AddComponent<Engine::GridLayoutGroup>();
    grid->SetSpacing(Vector2(10.0F, 10.0F));
    grid->SetStartCorner(corner);
    grid->SetStartAxis(axis);
    grid->SetCellSize(Vector2(100.0F, 100.0F));
    // The size of 5 x 5 must not matter: a grid gives every child the cell size.
    for (const char* name : {"0", "1", "2", "3", "4"}) AddChild(gridRect, name, Vector2(5.0F, 5.0F));
    RunFrame();

    const Rect first = InParent(*static_cast<UIRect*>(gridRect->GetChild(0)));
    EXPECT_EQ(first.Size(), Vector2(100.0F, 100.0F));
    EXPECT_FLOAT_EQ(first.x, firstTopLeft.x);
    // With y up the top edge is YMax, which is why it is compared with the y of the expected top
    // left point.
    EXPECT_FLOAT_EQ(first.YMax(), firstTopLeft.y);
}

// Five cells make two lines, and the first cell sits in the given corner of the block they fill,
// not of the grid's whole rect. From the right, x is the block's width less a cell: 320 - 100 =
// 220, or 210 - 100 = 110. From the bottom, the top edge is the block's height less a cell: 210 -
// 100 = 110, or 320 - 100 = 220, both downwards.
INSTANTIATE_TEST_SUITE_P(
    Corners, GridCorners,
    ::testing::Values(std::make_tuple(Engine::GridLayoutGroup::Corner::UpperLeft,
                                      Engine::GridLayoutGroup::Axis::Horizontal, Vector2(0.0F, 0.0F)),
                      // Rows of 3: a block of 320 x 210.
                      std::make_tuple(Engine::GridLayoutGroup::Corner::UpperRight,
                                      Engine::GridLayoutGroup::Axis::Horizontal, Vector2(220.0F, 0.0F)),
                      std::make_tuple(Engine::GridLayoutGroup::Corner::LowerLeft,
                                      Engine::GridLayoutGroup::Axis::Horizontal, Vector2(0.0F, -110.0F)),
                      // Columns of 3: a block of 210 x 320.
                      std::make_tuple(Engine::GridLayoutGroup::Corner::LowerRight,
                                      Engine::GridLayoutGroup::Axis::Vertical, Vector2(110.0F, -220.0F))));

// The last cell needs no spacing after it, so one spacing is added to the space before dividing:
// 310 / 110 gives 2 and 330 / 110 exactly 3. For 50 the quotient is below 1 and is raised to 1, so
// that a grid always has a line to put cells in.
TEST(GridLayoutGroupRules, CellsThatFitHasNoZeroAndNoDivisionByZero) {
    EXPECT_EQ(Engine::GridLayoutGroup::CellsThatFit(300.0F, 0.0F, 100.0F, 10.0F), 2);
    EXPECT_EQ(Engine::GridLayoutGroup::CellsThatFit(320.0F, 0.0F, 100.0F, 10.0F), 3);
    EXPECT_EQ(Engine::GridLayoutGroup::CellsThatFit(50.0F, 0.0F, 100.0F, 10.0F), 1);
    // Cell and spacing together are 0, so there is nothing to divide by and the count is
    // unlimited.
    EXPECT_EQ(Engine::GridLayoutGroup::CellsThatFit(50.0F, 0.0F, 0.0F, 0.0F), INT_MAX);
    // A NaN compares false with everything and has no integer value, so it needs a defined answer:
    // 1.
    EXPECT_EQ(Engine::GridLayoutGroup::CellsThatFit(std::numeric_limits<float>::quiet_NaN(), 0.0F, 10.0F, 0.0F), 1);
}

TEST_F(LayoutTest, AGridWithAFixedColumnCountReportsItsSize) {
    // At 10 wide not even one cell of 50 fits, so three columns can only come from the constraint.
    UIRect* gridRect = MakePanel("Grid", Vector2(10.0F, 10.0F));
    auto* grid = gridRect->SceneObject()->AddComponent<Engine::GridLayoutGroup>();
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetCellSize(Vector2(50.0F, 20.0F));
    grid->SetSpacing(Vector2(5.0F, 4.0F));
    grid->SetPadding(Engine::RectOffset{1, 2, 3, 4});
    auto* fitter = gridRect->SceneObject()->AddComponent<Engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    // Seven cells in threes need a third row, which holds one cell.
    for (int i = 0; i < 7; ++i) AddChild(gridRect, "Cell", Vector2::zero);
    RunFrame();

    // 3 columns: 3 + 150 + 10; 3 rows: 7 + 60 + 8.
    EXPECT_EQ(gridRect->Rect().Size(), Vector2(163.0F, 75.0F));
    // Index 6 is row 2, column 0: x is the left padding of 1, the top is 3 + 2 * (20 + 4) = 51
    // down and the bottom 71.
    ExpectRect(InParent(*static_cast<UIRect*>(gridRect->GetChild(6))), Rect(1.0F, -71.0F, 50.0F, 20.0F));
}

// The parameters are the mode, the ratio of width to height and the size expected for the child.
class AspectModes
    : public LayoutTest,
      public ::testing::WithParamInterface<std::tuple<Engine::AspectRatioFitter::AspectMode, float, Vector2>> {};

TEST_P(AspectModes, SizeTheRectByTheRatio) {
    const auto& [mode, ratio, expected] = GetParam();
    UIRect* parent = MakePanel("Parent", Vector2(400.0F, 200.0F));
    // The child's own ratio is 2, like the parent's, so a mode that is given another ratio has to
    // change the size to pass.
    UIRect* child = AddChild(parent, "Child", Vector2(100.0F, 50.0F));
    auto* fitter = child->SceneObject()->AddComponent<Engine::AspectRatioFitter>();
    fitter->SetAspectRatio(ratio);
    fitter->SetAspectMode(mode);
    RunFrame();

    EXPECT_EQ(child->Rect().Size(), expected);
}

// The modes led by one side keep it and derive the other: 100 / 4 = 25 high, or 50 * 4 = 200 wide.
// With ratio 1 in the 400 x 200 parent, fitting takes the largest square inside it, 200, and
// enveloping the smallest that covers it, 400.
INSTANTIATE_TEST_SUITE_P(
    Modes, AspectModes,
    ::testing::Values(
        std::make_tuple(Engine::AspectRatioFitter::AspectMode::None, 2.0F, Vector2(100.0F, 50.0F)),
        std::make_tuple(Engine::AspectRatioFitter::AspectMode::WidthControlsHeight, 4.0F, Vector2(100.0F, 25.0F)),
        std::make_tuple(Engine::AspectRatioFitter::AspectMode::HeightControlsWidth, 4.0F, Vector2(200.0F, 50.0F)),
        std::make_tuple(Engine::AspectRatioFitter::AspectMode::FitInParent, 1.0F, Vector2(200.0F, 200.0F)),
        std::make_tuple(Engine::AspectRatioFitter::AspectMode::EnvelopeParent, 1.0F, Vector2(400.0F, 400.0F)),
        // A ratio of 0 would divide by zero: taken as 1.
        std::make_tuple(Engine::AspectRatioFitter::AspectMode::WidthControlsHeight, 0.0F, Vector2(100.0F, 100.0F))));

} // namespace
} // namespace EngineTests
