/*
 * Keeps one handle to the city component: each registration replaces the handle before it, and the
 * getter resolves it again on each call.
 */
#include "Scripts/Game/Presentation/Managers/SceneRegistries/CityManager.h"

#include "Scripts/Game/Presentation/City/CityBehaviour.h"

namespace Game::Presentation::Managers {

void CityManager::RegisterVisual(City::CityBehaviour* cityBehaviour) {
    _cityBehaviour = Engine::Ref<City::CityBehaviour>(cityBehaviour);
}

City::CityBehaviour* CityManager::CityBehaviour() const { return _cityBehaviour.Get(); }

} // namespace Game::Presentation::Managers
