/*
 * Checks where horizontal and vertical layouts place their children, which totals they report and
 * which other rects they resize. MakeLayout builds a holder with children of known lengths, a test
 * sets the layout up and aligns it, and X() and Y() read the resulting positions back. The holder
 * and the child list are shared members that each MakeLayout call replaces, so they refer to the
 * latest layout only. Later tests cover alignment that reaches a layout indirectly: from a
 * registered child, from showing or hiding a child, and from a late update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Extensions/UIComponentExtensions.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibLateAlignComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "TestSupport/UIRectTest.h"

namespace {

using namespace Quarrowe::Common::UxLibrary;
using Engine::Vector2;

class UXLibLayoutTest : public TestSupport::UIRectTest {
protected:
    // Children of the given lengths along the layout's axis (the other side is 40).
    template <class Layout>
    Layout* MakeLayout(const std::vector<float>& lengths, bool horizontal) {
        holder = MakePanel("Holder", Vector2(400.0F, 300.0F));
        // Table tests call this once per case, after destroying the previous holder, so old
        // entries would point to destroyed children.
        children.clear();
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            const Vector2 size = horizontal ? Vector2(lengths[i], 40.0F) : Vector2(40.0F, lengths[i]);
            children.push_back(AddChild(holder, ("Child" + std::to_string(i)).c_str(), size));
        }
        return holder->SceneObject()->AddComponent<Layout>();
    }
    // Lists the positions in the order the children were made. They are measured from each child's
    // anchor, so values in a right-aligned row are negative.
    std::vector<float> X() const {
        std::vector<float> xs;
        for (Engine::UIRect* child : children) xs.push_back(child->AnchoredPosition().x);
        return xs;
    }
    std::vector<float> Y() const {
        std::vector<float> ys;
        for (Engine::UIRect* child : children) ys.push_back(child->AnchoredPosition().y);
        return ys;
    }

    Engine::UIRect* holder = nullptr;
    std::vector<Engine::UIRect*> children;
};

// The pivot is expected for both anchors as well, because an alignment sets all three to the same
// point.
struct RowCase {
    TextAnchor alignment;
    Vector2 pivot;
    std::vector<float> x;
};

// From the left: 5, then 5 + 100 + 10 = 115, then 115 + 50 + 10 = 175. From the right: -7, then -7
// - 30 - 10 = -47, then -47 - 50 - 10 = -107. Centred, the total is 5 + 180 + 20 + 7 = 212, so the
// first child starts at -106 + 5 = -101 and its middle is at -51. The vertical part of the
// alignment changes only the pivot and anchors, so y stays 0.
TEST_F(UXLibLayoutTest, RowPositionsWithPaddingsSpacingAndAlignment) {
    const RowCase cases[] = {
        {TextAnchor::MiddleLeft, Vector2(0.0F, 0.5F), {5, 115, 175}},
        {TextAnchor::UpperLeft, Vector2(0.0F, 1.0F), {5, 115, 175}},
        {TextAnchor::LowerLeft, Vector2(0.0F, 0.0F), {5, 115, 175}},
        {TextAnchor::MiddleRight, Vector2(1.0F, 0.5F), {-107, -47, -7}},
        {TextAnchor::UpperRight, Vector2(1.0F, 1.0F), {-107, -47, -7}},
        {TextAnchor::LowerRight, Vector2(1.0F, 0.0F), {-107, -47, -7}},
        {TextAnchor::MiddleCenter, Vector2(0.5F, 0.5F), {-51, 34, 84}},
        {TextAnchor::UpperCenter, Vector2(0.5F, 1.0F), {-51, 34, 84}},
        {TextAnchor::LowerCenter, Vector2(0.5F, 0.0F), {-51, 34, 84}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        auto* layout = MakeLayout<UXLibHorizontalLayout>({100, 50, 30}, true);
        layout->SetChildAlignment(c.alignment).SetSpacing(10.0F);
        layout->SetPaddingLeft(5);
        layout->SetPaddingRight(7);
        layout->Align();
        EXPECT_EQ(X(), c.x);
        EXPECT_EQ(Y(), (std::vector<float>{0, 0, 0}));
        EXPECT_FLOAT_EQ(layout->TotalWidth(), 212.0F);
        EXPECT_FLOAT_EQ(layout->TotalHeight(), 40.0F);
        for (Engine::UIRect* child : children) {
            EXPECT_EQ(child->Pivot(), c.pivot);
            EXPECT_EQ(child->AnchorMin(), c.pivot);
            EXPECT_EQ(child->AnchorMax(), c.pivot);
        }
        // Placing the children does not resize them, as the layout is not asked to control their
        // width here.
        EXPECT_EQ(children[0]->SizeDelta(), Vector2(100.0F, 40.0F));
        // Removed at once and not at the end of a frame, since no frame runs between the cases.
        Engine::Object::DestroyImmediate(holder->SceneObject());
    }
}

TEST_F(UXLibLayoutTest, CentredRowSpansTheTotalBetweenItsPaddings) {
    auto* layout = MakeLayout<UXLibHorizontalLayout>({100, 50, 30}, true);
    layout->SetSpacing(10.0F);
    layout->SetPaddingLeft(5);
    layout->SetPaddingRight(7);
    layout->Align();
    // The row's outer ends: -101 and 99, inside a total of 212 centred on 0 (5 and 7 from its ends).
    EXPECT_FLOAT_EQ(children[0]->AnchoredPosition().x - 50.0F, -101.0F);
    EXPECT_FLOAT_EQ(children[2]->AnchoredPosition().x + 15.0F, 99.0F);
}

struct ColumnCase {
    TextAnchor alignment;
    std::vector<float> y;
};

// From the top: -12, then -12 - 50 or less would overlap, so the next is -12 - 100 - 10 = -122,
// then -122 - 50 - 10 = -182. From the bottom, the last child is at 4, the one before it at 4 + 30
// + 10 = 44 and the first at 44 + 50 + 10 = 104. Centred, the column starts at 108 - 12 = 96, so
// the first middle is at 96 - 50 = 46.
TEST_F(UXLibLayoutTest, ColumnPositionsWithPaddingsSpacingAndAlignment) {
    // Heights 100, 50 and 30, spacing 10, top 12, bottom 4: total 216.
    const ColumnCase cases[] = {
        {TextAnchor::UpperLeft, {-12, -122, -182}}, {TextAnchor::UpperCenter, {-12, -122, -182}},
        {TextAnchor::LowerRight, {104, 44, 4}},     {TextAnchor::LowerCenter, {104, 44, 4}},
        {TextAnchor::MiddleCenter, {46, -39, -89}}, {TextAnchor::MiddleLeft, {46, -39, -89}},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        auto* layout = MakeLayout<UXLibVerticalLayout>({100, 50, 30}, false);
        layout->SetChildAlignment(c.alignment).SetSpacing(10.0F);
        layout->SetPaddingTop(12);
        layout->SetPaddingBottom(4);
        layout->Align();
        EXPECT_EQ(Y(), c.y);
        EXPECT_EQ(X(), (std::vector<float>{0, 0, 0}));
        EXPECT_FLOAT_EQ(layout->TotalHeight(), 216.0F);
        EXPECT_FLOAT_EQ(layout->TotalWidth(), 40.0F);
        Engine::Object::DestroyImmediate(holder->SceneObject());
    }
}

// Along the layout's axis a text child is resized to its preferred length, whatever size it had.
// Across the axis it is left out of the total: its height of 500 does not raise the row's total
// above the 40 of the other child.
TEST_F(UXLibLayoutTest, ATextChildTakesItsPreferredLengthAndLeavesTheOtherTotalAlone) {
    auto* row = MakeLayout<UXLibHorizontalLayout>({100, 50}, true);
    children[1]->SetSizeDelta(Vector2(50.0F, 500.0F));
    auto* text = children[1]->SceneObject()->AddComponent<Engine::TextComponent>();
    text->SetText("twelve chars");
    row->SetChildAlignment(TextAnchor::MiddleLeft).SetSpacing(10.0F);
    row->Align();
    const float width = text->PreferredWidth();
    // A preferred width of 0 would let the checks below pass without showing that the text was
    // measured.
    ASSERT_GT(width, 0.0F);
    EXPECT_FLOAT_EQ(children[1]->SizeDelta().x, width);
    // 110 is the other child's 100 plus one spacing of 10.
    EXPECT_FLOAT_EQ(row->TotalWidth(), 110.0F + width);
    EXPECT_FLOAT_EQ(row->TotalHeight(), 40.0F);

    // From here on, children refers to the column's children and no longer to the row's.
    auto* column = MakeLayout<UXLibVerticalLayout>({100, 50}, false);
    children[1]->SetSizeDelta(Vector2(500.0F, 50.0F));
    auto* label = children[1]->SceneObject()->AddComponent<Engine::TextComponent>();
    label->SetText("label");
    column->SetChildAlignment(TextAnchor::UpperCenter).SetSpacing(10.0F);
    column->Align();
    EXPECT_FLOAT_EQ(children[1]->SizeDelta().y, label->PreferredHeight());
    EXPECT_FLOAT_EQ(column->TotalHeight(), 110.0F + label->PreferredHeight());
    EXPECT_FLOAT_EQ(column->TotalWidth(), 40.0F);
}

TEST_F(UXLibLayoutTest, InactiveChildrenAreSkippedAndAListOfOnlyInactiveOnesGivesThePaddingsLessASpacing) {
    auto* layout = MakeLayout<UXLibHorizontalLayout>({100, 50, 30}, true);
    layout->SetChildAlignment(TextAnchor::MiddleLeft).SetSpacing(10.0F);
    children[1]->SceneObject()->SetActive(false);
    layout->Align();
    EXPECT_EQ(layout->ChildrenCount(), 2);
    // The hidden middle child takes neither its length nor a spacing: 100 + 10 = 110.
    EXPECT_FLOAT_EQ(children[2]->AnchoredPosition().x, 110.0F);

    // Automatic search collects active children only, so it has to be off for the list to hold an
    // inactive one.
    layout->SetAutoChildrenSearch(false);
    layout->Children() = {children[1]};
    layout->SetPaddingLeft(5);
    layout->SetPaddingRight(7);
    layout->Align();
    // With no active child, one spacing is still taken off the paddings: 5 + 7 - 10 = 2.
    EXPECT_FLOAT_EQ(layout->TotalWidth(), 2.0F);
    EXPECT_EQ(layout->GetActiveChildrenCount(), 0);
}

TEST_F(UXLibLayoutTest, EqualSharesAndAdjustedRects) {
    auto* layout = MakeLayout<UXLibHorizontalLayout>({100, 50, 30}, true);
    layout->ControlChildWidth = true;
    layout->SetChildAlignment(TextAnchor::MiddleLeft).SetSpacing(10.0F);
    layout->SetPaddingLeft(5);
    layout->SetPaddingRight(15);
    Engine::UIRect* background = AddChild(root, "Background", Vector2(1.0F, 1.0F));
    layout->SetAdjustSizeUIRects({background});
    layout->Align();
    // (400 - 5 - 15 - 2 x 10) / 3 = 120 each.
    for (Engine::UIRect* child : children) EXPECT_FLOAT_EQ(child->SizeDelta().x, 120.0F);
    EXPECT_EQ(X(), (std::vector<float>{5, 135, 265}));
    // AdjustHeight off: only the width.
    EXPECT_EQ(background->SizeDelta(), Vector2(400.0F, 1.0F));
    layout->AdjustHeight = true;
    layout->Align();
    EXPECT_EQ(background->SizeDelta(), Vector2(400.0F, 40.0F));
}

TEST_F(UXLibLayoutTest, AnAlignmentOutsideTheNinePlacesNothingButStillAdjustsAndAlignsTheParent) {
    auto* layout = MakeLayout<UXLibHorizontalLayout>({100, 50}, true);
    Engine::UIRect* outer = MakePanel("Outer", Vector2(10.0F, 10.0F));
    auto* parent = outer->SceneObject()->AddComponent<UXLibVerticalLayout>();
    AddChild(outer, "Only", Vector2(20.0F, 30.0F));
    // The outer layout is not an ancestor of this one. Registration alone makes it align
    // afterwards.
    layout->RegisterParentLayout(parent);
    layout->SetChildAlignment(static_cast<TextAnchor>(9));
    layout->SetPaddingLeft(5);
    Engine::UIRect* background = AddChild(root, "Background", Vector2(1.0F, 1.0F));
    layout->SetAdjustSizeUIRects({background});
    layout->Align();
    // The left padding of 5 does not count either, and the background shrinks from 1 to this total
    // of 0.
    EXPECT_FLOAT_EQ(layout->TotalWidth(), 0.0F);
    EXPECT_EQ(background->SizeDelta().x, 0.0F);
    // Nothing in the test aligns the parent directly, so its total of 30 proves that the child's
    // Align reached it.
    EXPECT_FLOAT_EQ(parent->TotalHeight(), 30.0F);
}

TEST_F(UXLibLayoutTest, ARegisteredParentIsAlignedAfterTheChildEveryTime) {
    Engine::UIRect* outer = MakePanel("Outer", Vector2(600.0F, 600.0F));
    auto* column = outer->SceneObject()->AddComponent<UXLibVerticalLayout>();
    column->SetChildAlignment(TextAnchor::UpperLeft);
    holder = AddChild(outer, "Row", Vector2(10.0F, 40.0F));
    auto* row = holder->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    AddChild(holder, "A", Vector2(30.0F, 50.0F));
    Engine::UIRect* second = AddChild(outer, "Second", Vector2(10.0F, 20.0F));
    // The row resizes its own holder, which is also the column's first child. The column must
    // therefore align after the row, or it would place "Second" by the old height of 40.
    row->SetAdjustSizeUIRects({holder});
    row->AdjustHeight = true;
    row->RegisterParentLayout(column);
    row->Align();
    // The row took its total size (30 x 50) before the column placed it.
    EXPECT_FLOAT_EQ(column->TotalHeight(), 70.0F);
    EXPECT_FLOAT_EQ(second->AnchoredPosition().y, -50.0F);
    AddChild(holder, "B", Vector2(30.0F, 80.0F));
    row->Align();
    // The row is as high as its highest child, so adding an 80-high one moves "Second" from -50 to
    // -80.
    EXPECT_FLOAT_EQ(second->AnchoredPosition().y, -80.0F);
    row->UnregisterParentLayout();
    AddChild(holder, "C", Vector2(30.0F, 90.0F));
    row->Align();
    // The row now holds a 90-high child, but after unregistering the column is no longer aligned,
    // so "Second" stays where it was.
    EXPECT_FLOAT_EQ(second->AnchoredPosition().y, -80.0F);
}

TEST_F(UXLibLayoutTest, ChildrenShownAndHiddenByIndex) {
    auto* layout = MakeLayout<UXLibHorizontalLayout>({10, 20, 30}, true);
    // The indices 7 and -1 lie outside the list and are passed over without an error.
    layout->DeactivateChildren({0, 2, 7, -1});
    EXPECT_FALSE(children[0]->SceneObject()->ActiveSelf());
    EXPECT_TRUE(children[1]->SceneObject()->ActiveSelf());
    EXPECT_FALSE(children[2]->SceneObject()->ActiveSelf());
    // With automatic search the list holds only active children: index 0 is now the middle one.
    layout->ActivateChildren({1});
    EXPECT_FALSE(children[2]->SceneObject()->ActiveSelf());
    // A hidden child can be shown by index only while the list contains it, so the list is now
    // filled by hand with all three.
    layout->SetAutoChildrenSearch(false);
    layout->Children() = {children[0], children[1], children[2]};
    layout->ActivateChildren({0, 2});
    EXPECT_EQ(layout->GetActiveChildrenCount(), 3);
}

TEST_F(UXLibLayoutTest, ShowingOrHidingAChildRealignsTheNearestActiveLayout) {
    auto* layout = MakeLayout<UXLibHorizontalLayout>({100, 50, 30}, true);
    layout->SetChildAlignment(TextAnchor::MiddleLeft);
    layout->Align();
    // The layout is aligned within the call itself. The first child gives up its 100, so the
    // second moves to 0 and the total becomes 50 + 30 = 80.
    UIComponentExtensions::DeactivateObjectAndRecalculateGroup(*children[0]);
    EXPECT_FLOAT_EQ(children[1]->AnchoredPosition().x, 0.0F);
    EXPECT_FLOAT_EQ(layout->TotalWidth(), 80.0F);
    UIComponentExtensions::ActivateObjectAndRecalculateGroup(*children[0]);
    EXPECT_FLOAT_EQ(children[1]->AnchoredPosition().x, 100.0F);
}

// The table gives the delay and the frame in which alignment is expected. A delay of 0 acts like
// 1: the earliest chance is the late update of the next frame run.
TEST_F(UXLibLayoutTest, LateAlignmentRunsInTheRequestedLateUpdateOnce) {
    struct Case {
        int delayedFrames;
        int alignedInFrame;
    };
    for (const Case c : {Case{1, 1}, Case{0, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.delayedFrames);
        auto* layout = MakeLayout<UXLibHorizontalLayout>({100}, true);
        layout->SetChildAlignment(TextAnchor::MiddleLeft);
        layout->SetPaddingLeft(5);
        auto* late = holder->SceneObject()->AddComponent<UXLibLateAlignComponent>();
        late->Layout = layout;
        late->CountDelayedFrames = c.delayedFrames;
        // A frame without a request must not align, so the child is still at 0 and not at its
        // padding of 5.
        RunFrame();
        EXPECT_FLOAT_EQ(children[0]->AnchoredPosition().x, 0.0F);
        layout->LateAlign();
        // The second request neither adds another alignment nor extends the delay.
        layout->LateAlign();
        // Runs all frames but the last one. For a delay of 3 the request is still pending after
        // two frames, and the third one aligns and clears the flag.
        for (int frame = 1; frame < c.alignedInFrame; ++frame) RunFrame();
        EXPECT_TRUE(layout->IsLateAlign);
        RunFrame();
        EXPECT_FALSE(layout->IsLateAlign);
        EXPECT_FLOAT_EQ(children[0]->AnchoredPosition().x, 5.0F);
        Engine::Object::DestroyImmediate(holder->SceneObject());
    }
}

} // namespace
