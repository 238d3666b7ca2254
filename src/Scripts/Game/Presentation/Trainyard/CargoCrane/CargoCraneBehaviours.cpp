/*
 * Turns cargo, train and crate events into carriage slides, tower turns and animator triggers. A
 * handler first drops events of other rails; for a wagon or crate, TargetFor then converts the
 * world x into a carriage position or refuses it, and MoveTo starts the slide. Slides are tweens
 * targeted at the crane and turns are tweens on the tower, so the two run side by side and a new
 * one replaces only its own kind. Awake has to come first, since it records the rest position and
 * subscribes the handlers.
 */
#include "Scripts/Game/Presentation/Trainyard/CargoCrane/CargoCraneBehaviours.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "Engine/Math/Quaternion.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tween.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"

namespace Game::Presentation::Trainyard {

namespace {

constexpr const char* LogTag = "CargoCrane";

} // namespace

// --- the crane ---

void CargoCraneUnloadBehaviour::StartCraneUnloadAnimation() {
    if (Engine::Animator* animator = Animator.Get()) animator->SetTrigger(LoadTrigger);
}

void CargoCraneUnloadBehaviour::StartCraneLoadAnimation() {
    if (Engine::Animator* animator = Animator.Get()) animator->SetTrigger(UnLoadTrigger);
}

void CargoCraneUnloadBehaviour::RotateCrane(bool active, float craneRotateTime) {
    if (active == _isRotated) return;
    _isRotated = active;
    TurnTower(active ? GrabAngle : RestAngle, craneRotateTime);
}

void CargoCraneUnloadBehaviour::RotateCraneToPlatform(bool isPlatformAbove, float craneRotateTime) {
    TurnTower(isPlatformAbove ? RestAngle : PlatformBelowAngle, craneRotateTime);
}

// The running turn is killed first, so two tweens never pull the tower to different angles. A
// crane facing Left mirrors the angle: a grab at 90 becomes -90.
void CargoCraneUnloadBehaviour::TurnTower(float angle, float seconds) {
    Engine::Transform* tower = CraneTower.Get();
    if (tower == nullptr) return;
    if (AnimDirection == CargoCraneAnimDirection::Left) angle = -angle;
    Engine::Tweens::Kill(tower);
    Engine::TransformTweens::LocalRotate(tower, Engine::Quaternion::Euler(0.0F, angle, 0.0F), seconds)
        .SetEase(Engine::Ease::InOutCubic);
}

// --- the mover ---

void CargoCraneMoverBehaviour::Awake() {
    // Read once, before any event can move the carriage, because ResetPosition later returns to
    // this x.
    if (CargoCraneUnloadBehaviour* crane = CargoCraneUnload.Get()) _baseXPosition = crane->Transform()->Position().x;
    _subscriptions.Add<&CargoCraneMoverBehaviour::OnWagonCargoActionStarted>(SubscriptionEventAggregator(), this);
    _subscriptions.Add<&CargoCraneMoverBehaviour::OnTrainUnloadCompleted>(SubscriptionEventAggregator(), this);
    _subscriptions.Add<&CargoCraneMoverBehaviour::OnTrainLoadCompleted>(SubscriptionEventAggregator(), this);
    _subscriptions.Add<&CargoCraneMoverBehaviour::OnCrateClaimed>(SubscriptionEventAggregator(), this);
    _registered = true;
}

void CargoCraneMoverBehaviour::OnDestroy() {
    if (!_registered) return;
    _registered = false;
    _subscriptions.Clear();
}

// With the mover at x 0, an area of 20, an arm offset of 10 and a crane size of 5, points from 0
// to 20 are accepted and the carriage stays within -7.5 to 7.5. A point at 12 gives 2; one at 19
// gives 9, cut to 7.5; one at 21 is refused and leaves target untouched.
bool CargoCraneMoverBehaviour::TargetFor(float x, float& target) const {
    const CargoCraneUnloadBehaviour* crane = CargoCraneUnload.Get();
    if (crane == nullptr) return false;
    const float p = Transform()->Position().x;
    const float half = AreaSize * 0.5F;
    const float a = crane->CraneArmOffset;
    if (x < a + (p - half) || x > a + (p + half)) return false;
    const float low = p - half + crane->CraneSize * 0.5F;
    const float high = p + half - crane->CraneSize * 0.5F;
    target = x - a;
    if (target < low) target = low;
    else if (target > high) target = high;
    return true;
}

// Returns an empty tween without a crane. SetTarget(crane) is what lets the Kill above find this
// tween on the next move, so both must name the same object.
Engine::Tween CargoCraneMoverBehaviour::MoveTo(float x, float seconds) {
    CargoCraneUnloadBehaviour* crane = CargoCraneUnload.Get();
    if (crane == nullptr) return {};
    // A new move replaces the one running (the way to rest included), so the last target holds.
    Engine::Tweens::Kill(crane);
    // Held as a reference because the tween calls back in later frames: once the carriage is gone
    // the getter reads 0 and the setter does nothing.
    const Engine::Ref<Engine::Transform> carriage(crane->Transform());
    return Engine::Tweens::To(
               [carriage] {
                   const Engine::Transform* transform = carriage.Get();
                   return transform != nullptr ? transform->Position().x : 0.0F;
               },
               [carriage](float value) {
                   Engine::Transform* transform = carriage.Get();
                   if (transform == nullptr) return;
                   // The position is read afresh at each step and only x replaced, so y and z keep
                   // what they have.
                   Engine::Vector3 at = transform->Position();
                   at.x = value;
                   transform->SetPosition(at);
               },
               x, seconds)
        .SetEase(MoveEaseType)
        .SetTarget(crane)
        .SetLink(SceneObject());
}

void CargoCraneMoverBehaviour::StartAnimation(bool isUnload) {
    CargoCraneUnloadBehaviour* crane = CargoCraneUnload.Get();
    if (crane == nullptr) return;
    if (isUnload) crane->StartCraneUnloadAnimation();
    else crane->StartCraneLoadAnimation();
}

void CargoCraneMoverBehaviour::OnWagonCargoActionStarted(const Train::TrainEvents::WagonCargoActionStartedEvent& evt) {
    CargoCraneUnloadBehaviour* crane = CargoCraneUnload.Get();
    if (!SceneObject()->ActiveInHierarchy() || crane == nullptr || evt.RailId != RailId) return;
    float target = 0.0F;
    if (!TargetFor(evt.WagonPosition.x, target)) return;
    // The slide never takes longer than the cargo action: a time of 0.5 gives a slide of 0.5
    // seconds instead of 0.8.
    const float moveDuration = std::min(evt.Time, MOVE_DURATION);
    Engine::Tween move = MoveTo(target, moveDuration);
    // Less time than the animation needs means the carriage only slides, with neither grab turn
    // nor animation.
    if (evt.Time < ANIM_DURATION) return;
    if (evt.HasGrabAnimation) crane->RotateCrane(true, ROTATE_DURATION);
    const Engine::Ref<CargoCraneMoverBehaviour> self(this);
    const bool isUnload = evt.IsUnload;
    auto start = [self, isUnload] {
        if (CargoCraneMoverBehaviour* mover = self.Get()) mover->StartAnimation(isUnload);
    };
    // With a time of 3, more than 0.8 + 1.2, the animation starts as soon as the slide ends. With
    // 1.5 it cannot wait that long: it starts after 1.5 - 1.2 = 0.3 seconds, while the carriage
    // still moves.
    if (evt.Time > moveDuration + ANIM_DURATION) {
        move.OnComplete(start);
        return;
    }
    // The animation ends when the wagon's time does.
    Engine::Tweens::DelayedCall(evt.Time - ANIM_DURATION, start).SetLink(SceneObject());
}

void CargoCraneMoverBehaviour::OnTrainUnloadCompleted(const Train::TrainEvents::TrainUnloadCompletedEvent& evt) {
    if (CargoCraneUnload.Get() == nullptr || evt.Train == nullptr || evt.Train->RailId.Id() != RailId) return;
    ResetPosition();
}

void CargoCraneMoverBehaviour::OnTrainLoadCompleted(const Train::TrainEvents::TrainLoadCompletedEvent& evt) {
    if (CargoCraneUnload.Get() == nullptr || evt.RailId != RailId) return;
    ResetPosition();
}

// Turn and slide share one duration, so they finish together. A wagon arriving meanwhile simply
// replaces the slide through MoveTo.
void CargoCraneMoverBehaviour::ResetPosition() {
    CargoCraneUnloadBehaviour* crane = CargoCraneUnload.Get();
    if (crane == nullptr) return;
    crane->RotateCrane(false, RESET_DURATION);
    MoveTo(_baseXPosition, RESET_DURATION);
}

void CargoCraneMoverBehaviour::OnCrateClaimed(const Game::Model::CrateAd::CrateEvents::CrateClaimedEvent& evt) {
    CargoCraneUnloadBehaviour* crane = CargoCraneUnload.Get();
    if (!SceneObject()->ActiveInHierarchy() || crane == nullptr || evt.CrateData == nullptr) return;
    const auto& crate = *evt.CrateData;
    const std::string railId = crate.RailId.Id();
    if (railId != RailId) return;
    float target = 0.0F;
    if (!TargetFor(crate.PositionEnd.x, target)) return;
    Engine::Tween move = MoveTo(target, MOVE_DURATION);
    int railNumber = 0;
    const auto [end, error] = std::from_chars(railId.data(), railId.data() + railId.size(), railNumber);
    // The whole id must be a number: "2" passes, while "2a" stops early and is refused. The slide
    // is already under way by then and goes on; only the turn is dropped.
    if (error != std::errc() || end != railId.data() + railId.size()) {
        Log::Error("The crate's rail id \"" + railId + "\" is no number; the crane does not turn to its platform", LogTag);
        return;
    }
    // On rail 2 a platform with index 2 counts as above and gives 60 degrees, one with index 3
    // gives 120, before any mirroring for Left.
    crane->RotateCraneToPlatform(railNumber >= crate.RailPlatformIndex, ROTATE_DURATION);
    const Engine::Ref<CargoCraneUnloadBehaviour> craneRef(crane);
    move.OnComplete([craneRef] {
        if (CargoCraneUnloadBehaviour* turned = craneRef.Get()) turned->RotateCrane(false, ROTATE_DURATION);
    });
}

} // namespace Game::Presentation::Trainyard
