#pragma once
// The headquarters' world screen: a remote screen over the headquarters scene.
#include "Scripts/Game/Presentation/Screens/RemoteScreenBaseBehaviour.h"

namespace Game::Presentation::Screens {

class HQScreenBehaviour final : public Engine::Cloneable<HQScreenBehaviour, RemoteScreenBaseBehaviour> {
public:
    std::string TypeName() const override { return "HQScreenBehaviour"; }
};

} // namespace Game::Presentation::Screens
