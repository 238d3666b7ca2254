#include "Engine/Random.h"

#include <cfloat>
#include <chrono>
#include <cmath>
#include <deque>
#include <mutex>
#include <optional>
#include <random>

#include "System/Exception.h"

namespace Engine {

namespace {

struct Generator {
    std::mutex mutex;
    Random::State state{};
    std::uint64_t draws = 0;
    std::optional<std::deque<double>> script;

    Generator() { Seed(0); }

    void Seed(std::uint32_t seed) {
        // Each word follows from the one before, so neighbouring seeds start far apart; the state
        // can never be all zero, which xorshift could not leave.
        state.x = seed;
        state.y = state.x * 1812433253u + 1u;
        state.z = state.y * 1812433253u + 1u;
        state.w = state.z * 1812433253u + 1u;
        draws = 0;
    }

    std::uint32_t Next() {
        std::uint32_t t = state.x ^ (state.x << 11);
        state.x = state.y;
        state.y = state.z;
        state.z = state.w;
        state.w = state.w ^ (state.w >> 19) ^ t ^ (t >> 8);
        ++draws;
        return state.w;
    }

    // The next scripted answer, or nothing when no script is set.
    std::optional<double> Scripted() {
        if (!script) return std::nullopt;
        if (script->empty()) throw System::InvalidOperationException("The random script has no values left.");
        const double v = script->front();
        script->pop_front();
        ++draws;
        return v;
    }
};

Generator& Get() {
    static Generator generator;
    return generator;
}

float ScriptedFloat(double v) {
    // Out-of-range double to float is undefined, so refuse it as a script mistake.
    if (std::isfinite(v) && std::fabs(v) > static_cast<double>(FLT_MAX)) {
        throw System::InvalidOperationException("The scripted random value does not fit a float.");
    }
    return static_cast<float>(v);
}

float UnitFloat(std::uint32_t bits) {
    // 23 bits over 2^23 - 1 steps reach both 0 and 1 exactly.
    return static_cast<float>(bits & 0x7FFFFFu) / 8388607.0f;
}

} // namespace

void Random::InitState(int seed) {
    auto& g = Get();
    std::lock_guard lock(g.mutex);
    g.Seed(static_cast<std::uint32_t>(seed));
}

void Random::SeedFromClock() {
    std::random_device device;
    const auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    auto& g = Get();
    std::lock_guard lock(g.mutex);
    g.Seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)) ^ device());
}

Random::State Random::GetState() {
    auto& g = Get();
    std::lock_guard lock(g.mutex);
    return g.state;
}

void Random::SetState(const State& state) {
    if (state.x == 0 && state.y == 0 && state.z == 0 && state.w == 0) {
        throw System::ArgumentException("A random state cannot be all zero. (Parameter 'state')");
    }
    auto& g = Get();
    std::lock_guard lock(g.mutex);
    g.state = state;
    g.draws = 0;
}

int Random::Range(int minInclusive, int maxExclusive) {
    auto& g = Get();
    std::lock_guard lock(g.mutex);
    if (const auto scripted = g.Scripted()) {
        const double v = *scripted;
        if (!(v >= -2147483648.0 && v <= 2147483647.0) || std::trunc(v) != v) {
            throw System::InvalidOperationException("The scripted random value is not an int.");
        }
        return static_cast<int>(v);
    }
    const std::uint32_t r = g.Next();
    // Spans are taken in unsigned arithmetic: max - min may not fit an int.
    const auto min = static_cast<std::uint32_t>(minInclusive);
    const auto max = static_cast<std::uint32_t>(maxExclusive);
    if (maxExclusive > minInclusive) return static_cast<int>(min + r % (max - min));
    if (maxExclusive < minInclusive) return static_cast<int>(min - r % (min - max));
    return minInclusive;
}

float Random::Range(float a, float b) {
    auto& g = Get();
    std::lock_guard lock(g.mutex);
    if (const auto scripted = g.Scripted()) return ScriptedFloat(*scripted);
    const float t = UnitFloat(g.Next());
    // Exactly a at t = 0 and exactly b at t = 1, and no b - a term that could overflow.
    return t * b + (1.0f - t) * a;
}

float Random::value() {
    auto& g = Get();
    std::lock_guard lock(g.mutex);
    if (const auto scripted = g.Scripted()) return ScriptedFloat(*scripted);
    return UnitFloat(g.Next());
}

std::uint64_t Random::DrawCount() {
    auto& g = Get();
    std::lock_guard lock(g.mutex);
    return g.draws;
}

void Random::SetScript(std::vector<double> values) {
    auto& g = Get();
    std::lock_guard lock(g.mutex);
    g.script.emplace(values.begin(), values.end());
}

void Random::ClearScript() {
    auto& g = Get();
    std::lock_guard lock(g.mutex);
    g.script.reset();
}

bool Random::IsScripted() {
    auto& g = Get();
    std::lock_guard lock(g.mutex);
    return g.script.has_value();
}

std::size_t Random::ScriptRemaining() {
    auto& g = Get();
    std::lock_guard lock(g.mutex);
    return g.script ? g.script->size() : 0;
}

} // namespace Engine
