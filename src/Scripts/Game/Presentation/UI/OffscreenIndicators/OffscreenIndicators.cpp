/*
 * Projects a world target to the screen each frame and either hides its indicator or places it on
 * the border. Init starts the following and Update repeats Refresh, which first checks the popup
 * flag, then gathers the placement's inputs and stops early when they match the last ones. Each
 * completed placement, hidden or shown, is recorded through Placed for that comparison. The popup
 * events only maintain the flag that Refresh reads first. The kind component passes its target on
 * to the behaviour and turns a click into a camera focus event.
 */
#include "Scripts/Game/Presentation/UI/OffscreenIndicators/OffscreenIndicators.h"

#include <algorithm>
#include <cmath>

#include "Engine/UI/UIGeometry.h"
#include "Engine/Camera.h"
#include "Engine/Math/Quaternion.h"
#include "Quarrowe.Common.Popups/IPopup.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.Utils/UpdateState.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"

namespace Game::Presentation::UI::OffscreenIndicators {

namespace {

// 180 divided by pi: atan2 yields radians, while the Euler rotation is built here from degrees.
constexpr float RadiansToDegrees = 57.29578F;

} // namespace

// The position is that of the pivot, so the corner lies back by the pivot's share of the scaled
// size: width 100 at scale 2 with pivot 0.5 and position 300 spans 200 to 400. Rotation is not
// taken into account.
Engine::Rect OffscreenIndicatorBehaviour::UIRectToScreenSpace(const Engine::UIRect& rect) {
    const Engine::Rect local = rect.Rect();
    const Engine::Vector3 scale = rect.LossyScale();
    const float width = local.width * scale.x;
    const float height = local.height * scale.y;
    const Engine::Vector3 position = rect.Position();
    const Engine::Vector2 pivot = rect.Pivot();
    return Engine::Rect(position.x - width * pivot.x, position.y - height * pivot.y, width, height);
}

void OffscreenIndicatorBehaviour::Init(Engine::Transform* transformToFollow) {
    _transformToFollow = Engine::Ref<Engine::Transform>(transformToFollow);
    // A new target must not be measured against the old one's placement, so the next check that
    // gets that far places afresh.
    _hasPlacement = false;
    Refresh();
    // Init may run again for another target; the flag keeps the handlers from being registered
    // twice. Without a context they stay unregistered until a later Init finds one.
    if (!_registered && Context() != nullptr) {
        RegisterEvent<&OffscreenIndicatorBehaviour::OnPopupOpened>();
        RegisterEvent<&OffscreenIndicatorBehaviour::OnPopupClosed>();
        _registered = true;
    }
}

void OffscreenIndicatorBehaviour::OnDestroy() {
    if (!_registered) return;
    _registered = false;
    UnregisterEvent<&OffscreenIndicatorBehaviour::OnPopupOpened>();
    UnregisterEvent<&OffscreenIndicatorBehaviour::OnPopupClosed>();
}

void OffscreenIndicatorBehaviour::SetIndicationActivation(bool isActive) {
    Engine::SceneObject* indicator = _indicator.Get();
    // Skips the call when the state already matches, since Refresh asks for the same state frame
    // after frame.
    if (indicator != nullptr && indicator->ActiveSelf() != isActive) indicator->SetActive(isActive);
}

bool OffscreenIndicatorBehaviour::IsIndicationActive() const {
    const Engine::SceneObject* indicator = _indicator.Get();
    return indicator != nullptr && indicator->ActiveSelf();
}

void OffscreenIndicatorBehaviour::Update() { Refresh(); }

void OffscreenIndicatorBehaviour::Refresh() {
    if (_isAnyPopupOpened) {
        SetIndicationActivation(false);
        return;
    }
    // A hidden indicator looks again only every seventh frame.
    if (!IsIndicationActive() && !Quarrowe::Common::Utils::UpdateState::HighPriorityPrimeUpdate()) return;
    const Engine::Transform* target = _transformToFollow.Get();
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::UIRect* offscreen = _offscreenRect.Get();
    const Engine::UIRect* border = _borderRect.Get();
    Engine::SceneObject* indicator = _indicator.Get();
    if (target == nullptr || camera == nullptr || offscreen == nullptr || border == nullptr || indicator == nullptr) {
        SetIndicationActivation(false);
        return;
    }
    // Nothing it depends on changed since the last placement: it stays as placed.
    // Both revisions are recorded at every check.
    const std::uint64_t offscreenRevision = offscreen->WorldRevision();
    const std::uint64_t borderRevision = border->WorldRevision();
    const bool offscreenUnchanged = offscreenRevision == _offscreenRevision;
    const bool borderUnchanged = borderRevision == _borderRevision;
    _offscreenRevision = offscreenRevision;
    _borderRevision = borderRevision;
    // The old rect values are reused only if both revisions stand still. Past this point a check
    // either finds equal inputs or ends in Placed, so _lastInputs keeps matching the revisions
    // just recorded.
    const PlacementInputs inputs = InputsOf(*target, *camera, *offscreen, *border,
                                            _hasPlacement && offscreenUnchanged && borderUnchanged ? &_lastInputs : nullptr);
    // The shown state counts too: after a popup hid the indicator the inputs may be equal, yet it
    // has to be shown again.
    if (_hasPlacement && inputs == _lastInputs && IsIndicationActive() == _lastShown) return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(target->Position());
    // Behind the camera the point is mirrored.
    const float x = screen.z <= 0.0F ? -screen.x : screen.x;
    const float y = screen.z <= 0.0F ? -screen.y : screen.y;
    const Engine::Rect inside = UIRectToScreenSpace(*offscreen);
    if (inside.x <= x && x <= inside.x + inside.width && inside.y <= y && y <= inside.y + inside.height) {
        SetIndicationActivation(false);
        // Being hidden is a result worth recording as well; a target that rests inside the rect
        // then needs no new projection.
        Placed(inputs);
        return;
    }
    const Engine::Rect edge = UIRectToScreenSpace(*border);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With an edge from 50 to 950, x = 1200 gives px = 950.
    const float px = std::clamp(x, edge.x, std::max(edge.x, edge.x + edge.width));
    const float py = std::clamp(y, edge.y, std::max(edge.y, edge.y + edge.height));
    const float dx = x - px;
    const float dy = y - py;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // With the default settings a distance of 500 gives 0.25, raised to 0.6; 1400 gives 0.7; 3000
    // gives 1.5, cut to 0.9.
    const float scale =
        std::max(_minIndicatorScale, std::min(distance / _offscreenIndicatorScaleDistance, _maxIndicatorScale));
    // A target outside the off-screen rect but within the border has distance 0; the guard avoids
    // dividing by it and leaves a zero direction.
    const float dirX = distance > 0.00001F ? dx / distance : 0.0F;
    const float dirY = distance > 0.00001F ? dy / distance : 0.0F;
    if (Engine::SceneObject* arrow = _indicatorArrow.Get()) {
        // atan2 measures from the x axis, and taking off 90 makes zero rotation mean up: a target
        // straight above gives 0, one to the right gives -90.
        arrow->Transform()->SetLocalRotation(
            Engine::Quaternion::Euler(0.0F, 0.0F, std::atan2(dirY, dirX) * RadiansToDegrees - 90.0F));
    }
    // Position and scale are set before activation, so the indicator does not appear at its former
    // place.
    indicator->Transform()->SetPosition(Engine::Vector3(px, py, 0.0F));
    indicator->Transform()->SetLocalScale(Engine::Vector3(scale, scale, 1.0F));
    SetIndicationActivation(true);
    Placed(inputs);
}

// Values holds the target's position at 0 to 2, the rects' positions and scales at 3 to 14 and the
// projection from 15 on. The order must stay fixed, because kept values are copied by index and
// the projection has to fit the remaining 15 slots.
OffscreenIndicatorBehaviour::PlacementInputs OffscreenIndicatorBehaviour::InputsOf(const Engine::Transform& target,
                                                                                   const Engine::Camera& camera,
                                                                                   const Engine::UIRect& offscreen,
                                                                                   const Engine::UIRect& border,
                                                                                   const PlacementInputs* kept) {
    PlacementInputs inputs;
    std::size_t i = 0;
    const auto put = [&inputs, &i](const Engine::Vector3& v) {
        inputs.Values[i++] = v.x;
        inputs.Values[i++] = v.y;
        inputs.Values[i++] = v.z;
    };
    put(target.Position());
    if (kept != nullptr) {
        for (; i < 15; ++i) inputs.Values[i] = kept->Values[i];
    } else {
        put(offscreen.Position());
        put(offscreen.LossyScale());
        put(border.Position());
        put(border.LossyScale());
    }
    for (const float value : Engine::ProjectionStateOf(camera).Values) inputs.Values[i++] = value;
    inputs.Geometry = Engine::UIGeometryRevision();
    return inputs;
}

// Call it after SetIndicationActivation, because it reads the indicator's resulting state.
void OffscreenIndicatorBehaviour::Placed(const PlacementInputs& inputs) {
    _hasPlacement = true;
    _lastInputs = inputs;
    _lastShown = IsIndicationActive();
}

void OffscreenIndicatorBehaviour::OnPopupOpened(const Popup::OnPopupOpened&) {
    // Set first because CheckPopups can only clear the flag; it stays set unless the top popup is
    // the region one or there is none.
    _isAnyPopupOpened = true;
    CheckPopups();
    // At once, not at the next frame.
    if (_isAnyPopupOpened) SetIndicationActivation(false);
}

void OffscreenIndicatorBehaviour::OnPopupClosed(const Popup::OnPopupClosed&) { CheckPopups(); }

void OffscreenIndicatorBehaviour::CheckPopups() {
    PresentationContext* context = Context();
    const auto* popups = context != nullptr ? context->Services().NewPopups : nullptr;
    const Quarrowe::Common::Popups::IPopup* top = popups != nullptr ? popups->Peek() : nullptr;
    // The region popup leaves the indicators shown.
    if (top == nullptr || top->PopupId() == Popup::PopupIds::Region) _isAnyPopupOpened = false;
}

void OffscreenIndicatorKind::Init(Engine::Transform* transformToFollow) {
    // The behaviour is looked up on the kind's own scene object; without one, Init follows
    // nothing.
    _offscreenIndicator = Engine::Ref<OffscreenIndicatorBehaviour>(SceneObject()->GetComponent<OffscreenIndicatorBehaviour>());
    if (OffscreenIndicatorBehaviour* indicator = _offscreenIndicator.Get()) indicator->Init(transformToFollow);
}

void OffscreenIndicatorKind::OnPointerClick(const Engine::PointerEventData& eventData) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    const auto* input = context->Services().InputManager;
    if (input == nullptr || !input->IsWorldObjectSelectable(eventData)) return;
    const OffscreenIndicatorBehaviour* indicator = _offscreenIndicator.Get();
    Camera::WorldCameraEvents::CameraFocusEvent focus;
    // With no indicator or no target left, the event is still sent, with an empty reference to
    // follow.
    focus.FollowObject = Engine::Ref<Engine::Transform>(indicator != nullptr ? indicator->GetTransformToFollow() : nullptr);
    TriggerEvent(std::make_shared<Camera::WorldCameraEvents::CameraFocusEvent>(std::move(focus)));
}

} // namespace Game::Presentation::UI::OffscreenIndicators
