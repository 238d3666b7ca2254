/*
 * Loads the debug scene by name as an additive scene and checks, one frame later, that it is
 * loaded under its registered path while the active scene stays the same.
 */
#include <gtest/gtest.h>

#include "Content/ContentRegistry.h"
#include "Engine/SceneManager.h"
#include "TestSupport/EngineTest.h"

namespace {

class DebugSceneTest : public TestSupport::EngineTest {};

TEST_F(DebugSceneTest, LoadsByNameOnTopOfTheActiveScene) {
    Content::RegisterAll();
    const Engine::Scene active = Engine::SceneManager::GetActiveScene();
    Engine::SceneManager::LoadScene("DebugScene", Engine::LoadSceneMode::Additive);
    RunFrame();
    EXPECT_TRUE(Engine::SceneManager::IsSceneLoaded(Content::DebugScenePath));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), active);
}

} // namespace
