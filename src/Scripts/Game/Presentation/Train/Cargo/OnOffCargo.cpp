/*
 * Switches the object at a threshold of the clamped fill; a fill equal to the threshold counts as
 * reached.
 */
#include "Scripts/Game/Presentation/Train/Cargo/OnOffCargo.h"

#include "Engine/SceneObject.h"

namespace Game::Presentation::Train::Cargo {

void OnOffCargo::SetRelative(float relative) {
    const bool reached = GetRelativeRange(relative) >= ShowThreshold;
    SceneObject()->SetActive(Reverse ? !reached : reached);
}

} // namespace Game::Presentation::Train::Cargo
