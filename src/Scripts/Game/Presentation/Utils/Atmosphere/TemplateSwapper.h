#pragma once
// Data for the authors' scene tooling only: the template a tool would put in this object's place.
// It does nothing at run time.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"

namespace Game::Presentation::Utils {

class TemplateSwapper final : public Engine::Cloneable<TemplateSwapper> {
public:
    Engine::Ref<Engine::SceneObject> newTemplate;

    std::string TypeName() const override { return "TemplateSwapper"; }
};

} // namespace Game::Presentation::Utils
