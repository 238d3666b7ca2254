/*
 * Runs the flare as two chained routines: ShowRoutine waits, turns the element, lights the effect
 * and calls Hide, whose routine waits again and then calls back. Init must come first, as it
 * darkens the effect and stores the callback.
 */
#include "Scripts/Game/Presentation/VisualUpgrade/VisualUpgradeFlareBehaviour.h"

#include <cmath>

#include "Engine/Camera.h"
#include "Engine/Math/Quaternion.h"
#include "System/Exception.h"

namespace Game::Presentation::VisualUpgrade {

void VisualUpgradeFlareBehaviour::Init(const Engine::Ref<Engine::Transform>& camera, VisualUpgradeHideCallback onHide) {
    _mainCamera = camera;
    Init(std::move(onHide));
}

// Called on its own, this keeps the camera from an earlier Init or Show.
void VisualUpgradeFlareBehaviour::Init(VisualUpgradeHideCallback onHide) {
    if (!FlareEffect) throw System::NullReferenceException();
    FlareEffect->SetActive(false);
    _onHideCallback = std::move(onHide);
}

void VisualUpgradeFlareBehaviour::Show() { Engine::StartRoutine(this, ShowRoutine()); }

void VisualUpgradeFlareBehaviour::Hide() { Engine::StartRoutine(this, HideRoutine()); }

Engine::Routine VisualUpgradeFlareBehaviour::ShowRoutine() {
    co_await Engine::WaitForSeconds{ShowDelay};
    // The lookup comes after the wait, and its result is kept for later shows.
    if (!_mainCamera) {
        // Without a main camera the routine fails, as a missing camera would in any frame.
        Engine::Camera* camera = Engine::Camera::Main();
        if (camera == nullptr) throw System::NullReferenceException();
        _mainCamera = Engine::Ref<Engine::Transform>(camera->Transform());
    }
    // fmod keeps the sign of its input, so -90 stays -90 and the next line makes it 270; 450
    // becomes 90.
    float yaw = std::fmod(_mainCamera->EulerAngles().y, 360.0F);
    if (yaw < 0.0F) yaw += 360.0F;
    // Only the heading is taken over, so the flare stays upright when the camera is tilted.
    Transform()->SetRotation(Engine::Quaternion::Euler(0.0F, yaw, 0.0F));
    if (!FlareEffect) throw System::NullReferenceException();
    FlareEffect->SetActive(true);
    Hide();
}

Engine::Routine VisualUpgradeFlareBehaviour::HideRoutine() {
    co_await Engine::WaitForSeconds{HideDelay};
    // Only the callback happens here; the effect object is not touched.
    Call(_onHideCallback, this);
}

} // namespace Game::Presentation::VisualUpgrade
