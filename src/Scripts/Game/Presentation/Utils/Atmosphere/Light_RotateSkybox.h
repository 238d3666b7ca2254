#pragma once
// Turns the scene's sky material slowly ("_Rotation", degrees, wrapping at ±360 with the sign of
// the speed) and gives the material back its own rotation when disabled; the next enable starts
// over from that rotation (or from startingRotation).
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Material.h"

namespace Game::Presentation::Utils {

class Light_RotateSkybox final : public Engine::Cloneable<Light_RotateSkybox> {
public:
    static constexpr const char* RotationProperty = "_Rotation";

    float rotationSpeed = -3.0F;
    bool useDifferentStartingRotation = false;
    float startingRotation = 0.0F;

    // A copy has not taken a material yet.
    Light_RotateSkybox() = default;
    Light_RotateSkybox(const Light_RotateSkybox& other)
        : Cloneable(other), rotationSpeed(other.rotationSpeed),
          useDifferentStartingRotation(other.useDifferentStartingRotation), startingRotation(other.startingRotation) {}

    std::string TypeName() const override { return "Light_RotateSkybox"; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    std::shared_ptr<Engine::Material> _skyboxMaterial;
    float _defaultRotation = 0.0F;
    bool _initialized = false;
};

} // namespace Game::Presentation::Utils
