/*
 * Converts a wagon's load to the local fill.
 */
#include "Scripts/Game/Presentation/Train/Cargo/Cargo.h"

#include "Engine/Math/Mathf.h"

namespace Game::Presentation::Train::Cargo {

float Cargo::GetRelativeRange(float relative) const {
    // Equal bounds would divide by zero below. For a range of 0.2 to 0.6, a load of 0.3 gives
    // 0.25.
    if (ActiveRange.x == ActiveRange.y) return 0.0f;
    return Engine::Mathf::Clamp01((relative - ActiveRange.x) / (ActiveRange.y - ActiveRange.x));
}

} // namespace Game::Presentation::Train::Cargo
