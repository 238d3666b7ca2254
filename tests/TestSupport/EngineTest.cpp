#include "TestSupport/EngineTest.h"

#include "Engine/Application.h"
#include "Engine/EngineReset.h"
#include "Engine/Preferences.h"
#include "System/WallClock.h"

namespace TestSupport {

void EngineTest::SetUp() {
    Engine::ResetForTests();
    // The application's settings live outside the engine's runtime: an earlier test in the process
    // may have made the build a development one or pointed the installed data at the shipped folder.
    Engine::Application::ResetForTests();
    System::WallClock::Reset();
    _folder = std::make_unique<TemporaryFolder>();
    Engine::Application::SetPersistentDataPath(_folder->Path().string());
    // The preference store keeps the file it first loaded; each test has a folder of its own.
    Engine::Preferences::ResetForTests();
    _driver = std::make_unique<Engine::FrameDriver>(std::make_unique<Engine::SimulatedClock>());
}

void EngineTest::TearDown() {
    // Objects go before the driver and the folder, so nothing they hold outlives them.
    Engine::ResetForTests();
    Engine::Application::ResetForTests();
    System::WallClock::Reset();
    _driver.reset();
    Engine::Preferences::ResetForTests();
    _folder.reset();
}

} // namespace TestSupport
