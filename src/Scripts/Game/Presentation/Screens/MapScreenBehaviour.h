#pragma once
// The era map's world screen: a remote screen over the scene of the era's map.
#include "Scripts/Game/Presentation/Screens/RemoteScreenBaseBehaviour.h"

namespace Game::Presentation::Screens {

class MapScreenBehaviour final : public Engine::Cloneable<MapScreenBehaviour, RemoteScreenBaseBehaviour> {
public:
    std::string TypeName() const override { return "MapScreenBehaviour"; }
};

} // namespace Game::Presentation::Screens
