/*
 * Declares the tab's widgets, its click handlers and the radio group that links quality buttons to
 * quality levels. Init must run before the group holds any buttons, and CleanUp removes the
 * listeners again. RefreshQualitySettingRadioButton is public, so the marked button and the
 * warnings can be brought up to date after the quality level changes elsewhere.
 */
#pragma once
// The settings' Advanced tab: the graphics quality (automatic, or one of up to four manual
// levels), the confirmation of gem purchases, the unit system, and the terms and privacy links.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibRadioButtonsManager.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibToggleButton.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/GraphicsOptimisationRadioButton.h"

namespace Game::Presentation::UI::Popups {

class GraphicsPreferencesSettingsTabBehaviour final
    : public Engine::Cloneable<GraphicsPreferencesSettingsTabBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    // Needed because the user-written copy constructor suppresses the implicit one.
    GraphicsPreferencesSettingsTabBehaviour() = default;
    // The radio group is the component's own and starts empty in a copy.
    GraphicsPreferencesSettingsTabBehaviour(const GraphicsPreferencesSettingsTabBehaviour& other)
        : Cloneable(other), _lowModeButton(other._lowModeButton), _mediumModeButton(other._mediumModeButton),
          _highModeButton(other._highModeButton), _ultraModeButton(other._ultraModeButton),
          _automaticGraphicsOptimisationButton(other._automaticGraphicsOptimisationButton),
          _graphicsWarningHolder(other._graphicsWarningHolder),
          _gemPurchaseConfirmationButton(other._gemPurchaseConfirmationButton),
          _measurementUnitsSwitchButtons(other._measurementUnitsSwitchButtons),
          _termsOfServiceButton(other._termsOfServiceButton), _privacySettingsButton(other._privacySettingsButton) {}

    // These four are positions for the allowed levels in list order, so a button's name need not
    // match the level it carries. Each may be null; the code then skips that position.
    Engine::Ref<GraphicsOptimisationRadioButton> _lowModeButton;
    Engine::Ref<GraphicsOptimisationRadioButton> _mediumModeButton;
    Engine::Ref<GraphicsOptimisationRadioButton> _highModeButton;
    Engine::Ref<GraphicsOptimisationRadioButton> _ultraModeButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibToggleButton> _automaticGraphicsOptimisationButton;
    // Shown while the preferred level is lower than the current one, even if no button stands for
    // the current level.
    Engine::Ref<Engine::UIRect> _graphicsWarningHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibToggleButton> _gemPurchaseConfirmationButton;
    // On: imperial units.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibToggleButton> _measurementUnitsSwitchButtons;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _termsOfServiceButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _privacySettingsButton;

    // Can be called again: bindings are set anew and the radio group is rebuilt from the currently
    // allowed levels.
    void Init();
    void CleanUp();
    // Reads the level from the engine and not from the last click, so it also reflects changes
    // made outside this tab.
    void RefreshQualitySettingRadioButton();
    void OnGraphicSettingSelected(int index, int qualitySettingLevel);
    // Expects the new toggle value: true means automatic, which is stored as "manual" being false.
    void OnAutomaticGraphicsOptimisationToggle(bool isOn);
    void OnGemPurchaseConfirmationToggle(bool isOn);
    void OnUseMetricUnitsToggle(bool isOn);
    // The bool is ignored here and in the privacy handler; it is there to fit the click action's
    // signature.
    void OnClickTermsOfService(bool interactable);
    void OnClickPrivacySettings(bool interactable);

    // The quality button the radio group has marked; null for none.
    Quarrowe::Common::UxLibrary::UXLibRadioButton* SelectedQualityButton() const {
        return _radioButtonsManager.CurrentUXLibRadioButton.Get();
    }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "GraphicsPreferencesSettingsTabBehaviour"; }

private:
    // Changes interactability and look together, on hidden buttons too. Call it after the
    // selection has changed, since each look depends on whether its button is selected.
    void SetQualityButtonsActive(bool active);
    GraphicsOptimisationRadioButton* QualityButton(int index) const;

    // Keyed by quality level, not by button position. It is left out of the copy constructor, so a
    // copy has no registered buttons until its own Init.
    Quarrowe::Common::UxLibrary::UXLibRadioButtonsManager<int> _radioButtonsManager;
};

} // namespace Game::Presentation::UI::Popups
