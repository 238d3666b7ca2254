/*
 * Holds the frame's time values in one process-wide state that BeginFrame advances and the getters
 * read. The raw delta feeds the unscaled values as it is, then is capped and scaled for game time.
 * BeginFrame must run before a frame's readers, or they still see the previous frame's values.
 * Real time bypasses these totals and asks a clock directly.
 */
#include "Engine/Time.h"

#include <optional>

#include "Engine/Clock.h"
#include "Engine/LocalTime.h"
#include "System/DateTime.h"
#include "System/Exception.h"

namespace Engine {

namespace {

struct TimeState {
    float deltaTime = 0.0F;
    float unscaledDeltaTime = 0.0F;
    // Running totals in double: a float sum of frame deltas is seconds off within an hour.
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    std::int32_t frameCount = 0;
    float timeScale = 1.0F;
    float maximumDeltaTime = 1.0F / 3.0F;
    int targetFrameRate = -1;
    const Clock* clock = nullptr;
    std::optional<System::DateTime> localNow; // this frame's reading, once taken
};

TimeState& State() {
    static TimeState state;
    return state;
}

const Clock& ProcessClock() {
    static const RealClock clock;
    return clock;
}

} // namespace

float Time::DeltaTime() noexcept { return State().deltaTime; }
float Time::GameTime() noexcept { return static_cast<float>(State().gameTime); }
float Time::UnscaledDeltaTime() noexcept { return State().unscaledDeltaTime; }
float Time::UnscaledTime() noexcept { return static_cast<float>(State().unscaledTime); }

double Time::RealtimeSinceStartup() noexcept {
    const Clock* clock = State().clock;
    return clock ? clock->Now() : ProcessClock().Now();
}

float Time::RealtimeSinceStartupAsFloat() noexcept { return static_cast<float>(RealtimeSinceStartup()); }

System::DateTime FrameLocalNow() {
    std::optional<System::DateTime>& now = State().localNow;
    // Taken on the first request in a frame and shared by later ones, so callers within one frame
    // agree on the time; BeginFrame drops it.
    if (!now) now = System::DateTime::Now();
    return *now;
}

std::int32_t Time::FrameCount() noexcept { return State().frameCount; }

float Time::TimeScale() noexcept { return State().timeScale; }

void Time::SetTimeScale(float scale) {
    // The negated test also refuses NaN, for which a plain scale < 0 would be false.
    if (!(scale >= 0.0F)) throw System::ArgumentOutOfRangeException("Time scale must be a non-negative number.");
    State().timeScale = scale;
}

float Time::MaximumDeltaTime() noexcept { return State().maximumDeltaTime; }

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0F)) throw System::ArgumentOutOfRangeException("The maximum delta time must be positive.");
    State().maximumDeltaTime = seconds;
}

int Time::TargetFrameRate() noexcept { return State().targetFrameRate; }

void Time::SetTargetFrameRate(int framesPerSecond) noexcept {
    State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

void Time::SetClock(const Clock* clock) noexcept { State().clock = clock; }

void Time::BeginFrame(double rawDeltaSeconds) noexcept {
    TimeState& s = State();
    // Negative and NaN deltas count as 0, so time does not run backwards.
    const double rawExact = rawDeltaSeconds > 0.0 ? rawDeltaSeconds : 0.0;
    const float raw = static_cast<float>(rawExact);
    ++s.frameCount;
    s.localNow.reset();
    s.unscaledDeltaTime = raw;
    s.unscaledTime += rawExact;
    // The cap comes before the scale: a 0.5 s frame with cap 0.25 and scale 2 gives a delta of
    // 0.5.
    const float capped = raw < s.maximumDeltaTime ? raw : s.maximumDeltaTime;
    s.deltaTime = capped * s.timeScale;
    s.gameTime += static_cast<double>(s.deltaTime);
}

void Time::Reset() noexcept {
    // The clock is carried over the reset. It is a borrowed pointer, so its owner must keep it
    // alive while it is set.
    const Clock* clock = State().clock;
    State() = TimeState{};
    State().clock = clock;
}

} // namespace Engine
