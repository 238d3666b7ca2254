/*
 * Animates a single message from two timestamps. The ShowText overloads end in one that stores the
 * start position, the start time and the end time and activates the object. Update then derives
 * position and alpha from the elapsed share of that span, and deactivates the object once the time
 * is over and the alpha has reached zero. The alpha curve therefore has to end at zero, or the
 * object stays active.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/FloatingNotificationTextBehaviour.h"

#include <algorithm>
#include <limits>

#include "Engine/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/UI/Utils/RenderUtils.h"
#include "Scripts/Utils/MathUtils.h"

namespace Game::Presentation::SharedWidgets {

namespace {
using Quarrowe::Common::Popups::FloatingNotificationTextProvider;
using UIUtils = Game::Presentation::RenderUtils;
} // namespace

void FloatingNotificationTextBehaviour::Awake() {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0.0F);
    SceneObject()->SetActive(false);
    FloatingNotificationTextProvider::Register(this);
}

// Withdraws the raw pointer registered in Awake before the object is gone.
void FloatingNotificationTextBehaviour::OnDestroy() { FloatingNotificationTextProvider::Unregister(this); }

void FloatingNotificationTextBehaviour::ShowText(std::string_view text, float duration) {
    const Engine::Vector2 centre = ::Utils::MathUtils::ScreenCenter2D();
    ShowText(text, duration, Engine::Vector3{centre.x, centre.y, 0.0F}, false);
}

void FloatingNotificationTextBehaviour::ShowText(std::string_view text, float duration,
                                                 const Engine::Vector3& startPosition, bool isWorldPosition) {
    SceneObject()->SetActive(true);
    Engine::Vector3 screen = startPosition;
    if (isWorldPosition) {
        const Engine::Camera* camera = Engine::Camera::Main();
        // Without a main camera the text starts at screen position 0, 0. The depth of the
        // converted point is dropped below.
        screen = camera != nullptr ? camera->WorldToScreenPoint(startPosition) : Engine::Vector3{};
    }
    _startPosition = Engine::Vector2{screen.x, screen.y};
    if (Engine::TextComponent* label = _text.Get()) label->SetText(std::string(text));
    _startAt = Engine::Time::GameTime();
    _dieAt = _startAt + duration;
    Transform()->SetAsLastSibling();
    Recalculate();
}

void FloatingNotificationTextBehaviour::ShowTextHere(std::string_view text, float duration) {
    const Engine::Vector3 pointer = Engine::Input::MousePosition();
    Engine::Vector2 position{pointer.x, pointer.y};
    if (const Engine::UIRect* rect = _uiRect.Get()) position = UIUtils::ClampUIRectPositionToScreen(*rect, position);
    ShowText(text, duration, Engine::Vector3{position.x, position.y, 0.0F}, false);
}

// Shortens the span instead of hiding at once. For a text started at 10 s and hidden at 11 s, the
// next Update computes t = 1 and applies the end of both curves.
void FloatingNotificationTextBehaviour::HideText() { _dieAt = Engine::Time::GameTime(); }

void FloatingNotificationTextBehaviour::Update() {
    const float now = Engine::Time::GameTime();
    const Engine::CanvasGroup* group = _canvasGroup.Get();
    const float alpha = group != nullptr ? group->Alpha() : 0.0F;
    // Without a canvas group the alpha counts as 0, so the end time alone decides.
    if (!(now < _dieAt || alpha > std::numeric_limits<float>::denorm_min())) {
        SceneObject()->SetActive(false);
        return;
    }
    Recalculate();
    const float span = _dieAt - _startAt;
    // A zero duration would divide by zero; t stays 0 then.
    const float t = span != 0.0F ? std::clamp((now - _startAt) / span, 0.0F, 1.0F) : 0.0F;
    if (Engine::UIRect* rect = _uiRect.Get()) {
        // A curve value of 0.5 gives 75 units at the reference height, which are then scaled to
        // the actual screen.
        const float rise = UIUtils::ScaleHeightToReferenceResolution(_heightAnimation.Evaluate(t) * RiseHeight);
        // The rise is added to the stored start position, not to the current one, so it does not
        // add up from frame to frame.
        rect->SetPosition(Engine::Vector3{_startPosition.x, _startPosition.y + rise, 0.0F});
    }
    if (Engine::CanvasGroup* canvas = _canvasGroup.Get()) canvas->SetAlpha(_alphaAnimation.Evaluate(t));
}

void FloatingNotificationTextBehaviour::Recalculate() {
    if (Quarrowe::Common::Utils::TextFitterBehaviour* fitter = _fitter.Get()) fitter->Recalculate();
}

} // namespace Game::Presentation::SharedWidgets
