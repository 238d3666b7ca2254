#pragma once
// The fixture every engine-level test derives from: a fresh engine state, a frame driver on a
// simulated clock, an empty persistent data folder and the system wall clock, all per test (a test
// that installs a manual wall clock gets the system one back afterwards).
//
//   class MyTest : public TestSupport::EngineTest {};
//   TEST_F(MyTest, Something) { ...; RunFrame(); ... }
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Clock.h"
#include "Engine/FrameDriver.h"
#include "TestSupport/TemporaryFolder.h"

namespace TestSupport {

class EngineTest : public ::testing::Test {
public:
    static constexpr double DefaultFrame = 1.0 / 60.0;

protected:
    void SetUp() override;
    void TearDown() override;

    // Exactly one frame, advancing game, unscaled and real time by dt.
    void RunFrame(double dt = DefaultFrame) { _driver->RunFrame(dt); }
    void RunFrames(int count, double dt = DefaultFrame) {
        for (int i = 0; i < count; ++i) _driver->RunFrame(dt);
    }

    Engine::FrameDriver& Driver() { return *_driver; }
    Engine::SimulatedClock& Clock() { return *_driver->Simulated(); }
    const std::filesystem::path& DataFolder() const { return _folder->Path(); }

private:
    std::unique_ptr<TemporaryFolder> _folder;
    std::unique_ptr<Engine::FrameDriver> _driver;
};

} // namespace TestSupport
