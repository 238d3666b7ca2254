#include "TestSupport/EngineTest.h"

#include "Engine/Application.h"
#include "Engine/EngineReset.h"
#include "Engine/Preferences.h"
#include "System/WallClock.h"

namespace TestSupport {

void EngineTest::SetUp() {
    Engine::ResetForTests();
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
    System::WallClock::Reset();
    _driver.reset();
    Engine::Preferences::ResetForTests();
    _folder.reset();
}

} // namespace TestSupport
