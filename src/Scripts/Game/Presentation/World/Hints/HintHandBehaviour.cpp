/*
 * Puts a pointing hand into tap or drag mode and switches its object on and off. Either way of
 * arming it resets the clock, replaces the targets and lists of the hint before and ends in Show,
 * so one hint can follow another without DeInit between them. Only a tap places the hand; a drag
 * just stores its end points for the getters.
 */
#include "Scripts/Game/Presentation/World/Hints/HintHandBehaviour.h"

#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/UI/Utils/TargetUtils.h"
#include "System/Exception.h"

namespace Game::Presentation::World {

// The object is activated first, because an animator on an inactive object plays nothing. Without
// an Animator the hand still appears.
void HintHandBehaviour::Show(const char* state) {
    SceneObject()->SetActive(true);
    if (Engine::Animator* animator = Animator.Get()) animator->Play(state);
}

void HintHandBehaviour::InitTap(Engine::Transform* target) {
    if (target == nullptr) throw System::NullReferenceException();
    _time = 0.0F;
    _fromTarget = Engine::Ref<Engine::Transform>(target);
    _toTarget = _fromTarget;
    _targetPoints.clear();
    _targetPositions.clear();
    _isDragging = false;
    Transform()->SetPosition(TargetUtils::GetObjectCenterPositionOnScreen(target, Transform()->Position()));
    Show(TapAnimation);
}

void HintHandBehaviour::InitDrag(Engine::Transform* from, Engine::Transform* to) {
    _time = 0.0F;
    _fromTarget = Engine::Ref<Engine::Transform>(from);
    _toTarget = Engine::Ref<Engine::Transform>(to);
    _targetPoints.clear();
    _targetPositions.clear();
    _isDragging = true;
    Show(PressAnimation);
}

void HintHandBehaviour::InitDrag(const std::vector<Engine::Ref<Engine::Transform>>& points) {
    if (points.empty()) throw System::ArgumentException();
    _time = 0.0F;
    _fromTarget = points.front();
    _toTarget = points.back();
    _targetPoints = points;
    // One zero entry per point keeps the positions index-aligned with _targetPoints.
    _targetPositions.assign(points.size(), Engine::Vector3::zero);
    _isDragging = true;
    Show(PressAnimation);
}

void HintHandBehaviour::DeInit() {
    _targetPoints.clear();
    _targetPositions.clear();
    _isDragging = false;
    SceneObject()->SetActive(false);
}

bool HintHandBehaviour::IsPlayingAnimation(const std::string& stateName) const {
    const Engine::Animator* animator = Animator.Get();
    return animator != nullptr && animator->GetCurrentAnimatorStateInfo(0).IsName(stateName);
}

} // namespace Game::Presentation::World
