#pragma once
// Frame-slot tests that let per-frame components do expensive refreshes only on every 7th, 13th
// or 29th frame (by the engine's frame count, so frame 0 passes all three).
#include "Engine/Time.h"

namespace Quarrowe::Common::Utils {

class UpdateState {
public:
    UpdateState() = delete;

    static bool HighPriorityPrimeUpdate() noexcept { return Engine::Time::FrameCount() % 7 == 0; }
    static bool MediumPriorityPrimeUpdate() noexcept { return Engine::Time::FrameCount() % 13 == 0; }
    static bool LowPriorityPrimeUpdate() noexcept { return Engine::Time::FrameCount() % 29 == 0; }
};

} // namespace Quarrowe::Common::Utils
