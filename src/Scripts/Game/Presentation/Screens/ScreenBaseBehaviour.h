#pragma once
// One screen: one half (world or UI) of a main screen, held by a screen container. It is inactive
// unless it is its container's shown screen, and it is loaded from the end of its Load routine to
// the start of its next Show.
#include "Engine/Routine.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/Managers/ScreenEnum.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Screens/ScreenInitParameters.h"

namespace Game::Presentation::Screens {

class ScreenBaseBehaviour : public Quarrowe::Common::NuvoEngineBehavior<PresentationContext> {
public:
    // Set by the scene.
    Managers::ScreenEnum ScreenType = Managers::ScreenEnum::Station;

    bool IsLoaded() const noexcept { return _isLoaded; }
    // 1 unless a screen says otherwise.
    virtual float LoadingProgress() const { return 1.0F; }
    void SetActive(bool value);

    // Not loaded, then the screen's Load to its end, then loaded and the loaded event queued. Runs
    // on the container, so hiding the screen meanwhile does not end it.
    Engine::Routine Show(ScreenDetail initParams);
    // Waits one frame here.
    virtual Engine::Routine Load(ScreenDetail initParams);
    virtual void Hide() {}

protected:
    ScreenBaseBehaviour() = default;
    ScreenBaseBehaviour(const ScreenBaseBehaviour&) = default;

private:
    bool _isLoaded = false;
};

} // namespace Game::Presentation::Screens
