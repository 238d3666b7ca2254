// Commands out and in, and the initial data: closing and serialising a collection of 20 commands,
// reading an answer with 20 server commands, and reading a 2 MB initial-data answer into typed
// blocks, each beside the JSON library's raw work on the same data (and simdjson's parse of the
// initial data, and the typed read over the JSON library's value) in the same run.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include "AllocationCounter.h"

#include <memory>
#include <string>
#include <vector>

#include "Quarrowe.Common.Application/Commands/ICommandInputData.h"
#include "Quarrowe.Common.Backend/Commands/CommandDataConverter.h"
#include "Quarrowe.Common.Backend/Commands/CommandResponseData.h"
#include "Quarrowe.Common.Backend/Commands/CommandsSender.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataConverter.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "System/MainThread.h"

namespace {

using namespace Quarrowe::Common::Backend;
namespace Common = Quarrowe::Common;

// The field order matters: Input fills this struct by position, so a new or moved member must
// change Input as well, and the macro's list names the same four fields.
struct DispatchInput {
    QUARROWE_COMMAND_INPUT(DispatchInput, "Game.Model.Jobs.DispatchInput", JobId, TrainId, Wagons, Boosted);
    std::string JobId;
    std::int32_t TrainId{};
    std::vector<std::int32_t> Wagons;
    bool Boosted{};
};

// Shared by the typed and the raw benchmark, so both write the same parameters. Input(3) gives
// "job-3", 1003, {3, 4, 5} and false; an even i sets Boosted to true.
DispatchInput Input(int i) {
    return DispatchInput{"job-" + std::to_string(i), 1000 + i, {i, i + 1, i + 2}, i % 2 == 0};
}

// ---- Close and serialise a collection of 20 -------------------------------------------------

struct SenderParts {
    // Runs once per benchmark function that holds a static SenderParts, on the thread of its first
    // call. time and configuration come before requests because the request sender is built from
    // them, and the commands sender in the first benchmark gets the same two objects.
    SenderParts() {
        System::MainThread::Bind();
        configuration = std::make_shared<BackendConfiguration>();
        time = std::make_shared<BackendTime>();
        requests = std::make_shared<NuvoRequestSender>(std::make_shared<CommonRequestHeaders>(), time,
                                                       std::make_shared<JsonParserPolymorph>(), configuration);
    }
    std::shared_ptr<BackendConfiguration> configuration;
    std::shared_ptr<BackendTime> time;
    std::shared_ptr<NuvoRequestSender> requests;
};

void CloseAndSerialiseCollection(benchmark::State& state) {
    // Google Benchmark may call this function several times while it looks for an iteration count.
    // A static is built on the first call only, and before the allocation counter starts.
    static SenderParts parts;
    std::size_t bytes = 0;
    // Declared after the setup so that only later allocations count. Its destructor divides by the
    // iterations when the function returns: 5,000 allocations over 100 iterations are reported as
    // 50.
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        // No URL: nothing is posted, the closed collection stays queued.
        auto sender =
            std::make_shared<CommandsSender>(parts.configuration, "", parts.time, nullptr, parts.requests, nullptr);
        for (int i = 0; i < 20; ++i) {
            CommandData command;
            command.Command = "Job:DispatchTrain";
            command.Parameters = Common::CommandInput::Box(Input(i));
            // The flag is true for the 20th command alone (i == 19), so the collection closes once
            // it holds all 20, and the front of the queue read below is that collection.
            sender->AddCommand(std::move(command), i == 19);
        }
        Json json;
        to_json(json, sender->Queue().front());
        const std::string text = json.dump();
        // The size is known only after writing, so the bytes are summed per iteration; the reading
        // benchmarks multiply the fixed input size by the iterations instead.
        bytes += text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(CloseAndSerialiseCollection);

// The same collection built directly as a JSON value and written.
void RawCollectionJson(benchmark::State& state) {
    std::size_t bytes = 0;
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        Json commands = Json::array();
        for (int i = 0; i < 20; ++i) {
            const DispatchInput input = Input(i);
            // Built from the same Input(i) as the typed benchmark. This value is then copied into
            // the command, while the command and the finished array are moved, so the copy is part
            // of the measured work.
            Json parameters = {{"JobId", input.JobId},
                               {"TrainId", input.TrainId},
                               {"Wagons", input.Wagons},
                               {"Boosted", input.Boosted}};
            Json command = {
                {"Command", "Job:DispatchTrain"}, {"Time", "2024-01-31T08:15:00Z"}, {"Parameters", parameters}};
            // Added to the 20th command only, the one that closes the collection in the typed
            // benchmark.
            if (i == 19) command["Debug"] = {{"CollectionsInQueue", 0}, {"CollectionsInQueueIds", ""}};
            commands.push_back(std::move(command));
        }
        Json collection = {
            {"Id", 1}, {"Time", "2024-01-31T08:15:00Z"}, {"Commands", std::move(commands)}, {"Transactional", false}};
        const std::string text = collection.dump();
        bytes += text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(RawCollectionJson);

// ---- An answer with 20 server commands ------------------------------------------------------

struct ScheduleData : ICommandData {
    QUARROWE_TYPE_NAME(ScheduleData, "Game.Model.Trains.ScheduleData");
    std::string TrainId;
    System::DateTime DepartureAt;
    System::DateTime ArrivalAt;
    std::vector<std::string> Stops;
};
// These names match the keys AnswerText writes under each command's Data; rename a field in both
// places.
QUARROWE_BACKEND_JSON(ScheduleData, TrainId, DepartureAt, ArrivalAt, Stops)

const std::string& AnswerText() {
    // The lambda runs on the first call only; later calls return a reference to the same string,
    // so the text and its size stay fixed for the whole program.
    static const std::string text = [] {
        Json commands = Json::array();
        for (int i = 0; i < 20; ++i) {
            // The JSON library makes an object of a braced list when each element is a pair that
            // starts with a string, and an array otherwise. So the outer lists become objects,
            // while the three plain strings of Stops become an array.
            commands.push_back({{"Command", "TrainRoute:Schedule"},
                                {"Id", "srv-" + std::to_string(i)},
                                {"Data",
                                 {{"TrainId", "train-" + std::to_string(i)},
                                  {"DepartureAt", "2024-01-31T08:15:00Z"},
                                  {"ArrivalAt", "2024-01-31T08:45:30Z"},
                                  {"Stops", {"a", "b", "c"}}}}});
        }
        return Json{{"Success", true},
                    {"Time", "2024-01-31T08:15:00Z"},
                    {"RequestId", "r-1"},
                    {"Data", {{"Id", 7}, {"Commands", commands}}}}
            .dump();
    }();
    return text;
}

void ParseCommandAnswer(benchmark::State& state) {
    static SenderParts parts;
    auto converter = std::make_shared<CommandDataConverter>();
    // The name must equal the Command text in AnswerText, since it ties those commands to
    // ScheduleData. The converter is set before the loop, so registration is not measured.
    converter->Add(std::string("TrainRoute:Schedule"),
                   CommandDataConverter::TypeOf<CommandDataEnvelopeOf<ScheduleData>>());
    parts.requests->SetCommandDataConverter(converter);
    // Holds the answer once for all iterations, so building the result stays out of the time and
    // the allocation count.
    const RequestResult result = RequestResult::Ok(AnswerText());
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        CommandResponseData answer = parts.requests->ProcessResult<CommandResponseData>(result);
        // Success is tested first, so Data is not dereferenced for a failed answer. 20 is the loop
        // count in AnswerText; change both together. An error replaces the timing, so a read that
        // loses commands cannot pass as a fast one.
        if (!answer.Success || answer.Data->Commands->size() != 20) state.SkipWithError("the answer did not read");
        benchmark::DoNotOptimize(answer);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * AnswerText().size()));
}
BENCHMARK(ParseCommandAnswer);

// Stops at the library's own value: no ScheduleData is built and the times stay strings.
void RawParseCommandAnswer(benchmark::State& state) {
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        Json parsed = Json::parse(AnswerText());
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * AnswerText().size()));
}
BENCHMARK(RawParseCommandAnswer);

// ---- A 2 MB initial-data answer -------------------------------------------------------------

struct RewardEntry {
    std::string Category;
    std::string Value;
    std::int64_t Amount = 0;
};
QUARROWE_BACKEND_JSON(RewardEntry, Category, Value, Amount)

struct JobEntry {
    std::string Id;
    std::int32_t DefinitionId = 0;
    std::vector<RewardEntry> Rewards;
    System::DateTime CreatedAt;
    // Optional because InitialDataText leaves the key out of every second job, so the read meets
    // both a present and an absent time.
    std::optional<System::DateTime> CompletedAt;
    bool IsBoosted = false;
    double Progress = 0;
};
QUARROWE_BACKEND_JSON(JobEntry, Id, DefinitionId, Rewards, CreatedAt, CompletedAt, IsBoosted, Progress)

struct JobBlock {
    QUARROWE_TYPE_NAME(JobBlock, "Game.Model.Jobs.JobData");
    std::vector<JobEntry> Jobs;
};
QUARROWE_BACKEND_JSON(JobBlock, Jobs)

struct ItemBlock {
    QUARROWE_TYPE_NAME(ItemBlock, "Game.Model.Warehouse.WarehouseData");
    std::int32_t LevelDefinitionId = 0;
    std::vector<RewardEntry> Materials;
};
QUARROWE_BACKEND_JSON(ItemBlock, LevelDefinitionId, Materials)

const std::string& InitialDataText() {
    static const std::string text = [] {
        Json blocks = Json::array();
        int serial = 0;
        std::string result;
        // The whole document is written again after each block to measure it, and the loop ends at
        // the first size of 2,000,000 characters or more. The text therefore overshoots by less
        // than one block. The repeated writing happens once per program, inside the static's
        // initialiser.
        for (int block = 0; result.size() < 2'000'000; ++block) {
            // Blocks 3, 7, 11 and so on hold 200 materials each; the three before each of them
            // hold 60 jobs each. Block 0 is thus a job block.
            if (block % 4 == 3) {
                Json materials = Json::array();
                for (int m = 0; m < 200; ++m)
                    materials.push_back(
                        {{"Category", "material"}, {"Value", "mat-" + std::to_string(m)}, {"Amount", m * 17}});
                blocks.push_back({{"Type", "warehouse_" + std::to_string(block)},
                                  {"Data", {{"LevelDefinitionId", block}, {"Materials", materials}}}});
            } else {
                Json jobs = Json::array();
                // j restarts in each block but serial runs on, so job ids stay unique: block 0 has
                // job-0 to job-59, block 1 starts at job-60.
                for (int j = 0; j < 60; ++j, ++serial) {
                    // For j = 5 the rewards are 1205 coins and 45 xp, IsBoosted is false (5 % 3 is
                    // 2) and Progress is 0.25. DefinitionId wraps at 500, so serial 503 gives 3.
                    // Rewards is a list of two objects, not of pairs, and so becomes an array.
                    Json job = {{"Id", "job-" + std::to_string(serial)},
                                {"DefinitionId", serial % 500},
                                {"Rewards",
                                 {{{"Category", "coins"}, {"Value", "coins"}, {"Amount", 1200 + j}},
                                  {{"Category", "xp"}, {"Value", "xp"}, {"Amount", 40 + j}}}},
                                {"CreatedAt", "2024-01-31T08:15:00Z"},
                                {"IsBoosted", j % 3 == 0},
                                {"Progress", 0.25 * (j % 4)}};
                    if (j % 2 == 0) job["CompletedAt"] = "2024-02-01T10:00:00Z";
                    jobs.push_back(std::move(job));
                }
                blocks.push_back({{"Type", "job_" + std::to_string(block)}, {"Data", {{"Jobs", jobs}}}});
            }
            result = Json{{"Success", true}, {"Time", "2024-01-31T08:15:00Z"}, {"Data", blocks}}.dump();
        }
        return result;
    }();
    return text;
}

// Each block's type name carries its block number (job_0, warehouse_3), so the names are read back
// from the text instead of being listed here. Both typed benchmarks call this on every run, so Add
// meets names it has already been given.
void RegisterInitialDataTypes() {
    const Json parsed = Json::parse(InitialDataText());
    for (const Json& block : parsed.at("Data")) {
        const std::string type = block.at("Type").get<std::string>();
        // A prefix test: rfind with position 0 can match only at the start. "job_12" is read as a
        // JobBlock, and "warehouse_3" falls to the else branch as an ItemBlock.
        if (type.rfind("job_", 0) == 0) {
            InitialDataConverter::Add(type, InitialDataConverter::EnvelopeTypeFor<JobBlock>());
        } else {
            InitialDataConverter::Add(type, InitialDataConverter::EnvelopeTypeFor<ItemBlock>());
        }
    }
}

void InitialDataTypedRead(benchmark::State& state) {
    static SenderParts parts;
    RegisterInitialDataTypes();
    // Registration and this result come before the counter, so neither the extra parse nor the
    // building of the result is measured.
    const RequestResult result = RequestResult::Ok(InitialDataText());
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        InitialDataResponse answer = parts.requests->ProcessResult<InitialDataResponse>(result);
        // Looks at the first block only, which is job_0, as a cheap sign that the typed data was
        // read.
        if (!answer.Success || !answer.Data->front()->InitialData()) state.SkipWithError("the answer did not read");
        benchmark::DoNotOptimize(answer);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * InitialDataText().size()));
}
BENCHMARK(InitialDataTypedRead)->Unit(benchmark::kMillisecond);

// The same read over the JSON library's value of the whole text, as every answer was read before
// the read straight from the text (a parser that is not the plain parse turns that read off).
class UsualParser final : public IJsonParser {
public:
    // Forwards to the parser type SenderParts uses, so the parsed values are the same and only the
    // type of the parser object differs.
    Json Parse(std::string_view text) const override { return JsonParserPolymorph().Parse(text); }
    std::string Serialize(const Json& value) const override { return JsonParserPolymorph().Serialize(value); }
};

void InitialDataTypedReadOverTheLibraryValue(benchmark::State& state) {
    // SenderParts fixes its parser, so this sender is put together by hand. It binds the main
    // thread itself because no SenderParts need exist when this benchmark runs alone.
    static const auto requests = [] {
        System::MainThread::Bind();
        return std::make_shared<NuvoRequestSender>(std::make_shared<CommonRequestHeaders>(),
                                                   std::make_shared<BackendTime>(), std::make_shared<UsualParser>(),
                                                   std::make_shared<BackendConfiguration>());
    }();
    RegisterInitialDataTypes();
    const RequestResult result = RequestResult::Ok(InitialDataText());
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        InitialDataResponse answer = requests->ProcessResult<InitialDataResponse>(result);
        if (!answer.Success || !answer.Data->front()->InitialData()) state.SkipWithError("the answer did not read");
        benchmark::DoNotOptimize(answer);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * InitialDataText().size()));
}
BENCHMARK(InitialDataTypedReadOverTheLibraryValue)->Unit(benchmark::kMillisecond);

void InitialDataRawParse(benchmark::State& state) {
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        Json parsed = Json::parse(InitialDataText());
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * InitialDataText().size()));
}
BENCHMARK(InitialDataRawParse)->Unit(benchmark::kMillisecond);

// Uses the library's default type in place of the Json alias. That type keeps an object's keys
// sorted in a std::map, not in the order of the text.
void InitialDataRawParseUnordered(benchmark::State& state) {
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        nlohmann::json parsed = nlohmann::json::parse(InitialDataText());
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * InitialDataText().size()));
}
BENCHMARK(InitialDataRawParseUnordered)->Unit(benchmark::kMillisecond);

void InitialDataSimdjsonParse(benchmark::State& state) {
    // Lives outside the loop so its buffers are reused from one parse to the next. A parsed
    // element points into the parser and is valid only until the next parse, which is why none is
    // kept past its iteration.
    simdjson::dom::parser parser;
    // simdjson reads a little past the end of its input, so the text is copied once into a string
    // with padding, before counting starts.
    const simdjson::padded_string text(InitialDataText());
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        simdjson::dom::element parsed;
        if (parser.parse(text).get(parsed) != simdjson::SUCCESS) state.SkipWithError("simdjson failed");
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * InitialDataText().size()));
}
BENCHMARK(InitialDataSimdjsonParse)->Unit(benchmark::kMillisecond);

} // namespace

// Defines main, so it has to stand outside the unnamed namespace and appear once per program.
BENCHMARK_MAIN();
