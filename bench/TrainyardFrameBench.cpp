// One frame of the running game with 0, 10 and 100 trains moving on rails: the game scenes up and
// idle (as in the manager frame benchmark) and the test track beside them, a looped line long
// enough for a hundred trains of a locomotive and four wagons, which come round at its end and
// keep moving. The trains are let on one by one as the start frees; once all run (and the track's
// start has settled) the frames are measured. "allocs" counts heap allocations per frame on every
// thread, "thread_allocs" those of the frame's own thread.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "RunningGame.h"
#include "Content/Scenes/TrainTrackTestScene.h"
#include "Engine/Application.h"
#include "Engine/EngineReset.h"
#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Engine/UI/Dropdown.h"
#include "Scripts/Game/Presentation/Debug/DebugTrainTrackController.h"

namespace {

using Game::Presentation::Debug::DebugTrainTrackController;

// Room for a hundred trains of about 75 m with their distance kept.
constexpr float TrackLength = 12000.0F;
constexpr int Wagons = 4;
// Warm-up frames are coarser: the trains get on the track in game time, not in frames.
constexpr double WarmUpFrame = 0.05;
constexpr int MaxWarmUpFrames = 40000;

void BM_TrainyardFrame(benchmark::State& state) {
    const auto trains = static_cast<std::size_t>(state.range(0));
    Engine::ResetForTests();
    Bench::DataFolder folder("trainyard-frame-bench");
    Engine::ConsoleCapture quiet;
    Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
    std::string error;
    Quarrowe::Common::EventTracking::DwhService* telemetry = Bench::BootRunningGame(driver, error);
    if (telemetry == nullptr) {
        state.SkipWithError(error.c_str());
        return;
    }
    // A second for the model's initialisation to reach the managers.
    for (int i = 0; i < 60; ++i) driver.RunFrame(Bench::Frame);
    // The test track runs in development builds only; the game scenes were loaded as a release
    // build's, without the developer tools.
    Engine::Application::SetIsDevelopmentBuild(true);
    Content::Scenes::BuildTrainTrack(TrackLength);
    for (int i = 0; i < 3; ++i) driver.RunFrame(Bench::Frame);
    auto* controller = Engine::Object::FindObjectOfType<DebugTrainTrackController>();
    if (controller == nullptr || !controller->_locoDropdown || controller->_locoDropdown->Options().empty() ||
        !controller->_wagonDropdown || controller->_wagonDropdown->Options().empty()) {
        const std::string why = controller == nullptr ? "no test track" : "the test track lists no vehicles of the definitions";
        state.SkipWithError(why.c_str());
        Engine::Application::SetIsDevelopmentBuild(false);
        return;
    }
    std::vector<std::string> names{controller->_locoDropdown->Options().front().text};
    for (int i = 0; i < Wagons; ++i) names.push_back(controller->_wagonDropdown->Options().front().text);
    for (std::size_t i = 0; i < trains; ++i) controller->SpawnTrain(names);
    int frames = 0;
    while (controller->SpawnedTrains.size() < trains && frames < MaxWarmUpFrames) {
        driver.RunFrame(WarmUpFrame);
        ++frames;
    }
    if (controller->SpawnedTrains.size() < trains) {
        state.SkipWithError("the trains did not all get on the track");
        Engine::Application::SetIsDevelopmentBuild(false);
        return;
    }
    // The last one away from the start too.
    for (int i = 0; i < 600; ++i) driver.RunFrame(WarmUpFrame);
    Bench::WaitForTelemetry(driver, *telemetry);
    state.counters["trains"] = static_cast<double>(controller->SpawnedTrains.size());
    {
        Bench::AllocationCounter allocations(state, Bench::AllocationCounter::ThisThreadToo);
        for (auto _ : state) driver.RunFrame(Bench::Frame);
    }
    Engine::Application::SetIsDevelopmentBuild(false);
    Engine::ResetForTests();
}
BENCHMARK(BM_TrainyardFrame)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
