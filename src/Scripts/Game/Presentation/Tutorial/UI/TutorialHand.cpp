/*
 * Drives one hand through its showing: Init sets it up from an event, FollowUI gives it a target,
 * Update tracks that target, and Hide ends the showing through the callback. MainHolder takes the
 * followed position while MovementHolder takes the offset and the drag, so neither overwrites the
 * other. A lost target switches Update off until a created or renamed element carries the event's
 * name. The handlers are bound to this object, so Hide and OnDestroy have to take them off the
 * tutorial channel.
 */
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialHand.h"

#include "Engine/Math/Quaternion.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/SkeletonGraphic.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"

namespace Game::Presentation::Tutorial {

namespace {

using HideHandHandler = System::Event<>::Handler;
using CreatedHandler = System::Event<const VisualElementCreatedEvent&>::Handler;
using RenamedHandler = System::Event<const VisualElementRenamedEvent&>::Handler;

} // namespace

// A copy is a hand of its own: nothing it subscribes or follows comes along.
TutorialHand::TutorialHand(const TutorialHand& other)
    : Engine::Cloneable<TutorialHand, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>(other),
      MainHolder(other.MainHolder), MovementHolder(other.MovementHolder), ScaleRotateHolder(other.ScaleRotateHolder),
      HandSkeleton(other.HandSkeleton), DragEasingType(other.DragEasingType),
      DragStartTweenDelay(other.DragStartTweenDelay), DragEndTweenDelay(other.DragEndTweenDelay) {}

// Can run again on a reused hand: the drag handler is taken off and added anew, while the HideHand
// subscription is kept if it is still there. It sets no target; a UI hand needs FollowUI as well.
void TutorialHand::Init(const TutorialHandEvent& handEvent, std::function<void()> onHideCallback) {
    _isVisible = true;
    _event = handEvent;
    _onHideCallback = std::move(onHideCallback);
    _dragAnimDuration = 0.0F;
    if (Engine::SkeletonGraphic* skeleton = HandSkeleton.Get()) {
        const auto* data = skeleton->SkeletonDataAsset() != nullptr ? skeleton->SkeletonDataAsset()->GetSkeletonData().get()
                                                                    : nullptr;
        // Without a skeleton, its data or a drag animation the duration stays 0.
        if (const Engine::SkeletonAnimation* drag = data != nullptr ? data->FindAnimation(DragAnimation) : nullptr) {
            _dragAnimDuration = drag->duration;
        }
    }
    // A hand that is not on a marker starts hidden, and Update shows it once the followed element
    // is active. This keeps it from appearing before it has a position.
    if (!_event.IsMarker) SetHandVisible(false);
    if (Engine::UIRect* holder = ScaleRotateHolder.Get()) {
        holder->SetLocalRotation(Engine::Quaternion::Euler(0.0F, 0.0F, _event.Rotation));
        const float scale = _event.Scale;
        // Mirroring negates x alone: a scale of 1.5 becomes (-1.5, 1.5, 1.5).
        holder->SetLocalScale(Engine::Vector3(_event.IsMirrored ? -scale : scale, scale, scale));
    }
    if (Engine::UIRect* main = MainHolder.Get()) main->SetAnchoredPosition(Engine::Vector2(0.0F, 0.0F));
    if (Engine::UIRect* movement = MovementHolder.Get()) {
        movement->SetAnchoredPosition(Engine::Vector2(_event.OffsetX, _event.OffsetY));
    }
    // A pooled hand may have dragged before: only a drag keeps the loop handler.
    UnsubscribeDrag();
    if (_event.AnimationName == DragAnimation) {
        if (Engine::SkeletonGraphic* skeleton = HandSkeleton.Get()) {
            skeleton->AnimationComplete += HideHandHandler::Bind<&TutorialHand::OnDragAnimationComplete>(this);
            _dragSubscribed = true;
        }
        // The handler runs when a pass of the animation ends, so the first pass needs its movement
        // started here.
        OnDragAnimationComplete();
    }
    if (Engine::SkeletonGraphic* skeleton = HandSkeleton.Get()) skeleton->SetAnimation(0, _event.AnimationName, true);
    if (!_hideSubscribed) {
        TutorialEvents::HideHand += HideHandHandler::Bind<&TutorialHand::Hide>(this);
        _hideSubscribed = true;
    }
}

void TutorialHand::FollowUI(Engine::Transform* transform) {
    _followUI = true;
    _followedUITransform = Engine::Ref<Engine::Transform>(transform);
}

// Without a holder neither the object nor _isVisible changes, so the flag does not claim a switch
// that was not made.
void TutorialHand::SetHandVisible(bool visible) {
    Engine::UIRect* holder = ScaleRotateHolder.Get();
    if (SceneObject() == nullptr || holder == nullptr || holder->SceneObject() == nullptr) return;
    _isVisible = visible;
    holder->SceneObject()->SetActive(visible);
}

void TutorialHand::Update() {
    // While waiting, the events bring the next target, so there is nothing to poll.
    if (!_followUI || _waitingForElementSpawn) return;
    Engine::Transform* followed = _followedUITransform.Get();
    // The reference is empty when the followed transform is gone; an inactive one is still there
    // and only hides the hand below.
    if (followed == nullptr) {
        WaitForElementSpawn();
        return;
    }
    if (!followed->SceneObject()->ActiveInHierarchy()) {
        SetHandVisible(false);
        return;
    }
    if (!_isVisible) SetHandVisible(true);
    if (Engine::UIRect* main = MainHolder.Get()) main->SetPosition(followed->Position());
}

// Removing the handlers before adding them keeps a repeated call from subscribing twice, which
// would run OnElementAppeared twice for one event.
void TutorialHand::WaitForElementSpawn() {
    _waitingForElementSpawn = true;
    SetHandVisible(false);
    TutorialEvents::VisualElementCreatedEvent -= CreatedHandler::Bind<&TutorialHand::OnVisualElementCreated>(this);
    TutorialEvents::VisualElementRenamedEvent -= RenamedHandler::Bind<&TutorialHand::OnVisualElementRenamed>(this);
    TutorialEvents::VisualElementCreatedEvent += CreatedHandler::Bind<&TutorialHand::OnVisualElementCreated>(this);
    TutorialEvents::VisualElementRenamedEvent += RenamedHandler::Bind<&TutorialHand::OnVisualElementRenamed>(this);
}

void TutorialHand::OnVisualElementCreated(const VisualElementCreatedEvent& evt) { OnElementAppeared(evt.TutorialElement); }

void TutorialHand::OnVisualElementRenamed(const VisualElementRenamedEvent& evt) { OnElementAppeared(evt.TutorialElement); }

void TutorialHand::OnElementAppeared(TutorialElement* element) {
    // Matches the object's current name with the name from the event, so elements of other names
    // leave the wait running.
    if (element == nullptr || element->Name() != _event.ElementName) return;
    _followedUITransform = Engine::Ref<Engine::Transform>(element->Transform());
    StopWaiting();
    // The element may still be inactive; a following hand is then hidden again by the next Update.
    SetHandVisible(true);
}

// Called from Hide and OnDestroy whether or not a wait is on. It is noexcept, so an exception from
// the unsubscribing is swallowed here instead of ending the program.
void TutorialHand::StopWaiting() noexcept {
    _waitingForElementSpawn = false;
    try {
        TutorialEvents::VisualElementCreatedEvent -= CreatedHandler::Bind<&TutorialHand::OnVisualElementCreated>(this);
        TutorialEvents::VisualElementRenamedEvent -= RenamedHandler::Bind<&TutorialHand::OnVisualElementRenamed>(this);
    } catch (...) {}
}

void TutorialHand::UnsubscribeDrag() noexcept {
    // The flag tells whether a handler was added, so a hand that only tapped leaves the skeleton
    // alone.
    if (!_dragSubscribed) return;
    _dragSubscribed = false;
    if (Engine::SkeletonGraphic* skeleton = HandSkeleton.Get()) {
        try {
            skeleton->AnimationComplete -= HideHandHandler::Bind<&TutorialHand::OnDragAnimationComplete>(this);
        } catch (...) {}
    }
}

void TutorialHand::OnDragAnimationComplete() {
    Engine::UIRect* movement = MovementHolder.Get();
    if (movement == nullptr) return;
    // Ends the movement of the previous pass, so two tweens never write the same position.
    Engine::Tweens::Kill(movement);
    const Engine::Vector2 from(_event.OffsetX, _event.OffsetY);
    // The target is relative to the offset: with OffsetX 10 and TargetX 100 the hand moves from 10
    // to 110.
    const Engine::Vector2 to(_event.OffsetX + _event.TargetX, _event.OffsetY + _event.TargetY);
    movement->SetAnchoredPosition(from);
    Engine::Ref<Engine::UIRect> target(movement);
    // The tween runs t from 0 to 1 and the setter turns it into a position. It captures a
    // reference to the rect instead of this, and tests it on each step because the rect may be
    // gone.
    Engine::Tweens::To([] { return 0.0F; },
                       [target, from, to](float t) {
                           if (target) target->SetAnchoredPosition(from + (to - from) * t);
                       },
                       1.0F, _dragAnimDuration - DragStartTweenDelay - DragEndTweenDelay)
        .SetDelay(DragStartTweenDelay)
        .SetEase(DragEasingType)
        .SetTarget(movement)
        .SetLink(movement->SceneObject());
}

// The subscription, the following and the wait end before the callback runs, so a callback that
// calls Init again starts from a clear state and its new subscription is not undone here.
void TutorialHand::Hide() {
    if (_hideSubscribed) {
        _hideSubscribed = false;
        TutorialEvents::HideHand -= HideHandHandler::Bind<&TutorialHand::Hide>(this);
    }
    _followUI = false;
    StopWaiting();
    // Runs a copy, because the callback may lead to Init, which replaces _onHideCallback while it
    // would still be executing.
    std::function<void()> callback = _onHideCallback;
    if (callback) callback();
}

// Takes off the handlers without running the hide callback.
void TutorialHand::OnDestroy() {
    StopWaiting();
    UnsubscribeDrag();
    if (_hideSubscribed) {
        _hideSubscribed = false;
        TutorialEvents::HideHand -= HideHandHandler::Bind<&TutorialHand::Hide>(this);
    }
}

// Covers the references set up on the object; the followed transform belongs to one showing and is
// not carried into a copy.
void TutorialHand::RemapReferences(const Engine::ReferenceMap& map) {
    map(MainHolder);
    map(MovementHolder);
    map(ScaleRotateHolder);
    map(HandSkeleton);
}

} // namespace Game::Presentation::Tutorial
