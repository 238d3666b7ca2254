#pragma once
// A lighter base of kit buttons. Unlike UXLibBasicComponent it applies a look only on a change
// of the interactable flag, and setting OnClickAction registers nothing: Initialize does.
#include <functional>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"

namespace Quarrowe::Common::UxLibrary {

class BaseUXLibButton : public Engine::Behaviour {
public:
    using ClickAction = std::function<void(bool interactable)>;

    BaseUXLibButton() = default;
    BaseUXLibButton(const BaseUXLibButton& other) : Engine::Behaviour(other), _button(other._button) {}

    Engine::Button* Button() const noexcept { return _button.Get(); }
    bool Interactable() const noexcept { return _interactable; }
    void SetInteractable(bool interactable);
    // The button's object is active by its own flag.
    bool IsVisible() const;
    // Show or Hide only when the value differs from the stored flag.
    void SetIsVisible(bool visible);
    ClickAction OnClickAction;

    // Stores the callback and registers OnClick on the button (once).
    virtual void Initialize(ClickAction onClickAction);
    virtual void Show();
    virtual void Hide();
    virtual void ChangeStateToEnabled() = 0;
    virtual void ChangeStateToDisabled() = 0;
    virtual void OnClick();
    // Clears the callback and removes every click listener of the button.
    virtual void RemoveAllListeners();

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_button); }

protected:
    Engine::Ref<Engine::Button> _button;
    bool _isVisible = false;
    bool _interactable = false;
};

} // namespace Quarrowe::Common::UxLibrary
