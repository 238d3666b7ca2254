#pragma once
// The train-track test screen's HUD switch: 3 seconds after it starts the whole game HUD is hidden
// at once, so that the view is free.
#include <string>

#include "Engine/Component.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Debug {

class DebugTrainTrackHUDController
    : public Engine::Cloneable<DebugTrainTrackHUDController, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr float HideDelay = 3.0F;

    // HUDStateChanged with no popup name and HideEverythingImmediately.
    void HideHUD();

    std::string TypeName() const override { return "DebugTrainTrackHUDController"; }

protected:
    void Start() override;
};

} // namespace Game::Presentation::Debug
