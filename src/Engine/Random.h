#pragma once
// The engine's one shared random source: xorshift128, written here so that a seed gives the same
// sequence on every machine and library version. Every draw is one step of the generator, and
// each Range or value() call is exactly one draw. The game never seeds; the executable seeds from
// the clock (SeedFromClock) and tests seed with InitState. Before either, the state is that of
// InitState(0).
//
// Scripted mode (tests): each call returns the next given value instead of drawing, and throws
// InvalidOperationException when the script is used up or a value does not fit the call.
#include <cstdint>
#include <vector>

namespace Engine {

class Random {
public:
    struct State {
        std::uint32_t x, y, z, w;
        friend bool operator==(const State&, const State&) = default;
    };

    static void InitState(int seed);
    static void SeedFromClock();
    static State GetState();
    static void SetState(const State& state);

    // [minInclusive, maxExclusive). Equal bounds give min; reversed bounds draw from
    // (maxExclusive, minInclusive]. Both still consume one draw.
    static int Range(int minInclusive, int maxExclusive);
    // Between the bounds with both ends included, bounds in either order.
    static float Range(float a, float b);
    // In [0, 1], both ends included.
    static float value();

    // Draws made since the last InitState, SetState or SeedFromClock; scripted answers count too.
    static std::uint64_t DrawCount();

    // Tests: the following calls answer these values in order (an int Range needs a whole number;
    // Range and value() return the value as given, not checked against the bounds).
    static void SetScript(std::vector<double> values);
    static void ClearScript();
    static bool IsScripted();
    static std::size_t ScriptRemaining();
};

} // namespace Engine
