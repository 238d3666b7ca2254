/*
 * Keeps the interactable and visible flags, turns a change of either into a call of a virtual
 * method, and passes button clicks to the stored callback. The button is optional: without one,
 * flags and callback are still stored.
 */
#include "Quarrowe.Common.UxLibrary/Components/BaseUXLibButton.h"

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.UxLibrary/Extensions/UIComponentExtensions.h"

namespace Quarrowe::Common::UxLibrary {

void BaseUXLibButton::SetInteractable(bool interactable) {
    if (interactable == _interactable) return;
    // Stored before the look changes, so an override that reads Interactable() sees the new value.
    // The flag starts false: a first call with false returns above and applies no look.
    _interactable = interactable;
    if (interactable) {
        ChangeStateToEnabled();
    } else {
        ChangeStateToDisabled();
    }
}

bool BaseUXLibButton::IsVisible() const {
    const Engine::Button* button = _button.Get();
    return button != nullptr && button->SceneObject()->ActiveSelf();
}

void BaseUXLibButton::SetIsVisible(bool visible) {
    if (visible == _isVisible) return;
    _isVisible = visible;
    if (visible) {
        Show();
    } else {
        Hide();
    }
}

void BaseUXLibButton::Initialize(ClickAction onClickAction) {
    OnClickAction = std::move(onClickAction);
    if (Engine::Button* button = _button.Get())
        UIComponentExtensions::AddOnClickListener(
            *button, Engine::ListenerEvent<>::Listener::Bind<&BaseUXLibButton::OnClick>(this));
}

void BaseUXLibButton::Show() {
    if (Engine::Button* button = _button.Get()) button->SceneObject()->SetActive(true);
}

void BaseUXLibButton::Hide() {
    if (Engine::Button* button = _button.Get()) button->SceneObject()->SetActive(false);
}

void BaseUXLibButton::OnClick() {
    // A copy: the action may reassign OnClickAction while it runs.
    const ClickAction action = OnClickAction;
    // A click while not interactable still reaches the action, with false; the action decides what
    // to do.
    if (action) action(_interactable);
}

void BaseUXLibButton::RemoveAllListeners() {
    // After this, assigning OnClickAction alone brings no clicks back; Initialize has to run
    // again.
    OnClickAction = nullptr;
    if (Engine::Button* button = _button.Get()) UIComponentExtensions::RemoveAllOnClickListeners(*button);
}

} // namespace Quarrowe::Common::UxLibrary
