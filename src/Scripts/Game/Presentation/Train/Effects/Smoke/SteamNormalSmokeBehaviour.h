#pragma once
// A steam locomotive's idle smoke: it puffs while the train stands (speed ratio below 0.05).
#include <string>

#include "Scripts/Game/Presentation/Train/Effects/Smoke/NormalSmokeBehaviour.h"

namespace Game::Presentation::Train::Effects {

class SteamNormalSmokeBehaviour final : public Engine::Cloneable<SteamNormalSmokeBehaviour, NormalSmokeBehaviour> {
public:
    std::string TypeName() const override { return "SteamNormalSmokeBehaviour"; }
};

} // namespace Game::Presentation::Train::Effects
