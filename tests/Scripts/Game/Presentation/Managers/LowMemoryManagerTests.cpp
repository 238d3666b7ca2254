/*
 * Checks when a device counts as low on memory and which engine memory signals make
 * LowMemoryManager ask for an unload. The rule is tested on plain numbers first, then through a
 * manager that takes its threshold from a definitions database. Tests that need a manager call
 * Definitions to prepare a private copy of the fixture database, build the manager from it, and
 * then drive it through SystemInfo and Application.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>

#include "Engine/Application.h"
#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Engine/SystemInfo.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Presentation/Managers/LowMemory/LowMemoryManager.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

namespace ScriptsTests {
namespace {

using Engine::ApplicationMemoryUsage;
using Game::Presentation::Managers::LowMemoryManager;

struct RamCase {
    int memory;
    int threshold;
    bool low;
};

class LowMemoryRule : public ::testing::TestWithParam<RamCase> {};

TEST_P(LowMemoryRule, StrictlyBelowTheThreshold) {
    EXPECT_EQ(LowMemoryManager::IsLowMemoryDevice(GetParam().memory, GetParam().threshold), GetParam().low);
}

// The pair 2999 and 3000 pins the comparison as strict: a device exactly at the threshold is not
// low. A threshold of 0 turns the rule off, since 512 is not below 0.
INSTANTIATE_TEST_SUITE_P(Cases, LowMemoryRule,
                         ::testing::Values(RamCase{2999, 3000, true}, RamCase{3000, 3000, false},
                                           RamCase{8192, 3000, false}, RamCase{512, 0, false}));

class LowMemoryManagerTest : public TestSupport::EngineTest {
protected:
    // The fixture definitions, copied so that a test can set the tunable.
    Definitions::GameDefinitions& Definitions(const char* ramSize = nullptr) {
        const std::filesystem::path copy = folder.Path() / "data.sqlite";
        // copy_file fails when the target exists, so a test can call this helper only once.
        std::filesystem::copy_file(CORVALE_FIXTURE_DEFINITIONS, copy);
        // Null leaves the copy as it is. Otherwise the row is written and the connection closed at
        // the end of this block, before GameDefinitions opens the file.
        if (ramSize != nullptr) {
            SQLite::Database db(copy.string(), SQLite::OPEN_READWRITE);
            SQLite::Statement insert(db, "INSERT INTO game_settings (module, name, value) VALUES ('game', ?, ?)");
            insert.bind(1, std::string(LowMemoryManager::RamSizeKey));
            insert.bind(2, ramSize);
            insert.exec();
        }
        definitions = std::make_unique<Definitions::GameDefinitions>("1", copy.string());
        return *definitions;
    }
    void TearDown() override {
        // The manager was built from the definitions, so it goes first.
        manager.reset();
        if (definitions) definitions->Dispose();
        EngineTest::TearDown();
    }

    TestSupport::TemporaryFolder folder;
    std::unique_ptr<Definitions::GameDefinitions> definitions;
    std::unique_ptr<LowMemoryManager> manager;
};

TEST_F(LowMemoryManagerTest, TheTunableFromTheDefinitionsDecides) {
    manager = std::make_unique<LowMemoryManager>(Definitions("3000"));
    Engine::SystemInfo::SetSystemMemorySize(2999);
    EXPECT_TRUE(manager->IsLowMemoryDevice());
    Engine::SystemInfo::SetSystemMemorySize(3000);
    EXPECT_FALSE(manager->IsLowMemoryDevice());
}

TEST_F(LowMemoryManagerTest, AMissingOrMalformedTunableMakesNoDeviceLow) {
    manager = std::make_unique<LowMemoryManager>(Definitions("lots"));
    // Even 1 MB is not low here, because text that is no number must not act as a threshold.
    Engine::SystemInfo::SetSystemMemorySize(1);
    EXPECT_FALSE(manager->IsLowMemoryDevice());
}

TEST_F(LowMemoryManagerTest, OnlyCriticalUsageAndEveryLowMemorySignalUnload) {
    TestSupport::LogCapture log;
    manager = std::make_unique<LowMemoryManager>(Definitions());
    auto* behaviour = Engine::SceneObject::Create("LowMemory")
                          ->AddComponent<Game::Presentation::Managers::LowMemoryManagerBehaviour>();
    manager->RegisterBehaviour(behaviour);
    manager->Init();
    // Set after Init on purpose: the warnings below still name 2048MB, so the size is read when a
    // signal arrives.
    Engine::SystemInfo::SetSystemMemorySize(2048);

    Engine::Application::RaiseMemoryUsageChanged(ApplicationMemoryUsage::High);
    EXPECT_EQ(manager->UnloadRequests(), 0);
    Engine::Application::RaiseMemoryUsageChanged(ApplicationMemoryUsage::Critical);
    EXPECT_EQ(manager->UnloadRequests(), 1);
    Engine::Application::RaiseLowMemory();
    Engine::Application::RaiseLowMemory();
    // One critical change plus two low memory signals make 3; the High change added nothing.
    EXPECT_EQ(manager->UnloadRequests(), 3);
    EXPECT_EQ(log.Conditions(Engine::LogType::Warning),
              (std::vector<std::string>{"Critical memory usage! 2048MB", "Low memory! 2048MB", "Low memory! 2048MB"}));

    manager->Dispose();
    Engine::Application::RaiseLowMemory();
    EXPECT_EQ(manager->UnloadRequests(), 3);
}

} // namespace
} // namespace ScriptsTests
