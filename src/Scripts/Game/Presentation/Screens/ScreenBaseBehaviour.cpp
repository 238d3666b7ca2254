#include "Scripts/Game/Presentation/Screens/ScreenBaseBehaviour.h"

#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/Managers/ScreenEvents.h"

namespace Game::Presentation::Screens {

void ScreenBaseBehaviour::SetActive(bool value) { SceneObject()->SetActive(value); }

Engine::Routine ScreenBaseBehaviour::Show(ScreenDetail initParams) {
    const Engine::Ref<ScreenBaseBehaviour> self(this);
    _isLoaded = false;
    co_await Load(std::move(initParams));
    // The routine belongs to the container: the screen may have gone while it loaded.
    if (!self) co_return;
    _isLoaded = true;
    TriggerEventAsync(Game::Behaviour::OnScreenChangedAndLoadedEvent{});
}

Engine::Routine ScreenBaseBehaviour::Load(ScreenDetail) { co_await Engine::WaitForNextFrame{}; }

} // namespace Game::Presentation::Screens
