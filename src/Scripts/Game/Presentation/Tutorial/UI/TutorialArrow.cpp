/*
 * Moves the arrow in two independent ways. Set3DTarget stores a world point that Update projects
 * to the screen each frame, while DragFromTo starts a loop of tweens in which the completion of
 * one step starts the next. The running step is kept in _dragDropSequence, so killing that one
 * tween stops the whole loop.
 */
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialArrow.h"

#include "Engine/Animator.h"
#include "Engine/Camera.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/RendererKinds.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Presentation/UI/Utils/TargetUtils.h"

namespace Game::Presentation::Tutorial {

void TutorialArrow::Awake() {
    _image = Engine::Ref<Engine::Image>(GetComponentInChildren<Engine::Image>());
    _animator = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>());
    // The cast gives null when the object has a plain transform; UpdatePosition then does nothing.
    _uiRect = Engine::Ref<Engine::UIRect>(dynamic_cast<Engine::UIRect*>(Transform()));
}

void TutorialArrow::SetTrail(Engine::TrailRenderer* trail) { _trail = Engine::Ref<Engine::TrailRenderer>(trail); }

void TutorialArrow::Update() {
    if (_is3DTargeted) UpdatePosition();
    // Recorded after UpdatePosition, so the trail gets this frame's position and not the last
    // one's.
    if (Engine::TrailRenderer* trail = _trail.Get()) trail->AddPosition(Transform()->Position());
}

void TutorialArrow::Set3DTarget(const Engine::Vector3& worldPosition, const Engine::Vector3& screenOffset) {
    _worldPosition = worldPosition;
    _screenOffset = screenOffset;
    _is3DTargeted = true;
    // Places the arrow at once, so it does not wait at its old position for the next Update.
    UpdatePosition();
}

void TutorialArrow::UpdatePosition() {
    // Nothing supplies a world-to-canvas conversion: the main camera's screen point is used.
    const Engine::Camera* camera = Engine::Camera::Main();
    Engine::UIRect* rect = _uiRect.Get();
    if (camera == nullptr || rect == nullptr) return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(_worldPosition);
    // The offset is added in screen units and the depth is dropped: a screen point of (400, 300)
    // with an offset of (10, -20) gives (410, 280).
    rect->SetAnchoredPosition(Engine::Vector2(screen.x + _screenOffset.x, screen.y + _screenOffset.y));
}

Engine::Vector3 TutorialArrow::GetPositionOfObject(const Engine::Transform* transform) {
    return Presentation::TargetUtils::GetObjectCenterPositionOnScreen(transform, Engine::Vector3());
}

void TutorialArrow::DragFromTo(Engine::Transform* start, const Engine::Vector3& startOffset, Engine::Transform* end,
                               const Engine::Vector3& endOffset, float duration) {
    // A gesture still running would go on to schedule its own next step, so it is ended before the
    // new ends are stored.
    _dragDropSequence.Kill();
    _dragStart = GetPositionOfObject(start) + startOffset;
    _dragEnd = GetPositionOfObject(end) + endOffset;
    _dragDuration = duration;
    Transform()->SetLocalRotation(Engine::Quaternion::identity);
    Transform()->SetPosition(_dragStart);
    StartDragCycle();
}

// One cycle: at the start, "dragStart", a pause, the move to the end, "dragEnd", a pause; then
// the next cycle from the start again.
void TutorialArrow::StartDragCycle() {
    // In the first cycle the arrow is already here; in later ones this brings it back from
    // _dragEnd. With a duration of 1.5 a full cycle takes 0.7 + 1.5 + 0.7 = 2.9 seconds.
    Transform()->SetPosition(_dragStart);
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger("dragStart");
    Engine::Ref<TutorialArrow> self(this);
    _dragDropSequence = Engine::Tweens::DelayedCall(DragPauseSeconds, [self] {
        if (self) self->DragToEnd();
    });
    _dragDropSequence.SetTarget(this).SetLink(SceneObject());
}

// Replaces the finished pause with the move, so a kill during the move also finds the right tween.
void TutorialArrow::DragToEnd() {
    Engine::Ref<TutorialArrow> self(this);
    _dragDropSequence = Engine::TransformTweens::Move(Transform(), _dragEnd, _dragDuration);
    _dragDropSequence.SetEase(Engine::Ease::InOutSine).OnComplete([self] {
        if (self) self->DragPauseAtEnd();
    });
}

void TutorialArrow::DragPauseAtEnd() {
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger("dragEnd");
    Engine::Ref<TutorialArrow> self(this);
    _dragDropSequence = Engine::Tweens::DelayedCall(DragPauseSeconds, [self] {
        if (self) self->StartDragCycle();
    });
    _dragDropSequence.SetTarget(this).SetLink(SceneObject());
}

// Once the current step is killed, its callback cannot start another. The world target stays set,
// so Update keeps following it.
void TutorialArrow::Hide() {
    _dragDropSequence.Kill();
    if (Engine::Animator* animator = _animator.Get()) {
        animator->ResetTrigger("drag");
        animator->ResetTrigger("click");
        animator->SetTrigger("hide");
    }
}

void TutorialArrow::OnDestroy() { _dragDropSequence.Kill(); }

void TutorialArrow::RemapReferences(const Engine::ReferenceMap& map) { map(_trail); }

} // namespace Game::Presentation::Tutorial
