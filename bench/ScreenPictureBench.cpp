// Pictures of the running game's station screen with its HUD (the game, UI and world scenes up on
// the test definitions, the shipped data loaded): BM_StationPicture draws one frame of the screen
// in software (world, canvases, sprites, texts), BM_StationPicturePng also encodes it as the
// client writes it. BM_GameFrameWithPictures/0 is a frame of that game without any picture hook,
// /1 with the client's end-of-frame picture check and --screenshot off (no capture made): the
// same cost, since no frame is drawn unless a picture is due.
#include <benchmark/benchmark.h>

#include "RunningGame.h"

#include <memory>
#include <optional>
#include <string>

#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/ImageConversion.h"
#include "Engine/Logger.h"
#include "Engine/Rendering/ScreenCapture.h"
#include "Engine/Rendering/ScreenRenderer.h"
#include "Engine/Texture2D.h"

namespace {

using Bench::Frame;
// Long enough for the station screen and its HUD to stand.
constexpr double WarmUpSeconds = 5.0;

// Runs body with the running game booted on driver; false (the benchmark skipped) when it did not.
template <class Body>
void WithRunningGame(benchmark::State& state, const char* name, Body body) {
    Engine::ResetForTests();
    {
        Bench::DataFolder folder(name);
        Engine::ConsoleCapture quiet;
        Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
        std::string error;
        if (Bench::BootRunningGame(driver, error) == nullptr) {
            state.SkipWithError(error.c_str());
        } else {
            for (int i = 0; i < static_cast<int>(WarmUpSeconds / Frame); ++i) driver.RunFrame(Frame);
            body(driver);
        }
    }
    Engine::ResetForTests();
}

void BM_StationPicture(benchmark::State& state) {
    WithRunningGame(state, "station-picture-bench", [&](Engine::FrameDriver&) {
        Engine::ScreenRenderer renderer;
        for (auto _ : state) {
            Engine::ScreenRaster frame = renderer.Draw();
            benchmark::DoNotOptimize(frame.GetPixel(960, 540));
        }
        state.counters["font"] = renderer.FontLoaded() ? 1.0 : 0.0;
    });
}
BENCHMARK(BM_StationPicture)->Unit(benchmark::kMillisecond);

void BM_StationPicturePng(benchmark::State& state) {
    WithRunningGame(state, "station-picture-png-bench", [&](Engine::FrameDriver&) {
        Engine::ScreenRenderer renderer;
        Engine::Texture2D picture(1, 1);
        std::size_t bytes = 0;
        for (auto _ : state) {
            renderer.Render(picture);
            bytes = Engine::ImageConversion::EncodeToPNG(picture).size();
            benchmark::DoNotOptimize(bytes);
        }
        state.counters["png_bytes"] = static_cast<double>(bytes);
    });
}
BENCHMARK(BM_StationPicturePng)->Unit(benchmark::kMillisecond);

void BM_GameFrameWithPictures(benchmark::State& state) {
    const bool hooked = state.range(0) != 0;
    WithRunningGame(state, "picture-frame-bench", [&](Engine::FrameDriver& driver) {
        // As the client holds it without --screenshot: no capture, only the check at each frame's end.
        std::optional<Engine::ScreenCapture> pictures;
        int due = 0;
        if (hooked) {
            driver.AddPhaseCallback(Engine::FramePhase::EndOfFrameRoutines, [&] {
                if (pictures) due += pictures->WriteNumbered("Station") ? 1 : 0;
            });
        }
        for (auto _ : state) driver.RunFrame(Frame);
        state.counters["pictures"] = due;
    });
}
BENCHMARK(BM_GameFrameWithPictures)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
