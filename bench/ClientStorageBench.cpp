// A client-storage add to a seen list of 1,000 entries, through the store command, against a plain
// loop doing the same work on the same text (split, membership test, append).
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/Logger.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"

namespace {

using namespace Game::Model;
using Quarrowe::Common::Backend::Json;

constexpr const char* Key = "locomotive_seen";

// Entries are joined with ';' and no leading separator: "locomotive_0;locomotive_1" and so on up
// to "locomotive_999". "locomotive_new" is not among them, so a search for it has to run through
// the whole list.
std::string SeenList() {
    std::string data;
    for (int i = 0; i < 1000; ++i) data += (i == 0 ? "" : ";") + std::string("locomotive_") + std::to_string(i);
    return data;
}

// The fixture definitions beside the build's bench folder, or the path in CORVALE_FIXTURE_DEFINITIONS.
std::string DefinitionsPath() {
    // A set variable wins even when it is empty, as only an unset one gives null.
    if (const char* path = std::getenv("CORVALE_FIXTURE_DEFINITIONS")) return path;
    // On Linux /proc/self/exe links to the running program. The first parent_path drops the
    // program's name and the second its folder, so /b/bench/x leads to /b/data/data.sqlite.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "data" / "data.sqlite")
        .string();
}

void BM_SeenListAdd(benchmark::State& state) {
    Engine::ResetForTests();
    Engine::ConsoleCapture quiet;
    Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
    auto app = std::make_unique<Quarrowe::CorvaleApplication>();
    auto& context = app->GetContext<GameModelContext>();
    context.LoadDefinitions("1", DefinitionsPath());
    // A fixed time keeps the run independent of the day and hour it is started.
    context.SetServerTimeSource([] { return System::DateTime(2024, 5, 1, 12, 0, 0, System::DateTimeKind::Utc); });
    InitialData data(GameModels());
    const std::string list = SeenList();
    data.ParseData(Json{
        {"Success", true},
        {"Data", Json::array({Json{{"Type", "client_storage_data"},
                                   {"Data", {{"ClientData", Json::array({Json{{"Key", Key}, {"Data", list}}})}}}}})}}
                       .get<Quarrowe::Common::Backend::InitialDataResponse>());
    if (!context.LoadData(data)) {
        state.SkipWithError("load failed");
        return;
    }
    auto* model = context.Get<ClientStorageData::ClientStorageDataModel>();
    for (auto _ : state) {
        model->SetIntoStorageData(Key, "locomotive_new");
        state.PauseTiming();
        // Puts the 1,000-entry list back outside the timed part. Without it, from the second
        // iteration on the add would start from a list that the previous one had changed.
        model->Store(Key, list);
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(model->GetStorageData(Key));
    app->Dispose();
}
BENCHMARK(BM_SeenListAdd);

void BM_PlainLoop(benchmark::State& state) {
    const std::string list = SeenList();
    std::string data = list;
    for (auto _ : state) {
        std::vector<std::string> parts;
        std::size_t start = 0;
        // Cuts at each ';' and moves start past it. With "a;b" the loop adds "a", sets start to 2
        // and ends, as no separator is left.
        for (std::size_t cut; (cut = data.find(';', start)) != std::string::npos; start = cut + 1) {
            parts.emplace_back(data.substr(start, cut - start));
        }
        // The loop stops at the last separator, so the tail is added here. A text without ';'
        // becomes one part.
        parts.emplace_back(data.substr(start));
        if (std::find(parts.begin(), parts.end(), "locomotive_new") == parts.end())
            data = data + ";" + "locomotive_new";
        benchmark::DoNotOptimize(data);
        // The same pause and restore as in BM_SeenListAdd, so both figures carry the same timer
        // overhead and every pass takes the append branch.
        state.PauseTiming();
        data = list;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlainLoop);

} // namespace

BENCHMARK_MAIN();
