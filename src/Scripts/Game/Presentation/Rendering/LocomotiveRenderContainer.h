#pragma once
// The render container that shows a locomotive or a passenger train's head. Only its part in the
// render-texture manager's pool exists so far: binding, release and counting its use of the
// gyroscope.
#include "Scripts/Game/Presentation/Rendering/BaseRenderContainer.h"

namespace Game::Presentation::Rendering {

class LocomotiveRenderContainer final : public Engine::Cloneable<LocomotiveRenderContainer, BaseRenderContainer> {
public:
    QUARROWE_TYPE_NAME(LocomotiveRenderContainer, "Game.Presentation.Rendering.LocomotiveRenderContainer");

    // One more or one fewer container uses the gyroscope (the render-texture manager counts them);
    // NullReferenceException without a context or its manager.
    void StartUsingGyro();
    void StopUsingGyro();

    std::string TypeName() const override { return "LocomotiveRenderContainer"; }
};

} // namespace Game::Presentation::Rendering
