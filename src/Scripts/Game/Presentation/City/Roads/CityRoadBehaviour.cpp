/*
 * Switches the road models to match a piece kind. Entries sharing a kind are switched together,
 * and a kind not listed leaves every paired model inactive.
 */
#include "Scripts/Game/Presentation/City/Roads/CityRoadBehaviour.h"

#include <algorithm>

namespace Game::Presentation::City::Roads {

void CityRoadBehaviour::SetType(City::CityRoadType type) {
    const std::size_t count = std::min(Types.size(), Visuals.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (Engine::SceneObject* visual = Visuals[i].Get()) visual->SetActive(Types[i] == type);
    }
}

} // namespace Game::Presentation::City::Roads
