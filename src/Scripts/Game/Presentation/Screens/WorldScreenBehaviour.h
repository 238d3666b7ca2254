#pragma once
// A screen that lives in the world scene (the station): showing it makes its own scene the active
// scene again, after a remote screen's scene had taken that place.
#include "Scripts/Game/Presentation/Screens/ScreenBaseBehaviour.h"

namespace Game::Presentation::Screens {

class WorldScreenBehaviour final : public Engine::Cloneable<WorldScreenBehaviour, ScreenBaseBehaviour> {
public:
    Engine::Routine Load(ScreenDetail initParams) override;

    std::string TypeName() const override { return "WorldScreenBehaviour"; }
};

} // namespace Game::Presentation::Screens
