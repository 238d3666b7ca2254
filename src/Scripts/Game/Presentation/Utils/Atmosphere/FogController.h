#pragma once
// Turns on the scene's linear fog with its colour and distances each time the component is
// enabled; disabling it leaves the fog as it is.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Color.h"

namespace Game::Presentation::Utils {

class FogController final : public Engine::Cloneable<FogController> {
public:
    Engine::Color fogColor{0.5F, 0.5F, 0.5F, 1.0F};
    float fogStart = 5.0F;
    float fogEnd = 25.0F;

    void ApplyFogSettings();

    std::string TypeName() const override { return "FogController"; }

protected:
    void OnEnable() override { ApplyFogSettings(); }
};

} // namespace Game::Presentation::Utils
