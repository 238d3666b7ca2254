/*
 * Shows and hides the badge by switching its scene object, and starts or stops the graph animation
 * along with it. Show and Hide first run a one-time setup.
 */
#include "Quarrowe.Common.UxLibrary/Components/UXLibGameNotification.h"

#include "Engine/SceneObject.h"

namespace Quarrowe::Common::UxLibrary {

void UXLibGameNotification::InternalInitialize() {
    // Whether there is a label is decided once, at the first Show or Hide; a Text assigned after
    // that is not written.
    if (_isInternalInitialize) return;
    _isInternalInitialize = true;
    _isTextComponent = static_cast<bool>(Text);
}

void UXLibGameNotification::Show() {
    InternalInitialize();
    if (Animations.IsPossibleToUse()) Animations.Play("OnPlayNotificationAnimation", true);
    ActivateObject();
}

void UXLibGameNotification::Show(const std::string& text) {
    InternalInitialize();
    if (Engine::TextComponent* label = _isTextComponent ? Text.Get() : nullptr) {
        label->SetText(text);
        label->SceneObject()->SetActive(true);
    }
    // Show is virtual, so an override of the plain version also runs for a call with a text.
    Show();
}

void UXLibGameNotification::Hide() {
    InternalInitialize();
    DeactivateObject();
    if (Animations.IsPossibleToUse()) Animations.StopAnimations();
}

void UXLibGameNotification::ActivateObject() { SceneObject()->SetActive(true); }
void UXLibGameNotification::DeactivateObject() { SceneObject()->SetActive(false); }

void UXLibGameNotification::RemapReferences(const Engine::ReferenceMap& map) {
    map(MainHolder);
    map(Text);
    Animations.RemapReferences(map);
}

} // namespace Quarrowe::Common::UxLibrary
