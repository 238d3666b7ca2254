// The remote log's costs: building one record whose history holds N entries of 400-character
// member texts (the dump is built back to front in one pass, so the cost should grow linearly
// with its length), beside one std::string::append of the same number of bytes; and, from one and
// from eight threads, a whole record and the two locked sections it passes (the history snapshot
// and the test-and-add of an error key), whose single-thread times are the lock hold times.
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <string>

#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Logger/Writer.h"
#include "Scripts/CV2Application/Networking/CommandProcessorWithCommandHistory.h"
#include "Scripts/CV2Application/Networking/KibanaLogHandler.h"
#include "Scripts/Game/Model/GameModelContext.h"

namespace {

using namespace CV2Application::Networking;
using Quarrowe::Common::Backend::BackendFacade;
using Quarrowe::Common::Backend::ClientInformation;
using Quarrowe::Common::Backend::Json;

struct Setup {
    Setup()
        : facade("", ClientInformation("google", "1.2.3", std::nullopt), nullptr, nullptr),
          handler(Quarrowe::Common::Logger::Writer::Create<KibanaLogHandler>(Quarrowe::Common::Logger::LogLevel::None,
                                                                             facade, model, nullptr)) {}
    // A history of count entries, each a command with a 400-character member text, dumps built.
    void Fill(int count) {
        CommandProcessorWithCommandHistory::ResetForTests();
        processor = std::make_unique<CommandProcessorWithCommandHistory>(facade, count);
        handler->InjectComaCommandProcessorWithHistory(processor.get());
        for (int i = 0; i < count; ++i) {
            auto entry = std::make_shared<CommandStringDumpData>(
                "Train:Dispatch -> " +
                    CommandHistoryData::MemberText(Json{{"Payload", std::string(420, 'a' + i % 26)}},
                                                   CommandProcessorWithCommandHistory::PropertiesLogCharLimit),
                12.5F);
            entry->ToString();
            processor->AddPastCommandData(std::move(entry));
        }
    }
    BackendFacade facade;
    Game::Model::GameModelContext model;
    std::shared_ptr<KibanaLogHandler> handler;
    std::unique_ptr<CommandProcessorWithCommandHistory> processor;
};

Setup& Shared() {
    static Setup* setup = new Setup;
    return *setup;
}

void BM_RecordWithHistory(benchmark::State& state) {
    Setup& setup = Shared();
    setup.Fill(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        Json record =
            ToJson(setup.handler->BuildRecord("Backend", "HttpResponse requestId=1", "", Engine::LogType::Log));
        bytes = record["actions"].get_ref<const std::string&>().size();
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["actionsBytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RecordWithHistory)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Arg(200);

// The record's fixed part: the local time as clientTime holds it.
void BM_ClientTime(benchmark::State& state) {
    for (auto _ : state) {
        std::string time = KibanaLogHandler::GetClientTime();
        benchmark::DoNotOptimize(time);
    }
}
BENCHMARK(BM_ClientTime)->Threads(1)->Threads(8)->UseRealTime();

// The dump alone.
void BM_HistoryDump(benchmark::State& state) {
    Setup& setup = Shared();
    setup.Fill(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string dump = CommandProcessorWithCommandHistory::DumpHistory();
        bytes = dump.size();
        benchmark::DoNotOptimize(dump);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_HistoryDump)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Arg(200);

// The peer: one append of as many bytes as the dump of that many entries holds.
void BM_AppendSameBytes(benchmark::State& state) {
    Setup& setup = Shared();
    setup.Fill(static_cast<int>(state.range(0)));
    const std::string source = CommandProcessorWithCommandHistory::DumpHistory();
    for (auto _ : state) {
        std::string text;
        text.append(source);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * source.size()));
}
BENCHMARK(BM_AppendSameBytes)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Arg(200);

// ---- From several threads (history of 50) ------------------------------------------------------

void BM_RecordFromThreads(benchmark::State& state) {
    Setup& setup = Shared();
    if (state.thread_index() == 0) setup.Fill(50);
    for (auto _ : state) {
        auto record = setup.handler->BuildRecord("Worker", "line", "", Engine::LogType::Warning);
        benchmark::DoNotOptimize(record);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecordFromThreads)->Threads(1)->Threads(8)->UseRealTime();

// The history's locked section: the snapshot of 50 entries.
void BM_HistoryLockHold(benchmark::State& state) {
    Setup& setup = Shared();
    if (state.thread_index() == 0) setup.Fill(50);
    for (auto _ : state) {
        auto entries = CommandProcessorWithCommandHistory::SnapshotHistory();
        benchmark::DoNotOptimize(entries);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HistoryLockHold)->Threads(1)->Threads(8)->UseRealTime();

// The error keys' locked section: the test-and-add of a new key.
void BM_ErrorKeyLockHold(benchmark::State& state) {
    static std::atomic<std::int64_t> next{0};
    const std::string prefix = "Model|state lost " + std::to_string(state.thread_index()) + "|stack ";
    for (auto _ : state) {
        const bool added = KibanaLogHandler::TryAddLoggedError(prefix + std::to_string(next.fetch_add(1)));
        benchmark::DoNotOptimize(added);
    }
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0) KibanaLogHandler::ResetAlreadyLoggedErrorsForTests();
}
BENCHMARK(BM_ErrorKeyLockHold)->Threads(1)->Threads(8)->UseRealTime()->Iterations(100000);

} // namespace

BENCHMARK_MAIN();
