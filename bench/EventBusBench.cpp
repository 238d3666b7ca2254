// The event bus beside Boost.Signals2, libsigc++ and a plain loop over std::function on the same
// workloads: a trigger with 1, 10 and 100 handlers of one type, the same through handlers of an
// event interface the record implements, one registration plus its unregistration, and a drain of
// 1,000 queued events. "allocs" counts heap allocations per operation.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include <boost/signals2.hpp>
#include <sigc++/sigc++.h>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"

namespace {

using namespace Quarrowe::Common;

// The 12-byte payload of the direct triggers and drains: Id is what the sinks add up, while X and
// Y are carried along unread.
struct Moved {
    QUARROWE_VALUE_EVENT(Moved, "Bench.Moved");
    int Id{};
    float X{};
    float Y{};
};

// Only a type to register under: the deleted constructor means no IMoving object is ever made, and
// the event that reaches its handlers is a MovedVia.
struct IMoving {
    QUARROWE_EVENT_INTERFACE(IMoving, "Bench.IMoving");
    IMoving() = delete;
};

struct MovedVia {
    QUARROWE_VALUE_EVENT(MovedVia, "Bench.MovedVia", IMoving);
    int Id{};
    float X{};
    float Y{};
};

// The receiver shared by the bus and its peers. Handlers hold its address, so the vectors of sinks
// get their full size before the first registration and never grow afterwards. The sigc::trackable
// base lets libsigc++ drop the slots bound to a sink when that sink is destroyed.
struct Sink : sigc::trackable {
    // 64 bits wide because a drain adds 0 + 1 + ... + 999 = 499,500 per iteration, which would
    // overflow a 32-bit int after about 4,300 iterations.
    long long total = 0;
    void OnMoved(Moved e) { total += e.Id; }
    // The cast is unchecked. It holds because MovedVia is the one event type triggered here that
    // implements IMoving; a second one would need a way to tell them apart.
    void OnMoving(const AnyEvent& e) { total += static_cast<const MovedVia*>(e.Data())->Id; }
};

void BM_Trigger_Bus(benchmark::State& state) {
    EventAggregator bus;
    std::vector<Sink> sinks(static_cast<std::size_t>(state.range(0)));
    for (auto& s : sinks) bus.Register<Moved>(MakeHandler<&Sink::OnMoved>(&s));
    Moved e{1, 2.0f, 3.0f};
    // Created after the registrations, so that what they allocate comes before the counted loop.
    Bench::AllocationCounter allocs(state);
    for (auto _ : state) {
        bus.Trigger(e);
        // Makes the compiler treat memory as read and written here, so the additions to total
        // can't be merged across iterations.
        benchmark::ClobberMemory();
    }
    // front() needs at least one sink, so the argument must not be 0. With Id 1, the total grows
    // by one per trigger.
    benchmark::DoNotOptimize(sinks.front().total);
}

// The handlers are registered for the interface; the record's own type has none.
void BM_TriggerInterface_Bus(benchmark::State& state) {
    EventAggregator bus;
    std::vector<Sink> sinks(static_cast<std::size_t>(state.range(0)));
    // The interface is named explicitly because OnMoving takes an AnyEvent, and its signature
    // doesn't say which event it is for.
    for (auto& s : sinks) bus.Register<IMoving>(MakeHandler<IMoving, &Sink::OnMoving>(&s));
    MovedVia e{1, 2.0f, 3.0f};
    Bench::AllocationCounter allocs(state);
    for (auto _ : state) {
        bus.Trigger(e);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(sinks.front().total);
}

// The baseline: no registration by event type and no connection handling, just one std::function
// call per handler, each passing its own copy of the record.
void BM_Trigger_FunctionLoop(benchmark::State& state) {
    std::vector<std::function<void(Moved)>> handlers;
    std::vector<Sink> sinks(static_cast<std::size_t>(state.range(0)));
    for (auto& s : sinks) handlers.emplace_back([p = &s](Moved e) { p->OnMoved(e); });
    Moved e{1, 2.0f, 3.0f};
    Bench::AllocationCounter allocs(state);
    for (auto _ : state) {
        for (const auto& handler : handlers) handler(e);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(sinks.front().total);
}

void BM_Trigger_Signals2(benchmark::State& state) {
    boost::signals2::signal<void(Moved)> signal;
    std::vector<Sink> sinks(static_cast<std::size_t>(state.range(0)));
    for (auto& s : sinks) signal.connect([p = &s](Moved e) { p->OnMoved(e); });
    Moved e{1, 2.0f, 3.0f};
    Bench::AllocationCounter allocs(state);
    for (auto _ : state) {
        signal(e);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(sinks.front().total);
}

void BM_Trigger_Sigc(benchmark::State& state) {
    sigc::signal<void(Moved)> signal;
    std::vector<Sink> sinks(static_cast<std::size_t>(state.range(0)));
    // The sinks are declared after the signal and so destroyed first; the trackable base then
    // removes their slots from the still living signal.
    for (auto& s : sinks) signal.connect(sigc::mem_fun(s, &Sink::OnMoved));
    Moved e{1, 2.0f, 3.0f};
    Bench::AllocationCounter allocs(state);
    for (auto _ : state) {
        signal.emit(e);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(sinks.front().total);
}

// One registration and its removal beside 10 registered handlers.
void BM_RegisterUnregister_Bus(benchmark::State& state) {
    EventAggregator bus;
    std::vector<Sink> sinks(11);
    // Starts at 1: sinks 1 to 10 stay registered throughout, and sink 0 is kept for the timed
    // pair.
    for (std::size_t i = 1; i < sinks.size(); ++i) bus.Register<Moved>(MakeHandler<&Sink::OnMoved>(&sinks[i]));
    Bench::AllocationCounter allocs(state);
    for (auto _ : state) {
        bus.Register<Moved>(MakeHandler<&Sink::OnMoved>(&sinks[0]));
        // No token is kept from the registration: an equal handler, built again from the same
        // method and sink, names the one to remove. Each iteration must end with the same ten, or
        // later ones would measure a longer list.
        bus.Unregister<Moved>(MakeHandler<&Sink::OnMoved>(&sinks[0]));
    }
}

void BM_RegisterUnregister_Signals2(benchmark::State& state) {
    boost::signals2::signal<void(Moved)> signal;
    std::vector<Sink> sinks(11);
    for (std::size_t i = 1; i < sinks.size(); ++i) signal.connect([p = &sinks[i]](Moved e) { p->OnMoved(e); });
    Bench::AllocationCounter allocs(state);
    for (auto _ : state) {
        // Removal goes through the returned connection, since two lambdas can't be compared.
        auto connection = signal.connect([p = &sinks[0]](Moved e) { p->OnMoved(e); });
        connection.disconnect();
    }
}

void BM_RegisterUnregister_Sigc(benchmark::State& state) {
    sigc::signal<void(Moved)> signal;
    std::vector<Sink> sinks(11);
    for (std::size_t i = 1; i < sinks.size(); ++i) signal.connect(sigc::mem_fun(sinks[i], &Sink::OnMoved));
    Bench::AllocationCounter allocs(state);
    for (auto _ : state) {
        auto connection = signal.connect(sigc::mem_fun(sinks[0], &Sink::OnMoved));
        connection.disconnect();
    }
}

// 1,000 events queued, then delivered to one handler. The peers have no queue of their own: they
// queue the records in a deque and emit each.
constexpr int kQueued = 1000;

// Times filling and delivery together, so time and allocations are per batch of 1,000 events, not
// per event.
void BM_Drain1000_Bus(benchmark::State& state) {
    EventAggregator bus;
    Sink sink;
    bus.Register<Moved>(MakeHandler<&Sink::OnMoved>(&sink));
    Bench::AllocationCounter allocs(state);
    for (auto _ : state) {
        for (int i = 0; i < kQueued; ++i) bus.TriggerAsync(Moved{i, 0.0f, 0.0f});
        bus.DispatchAsyncEvents();
    }
    benchmark::DoNotOptimize(sink.total);
}

// Shared by both peers, whose emit calls differ in form. The callable is a template parameter, so
// the compiler can inline it and no extra indirect call enters the timing. Handlers must be
// connected beforehand.
template <class Signal, class Emit>
void DrainWithDeque(benchmark::State& state, Signal& signal, Emit emit) {
    // Outlives the iterations, each of which leaves it empty for the next.
    std::deque<Moved> queue;
    Bench::AllocationCounter allocs(state);
    for (auto _ : state) {
        for (int i = 0; i < kQueued; ++i) queue.push_back(Moved{i, 0.0f, 0.0f});
        while (!queue.empty()) {
            // Copied out first, because pop_front destroys the element that front() refers to.
            Moved e = queue.front();
            queue.pop_front();
            emit(signal, e);
        }
    }
}

void BM_Drain1000_Signals2(benchmark::State& state) {
    boost::signals2::signal<void(Moved)> signal;
    Sink sink;
    signal.connect([p = &sink](Moved e) { p->OnMoved(e); });
    DrainWithDeque(state, signal, [](auto& s, const Moved& e) { s(e); });
    benchmark::DoNotOptimize(sink.total);
}

void BM_Drain1000_Sigc(benchmark::State& state) {
    sigc::signal<void(Moved)> signal;
    Sink sink;
    signal.connect(sigc::mem_fun(sink, &Sink::OnMoved));
    DrainWithDeque(state, signal, [](auto& s, const Moved& e) { s.emit(e); });
    benchmark::DoNotOptimize(sink.total);
}

// The trigger benchmarks take the same handler counts, so their results can be compared row by
// row.
BENCHMARK(BM_Trigger_Bus)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_TriggerInterface_Bus)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_Trigger_FunctionLoop)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_Trigger_Signals2)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_Trigger_Sigc)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_RegisterUnregister_Bus);
BENCHMARK(BM_RegisterUnregister_Signals2);
BENCHMARK(BM_RegisterUnregister_Sigc);
BENCHMARK(BM_Drain1000_Bus);
BENCHMARK(BM_Drain1000_Signals2);
BENCHMARK(BM_Drain1000_Sigc);

} // namespace

// Defines main, and so has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
