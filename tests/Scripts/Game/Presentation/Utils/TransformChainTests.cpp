/*
 * Checks how TransformChain tells whether a transform or one of its ancestors has changed since
 * the last look. Each case builds a small hierarchy, records it, applies one change and asks
 * again. Unchanged stores what it sees as it answers, so the number and order of its calls are
 * part of the test.
 */
#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/Utils/TransformChain.h"
#include "TestSupport/EngineTest.h"

namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;
using Game::Presentation::Utils::TransformChain;

class TransformChainTest : public TestSupport::EngineTest {};

// Every change along the chain from the transform to its root is seen once; an unchanged value
// set again is not a change, a zero's sign is.
TEST_F(TransformChainTest, EachChangeAlongTheChainIsSeenOnce) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and get the case's own
        // transforms as arguments.
        void (*change)(Transform& root, Transform& mid, Transform& leaf, Transform& other);
        bool changed;
    };
    // The zero sign case needs a finer comparison than ==, since -0.0f == 0.0f is true. The two
    // SetParent cases change which transforms make up the chain.
    const Case cases[] = {
        {"nothing", [](Transform&, Transform&, Transform&, Transform&) {}, false},
        {"root set to the same position", [](Transform& r, Transform&, Transform&, Transform&) { r.SetLocalPosition(r.LocalPosition()); }, false},
        {"root position", [](Transform& r, Transform&, Transform&, Transform&) { r.SetLocalPosition(Vector3(1.0f, 0.0f, 0.0f)); }, true},
        {"root position's zero sign", [](Transform& r, Transform&, Transform&, Transform&) { r.SetLocalPosition(Vector3(-0.0f, 0.0f, 0.0f)); }, true},
        {"mid rotation", [](Transform&, Transform& m, Transform&, Transform&) { m.SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 10.0f)); }, true},
        {"leaf scale", [](Transform&, Transform&, Transform& l, Transform&) { l.SetLocalScale(Vector3(2.0f, 1.0f, 1.0f)); }, true},
        {"leaf under another parent", [](Transform&, Transform&, Transform& l, Transform& o) { l.SetParent(Engine::Ref<Transform>(&o), false); }, true},
        {"mid made a root", [](Transform&, Transform& m, Transform&, Transform&) { m.SetParent(Engine::Ref<Transform>(), false); }, true},
        {"a transform beside the chain", [](Transform&, Transform&, Transform&, Transform& o) { o.SetLocalPosition(Vector3(9.0f, 9.0f, 9.0f)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New objects and a new chain for each case, so no change carries over to the next.
        Transform* root = SceneObject::Create("Root")->Transform();
        Transform* mid = SceneObject::Create("Mid", root)->Transform();
        Transform* leaf = SceneObject::Create("Leaf", mid)->Transform();
        Transform* other = SceneObject::Create("Other")->Transform();
        TransformChain chain;
        EXPECT_FALSE(chain.Unchanged(leaf)) << "the first look records";
        EXPECT_TRUE(chain.Unchanged(leaf));
        c.change(*root, *mid, *leaf, *other);
        // This call also records the changed state, which is why the next one answers true.
        EXPECT_EQ(chain.Unchanged(leaf), !c.changed);
        EXPECT_TRUE(chain.Unchanged(leaf)) << "a change is seen once";
    }
}

} // namespace
