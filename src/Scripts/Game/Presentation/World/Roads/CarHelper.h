#pragma once
// A scene component holding a car template; nothing reads it.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"

namespace Game::Presentation::World {

class CarHelper : public Engine::Cloneable<CarHelper> {
public:
    Engine::Ref<Engine::SceneObject> CarTemplate;

    std::string TypeName() const override { return "CarHelper"; }
};

} // namespace Game::Presentation::World
