#pragma once
// A diesel locomotive's idle smoke: it runs while the train stands (speed ratio below 0.05).
#include <string>

#include "Scripts/Game/Presentation/Train/Effects/Smoke/NormalSmokeBehaviour.h"

namespace Game::Presentation::Train::Effects {

class DieselNormalSmokeBehaviour final : public Engine::Cloneable<DieselNormalSmokeBehaviour, NormalSmokeBehaviour> {
public:
    std::string TypeName() const override { return "DieselNormalSmokeBehaviour"; }
};

} // namespace Game::Presentation::Train::Effects
