#pragma once
// A world screen that may bring a scene of its own: loaded additively when the screen loads,
// unloaded when it hides.
#include <string>

#include "Scripts/Game/Presentation/Screens/ScreenBaseBehaviour.h"

namespace Game::Presentation::Screens {

class SingleSceneWorldScreenBehaviour final
    : public Engine::Cloneable<SingleSceneWorldScreenBehaviour, ScreenBaseBehaviour> {
public:
    // Empty for none.
    std::string AdditiveSceneName;

    Engine::Routine Load(ScreenDetail initParams) override;
    void Hide() override;
};

} // namespace Game::Presentation::Screens
