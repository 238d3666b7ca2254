#pragma once
// An on/off switch: its on and off looks are the holders of sub-components 0 and 1. A click flips
// it, changes the look and reports the new state, whatever the interactable state. IsOn and
// IsOnImmediately apply the look on every assignment.
#include <string>

#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibToggleButton : public Engine::Cloneable<UXLibToggleButton, UXLibBasicComponent> {
public:
    UXLibToggleButton() = default;
    UXLibToggleButton(const UXLibToggleButton&) = default;

    bool ClickSound = true;

    // The holders of sub-components 0 and 1; ArgumentOutOfRangeException when they are missing.
    Engine::UIRect* OnHolder() const;
    Engine::UIRect* OffHolder() const;
    bool IsOn() const noexcept { return _isOn; }
    void SetIsOn(bool on);
    bool IsOnImmediately() const noexcept { return _isOn; }
    void SetIsOnImmediately(bool on);

    void OnClick() override;
    // With the graph link enabled, the look is left to the graph ("OnToggleOnGlobalAnim",
    // "OnToggleOffGlobalAnim" to the global core); without it, the immediate change.
    virtual void ChangeToOn();
    virtual void ChangeToOnImmediately();
    virtual void ChangeToOff();
    virtual void ChangeToOffImmediately();

    std::string TypeName() const override { return "UXLibToggleButton"; }

private:
    void ShowOn(bool on);

    bool _isOn = false;
};

} // namespace Quarrowe::Common::UxLibrary
