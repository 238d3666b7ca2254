#pragma once
// An on/off switch whose two positions its own graph animates ("OnToggleOnAnim",
// "OnToggleOffAnim", with the attribute "isClickSound"); without an enabled graph link it changes
// at once.
#include <string>

#include "Engine/Component.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibToggleButton.h"

namespace Game::Presentation::SharedWidgets {

class SwitchButtonsBehaviour final
    : public Engine::Cloneable<SwitchButtonsBehaviour, Quarrowe::Common::UxLibrary::UXLibToggleButton> {
public:
    static constexpr const char* ToggleOnAnim = "OnToggleOnAnim";
    static constexpr const char* ToggleOffAnim = "OnToggleOffAnim";

    SwitchButtonsBehaviour() = default;
    SwitchButtonsBehaviour(const SwitchButtonsBehaviour&) = default;

    void ChangeToOn() override;
    void ChangeToOff() override;

    std::string TypeName() const override { return "SwitchButtonsBehaviour"; }
};

} // namespace Game::Presentation::SharedWidgets
