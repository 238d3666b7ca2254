/*
 * Links a kit button to the info popup row of its location. Awake looks the row up once and, if it
 * is enabled, adds OpenInfoPopup to the button's click action; in the other cases it hides the
 * marker and leaves the click action as it was. OpenInfoPopup later passes on the stored row
 * without a new lookup.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/InfoButtonBehaviour.h"

#include <cstdint>
#include <utility>

#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/DefinitionNotFoundException.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Presentation::SharedWidgets {

void InfoButtonBehaviour::Awake() {
    if (!_button) throw System::NullReferenceException();
    if (_infoPopupId == Popups::InfoLocation::Undefined) {
        HideMarker();
        return;
    }
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    ::Definitions::GameDefinitions& definitions = Require(context->Services().Definitions);
    try {
        // The enum's number is the row's key, so the values of InfoLocation must match the ids in
        // the definitions.
        _definition = definitions.Get<::Definitions::InfoPopupDefinition>(static_cast<std::int32_t>(_infoPopupId));
    } catch (const ::Definitions::DefinitionNotFoundException&) {
        Log::Error(System::String::Format("Definition for info popup {0} does not exist",
                                          System::Enum::ToString(_infoPopupId)));
        HideMarker();
        return;
    }
    // A disabled row stays in _definition and is still returned by Definition(), but no click
    // handler is added for it.
    if (!_definition->Enabled) {
        HideMarker();
        return;
    }
    const Engine::Ref<InfoButtonBehaviour> self(this);
    // The action already on the button is captured and runs first, so one set before Awake is
    // kept. The popup part then checks that this component still exists, since the earlier action
    // may have destroyed it.
    _button->SetOnClickAction([previous = _button->OnClickAction(), self](bool isEnabled) {
        if (previous) previous(isEnabled);
        if (InfoButtonBehaviour* button = self.Get()) button->OpenInfoPopup(isEnabled);
    });
}

void InfoButtonBehaviour::OpenInfoPopup(bool isEnabled) {
    if (!isEnabled) return;
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    context->NewPopups().Open(Popups::InfoPopupParameters{_definition});
}

void InfoButtonBehaviour::OnDestroy() {
    // This drops the chained earlier action along with the popup handler.
    if (_button) _button->RemoveAllListeners();
}

// Needs at least one sub-component with a holder. A button without one throws, even when its
// location is Undefined.
void InfoButtonBehaviour::HideMarker() {
    auto& parts = _button->SubComponents;
    if (parts.empty()) throw System::ArgumentOutOfRangeException("index");
    if (!parts[0].MainHolder) throw System::NullReferenceException();
    parts[0].MainHolder->SceneObject()->SetActive(false);
}

} // namespace Game::Presentation::SharedWidgets
