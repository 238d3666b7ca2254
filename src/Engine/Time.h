#pragma once
// Frame time as game code reads it. The frame driver sets it at the start of each frame.
// Game time and deltas are single-precision; real time is a double (with a
// float accessor) and is read fresh from the driver's clock at each call.
#include <cstdint>

namespace Engine {

class Clock;

class Time {
public:
    Time() = delete;

    // Scaled and capped at MaximumDeltaTime.
    static float DeltaTime() noexcept;
    // Game seconds since start: the sum of the deltas, including this frame's.
    static float GameTime() noexcept;
    // The real frame delta, neither scaled nor capped.
    static float UnscaledDeltaTime() noexcept;
    static float UnscaledTime() noexcept;
    static double RealtimeSinceStartup() noexcept;
    static float RealtimeSinceStartupAsFloat() noexcept;
    // 1 in the first frame; 0 before it.
    static std::int32_t FrameCount() noexcept;

    static float TimeScale() noexcept;
    static void SetTimeScale(float scale);
    // 1/3 s unless changed.
    static float MaximumDeltaTime() noexcept;
    static void SetMaximumDeltaTime(float seconds);
    // Frames per second the executable paces at; -1 (the default) runs unpaced.
    static int TargetFrameRate() noexcept;
    static void SetTargetFrameRate(int framesPerSecond) noexcept;

    // The clock RealtimeSinceStartup reads; nullptr falls back to a process-wide real clock.
    static void SetClock(const Clock* clock) noexcept;
    // Starts a frame: frame count + 1, deltas from the raw real delta.
    static void BeginFrame(double rawDeltaSeconds) noexcept;
    // Tests: back to the state before the first frame (scale 1, cap 1/3 s, unpaced).
    static void Reset() noexcept;
};

} // namespace Engine
