// The engine fixture gives each test the application's defaults, whatever the test before it in the
// same process set: a development flag or a data folder left behind changes what a scene builds.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Application.h"
#include "TestSupport/EngineTest.h"

namespace EngineTests {
namespace {

using Engine::Application;

class EngineTestFixtureTest : public TestSupport::EngineTest {};

TEST_F(EngineTestFixtureTest, TheNextTestStartsFromTheApplicationsDefaults) {
    const std::string defaultDataPath = Application::DataPath();
    const std::string ownFolder = DataFolder().string();
    EXPECT_EQ(Application::PersistentDataPath(), ownFolder);
    EXPECT_FALSE(Application::IsDevelopmentBuild());

    Application::SetIsDevelopmentBuild(true);
    Application::SetDataPath(ownFolder);
    Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    Application::Quit();

    // What the test framework does between this test and the next one in the process.
    TearDown();
    SetUp();

    EXPECT_FALSE(Application::IsDevelopmentBuild());
    EXPECT_EQ(Application::DataPath(), defaultDataPath);
    EXPECT_EQ(Application::Platform(), Engine::RuntimePlatform::Android);
    EXPECT_EQ(Application::InternetReachability(), Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(Application::QuitRequested());
    // The new test has a persistent folder of its own.
    EXPECT_EQ(Application::PersistentDataPath(), DataFolder().string());
    EXPECT_NE(Application::PersistentDataPath(), ownFolder);
}

} // namespace
} // namespace EngineTests
