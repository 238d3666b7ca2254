/*
 * Load takes the region from its parameters, records it and announces it; Hide forgets it before
 * the base releases the scene.
 */
#include "Scripts/Game/Presentation/Screens/RegionScreenBehaviour.h"

#include "Scripts/Game/Model/Region/RegionModelEvents.h"
#include "System/Exception.h"

namespace Game::Presentation::Screens {

Engine::Routine RegionScreenBehaviour::Load(ScreenDetail initParams) {
    const auto* region = dynamic_cast<const RegionScreenInitParameters*>(initParams.get());
    if (region == nullptr) throw System::ArgumentException("RegionId parameter is missing");
    // Recorded before the event goes out, so a listener that asks for ActiveRegionId finds the new
    // region.
    _activeRegionId = region->RegionId;
    TriggerEvent(Game::Model::Region::RegionModelEvents::RegionLoadedEvent{region->RegionId});
    co_await ScreenBaseBehaviour::Load(std::move(initParams));
}

void RegionScreenBehaviour::Hide() {
    _activeRegionId.reset();
    RemoteScreenBaseBehaviour::Hide();
}

} // namespace Game::Presentation::Screens
