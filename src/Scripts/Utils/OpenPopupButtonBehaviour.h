#pragma once
// Makes the button on its object open a popup: when it starts with Popup set, the button's
// code-added click listeners are replaced by one that opens the popup of Popup's parameters type
// through the presentation context's popup manager (no metadata, no options).
#include <string>

#include "Engine/Component.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Utils/Referencable/ReferencablePopup.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Utils {

class OpenPopupButtonBehaviour
    : public Engine::Cloneable<OpenPopupButtonBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    Quarrowe::Common::Utils::Referencable::ReferencablePopup Popup;

    std::string TypeName() const override { return "OpenPopupButtonBehaviour"; }

    // The click listener. Without a presentation context or popup manager it fails with a null
    // reference; with Popup cleared since the start it does nothing.
    void OnButtonClicked();

protected:
    // With Popup set and no button on the object it fails with a null reference.
    void Start() override;
};

} // namespace Utils
