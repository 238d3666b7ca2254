#pragma once
// A pile whose pieces appear one after another in filling order, each growing from its empty to
// its full scale and rising while the load passes through its own share of the range. A missing
// piece is logged on every call and skipped.
#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/Train/Cargo/Cargo.h"

namespace Game::Presentation::Train::Cargo {

class PopScaleCargo : public Engine::Cloneable<PopScaleCargo, Cargo> {
public:
    Engine::Vector3 EmptyScale = Engine::Vector3(1.0f, 1.0f, 1.0f);
    Engine::Vector3 FullScale = Engine::Vector3(1.0f, 1.0f, 1.0f);
    // Height when empty (x) and when full (y).
    Engine::Vector2 PositionY;
    std::vector<Engine::Ref<Engine::SceneObject>> Objects;

    void SetRelative(float relative) override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(Objects);
    }
    std::string TypeName() const override { return "PopScaleCargo"; }
};

} // namespace Game::Presentation::Train::Cargo
