/*
 * Makes the scene that holds this screen's object the active one, then leaves the one-frame wait
 * to the base Load.
 */
#include "Scripts/Game/Presentation/Screens/WorldScreenBehaviour.h"

#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"

namespace Game::Presentation::Screens {

Engine::Routine WorldScreenBehaviour::Load(ScreenDetail initParams) {
    Engine::SceneManager::SetActiveScene(SceneObject()->Scene());
    co_await ScreenBaseBehaviour::Load(std::move(initParams));
}

} // namespace Game::Presentation::Screens
