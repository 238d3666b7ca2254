/*
 * Passes the clamped fill to a shader property.
 */
#include "Scripts/Game/Presentation/Train/Cargo/ShaderAnimatedCargo.h"

#include "System/Exception.h"

namespace Game::Presentation::Train::Cargo {

void ShaderAnimatedCargo::SetRelative(float relative) {
    Engine::Material* material = Renderer->GetMaterial();
    // A missing material raises an exception here, which ends the update instead of skipping this
    // cargo.
    if (material == nullptr) throw System::NullReferenceException("The cargo's renderer has no material.");
    material->SetFloat(FadeProperty, GetRelativeRange(relative));
}

} // namespace Game::Presentation::Train::Cargo
