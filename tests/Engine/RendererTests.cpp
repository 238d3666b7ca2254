/*
 * Checks how a renderer answers for its bounds and its material. Bounds can come from three
 * sources: local bounds carried through the object's transform, world bounds set outright, or, for
 * a mesh renderer, the mesh that the filter on the same object holds. The tests change one source
 * at a time and read the bounds again, so that a stale value would show. The material test follows
 * one shared material through two renderers and a copied object to see when a renderer writes to a
 * copy and when to the original.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Instantiate.h"
#include "Engine/Material.h"

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Mesh.h"
#include "Engine/RendererKinds.h"
#include "Engine/Renderer.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "TestSupport/EngineTest.h"

namespace EngineTests {
namespace {

using Engine::Bounds;
using Engine::Vector3;

class RendererTest : public TestSupport::EngineTest {};

// Compares with a tolerance of 1e-4 on each axis, because turning through a quaternion leaves
// rounding that an exact comparison would reject; the label names the axis that failed.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4F) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-4F) << "y";
    EXPECT_NEAR(actual.z, expected.z, 1e-4F) << "z";
}

TEST_F(RendererTest, WorldBoundsCarryTheLocalBoundsThroughTheTransformAndFollowIt) {
    auto* object = Engine::SceneObject::Create("Crate");
    auto* renderer = object->AddComponent<Engine::Renderer>();
    renderer->SetLocalBounds(Bounds(Vector3(1.0F, 0.0F, 0.0F), Vector3(2.0F, 1.0F, 1.0F)));
    object->Transform()->SetPosition(Vector3(10.0F, 0.0F, 0.0F));
    object->Transform()->SetRotation(Engine::Quaternion::Euler(0.0F, 90.0F, 0.0F));
    object->Transform()->SetLocalScale(Vector3(2.0F, 2.0F, 2.0F));

    // Local x 0..2 scaled to 0..4 turns onto world z -4..0; local z -0.5..0.5 onto world x.
    ExpectNear(renderer->Bounds().Min(), Vector3(9.0F, -1.0F, -4.0F));
    ExpectNear(renderer->Bounds().Max(), Vector3(11.0F, 1.0F, 0.0F));

    object->Transform()->SetPosition(Vector3(0.0F, 5.0F, 0.0F));
    // The earlier world centre was (10, 0, -2): moving the object from (10, 0, 0) to (0, 5, 0)
    // carries it to (0, 5, -2), with rotation and scale kept.
    ExpectNear(renderer->Bounds().Center(), Vector3(0.0F, 5.0F, -2.0F));
}

TEST_F(RendererTest, SetWorldBoundsOverrideUntilReset) {
    auto* object = Engine::SceneObject::Create("Crate");
    object->Transform()->SetPosition(Vector3(3.0F, 0.0F, 0.0F));
    auto* renderer = object->AddComponent<Engine::Renderer>();
    renderer->SetBounds(Bounds(Vector3(-7.0F, 0.0F, 0.0F), Vector3::one));
    // The move comes after the bounds are set, so it shows that set world bounds stay at x -7 and
    // do not follow the object.
    object->Transform()->SetPosition(Vector3(4.0F, 0.0F, 0.0F));
    EXPECT_EQ(renderer->Bounds(), Bounds(Vector3(-7.0F, 0.0F, 0.0F), Vector3::one));
    renderer->ResetBounds();
    // With the override gone, the untouched local bounds count again: zero size, at the object's
    // position.
    EXPECT_EQ(renderer->Bounds(), Bounds(Vector3(4.0F, 0.0F, 0.0F), Vector3::zero));
}

// A mesh renderer draws its object's mesh: its bounds are the mesh's, which follow the vertices,
// through the transform, until bounds are authored; without a mesh it has none.
TEST_F(RendererTest, AMeshRenderersBoundsAreItsMeshsUnlessAuthored) {
    auto* object = Engine::SceneObject::Create("Shed");
    object->Transform()->SetPosition(Vector3(10.0F, 0.0F, 0.0F));
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    EXPECT_EQ(renderer->LocalBounds(), Bounds());
    auto* filter = object->AddComponent<Engine::MeshFilter>();
    const auto box = Engine::Mesh::CreateBox("Shed", Vector3(0.0F, 2.0F, 0.0F), Vector3(6.0F, 4.0F, 8.0F));
    EXPECT_EQ(box->VertexCount(), 8);
    // Six faces of two triangles with three indices each make 36.
    EXPECT_EQ(box->Triangles().size(), 36U);
    filter->SetSharedMesh(box);
    // The mesh spans x -3..3, y 0..4 and z -4..4; the object at x 10 moves that to x 7..13.
    ExpectNear(renderer->Bounds().Min(), Vector3(7.0F, 0.0F, -4.0F));
    ExpectNear(renderer->Bounds().Max(), Vector3(13.0F, 4.0F, 4.0F));
    // New vertices, new bounds; cleared, none.
    box->SetVertices({Vector3(0.0F, 0.0F, 0.0F), Vector3(1.0F, 3.0F, -2.0F)});
    ExpectNear(renderer->Bounds().Max(), Vector3(11.0F, 3.0F, 0.0F));
    box->Clear();
    EXPECT_EQ(box->Bounds(), Bounds());
    renderer->SetLocalBounds(Bounds(Vector3::zero, Vector3::one));
    ExpectNear(renderer->Bounds().Max(), Vector3(10.5F, 0.5F, 0.5F));
    // Drops the authored local bounds too, so the next vertices decide again: a largest x of 2
    // becomes 12.
    renderer->ResetBounds();
    box->SetVertices({Vector3(0.0F, 0.0F, 0.0F), Vector3(2.0F, 2.0F, 2.0F)});
    ExpectNear(renderer->Bounds().Max(), Vector3(12.0F, 2.0F, 2.0F));
}

TEST_F(RendererTest, ARenderersOwnMaterialIsACopyMadeOnFirstUse) {
    auto shared = std::make_shared<Engine::Material>(Engine::Shader("Lit", {}));
    auto* first = Engine::SceneObject::Create("First")->AddComponent<Engine::Renderer>();
    auto* second = Engine::SceneObject::Create("Second")->AddComponent<Engine::Renderer>();
    first->SetSharedMaterial(shared);
    second->SetSharedMaterial(shared);
    // The first call copies the shared material and puts the copy in the renderer's slot, which is
    // why SharedMaterial returns the copy afterwards and the other renderer still holds the
    // original.
    Engine::Material* own = first->GetMaterial();
    ASSERT_NE(own, shared.get());
    EXPECT_EQ(first->GetMaterial(), own) << "made once";
    EXPECT_EQ(first->SharedMaterial().get(), own);
    own->SetFloat("_Fade", 0.5F);
    EXPECT_EQ(shared->GetFloat("_Fade"), 0.0F);
    EXPECT_EQ(second->SharedMaterial(), shared);
    // A material made the renderer's own is written as it is.
    second->SetMaterial(shared);
    second->GetMaterial()->SetFloat("_Fade", 0.25F);
    EXPECT_EQ(shared->GetFloat("_Fade"), 0.25F);
    // A copy of the renderer shows what it showed and makes its own copy when asked.
    Engine::Renderer* copy = Engine::Instantiate(first->SceneObject())->GetComponent<Engine::Renderer>();
    // The copied renderer points to the same material but does not count it as its own, so its
    // GetMaterial makes another copy.
    EXPECT_EQ(copy->SharedMaterial().get(), own);
    EXPECT_NE(copy->GetMaterial(), own);
    EXPECT_EQ(Engine::SceneObject::Create("Bare")->AddComponent<Engine::Renderer>()->GetMaterial(), nullptr);
}

} // namespace
} // namespace EngineTests
