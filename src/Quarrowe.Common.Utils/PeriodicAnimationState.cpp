/*
 * Entering and exiting only flip the active and enabled flags, objects first; putting an animation
 * back at its base is left to ResetAndDisable.
 */
#include "Quarrowe.Common.Utils/PeriodicAnimationState.h"

namespace Quarrowe::Common::Utils {

void PeriodicAnimationState::Enter() {
    for (const auto& object : _objects) object->SetActive(true);
    for (const auto& animation : _animations) animation->SetEnabled(true);
}

void PeriodicAnimationState::Exit() {
    for (const auto& object : _objects) object->SetActive(false);
    for (const auto& animation : _animations) animation->SetEnabled(false);
}

} // namespace Quarrowe::Common::Utils
