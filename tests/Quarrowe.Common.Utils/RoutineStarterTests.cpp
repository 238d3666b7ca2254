/*
 * Runs endless routines on the shared RoutineStarter and steps the engine frame by frame to see
 * when they advance. Instance() hands back one starter on a hidden object that outlives scene
 * loads, StartRoutine returns a handle, and StopRoutine takes that handle back. An engine reset
 * replaces the starter, so a reference taken before it must not be used afterwards.
 */
#include <gtest/gtest.h>

#include "Engine/EngineReset.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Utils/RoutineStarter.h"
#include "TestSupport/EngineTest.h"

namespace UtilsTests {
namespace {

using Quarrowe::Common::Utils::IRoutineStarter;
using Quarrowe::Common::Utils::RoutineStarter;

// Counts before the first wait, so the number is 1 as soon as the routine starts and then grows by
// one a frame. The pointed-to int must outlive the routine.
Engine::Routine CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_await Engine::WaitForNextFrame{};
    }
}

class RoutineStarterTest : public TestSupport::EngineTest {};

TEST_F(RoutineStarterTest, OneHiddenStarterKeptAcrossSceneLoads) {
    RoutineStarter& starter = RoutineStarter::Instance();
    EXPECT_EQ(&RoutineStarter::Instance(), &starter);
    Engine::SceneObject* host = starter.SceneObject();
    EXPECT_EQ(host->Name(), "RoutineStarter");
    EXPECT_EQ(host->HideFlags(), Engine::HideFlags::HideAndDontSave);
    EXPECT_EQ(host->Scene(), Engine::Scene::DontDestroyOnLoadScene());

    Engine::SceneManager::RegisterScene("Assets/Scenes/Next.scene", [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("Next");
    RunFrame();
    ASSERT_TRUE(Engine::SceneManager::IsSceneLoaded("Next"));
    EXPECT_EQ(&RoutineStarter::Instance(), &starter);
}

TEST_F(RoutineStarterTest, StartsAndStopsRoutinesForPlainCode) {
    IRoutineStarter& starter = RoutineStarter::Instance();
    int frames = 0;
    Engine::RoutineHandle routine = starter.StartRoutine(CountFrames(&frames));
    EXPECT_EQ(frames, 1);
    RunFrames(2);
    EXPECT_EQ(frames, 3);
    starter.StopRoutine(routine);
    EXPECT_FALSE(routine.IsRunning());
    RunFrames(2);
    EXPECT_EQ(frames, 3);
    // Stopping a routine that has already stopped, or an empty handle, must pass without an error.
    starter.StopRoutine(routine);
    starter.StopRoutine({});
}

TEST_F(RoutineStarterTest, AfterAnEngineResetTheNextUseMakesANewStarter) {
    // Only the id is kept, as a plain number that can still be compared after the reset.
    const std::int32_t first = RoutineStarter::Instance().InstanceId();
    Engine::ResetForTests();
    RoutineStarter& again = RoutineStarter::Instance();
    EXPECT_NE(again.InstanceId(), first);
    int frames = 0;
    again.StartRoutine(CountFrames(&frames));
    EXPECT_EQ(frames, 1);
}

} // namespace
} // namespace UtilsTests
