/*
 * Checks the helpers that turn world objects, UI rectangles and screen points into positions,
 * bounds and scales. Each test builds a small scene with hand-set positions or renderer bounds,
 * calls the static helpers and compares the result with numbers that can be worked out on paper.
 * The fixture fixes the screen at 1920 by 1080, the size at which the scaling helpers change
 * nothing, and tests of other sizes set their own before the call. Clamping runs as a
 * parameterised suite, and the particle tests share a small effect that they build themselves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Math/Bounds.h"
#include "Engine/ParticleSystem.h"
#include "Engine/RendererKinds.h"
#include "Engine/SceneObject.h"
#include "Engine/Screen.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Presentation/UI/Utils/RenderUtils.h"
#include "Scripts/Game/Presentation/UI/Utils/TargetUtils.h"
#include "TestSupport/EngineTest.h"

namespace ScriptsTests {
namespace {

using Engine::Bounds;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using Game::Presentation::RenderUtils;
using Game::Presentation::TargetUtils;
using Game::Presentation::UiUtils;

// Compares by component with a tolerance, since offsets come from float subtraction. A failure is
// reported at the line in this helper, so the values in the message have to tell which call it
// was.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4F);
    EXPECT_NEAR(actual.y, expected.y, 1e-4F);
    EXPECT_NEAR(actual.z, expected.z, 1e-4F);
}

class ScreenPositionsTest : public TestSupport::EngineTest {
protected:
    // The screen size is global engine state, so it is set for each test after the base setup.
    // Tests that need another size overwrite it in their body.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Screen::SetResolution(1920, 1080);
    }

    // A world object at (10, 0, 0).
    SceneObject* MakeTarget() {
        SceneObject* target = SceneObject::Create("Target");
        target->Transform()->SetPosition(Vector3(10.0F, 0.0F, 0.0F));
        return target;
    }

    template <class R = Engine::Renderer>
    R* AddRenderer(SceneObject* owner, const Vector3& center, const Vector3& size) {
        // Bounds are given in world coordinates and do not follow the owner's transform: a centre
        // at x 12 on a target at x 10 comes out as a relative offset of 2. The renderer is
        // returned so that a caller can go on to disable it.
        auto* renderer = owner->AddComponent<R>();
        renderer->SetBounds(Bounds(center, size));
        return renderer;
    }
};

// The sources are added from the weakest to the strongest while the earlier ones stay in place, so
// each step proves that the new source outranks those before it. With nothing but the target, the
// upper offset is a default height of 3 and the centre offset is zero.
TEST_F(ScreenPositionsTest, UpperOffsetFallsBackFromMarkerToRenderersToVisualToDefaultHeight) {
    SceneObject* target = MakeTarget();
    ExpectNear(TargetUtils::GetObjectUpperOffset(target->Transform()), Vector3(0.0F, 3.0F, 0.0F));
    ExpectNear(TargetUtils::GetObjectCenterOffset(target->Transform()), Vector3::zero);

    // The visual stands at (11, 2, 0) and the target at (10, 0, 0), a difference of (1, 2, 0). The
    // centre is that difference, and the upper offset adds the default height: 2 + 3 = 5.
    SceneObject* visual = SceneObject::Create(TargetUtils::VisualTransformName, target->Transform());
    visual->Transform()->SetPosition(Vector3(11.0F, 2.0F, 0.0F));
    ExpectNear(TargetUtils::GetObjectUpperOffset(target->Transform()), Vector3(1.0F, 5.0F, 0.0F));
    ExpectNear(TargetUtils::GetObjectCenterOffset(target->Transform()), Vector3(1.0F, 2.0F, 0.0F));

    // A box from y 1 to 5 around x 12: the top centre relative to the target.
    AddRenderer(visual, Vector3(12.0F, 3.0F, 0.0F), Vector3(2.0F, 4.0F, 2.0F));
    ExpectNear(TargetUtils::GetObjectUpperOffset(target->Transform()), Vector3(2.0F, 5.0F, 0.0F));
    ExpectNear(TargetUtils::GetObjectCenterOffset(target->Transform()), Vector3(2.0F, 3.0F, 0.0F));

    // The marker hangs below the visual and not directly below the target, so the search has to go
    // deeper than the first level. Its offset is (10, 7, 0) - (10, 0, 0) = (0, 7, 0), and neither
    // the box nor the default height is added.
    SceneObject* marker = SceneObject::Create(TargetUtils::MarkerTransformName, visual->Transform());
    marker->Transform()->SetPosition(Vector3(10.0F, 7.0F, 0.0F));
    ExpectNear(TargetUtils::GetObjectUpperOffset(target->Transform()), Vector3(0.0F, 7.0F, 0.0F));
    // The centre does not look at the marker.
    ExpectNear(TargetUtils::GetObjectCenterOffset(target->Transform()), Vector3(2.0F, 3.0F, 0.0F));
}

TEST_F(ScreenPositionsTest, ATargetNamedLikeTheVisualIsItsOwnVisual) {
    SceneObject* target = SceneObject::Create(TargetUtils::VisualTransformName);
    Engine::Transform* found = nullptr;
    EXPECT_TRUE(TargetUtils::TryGetVisualTransform(target->Transform(), found));
    EXPECT_EQ(found, target->Transform());
    // The pointer still holds the target from the call before, so the null afterwards shows that a
    // failed search clears its output.
    EXPECT_FALSE(TargetUtils::TryGetMarkerTransform(target->Transform(), found));
    EXPECT_EQ(found, nullptr);
}

// The excluded renderers sit at y 50 to 80, far from the target, so one counted by mistake would
// shift the result visibly.
TEST_F(ScreenPositionsTest, RelativeBoundsLeaveOutParticleLineDisabledAndInactiveRenderers) {
    SceneObject* target = MakeTarget();
    AddRenderer<Engine::ParticleSystemRenderer>(target, Vector3(10.0F, 50.0F, 0.0F), Vector3::one);
    Bounds bounds;
    EXPECT_FALSE(RenderUtils::GetTransformRelativeBounds(target->Transform(), bounds));
    EXPECT_EQ(bounds, Bounds());
    // Starts at a value the helper would not produce, to show that a failed call overwrites the
    // output with zero instead of leaving it alone.
    Vector3 upper(9.0F, 9.0F, 9.0F);
    EXPECT_FALSE(TargetUtils::TryGetTransformUpperPosition(target->Transform(), upper));
    ExpectNear(upper, Vector3::zero);

    AddRenderer<Engine::LineRenderer>(target, Vector3(10.0F, 60.0F, 0.0F), Vector3::one);
    // Three ways to be left out are added together: a line renderer, a disabled renderer and an
    // enabled one on an inactive object. The call has to go on failing with all of them present.
    AddRenderer(target, Vector3(10.0F, 70.0F, 0.0F), Vector3::one)->SetEnabled(false);
    SceneObject* hidden = SceneObject::Create("Hidden", target->Transform());
    AddRenderer(hidden, Vector3(10.0F, 80.0F, 0.0F), Vector3::one);
    hidden->SetActive(false);
    EXPECT_FALSE(RenderUtils::GetTransformRelativeBounds(target->Transform(), bounds));

    // The two boxes cover x 9 to 11 and x 13 to 15, so together they run from 9 to 15. The world
    // centre 12 less the target's 10 gives 2, and half the width is 3; the gap between the boxes
    // does not matter.
    SceneObject* a = SceneObject::Create("A", target->Transform());
    AddRenderer(a, Vector3(10.0F, 0.0F, 0.0F), Vector3(2.0F, 2.0F, 2.0F));
    AddRenderer(a, Vector3(14.0F, 0.0F, 0.0F), Vector3(2.0F, 2.0F, 2.0F));
    ASSERT_TRUE(RenderUtils::GetTransformRelativeBounds(target->Transform(), bounds));
    ExpectNear(bounds.Center(), Vector3(2.0F, 0.0F, 0.0F));
    ExpectNear(bounds.Extents(), Vector3(3.0F, 1.0F, 1.0F));

    // World bounds count the line renderer; particles only when asked.
    const Bounds withParticles = RenderUtils::GetTransformCombinedWorldBounds(target->Transform(), false);
    // The line renderer at y 60 with size 1 sets the top at 60.5. The disabled renderer would have
    // raised it to 70.5 and the inactive one to 80.5, so both stay out of the world bounds as
    // well.
    ExpectNear(withParticles.Max(), Vector3(15.0F, 60.5F, 1.0F));
    ExpectNear(withParticles.Min(), Vector3(9.0F, -1.0F, -1.0F));
    const Bounds withoutParticles = RenderUtils::GetTransformCombinedWorldBounds(target->Transform(), true);
    ExpectNear(withoutParticles.Max(), Vector3(15.0F, 60.5F, 1.0F));
}

// The flag leaves out particle systems, the only renderer here. The box then collapses to zero
// size at the target's own position and not at the world origin.
TEST_F(ScreenPositionsTest, CombinedBoundsWithoutRenderersAreAnEmptyBoxAtTheTransform) {
    SceneObject* target = MakeTarget();
    AddRenderer<Engine::ParticleSystemRenderer>(target, Vector3(0.0F, 50.0F, 0.0F), Vector3::one);
    const Bounds bounds = RenderUtils::GetTransformCombinedWorldBounds(target->Transform(), true);
    ExpectNear(bounds.Center(), Vector3(10.0F, 0.0F, 0.0F));
    ExpectNear(bounds.Size(), Vector3::zero);
}

// For a UI rectangle both offset helpers return an absolute position, not one relative to the
// target. The top centre is 300 + 100 / 2 = 350, as the pivot lies in the middle; the on-screen
// helper returns the centre, y 300.
TEST_F(ScreenPositionsTest, AUiTargetAnswersWithItsTopCentreAndOnScreenWithItsCentre) {
    Engine::UIRect* rect = Engine::UIRect::Create("Button");
    rect->SetPivot(Vector2(0.5F, 0.5F));
    rect->SetSizeDelta(Vector2(200.0F, 100.0F));
    rect->SetPosition(Vector3(500.0F, 300.0F, 0.0F));
    ExpectNear(TargetUtils::GetObjectUpperOffset(rect), Vector3(500.0F, 350.0F, 0.0F));
    ExpectNear(TargetUtils::GetObjectCenterOffset(rect), Vector3(500.0F, 350.0F, 0.0F));
    ExpectNear(TargetUtils::GetObjectCenterPositionOnScreen(rect, Vector3::zero), Vector3(500.0F, 300.0F, 0.0F));
}

// Without a camera a world point cannot be projected, so the caller's second argument comes back
// unchanged.
TEST_F(ScreenPositionsTest, AWorldTargetWithoutAMainCameraGivesTheFallback) {
    SceneObject* target = MakeTarget();
    ExpectNear(TargetUtils::GetObjectCenterPositionOnScreen(target->Transform(), Vector3(1.0F, 2.0F, 3.0F)),
               Vector3(1.0F, 2.0F, 3.0F));
}

// The share is 0.175 of the height, 175 of 1000, measured from a centre at (0, 0). The width of
// 800 differs from the height, so a mix-up of the two would give 140.
TEST_F(ScreenPositionsTest, PositionsAboveAndBelowTheCentreUseTheScreenHeightShare) {
    Engine::Screen::SetResolution(800, 1000);
    EXPECT_EQ(TargetUtils::GetPositionOnScreen(TargetUtils::ScreenPosition::AboveScreenCenter), Vector2(0.0F, 175.0F));
    EXPECT_EQ(TargetUtils::GetPositionOnScreen(TargetUtils::ScreenPosition::BelowScreenCenter), Vector2(0.0F, -175.0F));
    EXPECT_EQ(TargetUtils::GetPositionOnScreen(TargetUtils::ScreenPosition::ScreenCenter), Vector2(0.0F, 0.0F));
}

TEST_F(ScreenPositionsTest, AnOverlayCanvasKeepsScreenPointsWithZeroDepth) {
    Engine::UIRect* root = Engine::UIRect::Create("Canvas");
    auto* canvas = root->SceneObject()->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    ExpectNear(TargetUtils::GetScreenPositionOnCanvas(*canvas, Vector2(30.0F, 40.0F)), Vector3(30.0F, 40.0F, 0.0F));
    // The incoming depth of 9 is dropped, while x and y pass through without any conversion.
    ExpectNear(TargetUtils::GetCanvasToScreenPosition(*canvas, Vector3(30.0F, 40.0F, 9.0F)),
               Vector3(30.0F, 40.0F, 0.0F));
}

// One row of the clamp table: the rectangle's size and pivot, the position asked for and the
// position expected back.
struct ClampCase {
    Vector2 size;
    Vector2 pivot;
    Vector2 position;
    Vector2 expected;
};

class ClampToScreen : public ScreenPositionsTest, public ::testing::WithParamInterface<ClampCase> {};

// The helper returns the clamped position, so the rectangle itself is not moved by the test. A 200
// by 100 rectangle with a centred pivot has margins of 100 and 50, which lets x run from 100 to
// 1820 and y from 50 to 1030 on the 1920 by 1080 screen.
TEST_P(ClampToScreen, TheMarginIsThePivotShareOfTheScaledSize) {
    const ClampCase& c = GetParam();
    Engine::UIRect* rect = Engine::UIRect::Create("Tip");
    rect->SetSizeDelta(c.size);
    rect->SetPivot(c.pivot);
    EXPECT_EQ(RenderUtils::ClampUIRectPositionToScreen(*rect, c.position), c.expected);
}

// The first three rows cross the left, right and top limits in turn, with the other axis in range
// to show that it is kept. In the last row the pivot is in the corner, so the low margin is 0 and
// -5 becomes 0 on both axes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClampToScreen,
    ::testing::Values(ClampCase{{200.0F, 100.0F}, {0.5F, 0.5F}, {0.0F, 500.0F}, {100.0F, 500.0F}},
                      ClampCase{{200.0F, 100.0F}, {0.5F, 0.5F}, {1900.0F, 500.0F}, {1820.0F, 500.0F}},
                      ClampCase{{200.0F, 100.0F}, {0.5F, 0.5F}, {960.0F, 1079.0F}, {960.0F, 1030.0F}},
                      ClampCase{{200.0F, 100.0F}, {0.0F, 0.0F}, {-5.0F, -5.0F}, {0.0F, 0.0F}}));

// Both points lie above zero, yet the minimum is (0, 0), because the origin counts as a point.
// Each axis is taken separately: in the mixed list the minimum (-4, -6) joins x from one point
// with y from the other.
TEST_F(ScreenPositionsTest, ExtremesAlwaysHoldTheOrigin) {
    const std::vector<Vector2> positions{{5.0F, 5.0F}, {10.0F, 8.0F}};
    auto [min, max] = UiUtils::GetPositionExtremes(positions);
    EXPECT_EQ(min, Vector2(0.0F, 0.0F));
    EXPECT_EQ(max, Vector2(10.0F, 8.0F));
    const std::vector<Vector2> mixed{{-4.0F, 2.0F}, {3.0F, -6.0F}};
    std::tie(min, max) = UiUtils::GetPositionExtremes(mixed);
    EXPECT_EQ(min, Vector2(-4.0F, -6.0F));
    EXPECT_EQ(max, Vector2(3.0F, 2.0F));
}

// The ratios are 960 / 1920 = 0.5 and 2160 / 1080 = 2. In the 3D ratio the height share sits in z
// and y stays 1, so code that reads y as the height ratio would scale nothing.
TEST_F(ScreenPositionsTest, SizesScaleByWidthAndHeightRatios) {
    Engine::Screen::SetResolution(960, 2160);
    ExpectNear(RenderUtils::ReferenceResolutionRatio(), Vector3(0.5F, 1.0F, 2.0F));
    EXPECT_FLOAT_EQ(RenderUtils::ScaleWidthToReferenceResolution(100.0F), 50.0F);
    EXPECT_FLOAT_EQ(RenderUtils::ScaleHeightToReferenceResolution(100.0F), 200.0F);
    EXPECT_EQ(RenderUtils::ScaleSizeToReferenceResolution(Vector2(10.0F, 10.0F)), Vector2(5.0F, 20.0F));
}

// Tests have to call Build() first; until then the pointers are null. It is not part of SetUp, so
// a test decides when the effect is created relative to a resolution change.
class ParticleScaling : public ScreenPositionsTest {
protected:
    // A root with one system, a child system in the local scaling mode and a trail.
    void Build() {
        root = SceneObject::Create("Effect");
        rootSystem = root->AddComponent<Engine::ParticleSystem>();
        rootSystem->SetScalingMode(Engine::ParticleSystemScalingMode::Hierarchy);
        SceneObject* child = SceneObject::Create("Sparks", root->Transform());
        childSystem = child->AddComponent<Engine::ParticleSystem>();
        childSystem->Shape().scale = Vector3(1.0F, 2.0F, 3.0F);
        // The counts 10 and 21 give fractions when multiplied by 1.25, which lets the burst test
        // see how they are rounded.
        childSystem->Bursts().push_back(Engine::ParticleBurst{0.0F, 10, 21});
        trail = child->AddComponent<Engine::TrailRenderer>();
        trail->SetWidthMultiplier(2.0F);
    }

    SceneObject* root = nullptr;
    Engine::ParticleSystem* rootSystem = nullptr;
    Engine::ParticleSystem* childSystem = nullptr;
    Engine::TrailRenderer* trail = nullptr;
};

// At 1920 by 1080 all ratios are 1, so sizes, shape, root scale and trail width have to keep the
// values they were built with.
TEST_F(ParticleScaling, AtTheReferenceResolutionNothingChanges) {
    Build();
    RenderUtils::ScaleParticleSystemsToReferenceResolution(root->Transform());
    RenderUtils::ScaleTrailRenderersToReferenceResolution(root->Transform());
    EXPECT_FLOAT_EQ(childSystem->StartSize().constantMax, 1.0F);
    ExpectNear(childSystem->Shape().scale, Vector3(1.0F, 2.0F, 3.0F));
    ExpectNear(root->Transform()->LocalScale(), Vector3::one);
    EXPECT_FLOAT_EQ(trail->WidthMultiplier(), 2.0F);
}

TEST_F(ParticleScaling, StartValuesTakeTheAverageRatioAndTheLocalShapeIsScaledCrosswise) {
    Build();
    // The average takes the width and height ratios alone, (0.5 + 2) / 2 = 1.25; the middle 1 is
    // not part of it.
    Engine::Screen::SetResolution(960, 2160); // ratio (0.5, 1, 2), average 1.25
    RenderUtils::ScaleParticleSystemsToReferenceResolution(root->Transform());
    RenderUtils::ScaleTrailRenderersToReferenceResolution(root->Transform());
    EXPECT_FLOAT_EQ(rootSystem->StartSize().curveMultiplier, 1.25F);
    // A start speed of 5 times 1.25 gives 6.25. Start values are scaled in the child as well as in
    // the root system.
    EXPECT_FLOAT_EQ(childSystem->StartSpeed().constantMin, 6.25F);
    EXPECT_FLOAT_EQ(childSystem->StartSpeed().constantMax, 6.25F);
    // Only the local-mode system's shape: (x * 0.5, y * 2, z * 1).
    ExpectNear(rootSystem->Shape().scale, Vector3::one);
    // Crosswise means that y takes the height ratio stored in z, and z takes the 1 stored in y: (1
    // * 0.5, 2 * 2, 3 * 1) = (0.5, 4, 3).
    ExpectNear(childSystem->Shape().scale, Vector3(0.5F, 4.0F, 3.0F));
    // Bursts only change in the shape-scaling call.
    EXPECT_EQ(childSystem->Bursts()[0].maxCount, 21);
    // The root's transform takes the ratio as it stands, without the swap used for shapes. The
    // trail uses the average: 2 * 1.25 = 2.5.
    ExpectNear(root->Transform()->LocalScale(), Vector3(0.5F, 1.0F, 2.0F));
    EXPECT_FLOAT_EQ(trail->WidthMultiplier(), 2.5F);
}

TEST_F(ParticleScaling, ShapeScalingTruncatesBurstsAndLeavesStartValues) {
    Build();
    RenderUtils::ScaleParticleSystems(root->Transform(), Vector3(0.5F, 1.0F, 2.0F), true);
    EXPECT_FLOAT_EQ(childSystem->StartSize().constantMax, 1.0F);
    // The burst factor is the same average of 1.25, and 10 * 1.25 = 12.5 is cut to 12, not rounded
    // up.
    EXPECT_EQ(childSystem->Bursts()[0].minCount, 12);
    EXPECT_EQ(childSystem->Bursts()[0].maxCount, 26); // 26.25 truncated
    // With emission off the bursts are left alone. A second scaling would otherwise have turned 26
    // into 32.
    childSystem->SetEmissionEnabled(false);
    RenderUtils::ScaleParticleSystems(root->Transform(), Vector3(0.5F, 1.0F, 2.0F), true);
    EXPECT_EQ(childSystem->Bursts()[0].maxCount, 26);
}

} // namespace
} // namespace ScriptsTests
