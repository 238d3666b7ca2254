#pragma once
// A world screen whose scene is loaded before it shows: the era map, the depot show-room and the
// headquarters, each at the address its init parameters name.
#include "Scripts/Game/Presentation/Screens/RemoteScreenBaseBehaviour.h"

namespace Game::Presentation::Screens {

class RemoteWorldScreenBehaviour final : public Engine::Cloneable<RemoteWorldScreenBehaviour, RemoteScreenBaseBehaviour> {
};

} // namespace Game::Presentation::Screens
