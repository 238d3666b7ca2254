#pragma once
// Counts heap allocations in a benchmark program. Include it from exactly one source of a program:
// it replaces the global allocation functions.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

namespace Bench {
inline std::atomic<std::size_t> g_allocations{0};

// Sets the "allocs" counter to the allocations per iteration made while it lives.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state) : _state(state), _start(g_allocations.load()) {}
    ~AllocationCounter() {
        const double ops = static_cast<double>(_state.iterations());
        _state.counters["allocs"] = ops > 0 ? static_cast<double>(g_allocations.load() - _start) / ops : 0.0;
    }
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

private:
    benchmark::State& _state;
    std::size_t _start;
};
} // namespace Bench

// GCC may pair an inlined malloc with the library's operator delete and warn of a mismatch that is
// not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Out of line, so the compiler does not pair the malloc and free below with new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    Bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
