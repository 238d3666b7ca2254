#include "Scripts/Game/Presentation/Rendering/LocomotiveRenderContainer.h"

#include "Scripts/Game/Presentation/Managers/RenderTexture/RenderTextureManager.h"

namespace Game::Presentation::Rendering {

namespace {

Managers::RenderTextureManager& Manager() {
    PresentationContext* context = BaseRenderContainer::Context();
    if (context == nullptr || context->RenderTextureManager() == nullptr) throw System::NullReferenceException();
    return *context->RenderTextureManager();
}

} // namespace

void LocomotiveRenderContainer::StartUsingGyro() { Manager().IncreaseContainersUsingGyro(); }

void LocomotiveRenderContainer::StopUsingGyro() { Manager().DecreaseContainersUsingGyro(); }

} // namespace Game::Presentation::Rendering
