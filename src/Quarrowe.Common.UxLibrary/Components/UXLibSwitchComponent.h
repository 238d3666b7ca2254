#pragma once
// A level marker: Image is its complete look, BackgroundImage its incomplete one.
#include <string>

#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibSwitchComponent : public Engine::Cloneable<UXLibSwitchComponent, UXLibBasicComponent> {
public:
    UXLibSwitchComponent() = default;
    UXLibSwitchComponent(const UXLibSwitchComponent&) = default;

    bool DeactivateBackground = true;

    void ChangeStateToComplete();
    void ChangeStateToIncomplete();

    std::string TypeName() const override { return "UXLibSwitchComponent"; }
};

} // namespace Quarrowe::Common::UxLibrary
