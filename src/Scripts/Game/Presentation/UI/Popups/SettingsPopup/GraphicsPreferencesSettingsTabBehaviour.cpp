/*
 * Connects the Advanced tab's widgets to SettingsManager and keeps the quality buttons in line
 * with the engine's quality level. Init binds the clicks, copies the stored settings into the
 * toggles, and gives the allowed levels to the quality buttons by position. A click on a quality
 * button passes through the radio group to OnGraphicSettingSelected, which acts only in manual
 * mode; the automatic toggle switches that mode and locks or unlocks the buttons. Marking a button
 * must come before choosing its look, because the look depends on the selection.
 */
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/GraphicsPreferencesSettingsTabBehaviour.h"

#include <algorithm>

#include "Engine/QualitySettings.h"
#include "Scripts/Game/Presentation/Events/FpsQualityEvents.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "Scripts/Game/Presentation/PresentationExtensions.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/BackendUrlOpener.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Quarrowe::Common::UxLibrary::UXLibBasicComponent;

// The method is a template argument, so the stored lambda needs to capture just the tab. It holds
// a Ref, not a raw pointer, and resolves it at click time: if Get() gives null, the click does
// nothing.
template <void (GraphicsPreferencesSettingsTabBehaviour::*Method)(bool)>
void Bind(UXLibBasicComponent* component, GraphicsPreferencesSettingsTabBehaviour* tab) {
    if (component == nullptr) return;
    component->SetOnClickAction([self = Engine::Ref<GraphicsPreferencesSettingsTabBehaviour>(tab)](bool value) {
        if (auto* target = self.Get()) (target->*Method)(value);
    });
}

} // namespace

// A reference field missing here would keep the value the copy constructor took from the source,
// so new fields belong in both places.
void GraphicsPreferencesSettingsTabBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_lowModeButton);
    map(_mediumModeButton);
    map(_highModeButton);
    map(_ultraModeButton);
    map(_automaticGraphicsOptimisationButton);
    map(_graphicsWarningHolder);
    map(_gemPurchaseConfirmationButton);
    map(_measurementUnitsSwitchButtons);
    map(_termsOfServiceButton);
    map(_privacySettingsButton);
}

// The index is a position in the allowed list, not a quality level. Anything outside 0 to 3,
// including the -1 used for "not found", gives null, and callers rely on that instead of checking
// the range.
GraphicsOptimisationRadioButton* GraphicsPreferencesSettingsTabBehaviour::QualityButton(int index) const {
    switch (index) {
        case 0: return _lowModeButton.Get();
        case 1: return _mediumModeButton.Get();
        case 2: return _highModeButton.Get();
        case 3: return _ultraModeButton.Get();
        default: return nullptr;
    }
}

void GraphicsPreferencesSettingsTabBehaviour::Init() {
    PresentationContext* context = Context();
    SettingsManager* settings = context != nullptr ? context->Services().Settings : nullptr;
    Bind<&GraphicsPreferencesSettingsTabBehaviour::OnAutomaticGraphicsOptimisationToggle>(
        _automaticGraphicsOptimisationButton.Get(), this);
    Bind<&GraphicsPreferencesSettingsTabBehaviour::OnGemPurchaseConfirmationToggle>(_gemPurchaseConfirmationButton.Get(),
                                                                                     this);
    Bind<&GraphicsPreferencesSettingsTabBehaviour::OnUseMetricUnitsToggle>(_measurementUnitsSwitchButtons.Get(), this);
    Bind<&GraphicsPreferencesSettingsTabBehaviour::OnClickTermsOfService>(_termsOfServiceButton.Get(), this);
    Bind<&GraphicsPreferencesSettingsTabBehaviour::OnClickPrivacySettings>(_privacySettingsButton.Get(), this);
    // Clicks are bound before this exit, so the terms and privacy buttons still work without a
    // settings manager.
    if (settings == nullptr) return;
    if (auto* automatic = _automaticGraphicsOptimisationButton.Get())
        automatic->SetIsOnImmediately(!settings->ManualQualitySettingSet());
    if (auto* gems = _gemPurchaseConfirmationButton.Get()) gems->SetIsOnImmediately(settings->PaymentGemConfirmationEnabled());
    // Empties the group first, so a repeated Init does not add the same buttons to the earlier
    // registrations.
    _radioButtonsManager.CleanUp();
    const std::vector<int>& allowed = settings->AllowedQualitySettings();
    for (int i = 0; i < 4; ++i) {
        GraphicsOptimisationRadioButton* button = QualityButton(i);
        if (button == nullptr) continue;
        // Buttons are filled from the left whatever the levels are. With allowed levels {0, 2},
        // the low button carries level 0, the medium button carries level 2, and the other two are
        // hidden. Levels after the fourth get no button.
        const bool shown = i < static_cast<int>(allowed.size());
        button->SceneObject()->SetActive(shown);
        if (shown) _radioButtonsManager.RegisterRadioButton(allowed[static_cast<std::size_t>(i)], *button);
    }
    if (auto* units = _measurementUnitsSwitchButtons.Get()) units->SetIsOnImmediately(!settings->MetricUnits());
    _radioButtonsManager.OnClickRadioButtonAction =
        [self = Engine::Ref<GraphicsPreferencesSettingsTabBehaviour>(this)](
            int index, const int& level, Quarrowe::Common::UxLibrary::UXLibRadioButton&) {
            if (auto* tab = self.Get()) tab->OnGraphicSettingSelected(index, level);
        };
    RefreshQualitySettingRadioButton();
    // Repeated here because the refresh above returns early when the current level has no button,
    // and the looks would then stay unset. A missing automatic toggle counts as manual mode.
    SetQualityButtonsActive(!_automaticGraphicsOptimisationButton || !_automaticGraphicsOptimisationButton->IsOn());
}

void GraphicsPreferencesSettingsTabBehaviour::SetQualityButtonsActive(bool active) {
    for (int i = 0; i < 4; ++i) {
        if (GraphicsOptimisationRadioButton* button = QualityButton(i)) {
            if (active) {
                button->ChangeStateToActive();
            } else {
                button->ChangeStateToInactive();
            }
        }
    }
}

// Compares the engine's actual level with the preferred one. A preferred level of 1 with a current
// level of 2 shows the warning holder and the icon on the button for level 2; equal levels show
// neither.
void GraphicsPreferencesSettingsTabBehaviour::RefreshQualitySettingRadioButton() {
    PresentationContext* context = Context();
    const SettingsManager* settings = context != nullptr ? context->Services().Settings : nullptr;
    if (settings == nullptr) return;
    const int current = Engine::QualitySettings::GetQualityLevel();
    const int preferred = settings->PreferredQualitySettingLevel();
    if (auto* holder = _graphicsWarningHolder.Get()) holder->SceneObject()->SetActive(preferred < current);
    // Clears the icons on all buttons first, since the previous warning may sit on a button that
    // is no longer current.
    for (int i = 0; i < 4; ++i) {
        if (GraphicsOptimisationRadioButton* button = QualityButton(i)) button->SetIsWarning(false);
    }
    const std::vector<int>& allowed = settings->AllowedQualitySettings();
    const auto found = std::find(allowed.begin(), allowed.end(), current);
    // Turns the level into a button position: with allowed levels {0, 2} and current level 2 the
    // position is 1, the medium button.
    const int position = found == allowed.end() ? -1 : static_cast<int>(found - allowed.begin());
    GraphicsOptimisationRadioButton* button = QualityButton(position);
    // If the current level has no button, the radio mark and the looks stay as they were; the
    // holder and the cleared icons are already updated.
    if (button == nullptr) return;
    // The group is keyed by level, so it takes the level and not the position. The looks are
    // renewed last because they read the new selection.
    _radioButtonsManager.SetRadioButton(current);
    button->SetIsWarning(preferred < current);
    SetQualityButtonsActive(!_automaticGraphicsOptimisationButton || !_automaticGraphicsOptimisationButton->IsOn());
}

// The position is ignored, since the level registered with the button is what gets applied. In
// automatic mode the click changes no setting.
void GraphicsPreferencesSettingsTabBehaviour::OnGraphicSettingSelected(int, int qualitySettingLevel) {
    PresentationContext* context = Context();
    SettingsManager* settings = context != nullptr ? context->Services().Settings : nullptr;
    if (settings == nullptr || !settings->ManualQualitySettingSet()) return;
    settings->SetQualitySettingLevel(qualitySettingLevel);
}

// The stored flag means "manual", the opposite of the toggle. Switching automatic on also moves
// the quality to the preferred level; switching it off leaves the level alone and just unlocks the
// buttons.
void GraphicsPreferencesSettingsTabBehaviour::OnAutomaticGraphicsOptimisationToggle(bool isOn) {
    PresentationContext* context = Context();
    SettingsManager* settings = context != nullptr ? context->Services().Settings : nullptr;
    if (settings == nullptr) return;
    settings->SetManualQualitySettingSet(!isOn);
    if (isOn) {
        // The flag is stored before the event goes out, so a listener that reads it finds
        // automatic mode already set. The context needs no check here: settings could not be
        // non-null without it.
        if (auto* bus = context->Services().EventAggregator) bus->Trigger(FpsQualityEvents::AutomaticQualityOptimizationSetEvent{});
        settings->SetQualityToPreferred();
    }
    SetQualityButtonsActive(!isOn);
}

void GraphicsPreferencesSettingsTabBehaviour::OnGemPurchaseConfirmationToggle(bool isOn) {
    PresentationContext* context = Context();
    if (context != nullptr && context->Services().Settings != nullptr)
        context->Services().Settings->SetPaymentGemConfirmationOn(isOn);
}

// The toggle is on for imperial units, so the value is inverted here, just as Init inverts it when
// reading: metric stored as true shows as off.
void GraphicsPreferencesSettingsTabBehaviour::OnUseMetricUnitsToggle(bool isOn) {
    PresentationContext* context = Context();
    if (context != nullptr && context->Services().Settings != nullptr) context->Services().Settings->SetUseMetricUnits(!isOn);
}

void GraphicsPreferencesSettingsTabBehaviour::OnClickTermsOfService(bool) {
    PresentationContext* context = Context();
    if (context != nullptr && context->Services().Backend != nullptr) PresentationExtensions::OpenUrl(context->Services(), "eula");
}

// The consent platform's detailed layer is not part of this platform: the privacy address opens.
void GraphicsPreferencesSettingsTabBehaviour::OnClickPrivacySettings(bool) {
    PresentationContext* context = Context();
    // A true result means the consent settings were shown, so the web address is the fallback.
    if (context == nullptr || BackendUrlOpener::ShowConsentSettings()) return;
    if (context->Services().Backend != nullptr) PresentationExtensions::OpenUrl(context->Services(), "privacy");
}

void GraphicsPreferencesSettingsTabBehaviour::CleanUp() {
    // The casts give the toggles and plain buttons one pointer type, which the braced list needs
    // for the loop. The quality buttons are not listed because they belong to the radio group,
    // cleaned up below.
    for (UXLibBasicComponent* component :
         {static_cast<UXLibBasicComponent*>(_automaticGraphicsOptimisationButton.Get()),
          static_cast<UXLibBasicComponent*>(_gemPurchaseConfirmationButton.Get()),
          static_cast<UXLibBasicComponent*>(_measurementUnitsSwitchButtons.Get()),
          static_cast<UXLibBasicComponent*>(_termsOfServiceButton.Get()),
          static_cast<UXLibBasicComponent*>(_privacySettingsButton.Get())}) {
        if (component != nullptr) component->RemoveAllListeners();
    }
    _radioButtonsManager.CleanUp();
}

} // namespace Game::Presentation::UI::Popups
