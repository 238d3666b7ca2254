#pragma once
// Stacked items that appear one by one: the first ceil(fill x count) objects are shown.
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/Train/Cargo/Cargo.h"

namespace Game::Presentation::Train::Cargo {

class PopCargo : public Engine::Cloneable<PopCargo, Cargo> {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> Objects;

    void SetRelative(float relative) override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(Objects);
    }
    std::string TypeName() const override { return "PopCargo"; }
};

} // namespace Game::Presentation::Train::Cargo
