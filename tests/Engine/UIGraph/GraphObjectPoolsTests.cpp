/*
 * Checks a pool of scene objects kept under string keys. Return parks an object inactive and away
 * from its parent, and Take hands the most recently parked one back under the parent it is given,
 * or null when that key holds nothing. Objects destroyed while parked are passed over, and Clear
 * destroys those still waiting.
 */
#include <gtest/gtest.h>

#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UIGraph/GraphObjectPools.h"
#include "TestSupport/EngineTest.h"

namespace {

using Engine::SceneObject;
using Engine::UIGraph::GraphObjectPools;

class GraphObjectPoolsTest : public TestSupport::EngineTest {};

TEST_F(GraphObjectPoolsTest, AParkedObjectComesOutUnderItsNewParentStillInactiveAndLastInFirstOut) {
    SceneObject* parent = SceneObject::Create("Parent");
    EXPECT_EQ(GraphObjectPools::Take("icons", Engine::Ref<Engine::Transform>(parent->Transform())), nullptr);
    SceneObject* first = SceneObject::Create("First", parent->Transform());
    SceneObject* second = SceneObject::Create("Second", parent->Transform());
    GraphObjectPools::Return("icons", *first);
    GraphObjectPools::Return("icons", *second);
    // Return itself switches the object off and moves it out from under its old parent; the test
    // does neither.
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_NE(first->Transform()->Parent(), parent->Transform());
    EXPECT_EQ(GraphObjectPools::Count("icons"), 2);
    EXPECT_EQ(GraphObjectPools::Count("texts"), 0);

    SceneObject* taken = GraphObjectPools::Take("icons", Engine::Ref<Engine::Transform>(parent->Transform()));
    EXPECT_EQ(taken, second);
    EXPECT_EQ(taken->Transform()->Parent(), parent->Transform());
    EXPECT_FALSE(taken->ActiveSelf()) << "the caller shows it once it is set up";
    EXPECT_EQ(GraphObjectPools::Take("texts", Engine::Ref<Engine::Transform>(parent->Transform())), nullptr);
}

TEST_F(GraphObjectPoolsTest, DeadObjectsAreSkippedAndClearDestroysTheParkedOnes) {
    SceneObject* dead = SceneObject::Create("Dead");
    SceneObject* alive = SceneObject::Create("Alive");
    GraphObjectPools::Return("icons", *alive);
    GraphObjectPools::Return("icons", *dead);
    // The dead object was parked last, so it would be the next one out; Take has to pass over it
    // to reach the other.
    Engine::Object::Destroy(dead);
    RunFrame();
    EXPECT_EQ(GraphObjectPools::Take("icons", {}), alive);

    GraphObjectPools::Return("icons", *alive);
    // The Ref is taken before Clear because it turns false once its object is destroyed, which the
    // raw pointer could not show.
    const Engine::Ref<SceneObject> parked(alive);
    GraphObjectPools::Clear();
    RunFrame();
    EXPECT_FALSE(parked);
    EXPECT_EQ(GraphObjectPools::Count("icons"), 0);
}

} // namespace
