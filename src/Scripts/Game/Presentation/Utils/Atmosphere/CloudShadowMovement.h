#pragma once
// Drifts the cookie pattern a light projects (the clouds' shadows): mostly sideways, with a new
// random target speed every speedChangeInterval seconds of game time that the current speed
// eases into.
#include <string>

#include "Engine/Component.h"
#include "Engine/Light.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"

namespace Game::Presentation::Utils {

class CloudShadowMovement final : public Engine::Cloneable<CloudShadowMovement> {
public:
    // The light on the component's own object when unset.
    Engine::Ref<Engine::Light> mainLight;
    float minSpeed = 5.0F;
    float maxSpeed = 80.0F;
    float speedChangeInterval = 10.0F;
    float transitionSpeed = 0.05F;
    Engine::Vector2 currentSpeed;
    Engine::Vector2 targetSpeed;
    float nextSpeedChange = 0.0F;
    Engine::Vector2 offset;
    Engine::Ref<Engine::UniversalAdditionalLightData> lightData;

    // x in ±[minSpeed, maxSpeed], y drawn alike and halved; magnitude then sign, x first.
    Engine::Vector2 GetNewRandomSpeed() const;

    std::string TypeName() const override { return "CloudShadowMovement"; }
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(mainLight);
        map(lightData);
    }

protected:
    void Start() override;
    void Update() override;
};

} // namespace Game::Presentation::Utils
