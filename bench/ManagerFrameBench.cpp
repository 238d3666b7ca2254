// One frame of the running game with every presentation manager created, initialised and idle (the
// game scene's manager behaviours registered, both screen containers showing the station, the
// application ticking its contexts and scheduler), against the empty frame of the same engine and
// the frame of the boot scene alone (the application ticking, no game scene). "allocs" counts heap
// allocations per frame on every thread; for the running game "thread_allocs" counts those of the
// frame's own thread.
//
// The running game is measured as it runs once it is up: telemetry goes to a backend (the local
// test backend over loopback, in this program: its threads count under "allocs"), and the warm-up
// lets the music play every track once (each track's first play loads its clip; later plays reuse it).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "RunningGame.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>

#include "Content/ContentRegistry.h"
#include "Engine/Application.h"
#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/Logger.h"
#include "Engine/SceneManager.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Backend/Http/HttpClientSendBehaviour.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Quarrowe.Common.EventTracking/DwhService.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/ModelRegistry.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "System/DateTime.h"
#include "TestBackend/TestBackend.h"

namespace {

using Bench::Backend;
using Bench::Frame;
using Bench::WaitForTelemetry;
// Game time the running game is warmed up for: longer than one round of the shipped playlist.
constexpr double MusicRoundSeconds = 300.0;

void BM_EmptyFrame(benchmark::State& state) {
    Engine::ResetForTests();
    Bench::DataFolder folder("manager-frame-bench");
    Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
    driver.RunFrame(Frame);
    {
        Bench::AllocationCounter allocations(state);
        for (auto _ : state) driver.RunFrame(Frame);
    }
    Engine::ResetForTests();
}
BENCHMARK(BM_EmptyFrame);

// The boot scene only: the application ticking, its managers created, no game scene.
void BM_ApplicationFrame(benchmark::State& state) {
    Engine::ResetForTests();
    Bench::DataFolder folder("manager-frame-bench");
    Engine::ConsoleCapture quiet;
    Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
    Content::RegisterAll();
    Engine::SceneManager::LoadScene("AppScene");
    for (int i = 0; i < 60; ++i) driver.RunFrame(Frame);
    {
        Bench::AllocationCounter allocations(state);
        for (auto _ : state) driver.RunFrame(Frame);
    }
    Engine::ResetForTests();
}
BENCHMARK(BM_ApplicationFrame);

void BM_RunningGameFrameWithIdleManagers(benchmark::State& state) {
    Engine::ResetForTests();
    Bench::DataFolder folder("manager-frame-bench");
    Engine::ConsoleCapture quiet;
    Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
    std::string error;
    Quarrowe::Common::EventTracking::DwhService* telemetry = Bench::BootRunningGame(driver, error);
    if (telemetry == nullptr) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto* presentation = Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>::Context();
    auto* main = Quarrowe::Common::NuvoEngineBehavior<CV2Application::Networking::MainContext>::Context();
    for (int i = 0; i < static_cast<int>(MusicRoundSeconds / Frame); ++i) driver.RunFrame(Frame);
    // The sends of the warm-up answered, so the measured frames start with nothing in flight.
    WaitForTelemetry(driver, *main->DwhService());
    state.counters["managers"] = static_cast<double>(presentation->ManagerCount());
    const std::size_t eventsBefore = Backend().Telemetry().Events().size();
    {
        Bench::AllocationCounter allocations(state, Bench::AllocationCounter::ThisThreadToo);
        for (auto _ : state) driver.RunFrame(Frame);
    }
    // The simulated clock makes a 30-second event every few milliseconds of real time: when the
    // backend answers slower than that, events wait, and the queue grows to hold them.
    state.counters["events_waiting"] = static_cast<double>(main->DwhService()->QueuedCount());
    WaitForTelemetry(driver, *main->DwhService());
    state.counters["events_sent"] = static_cast<double>(Backend().Telemetry().Events().size() - eventsBefore);
    Engine::ResetForTests();
}
BENCHMARK(BM_RunningGameFrameWithIdleManagers);

} // namespace

BENCHMARK_MAIN();
