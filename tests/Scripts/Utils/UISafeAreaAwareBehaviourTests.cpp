/*
 * Checks how a panel's anchors follow the screen's safe area: the area is divided by the screen
 * size, adjusted by per-edge switches and tolerances, and kept when a later area looks like a
 * glitch. MakePanel builds and enables the component, and ExpectAnchors reads the panel made last.
 * Enabling applies the current area at once, so a test sets the area it wants first; later changes
 * need Refresh or the polling frame. The last valid area is shared between components.
 */
#include <gtest/gtest.h>

#include "Engine/Screen.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Utils/UISafeAreaAwareBehaviour.h"
#include "TestSupport/EngineTest.h"

namespace ScriptsTests {
namespace {

using Engine::Rect;
using Engine::UIRect;
using Engine::Vector2;
using Utils::UISafeAreaAwareBehaviour;

class SafeAreaTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // The base set-up has to come first so that the resolution below is applied on top of it.
        EngineTest::SetUp();
        Engine::Screen::SetResolution(1000, 500);
    }

    // The component, enabled once its settings are in (enabling refreshes).
    UISafeAreaAwareBehaviour* MakePanel(const UISafeAreaAwareBehaviour::Edges& edges = {},
                                        const UISafeAreaAwareBehaviour::Tolerances& tolerances = {}) {
        panel = UIRect::Create("Panel");
        panel->SceneObject()->SetActive(false);
        auto* aware = panel->SceneObject()->AddComponent<UISafeAreaAwareBehaviour>();
        aware->SetEdges(edges);
        aware->SetTolerances(tolerances);
        panel->SceneObject()->SetActive(true);
        return aware;
    }

    void ExpectAnchors(Vector2 min, Vector2 max) {
        EXPECT_NEAR(panel->AnchorMin().x, min.x, 1e-5F);
        EXPECT_NEAR(panel->AnchorMin().y, min.y, 1e-5F);
        EXPECT_NEAR(panel->AnchorMax().x, max.x, 1e-5F);
        EXPECT_NEAR(panel->AnchorMax().y, max.y, 1e-5F);
    }

    UIRect* panel = nullptr;
};

TEST_F(SafeAreaTest, WithNoTolerancesTheAnchorsAreTheSafeAreaOverTheScreen) {
    Engine::Screen::SetSafeArea(Rect(50.0F, 20.0F, 900.0F, 430.0F));
    auto* aware = MakePanel();
    // Across, 50 to 950 over 1000 gives 0.05 to 0.95; upwards, 20 to 450 over 500 gives 0.04 to
    // 0.9.
    ExpectAnchors(Vector2(0.05F, 0.04F), Vector2(0.95F, 0.9F));
    EXPECT_EQ(aware->LastSafeArea(), Rect(50.0F, 20.0F, 900.0F, 430.0F));
    EXPECT_EQ(UISafeAreaAwareBehaviour::LastValidSafeArea(), aware->LastSafeArea());
    EXPECT_EQ(UISafeAreaAwareBehaviour::GetScreenSize(), Vector2(1000.0F, 500.0F));
}

// Both brace lists run left, right, top, bottom. Tolerances {10, 20, 30, 5} turn the insets 50,
// 50, 50, 20 into 40, 30, 20, 15, hence the anchors 0.04, 0.97, 0.96 and 0.03.
struct ToleranceCase {
    UISafeAreaAwareBehaviour::Edges edges;
    UISafeAreaAwareBehaviour::Tolerances tolerances;
    Vector2 min;
    Vector2 max;
};

class SafeAreaTolerance : public SafeAreaTest, public ::testing::WithParamInterface<ToleranceCase> {};

// Safe area (50, 20) to (950, 450) on 1000 x 500: insets 50 left and right, 20 bottom, 50 top.
TEST_P(SafeAreaTolerance, AnInsetAboveItsToleranceShrinksByItAndDisabledEdgesStayAtTheScreen) {
    const ToleranceCase& c = GetParam();
    Engine::Screen::SetSafeArea(Rect(50.0F, 20.0F, 900.0F, 430.0F));
    MakePanel(c.edges, c.tolerances);
    ExpectAnchors(c.min, c.max);
}

// The second case shows that a tolerance is a threshold and not a plain subtraction: a left inset
// of 50 against a tolerance of 50 stays 50 instead of dropping to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeAreaTolerance,
    ::testing::Values(
        // Tolerances below every inset: each edge moves out by its tolerance.
        ToleranceCase{{}, {10, 20, 30, 5}, Vector2(0.04F, 0.03F), Vector2(0.97F, 0.96F)},
        // An inset no larger than its tolerance stays whole.
        ToleranceCase{{}, {50, 60, 50, 20}, Vector2(0.05F, 0.04F), Vector2(0.95F, 0.9F)},
        ToleranceCase{{false, true, false, true}, {}, Vector2(0.0F, 0.04F), Vector2(0.95F, 1.0F)},
        ToleranceCase{{true, false, true, false}, {10, 10, 10, 10}, Vector2(0.04F, 0.0F), Vector2(1.0F, 0.92F)}));

TEST_F(SafeAreaTest, AnAreaThatLosesItsNotchIsAGlitchAndTheNotchAreaStays) {
    Engine::Screen::SetSafeArea(Rect(0.0F, 80.0F, 1000.0F, 420.0F));
    auto* aware = MakePanel();
    ExpectAnchors(Vector2(0.0F, 0.16F), Vector2(1.0F, 1.0F));

    Engine::Screen::SetSafeArea(Rect(0.0F, 0.0F, 1000.0F, 500.0F));
    // Taken at face value the full-screen area would give anchors 0 to 1. The 80 pixel bottom
    // inset, 80 / 500 = 0.16, has to survive the refresh.
    aware->Refresh();
    ExpectAnchors(Vector2(0.0F, 0.16F), Vector2(1.0F, 1.0F));
    EXPECT_EQ(aware->LastSafeArea(), Rect(0.0F, 80.0F, 1000.0F, 420.0F));

    // Another panel sees the same shared last valid area.
    UIRect* first = panel;
    // The screen still reports the full area, so a new component can get 0.16 only from the shared
    // value.
    MakePanel();
    ExpectAnchors(Vector2(0.0F, 0.16F), Vector2(1.0F, 1.0F));
    panel = first;
}

TEST_F(SafeAreaTest, ItPollsOnlyOnTheLowPrioritySlot) {
    MakePanel();
    ExpectAnchors(Vector2(0.0F, 0.0F), Vector2(1.0F, 1.0F));
    Engine::Screen::SetSafeArea(Rect(100.0F, 0.0F, 800.0F, 500.0F));
    // Stops one frame short of a multiple of 29. Until then the changed area must go unnoticed,
    // and the single frame after the loop must pick it up.
    while (Engine::Time::FrameCount() % 29 != 28) {
        RunFrame();
        ExpectAnchors(Vector2(0.0F, 0.0F), Vector2(1.0F, 1.0F));
    }
    RunFrame();
    ASSERT_EQ(Engine::Time::FrameCount() % 29, 0);
    ExpectAnchors(Vector2(0.1F, 0.0F), Vector2(0.9F, 1.0F));
}

} // namespace
} // namespace ScriptsTests
