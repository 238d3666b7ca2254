// CommandProcessor.Process of a trivial command (validate passes, execute returns the shared
// output) in a registry of 201 commands, with and without a network processor, beside the same
// command's two virtual calls without the processor: the floor, so the difference is what the
// registry lookups and the checks add. "allocs" counts heap allocations per operation.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/ICommandInputData.h"
#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Application/Context/ModuleContext.h"
#include "Quarrowe.Common.Utils/CommandRegistry.h"

namespace {

using namespace Quarrowe::Common;

struct BenchContext : ModuleContext<> {
    void Dispose() override {}
    void Init() override {}
    int executed = 0;
};

class Output final : public ICommandOutputData {
public:
    const std::vector<std::shared_ptr<IEventLog>>* Events() const override { return nullptr; }
};
const Output g_output;

struct TapInput {
    QUARROWE_COMMAND_INPUT(TapInput, "Bench.TapInput", Id);
    int Id{};
};
class TapCommand : public CommandBase<BenchContext, TapInput> {
    QUARROWE_COMMAND(TapCommand, "Bench.TapCommand", CommandAttribute("Bench:Tap"));

protected:
    const ICommandOutputData* Execute(TapInput data) override {
        Context()->executed += data.Id;
        return &g_output;
    }
};

// Fillers, so the lookup runs over a registry of realistic size.
template <int N>
struct FillerInput {
    QUARROWE_COMMAND_INPUT(FillerInput, "Bench.FillerInput");
};
template <int N>
class FillerCommand : public CommandBase<BenchContext, FillerInput<N>> {
    QUARROWE_COMMAND(FillerCommand, "Bench.FillerCommand", CommandAttribute("Bench:Filler"));

protected:
    const ICommandOutputData* Execute(FillerInput<N>) override { return &g_output; }
};

template <int... N>
CommandRegistry<BenchContext> Registry(std::integer_sequence<int, N...>) {
    return CommandRegistry<BenchContext>::Of<FillerCommand<N>..., TapCommand>();
}
const CommandRegistry<BenchContext> g_commands = Registry(std::make_integer_sequence<int, 200>());

class CountingNetwork final : public INetworkCommandProcessor {
public:
    void Process(const CommandInput&, const ICommandOutputData&, const CommandAttribute&) override { ++count; }
    int count = 0;
};

void ReportAllocations(benchmark::State& state, std::size_t before) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(Bench::g_allocations.load() - before) /
                                                  static_cast<double>(state.iterations()));
}

void BM_Process(benchmark::State& state) {
    BenchContext context;
    CommandProcessor<BenchContext> processor(&context, g_commands);
    CountingNetwork network;
    if (state.range(0) != 0) processor.InjectNetworkProcessor(&network);
    TapInput input{.Id = 1};
    std::size_t before = Bench::g_allocations.load();
    for (auto _ : state) {
        processor.Process(input);
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(context.executed);
}
BENCHMARK(BM_Process)->ArgName("forwarded")->Arg(0)->Arg(1);

void BM_DirectCommandCall(benchmark::State& state) {
    BenchContext context;
    TapCommand command;
    ICommand<BenchContext>* untyped = &command;
    TapInput input{.Id = 1};
    std::size_t before = Bench::g_allocations.load();
    for (auto _ : state) {
        // Hidden from the optimiser, so the calls stay virtual as in the processor.
        benchmark::DoNotOptimize(untyped);
        CommandInput boxed = CommandInput::View(input);
        if (untyped->Validate(&context, boxed).IsPass()) benchmark::DoNotOptimize(untyped->Execute(&context, boxed));
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_DirectCommandCall);

} // namespace

BENCHMARK_MAIN();
