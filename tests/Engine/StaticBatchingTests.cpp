// Static batching and per-renderer property blocks, as recorders.
#include <gtest/gtest.h>

#include "Engine/Instantiate.h"
#include "Engine/Material.h"
#include "Engine/Renderer.h"
#include "Engine/SceneObject.h"
#include "Engine/StaticBatching.h"
#include "TestSupport/EngineTest.h"

namespace EngineTests {
namespace {

// Adds nothing to the shared fixture; the separate name only groups these tests.
class StaticBatchingTest : public TestSupport::EngineTest {};

TEST_F(StaticBatchingTest, CombinesAreCountedPerRoot) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Batched");
    Engine::SceneObject* other = Engine::SceneObject::Create("Other");
    // The count goes up on each call, so combining the same root twice reads 2, not 1. The null
    // call must pass quietly and leave both counts as they are.
    Engine::StaticBatchingUtility::Combine(root);
    Engine::StaticBatchingUtility::Combine(root);
    Engine::StaticBatchingUtility::Combine(nullptr);
    EXPECT_EQ(Engine::StaticBatchingUtility::CombineCount(root), 2u);
    EXPECT_EQ(Engine::StaticBatchingUtility::CombineCount(other), 0u);
    EXPECT_EQ(Engine::StaticBatchingUtility::CombineCount(nullptr), 0u);
}

TEST_F(StaticBatchingTest, APropertyBlockBelongsToItsRendererAndTravelsWithACopy) {
    const int saturation = Engine::Shader::PropertyToID("_Saturation");
    Engine::SceneObject* object = Engine::SceneObject::Create("House");
    auto* renderer = object->AddComponent<Engine::Renderer>();
    Engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    // Before a block is set, the renderer hands back an empty one, and a property that was never
    // set reads as 0.
    EXPECT_TRUE(block.IsEmpty());
    EXPECT_FLOAT_EQ(block.GetFloat(saturation), 0.0f);
    block.SetFloat(saturation, 0.25f);
    renderer->SetPropertyBlock(block);
    Engine::MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat(saturation), 0.25f);
    Engine::SceneObject* copy = Engine::Instantiate(object);
    // The copy's renderer is asked directly: it must give the 0.25 that was set on the source
    // before Instantiate ran.
    copy->GetComponent<Engine::Renderer>()->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat(saturation), 0.25f);
}

} // namespace
} // namespace EngineTests
