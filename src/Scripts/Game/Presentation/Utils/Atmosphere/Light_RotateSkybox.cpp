/*
 * Turns the skybox by changing the rotation on the scene's own material, fetched at the first
 * update after enabling, and puts the old rotation back when disabled.
 */
#include "Scripts/Game/Presentation/Utils/Atmosphere/Light_RotateSkybox.h"

#include <cmath>

#include "Engine/Logger.h"
#include "Engine/RenderSettings.h"
#include "Engine/Time.h"

namespace Game::Presentation::Utils {

void Light_RotateSkybox::Update() {
    if (!_initialized) {
        // Set before the material check, so a missing skybox is logged once per enabling rather
        // than every frame.
        _initialized = true;
        _skyboxMaterial = Engine::RenderSettings::Skybox();
        if (_skyboxMaterial == nullptr) {
            Engine::Debug::DefaultLogger().Log(Engine::LogType::Warning,
                                               "Light_RotateSkybox: the scene has no skybox material");
            return;
        }
        _defaultRotation = _skyboxMaterial->GetFloat(RotationProperty);
        if (useDifferentStartingRotation) _skyboxMaterial->SetFloat(RotationProperty, startingRotation);
    }
    if (_skyboxMaterial == nullptr || rotationSpeed == 0.0F) return;
    const float rotation = _skyboxMaterial->GetFloat(RotationProperty) + Engine::Time::DeltaTime() * rotationSpeed;
    // The remainder keeps the sign of the dividend.
    _skyboxMaterial->SetFloat(RotationProperty, std::fmod(rotation, 360.0F));
}

void Light_RotateSkybox::OnDisable() {
    if (_skyboxMaterial != nullptr) {
        _skyboxMaterial->SetFloat(RotationProperty, _defaultRotation);
        _skyboxMaterial = nullptr;
    }
    _initialized = false;
}

} // namespace Game::Presentation::Utils
