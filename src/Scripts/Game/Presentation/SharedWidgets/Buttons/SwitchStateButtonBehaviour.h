#pragma once
// A toggle whose look its owner drives: a press only plays the global press (or disabled-press)
// animation, flips the state and reports it; the change operations leave the look as it is.
#include <string>

#include "Engine/Component.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibToggleButton.h"

namespace Game::Presentation::SharedWidgets {

class SwitchStateButtonBehaviour final
    : public Engine::Cloneable<SwitchStateButtonBehaviour, Quarrowe::Common::UxLibrary::UXLibToggleButton> {
public:
    SwitchStateButtonBehaviour() = default;
    SwitchStateButtonBehaviour(const SwitchStateButtonBehaviour&) = default;

    void OnClick() override;
    void ChangeToOn() override {}
    void ChangeToOnImmediately() override {}
    void ChangeToOff() override {}
    void ChangeToOffImmediately() override {}

    std::string TypeName() const override { return "SwitchStateButtonBehaviour"; }
};

} // namespace Game::Presentation::SharedWidgets
