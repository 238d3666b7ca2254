/*
 * Drives the animator with the clamped fill, so loads beyond 0..1 never overshoot.
 */
#include "Scripts/Game/Presentation/Train/Cargo/AnimatedCargo.h"

namespace Game::Presentation::Train::Cargo {

void AnimatedCargo::SetRelative(float relative) { Animator->SetFloat(FloatName, GetRelativeRange(relative)); }

} // namespace Game::Presentation::Train::Cargo
