#pragma once
// Shows its object from a local fill of ShowThreshold on (below it with Reverse).
#include <string>

#include "Scripts/Game/Presentation/Train/Cargo/Cargo.h"

namespace Game::Presentation::Train::Cargo {

class OnOffCargo : public Engine::Cloneable<OnOffCargo, Cargo> {
public:
    float ShowThreshold = 0.5f;
    bool Reverse = false;

    void SetRelative(float relative) override;

    std::string TypeName() const override { return "OnOffCargo"; }
};

} // namespace Game::Presentation::Train::Cargo
