/*
 * Handles a tap on a marker in a fixed order: selectability, lock, tutorial report, then the
 * virtual OnMarkerClicked, which derived kinds extend.
 */
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBase.h"

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/SoundManager.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"

namespace Game::Presentation::UI::Markers {

Engine::Vector3 MarkerBase<void>::GetPositionOffset() const {
    return _markerParameters ? _markerParameters->PositionOffset : Engine::Vector3();
}

void MarkerBase<void>::OnPointerClick(const Engine::PointerEventData& eventData) {
    PresentationContext* context = Context();
    // A tap without a context throws, whereas OnMarkerClicked called directly just returns.
    if (context == nullptr) throw System::NullReferenceException();
    const Managers::IInputManager* input = context->Services().InputManager;
    // With no input manager this check is skipped and the tap goes on.
    if (input != nullptr && !input->IsWorldObjectSelectable(eventData)) return;
    if (IsLocked()) {
        // Without localization the raw lock reason is shown as it is.
        const std::string text =
            context->HasLocalization() ? context->Localization().Translate(_lockReason) : _lockReason;
        context->Notifications().ShowFloatingText(text, LockTextDuration);
        return;
    }
    // Reported before the click is handled, so the name is read while the marker is still
    // untouched by whatever the click sets off.
    Tutorial::TutorialEvents::ButtonClicked(SceneObject()->Name());
    OnMarkerClicked();
}

void MarkerBase<void>::OnMarkerClicked() {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    if (SoundManager* sounds = context->Sounds())
        sounds->PlayAudioClip(Game::Model::ValueObjects::UISoundEffects::ui_click);
}

} // namespace Game::Presentation::UI::Markers
