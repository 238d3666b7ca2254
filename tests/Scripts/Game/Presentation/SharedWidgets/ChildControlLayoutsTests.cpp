// The row and column whose children share the free length except the listed ones, and the spring
// that smooths a moving value.
#include <gtest/gtest.h>

#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/VectorInterpolator.h"
#include "Scripts/Game/Presentation/SharedWidgets/Layouts/LayoutsWithChildControl.h"
#include "TestSupport/UIRectTest.h"

namespace {

using Game::Presentation::SharedWidgets::UXHorizontalLayoutWithChildControl;
using Game::Presentation::SharedWidgets::UXVerticalLayoutWithChildControl;
using Game::Presentation::SharedWidgets::VectorInterpolator;

class ChildControlLayoutsTest : public TestSupport::UIRectTest {};

// With one listed child the row has 500 - 10 - 10 = 480 inside the paddings. Three active children
// need two gaps of 20, leaving 440, and the listed child takes 100 of that, so the other two get
// 340 / 2 = 170. The hidden child takes neither a gap nor a share. With all three listed nobody is
// left to share and the widths stay.
TEST_F(ChildControlLayoutsTest, TheUnlistedActiveChildrenShareWhatTheListedOnesAndThePaddingsLeave) {
    struct Case {
        const char* Name;
        bool ListAll;
        float Expected;
    };
    for (const Case& c : {Case{"one listed", false, 170.0F}, Case{"all listed", true, 30.0F}}) {
        SCOPED_TRACE(c.Name);
        Engine::UIRect* row = AddChild(root, "Row", Engine::Vector2(500, 100));
        std::vector<Engine::UIRect*> children;
        for (int i = 0; i < 3; ++i) children.push_back(AddChild(row, ("Child" + std::to_string(i)).c_str(), Engine::Vector2(30, 30)));
        Engine::UIRect* hidden = AddChild(row, "Hidden", Engine::Vector2(30, 30));
        hidden->SceneObject()->SetActive(false);
        // The listed child is made wider than its siblings so that its own width, and not a common
        // one, has to be subtracted.
        children[0]->SetSizeDelta({100.0F, 30.0F});
        auto* layout = row->SceneObject()->AddComponent<UXHorizontalLayoutWithChildControl>();
        layout->SetPaddingLeft(10);
        layout->SetPaddingRight(10);
        layout->SetSpacing(20.0F);
        layout->_controlChildWidthAdvanced = true;
        layout->_ignoreChildsResize.emplace_back(children[0]);
        if (c.ListAll) {
            layout->_ignoreChildsResize.emplace_back(children[1]);
            layout->_ignoreChildsResize.emplace_back(children[2]);
        }
        layout->Align();
        EXPECT_EQ(layout->GetActiveIgnoredChildrenCount(), c.ListAll ? 3 : 1);
        EXPECT_FLOAT_EQ(children[0]->SizeDelta().x, 100.0F) << "a listed child keeps its width";
        EXPECT_FLOAT_EQ(children[1]->SizeDelta().x, c.Expected);
        EXPECT_FLOAT_EQ(children[2]->SizeDelta().x, c.Expected);
        EXPECT_FLOAT_EQ(children[1]->SizeDelta().y, 30.0F) << "only the width";
        // Removed at once, so the row of the first case is no longer under root when the second
        // one is built.
        Engine::Object::DestroyImmediate(row->SceneObject());
    }
}

// The first Align runs before the switch is set and must leave the heights at 20. After it, 300 -
// 20 of padding - one gap of 10 = 270, and half of that is 135. The widths are outside the
// column's reach.
TEST_F(ChildControlLayoutsTest, AColumnSharesItsHeightTheSameWayAndDoesNothingWithoutItsSwitch) {
    Engine::UIRect* column = AddChild(root, "Column", Engine::Vector2(100, 300));
    Engine::UIRect* a = AddChild(column, "A", Engine::Vector2(20, 20));
    Engine::UIRect* b = AddChild(column, "B", Engine::Vector2(20, 20));
    auto* layout = column->SceneObject()->AddComponent<UXVerticalLayoutWithChildControl>();
    layout->SetPaddingTop(20);
    layout->SetSpacing(10.0F);
    layout->Align();
    EXPECT_FLOAT_EQ(a->SizeDelta().y, 20.0F) << "switched off";
    layout->_controlChildHeightAdvanced = true;
    layout->Align();
    EXPECT_FLOAT_EQ(a->SizeDelta().y, 135.0F);
    EXPECT_FLOAT_EQ(b->SizeDelta().y, 135.0F);
    EXPECT_FLOAT_EQ(a->SizeDelta().x, 20.0F);
}

// With frequency and damping both 1, k1 is 1 / pi and k2 is 1 / (2 pi) squared; the third setting
// is 0 and so is k3. A step of 1 second is longer than dtMax, and 1 / 0.1055 = 9.48 rounds up to
// 10 sub-steps.
TEST(VectorInterpolatorTest, TheSpringsConstantsAndSubStepsFollowItsFrequencyAndDamping) {
    VectorInterpolator spring(Engine::Vector3(0, 0, 0), 1.0F, 1.0F, 0.0F);
    EXPECT_NEAR(spring.k1, 0.3183F, 1e-4F);
    EXPECT_NEAR(spring.k2, 0.02533F, 1e-5F);
    EXPECT_FLOAT_EQ(spring.k3, 0.0F);
    EXPECT_NEAR(spring.dtMax, 0.1055F, 1e-4F);
    spring.InterpolatePosition(1.0F, Engine::Vector3(1, 0, 0));
    EXPECT_EQ(spring.LastSubSteps(), 10) << "a long frame in sub-steps below the critical one";
}

// The spring starts at 0 and is reset to 5, so a remembered old position would show up as a sudden
// velocity. The 600 steps of 0.016 make 9.6 seconds, long enough to settle within a thousandth.
TEST(VectorInterpolatorTest, ItSettlesOnAStillTargetAndSeesNoVelocityRightAfterAReset) {
    VectorInterpolator spring(Engine::Vector3(0, 0, 0), 2.0F, 1.0F, 0.5F);
    spring.Reset(Engine::Vector3(5, 5, 5));
    const Engine::Vector3 velocity = spring.InterpolateVelocity(0.016F, Engine::Vector3(5, 5, 5));
    EXPECT_FLOAT_EQ(velocity.x, 0.0F) << "the same position after a reset: no target velocity";
    Engine::Vector3 position;
    for (int i = 0; i < 600; ++i) position = spring.InterpolatePosition(0.016F, Engine::Vector3(10, -2, 0));
    EXPECT_NEAR(position.x, 10.0F, 1e-3F);
    EXPECT_NEAR(position.y, -2.0F, 1e-3F);
    // The target is moved far away for this call, so an unchanged position can only come from the
    // zero time. The comparison is exact because no step is taken.
    EXPECT_EQ(spring.InterpolatePosition(0.0F, Engine::Vector3(0, 0, 0)).x, position.x) << "no time: no step";
}

} // namespace
