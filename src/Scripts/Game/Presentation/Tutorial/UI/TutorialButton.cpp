/*
 * Reports taps on a button to the tutorial channel and lets the tutorial lock the button with a
 * reason. Bind finds the parts on the object: a plain button, a kit button or a kit progress bar,
 * of which the kit button takes precedence for locking and added actions. Lock, UnLock and
 * AddOnClickAction bind first if needed, so they may come before Awake. A lock adds a link to the
 * kit's click action, which shows the translated reason when a disabled component is tapped.
 */
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialButton.h"

#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialDraggableAsClick.h"

namespace Game::Presentation::Tutorial {

namespace {

using ClickAction = Quarrowe::Common::UxLibrary::UXLibBasicComponent::ClickAction;

// The kit's click action is one callback: a handler added to it wraps what was there. The
// wrapper of the locked tap is recognised again by its type and owner, so it can be taken off
// (the latest one first) when nothing wrapped it since.
struct LockedTapLink {
    ClickAction Previous;
    Engine::Ref<TutorialButton> Owner;
    std::function<void(bool)> Tap;
    void operator()(bool interactable) const {
        // The earlier action runs first and gets the same flag, so a lock adds to the component's
        // behaviour without replacing it.
        if (Previous) Previous(interactable);
        if (Owner && Tap) Tap(interactable);
    }
};

void AddLink(Quarrowe::Common::UxLibrary::UXLibBasicComponent& component, TutorialButton* owner,
             std::function<void(bool)> tap) {
    component.SetOnClickAction(LockedTapLink{component.OnClickAction(), Engine::Ref<TutorialButton>(owner), std::move(tap)});
}

void RemoveLink(Quarrowe::Common::UxLibrary::UXLibBasicComponent& component, const TutorialButton* owner) {
    const LockedTapLink* link = component.OnClickAction().target<LockedTapLink>();
    // The type test fails when another callback is outermost, and the owner test leaves another
    // button's link in place. In both cases nothing is removed.
    if (link == nullptr || link->Owner.Get() != owner) return;
    // The link lives inside the component's current action, which the next call replaces, so the
    // earlier action is copied out first.
    ClickAction previous = link->Previous;
    component.SetOnClickAction(std::move(previous));
}

} // namespace

void TutorialButton::Awake() {
    Bind();
    AwakeElement();
}

void TutorialButton::Bind() {
    Engine::SceneObject* object = SceneObject();
    _button = Engine::Ref<Engine::Button>(object->GetComponent<Engine::Button>());
    _uxButton = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>(
        object->GetComponent<Quarrowe::Common::UxLibrary::UXLibButton>());
    _uxBar = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar>(
        object->GetComponent<Quarrowe::Common::UxLibrary::UXLibProgressBar>());
    // The kit references are already set here, so a kit component without a plain button can still
    // be locked; only the tap reporting is left out.
    if (!_button) {
        Log::Error("TutorialButton is missing Button component on " + Name());
        return;
    }
    const auto listener = Engine::Button::ButtonClickedEvent::Listener::Bind<&TutorialButton::OnClicked>(this);
    // Bind can run more than once, for example from Lock and later from Awake. Removing the
    // listener first keeps one tap from being reported twice.
    _button->OnClick().RemoveListener(listener);
    _button->OnClick().AddListener(listener);
    // A draggable child reports through OnClicked too, so listeners on the channel see the same
    // event for it as for a tap.
    if (auto* draggable = object->GetComponentInChildren<TutorialDraggableAsClick>(true)) {
        Engine::Ref<TutorialButton> self(this);
        draggable->Init([self] {
            if (self) self->OnClicked();
        });
    }
}

void TutorialButton::OnClicked() {
    if (!TutorialEvents::ButtonClicked.Empty()) TutorialEvents::ButtonClicked(Name());
}

void TutorialButton::AddLockedTap() {
    Engine::Ref<TutorialButton> self(this);
    auto tap = [self](bool interactable) {
        if (self) self->OnLockedTap(interactable);
    };
    if (_uxButton) {
        AddLink(*_uxButton, this, tap);
    } else if (_uxBar) {
        AddLink(*_uxBar, this, tap);
    }
}

void TutorialButton::RemoveLockedTap() {
    if (_uxButton) {
        RemoveLink(*_uxButton, this);
    } else if (_uxBar) {
        RemoveLink(*_uxBar, this);
    }
}

// Only the first part found is locked. With a kit button, force also disables the plain button
// beside it; in the other branches force changes nothing.
void TutorialButton::Lock(const std::string& reason, bool force) {
    _lockReason = reason;
    if (!IsBound()) Bind();
    if (_uxButton) {
        _uxButton->SetInteractable(false);
        AddLockedTap();
        if (force && _button) _button->SetInteractable(false);
    } else if (_uxBar) {
        _uxBar->SetInteractable(false);
        AddLockedTap();
    } else if (_button) {
        _button->SetInteractable(false);
    } else {
        Log::Error("TutorialButton.Lock is missing Button component on " + Name());
    }
}

void TutorialButton::UnLock() {
    if (!IsBound()) Bind();
    if (_uxButton) {
        _uxButton->SetInteractable(true);
        RemoveLockedTap();
    }
    // Unlike Lock, this enables each part that exists, since a forced lock may have disabled two
    // of them.
    if (_uxBar) {
        _uxBar->SetInteractable(true);
        // With both kit parts present the link was put on the kit button and is already off. A
        // second RemoveLockedTap would again go to the kit button, not to the bar.
        if (!_uxButton) RemoveLockedTap();
    }
    if (_button) {
        _button->SetInteractable(true);
    } else {
        Log::Error("TutorialButton.UnLock is missing Button component on " + Name());
    }
}

void TutorialButton::OnLockedTap(bool interactable) {
    // The flag is the component's state as passed with the tap, so a link left on after unlocking
    // shows no text while the component is interactable.
    if (interactable) return;
    PresentationContext* context = Context();
    if (context == nullptr) return;
    context->Notifications().ShowFloatingText(context->Localization().Translate(_lockReason), LockTextSeconds);
}

// Adds an action after those already on the kit component; without a kit component the action is
// dropped. With respectEnabled set, a tap on a locked button skips it; otherwise it runs on locked
// taps too. Adding one while locked puts it outside the lock's link, so UnLock no longer finds
// that link and leaves it on.
void TutorialButton::AddOnClickAction(std::function<void()> action, bool respectEnabled) {
    if (!IsBound()) Bind();
    Quarrowe::Common::UxLibrary::UXLibBasicComponent* target = nullptr;
    if (_uxButton) {
        target = _uxButton.Get();
    } else if (_uxBar) {
        target = _uxBar.Get();
    }
    if (target == nullptr) return;
    target->SetOnClickAction([previous = target->OnClickAction(), action = std::move(action),
                              respectEnabled](bool interactable) {
        if (previous) previous(interactable);
        if (action && (!respectEnabled || interactable)) action();
    });
}

void TutorialButton::RemapReferences(const Engine::ReferenceMap& map) {
    TutorialElement::RemapReferences(map);
    map(_button);
    map(_uxButton);
    map(_uxBar);
}

} // namespace Game::Presentation::Tutorial
