/*
 * Compares the driver's step table with a list written out in full, then checks what follows from
 * it. Steps of one phase keep the table's order whichever module is used first, a reset between
 * frames replaces the runtime and its contents, and a reset from inside a frame throws and changes
 * nothing. The fixture tests have a driver to work with; the last test uses none and checks that
 * modules refuse to work without one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/AssetCatalog.h"
#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/Tween/Tween.h"
#include "HookRecorder.h"
#include "System/Exception.h"

namespace EngineTests {
namespace {

using Engine::FramePhase;
using ::testing::ElementsAre;

class FrameTableTest : public HookTest {};

// The whole frame, step by step: moving, dropping or doubling an entry of the table fails here.
TEST_F(FrameTableTest, TheTableNamesEveryStepOfAFrameInOrder) {
    // The callbacks entry closes each phase except DeferredDestroys. There it comes first, so a
    // callback of that phase still runs before the queued objects are destroyed.
    const char* callbacks = Engine::FrameDriver::CallbacksStep;
    const std::vector<std::pair<FramePhase, std::string>> expected = {
        {FramePhase::SceneLoads, "scene loads"},
        {FramePhase::SceneLoads, "resource requests"},
        {FramePhase::SceneLoads, "catalog instantiations"},
        {FramePhase::SceneLoads, callbacks},
        {FramePhase::Input, "UI event system"},
        {FramePhase::Input, callbacks},
        {FramePhase::Start, "Start"},
        {FramePhase::Start, callbacks},
        {FramePhase::Update, "Update"},
        {FramePhase::Update, callbacks},
        {FramePhase::Routines, "routines"},
        {FramePhase::Routines, callbacks},
        {FramePhase::MainThreadTasks, "main-thread tasks"},
        {FramePhase::MainThreadTasks, callbacks},
        {FramePhase::Animation, "tweens"},
        {FramePhase::Animation, "animators"},
        {FramePhase::Animation, "timelines"},
        {FramePhase::Animation, "UI graph answers"},
        {FramePhase::Animation, callbacks},
        {FramePhase::LateUpdate, "LateUpdate"},
        {FramePhase::LateUpdate, callbacks},
        {FramePhase::Layout, "UI layout"},
        {FramePhase::Layout, "UI graphics"},
        {FramePhase::Layout, callbacks},
        {FramePhase::CameraBrain, "camera brains"},
        {FramePhase::CameraBrain, callbacks},
        {FramePhase::EndOfFrameRoutines, "end-of-frame routines"},
        {FramePhase::EndOfFrameRoutines, callbacks},
        {FramePhase::DeferredDestroys, callbacks},
        {FramePhase::DeferredDestroys, "deferred destroys"},
    };
    std::vector<std::pair<FramePhase, std::string>> table;
    for (const Engine::FrameStep& step : Engine::FrameDriver::Steps()) {
        // Storing the name as std::string makes the comparison below go by text. Comparing const
        // char* values would compare addresses.
        table.emplace_back(step.phase, step.name);
        EXPECT_NE(step.run, nullptr) << step.name;
    }
    EXPECT_EQ(table, expected);
}

// Which module a test touches first must not matter: the table, not first use, orders the steps.
class CatalogAfterSceneLoadsTest : public FrameTableTest, public ::testing::WithParamInterface<bool> {};

// Runs once for each order of first use and expects the same log both times. The load and the
// instantiation share the SceneLoads phase, so only the table's order of steps separates them.
TEST_P(CatalogAfterSceneLoadsTest, AnInstantiationCompletesAfterTheSceneLoadsOfItsFrame) {
    const bool catalogFirst = GetParam();
    // Registered without an extension and requested below as "UI/Marker.template". The scene is
    // likewise registered by its path and loaded by its bare name, "Extra".
    Engine::Templates::Register("UI/Marker", [](Engine::SceneObject&) {});
    Engine::SceneManager::RegisterScene("Assets/Scenes/Extra.scene", [](Engine::Scene) {
        Engine::SceneObject::Create("Built");
        HookLog().push_back("scene built");
    });
    auto instantiate = [] {
        auto operation = Engine::AssetCatalog::Current()->InstantiateAsync("UI/Marker.template", nullptr, false);
        operation->OnCompleted([](Engine::CatalogOperation& done) {
            // A null result logs the error text, so a failed instantiation shows its cause in the
            // mismatch and not just a missing entry.
            HookLog().push_back(done.Result() != nullptr ? "instantiated" : "failed: " + done.Error());
        });
    };
    auto load = [] {
        auto operation = Engine::SceneManager::LoadSceneAsync("Extra", Engine::LoadSceneMode::Additive);
        operation->OnCompleted(Engine::AsyncOperation::CompletedHandler::FromCallable(
            [](Engine::AsyncOperation&) { HookLog().push_back("scene loaded"); }));
    };
    if (catalogFirst) {
        instantiate();
        load();
    } else {
        load();
        instantiate();
    }
    // One frame is enough for both: the scene load step builds the scene and completes the load,
    // and the catalog step later in the same phase completes the instantiation.
    RunFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("scene built", "scene loaded", "instantiated"));
}

// Bool supplies false and true, and the generator turns each into a readable suffix for the test
// name.
INSTANTIATE_TEST_SUITE_P(FirstUse, CatalogAfterSceneLoadsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "CatalogUsedFirst" : "SceneManagerUsedFirst";
                         });

TEST_F(FrameTableTest, AResetMakesANewRuntimeThatKeepsNothingOfTheOld) {
    ASSERT_NE(Driver().Runtime(), nullptr);
    // With a zero delay the tween would fire in the very next frame, so if it survived the reset
    // the log at the end would not be empty.
    Engine::Tween kept = Engine::Tweens::DelayedCall(0.0F, [] { HookLog().push_back("tween"); });
    Engine::SceneManager::RegisterScene("Assets/Scenes/Extra.scene", [](Engine::Scene) {});
    Engine::ResetForTests();
    ASSERT_NE(Driver().Runtime(), nullptr);
    // The current runtime and the driver's runtime must be the same object again after the reset,
    // or modules would register with one while frames ran the other.
    EXPECT_EQ(Engine::Runtime::Current(), Driver().Runtime());
    EXPECT_FALSE(kept.IsActive()); // a handle outlives its runtime and reads as killed
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
    EXPECT_FALSE(Engine::SceneManager::IsRegistered("Extra"));
    RunFrame();
    EXPECT_TRUE(TakeLog().empty());
}

// A step may be walking a module's lists: a reset from inside a frame would free them under it.
TEST_F(FrameTableTest, AResetInsideAFrameIsRefusedAndLeavesTheEngineAsItWas) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Kept");
    // The delay has to outlast the frame played below. A tween that finished in it would bring the
    // count to 0 even though the reset was refused.
    Engine::Tweens::DelayedCall(1.0F, [] {});
    bool refused = false;
    Driver().AddPhaseCallback(FramePhase::Update, [&] {
        // Catching here keeps the exception from leaving the callback, so the frame runs to its
        // end and the state can be checked afterwards.
        try {
            Engine::ResetForTests();
        } catch (const System::InvalidOperationException&) {
            refused = true;
        }
    });
    RunFrame();
    EXPECT_TRUE(refused);
    EXPECT_TRUE(object->IsAlive());
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 1);
}

// The focus, pause and quit hooks run before the first step, over a snapshot of the components.
TEST_F(FrameTableTest, AResetFromASignalDeliveredAtTheStartOfAFrameIsRefused) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Kept");
    bool refused = false;
    const auto reset = [&](bool) {
        try {
            Engine::ResetForTests();
        } catch (const System::InvalidOperationException&) {
            refused = true;
        }
    };
    // FocusChanged is raised before any step of the table has begun, so a guard that covered only
    // the running of steps would let this reset through.
    Driver().FocusChanged() += System::Delegate<void(bool)>::FromCallable(reset);
    Driver().InjectFocus(false);
    RunFrame();
    EXPECT_TRUE(refused);
    EXPECT_TRUE(object->IsAlive());
}

// A plain TEST has no engine fixture, and so no driver is created for it.
TEST(FrameTableWithoutDriverTest, ModulesAreRefusedWhileNoFrameDriverRuns) {
    // The checks below mean nothing if a driver is current, so the test stops here in that case.
    ASSERT_EQ(Engine::FrameDriver::Current(), nullptr);
    EXPECT_EQ(Engine::Runtime::Current(), nullptr);
    EXPECT_THROW(Engine::SceneManager::LoadScene("Extra"), System::InvalidOperationException);
    EXPECT_THROW(Engine::Tweens::Timer(1.0F), System::InvalidOperationException);
    // Calls that need a module throw, but this query answers 0 when there is no runtime to ask.
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

} // namespace
} // namespace EngineTests
