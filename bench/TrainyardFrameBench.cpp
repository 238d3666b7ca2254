// One frame of the running game with 0, 10 and 100 trains moving on rails: the game scenes up and
// idle (as in the manager frame benchmark) and the test track beside them, a looped line long
// enough for a hundred trains of a locomotive and four wagons, which come round at its end and
// keep moving. The trains are let on one by one as the start frees; once all run (and the track's
// start has settled) the frames are measured. "allocs" counts heap allocations per frame on every
// thread, "thread_allocs" those of the frame's own thread. The same with the hundred trains held
// standing, as on a station, once they have settled there.
//
// Then the trainyard manager's frame beat for the test backend's player (its trainyard play: trains
// arriving, one in the depot, the passenger station and the fuel station) over the first minute of
// play, the server clock going on with the frames: the time of the manager behaviour's update
// alone, each frame, which drives every train of the yard. The engine does not call that update
// here: the benchmark calls it right after each frame, with the frame's time step.
#include <algorithm>
#include <chrono>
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
#include "Engine/Time.h"
#include "Engine/UI/Dropdown.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Presentation/Debug/DebugTrainTrackController.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManagerBehaviour.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"

namespace {

using Game::Presentation::Debug::DebugTrainTrackController;

// Room for a hundred trains of about 75 m with their distance kept.
constexpr float TrackLength = 12000.0F;
constexpr int Wagons = 4;
// Warm-up frames are coarser: the trains get on the track in game time, not in frames.
constexpr double WarmUpFrame = 0.05;
constexpr int MaxWarmUpFrames = 40000;

void TrainyardFrame(benchmark::State& state, bool standing) {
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
    if (standing) {
        // Each train held where it is, as on a station, and left to settle there.
        for (const auto& train : controller->SpawnedTrains) {
            if (Game::Model::Train::AIConvoyData* convoy = train->ConvoyData())
                convoy->SetState(Game::Model::Train::VehicleState::OnStation);
        }
        for (int i = 0; i < 600; ++i) driver.RunFrame(Bench::Frame);
    }
    Bench::WaitForTelemetry(driver, *telemetry);
    state.counters["trains"] = static_cast<double>(controller->SpawnedTrains.size());
    {
        Bench::AllocationCounter allocations(state, Bench::AllocationCounter::ThisThreadToo);
        for (auto _ : state) driver.RunFrame(Bench::Frame);
    }
    Engine::Application::SetIsDevelopmentBuild(false);
    Engine::ResetForTests();
}
void BM_TrainyardFrame(benchmark::State& state) { TrainyardFrame(state, false); }
// The same trains standing (on a station): a standing train that nothing moves is not placed again.
void BM_TrainyardFrameStanding(benchmark::State& state) { TrainyardFrame(state, true); }
BENCHMARK(BM_TrainyardFrame)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrainyardFrameStanding)->Arg(100)->Unit(benchmark::kMicrosecond);

// A minute of frames from the start of play: the first cargo train comes in within it.
constexpr int TestPlayerFrames = 3600;

void BM_TrainyardManagerUpdateWithTestPlayer(benchmark::State& state) {
    using Game::Presentation::Managers::TrainyardManagerBehaviour;
    Engine::ResetForTests();
    Bench::DataFolder folder("trainyard-manager-bench");
    Engine::ConsoleCapture quiet;
    Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
    std::string error;
    auto* presentation = Bench::StartGameOnShippedTrainyard(
        driver, [](Game::Model::GameModelContext&) { return nlohmann::ordered_json(Bench::TestPlayerBlocks(CORVALE_INITIAL_DATA)); },
        error);
    auto* yard = presentation != nullptr ? Engine::Object::FindObjectOfType<TrainyardManagerBehaviour>() : nullptr;
    if (yard == nullptr) {
        state.SkipWithError(presentation == nullptr ? error.c_str() : "no trainyard manager behaviour");
        Engine::ResetForTests();
        return;
    }
    yard->SetEnabled(false);
    double slowest = 0.0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        Bench::ServerClock() = Bench::ServerClock().AddMilliseconds(1000.0 * Bench::Frame);
        driver.RunFrame(Bench::Frame);
        const std::size_t allocationsBefore = Bench::t_allocations;
        const auto start = std::chrono::steady_clock::now();
        yard->FrameUpdate(Engine::Time::DeltaTime(), false);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += Bench::t_allocations - allocationsBefore;
        slowest = std::max(slowest, seconds);
        state.SetIterationTime(seconds);
    }
    // The update's own allocations per frame, and its slowest frame (a train arriving or leaving).
    state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["slowest_us"] = slowest * 1e6;
    state.counters["listeners"] = static_cast<double>(yard->FrameUpdate.Count());
    Engine::ResetForTests();
}
BENCHMARK(BM_TrainyardManagerUpdateWithTestPlayer)
    ->Iterations(TestPlayerFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
