// The spline-and-track prototype holds its data: the knot takes its values in constructor order,
// and the components keep theirs through a copy of the object that carries them.
#include <gtest/gtest.h>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/Sandbox/SandboxSplineTool.h"
#include "Scripts/Game/Presentation/Sandbox/SandboxTrack.h"
#include "Scripts/Game/Presentation/Sandbox/SandboxTracksVertical.h"
#include "TestSupport/EngineTest.h"

namespace ScriptsTests {
namespace {

using namespace Game::Presentation::Sandbox;

class SandboxSplineTest : public TestSupport::EngineTest {};

TEST_F(SandboxSplineTest, TheKnotTakesItsValuesInOrderAndTheComponentsKeepTheirDataWhenCopied) {
    Engine::SceneObject* crossing = Engine::SceneObject::Create("Crossing");
    // The two indices differ, so swapping them in the constructor would fail the checks below.
    const SandboxSplineKnot knot(2, 5, Engine::Ref<Engine::SceneObject>(crossing), 1.5f);
    EXPECT_EQ(knot.SplineIndex, 2);
    EXPECT_EQ(knot.SplineKnotIndex, 5);
    EXPECT_EQ(knot.Crossing.Get(), crossing);
    EXPECT_EQ(knot.TangentLength, 1.5f);
    // The braces fill Index, Scale and Visualize in that order. The exact float comparisons hold
    // because 0.25 and 1.5 have exact binary forms.
    const SandboxKnotGizmo gizmo{3, 0.25f, true};
    EXPECT_EQ(gizmo.Index, 3);
    EXPECT_EQ(gizmo.Scale, 0.25f);
    EXPECT_TRUE(gizmo.Visualize);

    Engine::SceneObject* tracks = Engine::SceneObject::Create("Tracks");
    tracks->AddComponent<SandboxSplineTool>();
    tracks->AddComponent<SandboxTracksVertical>();
    // Of the three components only this one is given a value, so it shows that data survives the
    // copy; for the other two the test checks just that they are present on it.
    tracks->AddComponent<SandboxTrack>()->ParentSpline = 4;
    Engine::SceneObject* copy = Engine::Instantiate(tracks);
    // These assertions stop the test before the copy, and then its track component, are
    // dereferenced.
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetComponent<SandboxTrack>(), nullptr);
    EXPECT_EQ(copy->GetComponent<SandboxTrack>()->ParentSpline, 4);
    EXPECT_NE(copy->GetComponent<SandboxSplineTool>(), nullptr);
    EXPECT_NE(copy->GetComponent<SandboxTracksVertical>(), nullptr);
    EXPECT_EQ(copy->GetComponent<SandboxTrack>()->TypeName(), "SandboxTrack");
}

} // namespace
} // namespace ScriptsTests
