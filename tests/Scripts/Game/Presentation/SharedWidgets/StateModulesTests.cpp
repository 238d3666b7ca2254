/*
 * Runs the folding and scale-up animation modules frame by frame on a small tree of rectangles and
 * checks sizes, scales and active flags between steps. Each test sets the module's targets, calls
 * Enter, advances time with RunFrames and looks at the state part-way and at the end. Two tests
 * also call Exit before the animation has finished, which must put the running tween at its end
 * value.
 */
#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Presentation/SharedWidgets/StateModules/FoldingAnimationStateModule.h"
#include "TestSupport/UIRectTest.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Game::Presentation::StateModules::FoldingAnimationStateModule;
using Game::Presentation::StateModules::ScaleUpFromScratchStateModule;

// The secondary holder and the layout are both children of the main holder, and the folding module
// sits on the root. Tests set its final size, and direction or scale where needed, before Enter.
class StateModulesTest : public TestSupport::UIRectTest {
protected:
    void SetUp() override {
        UIRectTest::SetUp();
        main = AddChild(root, "Main", Vector2(100, 40));
        secondary = AddChild(main, "Secondary", Vector2(80, 20));
        layoutRect = AddChild(main, "Layout", Vector2(80, 20));
        layout = layoutRect->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>();
        folding = root->SceneObject()->AddComponent<FoldingAnimationStateModule>();
        folding->_mainHolderRT = main;
        folding->_secondaryHolderRT = secondary;
        folding->_layout = Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout>(layout);
    }

    Engine::UIRect* main = nullptr;
    Engine::UIRect* secondary = nullptr;
    Engine::UIRect* layoutRect = nullptr;
    Quarrowe::Common::UxLibrary::UXLibHorizontalLayout* layout = nullptr;
    FoldingAnimationStateModule* folding = nullptr;
};

TEST_F(StateModulesTest, ExpandingGrowsTheMainHolderThenScalesTheSecondaryThenLaysOut) {
    folding->_isExpandAnimation = true;
    folding->_finalSize = Vector2(100, 200);
    // Starts from the folded look, so that the later checks see the module itself show and scale
    // these objects.
    secondary->SetLocalScale(Vector3(0, 0, 0));
    secondary->SceneObject()->SetActive(false);
    layoutRect->SceneObject()->SetActive(false);
    folding->Enter();
    EXPECT_TRUE(secondary->SceneObject()->ActiveSelf());
    // 13 frames at 1/60 s are about 0.217 s, just past the first 0.2 s tween, while the second has
    // barely begun.
    RunFrames(13, 1.0 / 60.0);
    EXPECT_EQ(main->SizeDelta(), Vector2(100, 200)) << "after 0.2 s";
    EXPECT_LT(secondary->LocalScale().x, 1.0F);
    EXPECT_FALSE(layoutRect->SceneObject()->ActiveSelf());
    // 27 frames in total, 0.45 s, are enough for the scale to finish and the layout to appear.
    RunFrames(14, 1.0 / 60.0);
    EXPECT_EQ(secondary->LocalScale(), Vector3(1, 1, 1));
    EXPECT_TRUE(layoutRect->SceneObject()->ActiveSelf());
}

// Runs the two tweens in reverse order: scale first, size second. The secondary holder stays
// active until the shrinking is done.
TEST_F(StateModulesTest, FoldingScalesTheSecondaryDownThenShrinksAndHidesIt) {
    folding->_finalSize = Vector2(100, 40);
    folding->_secondaryFinalScale = Vector3(0, 0, 0);
    main->SetSizeDelta(Vector2(100, 200));
    folding->Enter();
    RunFrames(13, 1.0 / 60.0);
    EXPECT_EQ(secondary->LocalScale(), Vector3(0, 0, 0));
    EXPECT_FALSE(layoutRect->SceneObject()->ActiveSelf()) << "with the size tween's start";
    EXPECT_TRUE(secondary->SceneObject()->ActiveSelf());
    RunFrames(14, 1.0 / 60.0);
    EXPECT_EQ(main->SizeDelta(), Vector2(100, 40));
    EXPECT_FALSE(secondary->SceneObject()->ActiveSelf());
}

TEST_F(StateModulesTest, LeavingMidwaySetsTheRunningTweensEndAndRunsNothingAfterIt) {
    folding->_isExpandAnimation = true;
    folding->_finalSize = Vector2(100, 200);
    secondary->SetLocalScale(Vector3(0, 0, 0));
    layoutRect->SceneObject()->SetActive(false);
    folding->Enter();
    // Only 0.05 s, so Exit lands in the middle of the size tween.
    RunFrames(3, 1.0 / 60.0);
    folding->Exit();
    EXPECT_EQ(main->SizeDelta(), Vector2(100, 200));
    // Another 0.5 s, longer than the whole expansion takes, gives a leftover chained tween time to
    // show itself.
    RunFrames(30, 1.0 / 60.0);
    EXPECT_EQ(secondary->LocalScale(), Vector3(0, 0, 0)) << "the chained scale never starts";
    EXPECT_FALSE(layoutRect->SceneObject()->ActiveSelf());
}

TEST_F(StateModulesTest, ScaleUpStartsFromNothingAfterItsDelay) {
    auto* scaleUp = root->SceneObject()->AddComponent<ScaleUpFromScratchStateModule>();
    scaleUp->_targetRT = secondary;
    scaleUp->_animationDelay = 0.5F;
    scaleUp->Enter();
    // The scale drops to zero on Enter, before the delay has run.
    EXPECT_EQ(secondary->LocalScale(), Vector3(0, 0, 0));
    // 20 frames are about 0.33 s, short of the 0.5 s delay; the next 20 bring it to about 0.67 s,
    // when growth has begun.
    RunFrames(20, 1.0 / 60.0);
    EXPECT_EQ(secondary->LocalScale(), Vector3(0, 0, 0)) << "still in its delay";
    RunFrames(20, 1.0 / 60.0);
    EXPECT_GT(secondary->LocalScale().x, 0.0F);
    scaleUp->Exit();
    EXPECT_EQ(secondary->LocalScale(), Vector3(1, 1, 1));
}

} // namespace
