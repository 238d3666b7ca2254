#include "Scripts/Game/Presentation/City/CityBehaviour.h"

#include "Scripts/Game/Presentation/Managers/SceneRegistries/CityManager.h"

namespace Game::Presentation::City {

void CityBehaviour::Awake() {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    if (Managers::CityManager* city = context->City()) city->RegisterVisual(this);
}

} // namespace Game::Presentation::City
