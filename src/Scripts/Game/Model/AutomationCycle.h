#pragma once
// Time arithmetic shared by the idle-income cycles of the automation lines.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "Engine/Math/Mathf.h"
#include "Scripts/Game/Model/ValueObjects/MaterialItems.h"
#include "System/DateTime.h"
#include "System/TimeSpan.h"

namespace Game::Model::AutomationCycle {

// The share of a cycle of travelTime seconds between two times, within [0, 1]. A cycle of no
// length has no share to give: nothing accrues.
inline float CycleFraction(System::DateTime from, System::DateTime to, std::int32_t travelTime) {
    if (travelTime <= 0) return 0.0f;
    return Engine::Mathf::Clamp01(static_cast<float>((to - from).TotalSeconds()) / static_cast<float>(travelTime));
}

// Whole seconds from one time to another, the fraction cut off, kept within 32 bits.
inline std::int32_t WholeSeconds(System::DateTime from, System::DateTime to) {
    const std::int64_t seconds = (to - from).Ticks() / System::TimeSpan::TicksPerSecond;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

inline bool HasEntries(const ValueObjects::MaterialItems& items) { return items.Items && !items.Items->empty(); }

inline std::vector<ValueObjects::Material> Entries(const ValueObjects::MaterialItems& items) {
    return items.Items ? *items.Items : std::vector<ValueObjects::Material>{};
}

} // namespace Game::Model::AutomationCycle
