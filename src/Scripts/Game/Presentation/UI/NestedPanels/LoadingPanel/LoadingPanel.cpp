/*
 * Counts down a pending show and steps the spinner's angle, both from the frame's delta time;
 * NotPending marks that no show is waiting.
 */
#include "Scripts/Game/Presentation/UI/NestedPanels/LoadingPanel/LoadingPanel.h"

#include "Engine/Time.h"

namespace Game::Presentation::UI {

void LoadingPanel::Hide() {
    _showLoadingPanelAfterTime = NotPending;
    if (Engine::SceneObject* content = Content.Get()) content->SetActive(false);
}

void LoadingPanel::Update() {
    const float dt = Engine::Time::DeltaTime();
    if (IsPending()) {
        _showLoadingPanelAfterTime -= dt;
        if (_showLoadingPanelAfterTime <= 0.0F) {
            _showLoadingPanelAfterTime = NotPending;
            if (Engine::SceneObject* content = Content.Get()) content->SetActive(true);
        }
    }
    Engine::SceneObject* content = Content.Get();
    if (content == nullptr || !content->ActiveInHierarchy()) return;
    _time -= dt;
    if (_time > 0.0F) return;
    _angle += RotationAngle;
    if (_angle > 360.0F) _angle -= 360.0F;
    // Adding the interval instead of resetting it carries the overshoot over: at -0.02 with a 0.1
    // interval, the next wait is 0.08 seconds.
    _time += TimePerOneRotationAngle;
    if (Engine::UIRect* rect = AnimatedRect.Get()) rect->SetLocalEulerAngles({0.0F, 0.0F, _angle});
}

} // namespace Game::Presentation::UI
