/*
 * Writes the fields into the shared render settings, so the controller applied last wins; linear
 * mode is what makes the start and end distances count.
 */
#include "Scripts/Game/Presentation/Utils/Atmosphere/FogController.h"

#include "Engine/RenderSettings.h"

namespace Game::Presentation::Utils {

void FogController::ApplyFogSettings() {
    Engine::RenderSettings::SetFog(true);
    Engine::RenderSettings::SetFogMode(Engine::FogMode::Linear);
    Engine::RenderSettings::SetFogColor(fogColor);
    Engine::RenderSettings::SetFogStartDistance(fogStart);
    Engine::RenderSettings::SetFogEndDistance(fogEnd);
}

} // namespace Game::Presentation::Utils
