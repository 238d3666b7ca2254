/*
 * Start finds the light and its additional data and draws a first speed; Update then eases the
 * speed towards the target, adds it to the offset and writes the offset to the light's cookie.
 */
#include "Scripts/Game/Presentation/Utils/Atmosphere/CloudShadowMovement.h"

#include "Engine/Math/Mathf.h"
#include "Engine/Random.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"

namespace Game::Presentation::Utils {

namespace {

// Separate draws for size and sign keep the result away from zero: 5 and 80 give -80 to -5 or 5 to
// 80.
float SignedMagnitude(float min, float max) {
    const float magnitude = Engine::Random::Range(min, max);
    return Engine::Random::Range(0.0F, 1.0F) > 0.5F ? magnitude : -magnitude;
}

} // namespace

Engine::Vector2 CloudShadowMovement::GetNewRandomSpeed() const {
    const float x = SignedMagnitude(minSpeed, maxSpeed);
    const float y = SignedMagnitude(minSpeed, maxSpeed) * 0.5F;
    return {x, y};
}

void CloudShadowMovement::Start() {
    if (!mainLight) mainLight = Engine::Ref<Engine::Light>(SceneObject()->GetComponent<Engine::Light>());
    if (Engine::Light* light = mainLight.Get()) {
        Engine::SceneObject* object = light->SceneObject();
        auto* data = object->GetComponent<Engine::UniversalAdditionalLightData>();
        if (data == nullptr) data = object->AddComponent<Engine::UniversalAdditionalLightData>();
        lightData = Engine::Ref<Engine::UniversalAdditionalLightData>(data);
    }
    targetSpeed = GetNewRandomSpeed();
    currentSpeed = targetSpeed;
}

void CloudShadowMovement::Update() {
    Engine::UniversalAdditionalLightData* data = lightData.Get();
    // Without a light or its data nothing advances, not even the speed timer.
    if (!mainLight || data == nullptr) return;
    if (Engine::Time::GameTime() >= nextSpeedChange) {
        targetSpeed = GetNewRandomSpeed();
        nextSpeedChange = Engine::Time::GameTime() + speedChangeInterval;
    }
    const float deltaTime = Engine::Time::DeltaTime();
    // With the default 0.05 and a frame of 0.02 s, k is 0.001, so a speed gap of 50 closes by 0.05
    // in that frame. The clamp prevents overshooting on long frames.
    const float k = Engine::Mathf::Clamp01(transitionSpeed * deltaTime);
    currentSpeed = currentSpeed + (targetSpeed - currentSpeed) * k;
    offset = offset + currentSpeed * deltaTime;
    data->SetLightCookieOffset(offset);
}

} // namespace Game::Presentation::Utils
