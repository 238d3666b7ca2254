/*
 * Passes a click on to the animation graph and the click callback, and switches the button between
 * two looks. Both state changes end in ApplyLook, where EnableDisableConfig picks a single branch
 * and a target that is not set is skipped.
 */
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"

#include "Quarrowe.Common.UxLibrary/Animations/GraphEventNames.h"
#include "Quarrowe.Common.UxLibrary/Extensions/UIComponentExtensions.h"

namespace Quarrowe::Common::UxLibrary {

void UXLibButton::OnClick() {
    if (Animations.Enabled) {
        // Both sound flags are set before the event goes out, so a graph reacting to it finds the
        // current values.
        Animations.SetAttribute("isEnabledClickSound", EnabledClickSound);
        Animations.SetAttribute("isDisabledClickSound", DisabledClickSound);
        Animations.PlayGlobal(Interactable() ? GraphEventNames::PLAY_CLICK_GLOBAL_ANIM
                                             : GraphEventNames::PLAY_DISABLED_GLOBAL_ANIM);
    }
    // Interactable is asked again after the graph event, so the callback gets the state of this
    // moment. It is invoked for a disabled button too, with false.
    InvokeClickAction(Interactable());
}

void UXLibButton::ChangeStateToEnabled() { ApplyLook(true); }
void UXLibButton::ChangeStateToDisabled() { ApplyLook(false); }

void UXLibButton::ApplyLook(bool enabled) {
    switch (EnableDisableConfig) {
    case EnableDisableConfig::None: break;
    case EnableDisableConfig::ExchangeSprites:
        if (Engine::Image* background = BackgroundImage.Get())
            UIComponentExtensions::SetSprite(*background, enabled ? EnabledSprite : DisabledSprite);
        break;
    case EnableDisableConfig::ButtonInteractable:
        if (Engine::Button* button = Button.Get()) button->SetInteractable(enabled);
        break;
    case EnableDisableConfig::ExchangeUIRects: {
        // Enabling hides DisabledUIRect and shows EnabledUIRect; disabling swaps the two. Hiding
        // comes first, so a rect used for both ends up active.
        Engine::UIRect* hide = (enabled ? DisabledUIRect : EnabledUIRect).Get();
        Engine::UIRect* show = (enabled ? EnabledUIRect : DisabledUIRect).Get();
        if (hide != nullptr) UIComponentExtensions::DeactivateObject(*hide);
        if (show != nullptr) UIComponentExtensions::ActivateObject(*show);
        break;
    }
    case EnableDisableConfig::ExchangeColors:
        if (Engine::Image* image = Image.Get())
            UIComponentExtensions::SetColor(*image, enabled ? EnabledColor : DisabledColor);
        break;
    }
}

void UXLibButton::RemapReferences(const Engine::ReferenceMap& map) {
    UXLibBasicComponent::RemapReferences(map);
    map(EnabledUIRect);
    map(DisabledUIRect);
}

} // namespace Quarrowe::Common::UxLibrary
