/*
 * Shows a growing prefix of the object list as the load rises.
 */
#include "Scripts/Game/Presentation/Train/Cargo/PopCargo.h"

#include <cmath>

namespace Game::Presentation::Train::Cargo {

void PopCargo::SetRelative(float relative) {
    if (Objects.empty()) return;
    // With 4 objects, a fill of 0.3 gives ceil(1.2) = 2.
    const float shown = std::ceil(GetRelativeRange(relative) * static_cast<float>(Objects.size()));
    for (std::size_t i = 0; i < Objects.size(); ++i) Objects[i]->SetActive(static_cast<float>(i) < shown);
}

} // namespace Game::Presentation::Train::Cargo
