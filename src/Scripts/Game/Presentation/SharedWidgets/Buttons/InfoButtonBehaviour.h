#pragma once
// Sits on a kit button and opens the info popup of its screen location. A location without an
// enabled info row hides the button's info marker (its first sub-component) and never opens the
// popup.
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Definitions/InfoPopupDefinition.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Popups/GeneralPopupParameters.h"

namespace Game::Presentation::SharedWidgets {

class InfoButtonBehaviour
    : public Engine::Cloneable<InfoButtonBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    InfoButtonBehaviour() = default;
    InfoButtonBehaviour(const InfoButtonBehaviour&) = default;

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _button;
    Popups::InfoLocation _infoPopupId = Popups::InfoLocation::Undefined;

    // The row found when the component was created; null without one.
    const std::shared_ptr<const ::Definitions::InfoPopupDefinition>& Definition() const noexcept { return _definition; }

    // Opens "info_popup" with the stored row when isEnabled; else nothing.
    void OpenInfoPopup(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_button); }
    std::string TypeName() const override { return "InfoButtonBehaviour"; }

protected:
    // A missing kit button or definitions is a NullReferenceException; a location without a row
    // logs an error; other failures of the lookup are not caught.
    void Awake() override;
    void OnDestroy() override;

private:
    void HideMarker();

    std::shared_ptr<const ::Definitions::InfoPopupDefinition> _definition;
};

} // namespace Game::Presentation::SharedWidgets
