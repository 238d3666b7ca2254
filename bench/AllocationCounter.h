#pragma once
// Counts heap allocations in a benchmark program. Include it from exactly one source of a program:
// it replaces the global allocation functions.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

namespace Bench {
// Every thread's allocations, and those of the calling thread alone.
inline std::atomic<std::size_t> g_allocations{0};
inline thread_local std::size_t t_allocations = 0;

// Sets the "allocs" counter to the allocations per iteration made while it lives, on every thread
// of the program. With ThisThreadToo it also sets "thread_allocs" to those made by the thread that
// runs the benchmark (for a frame: the frame's own work, without the I/O workers beside it).
class AllocationCounter {
public:
    enum Scope { AllThreads, ThisThreadToo };
    explicit AllocationCounter(benchmark::State& state, Scope scope = AllThreads)
        : _state(state), _scope(scope), _start(g_allocations.load()), _threadStart(t_allocations) {}
    ~AllocationCounter() {
        // Both counts are taken before a counter is set: setting one allocates on this thread.
        const std::size_t all = g_allocations.load() - _start;
        const std::size_t thisThread = t_allocations - _threadStart;
        const double ops = static_cast<double>(_state.iterations());
        const auto perOp = [ops](std::size_t count) { return ops > 0 ? static_cast<double>(count) / ops : 0.0; };
        _state.counters["allocs"] = perOp(all);
        if (_scope == ThisThreadToo) _state.counters["thread_allocs"] = perOp(thisThread);
    }
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

private:
    benchmark::State& _state;
    Scope _scope;
    std::size_t _start;
    std::size_t _threadStart;
};
} // namespace Bench

// GCC may pair an inlined malloc with the library's operator delete and warn of a mismatch that is
// not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Out of line, so the compiler does not pair the malloc and free below with new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    Bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    ++Bench::t_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
