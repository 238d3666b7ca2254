#pragma once
// What the building popups' templates share: the upgrade popups' common
// body (buttons, speed-up, premium tooltip, requirements, timer, bar and states), a kit component
// with its image, and the requirement rows.
#include <string>

#include "Content/Templates/Popups/PopupBuilders.h"
#include "Quarrowe.Common.Popups/Popup.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/GemsBuyButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/RequirementItemBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/PremiumUpgradeTooltipBehaviour.h"

namespace Content::Templates::Popups {

// A kit component with an image of its own.
Quarrowe::Common::UxLibrary::UXLibBasicComponent* PicturedComponent(Engine::SceneObject& parent, const std::string& name);
// The gems button "<name>" around its kit button "<name>Button".
Game::Presentation::SharedWidgets::GemsBuyButtonBehaviour* GemsButton(Engine::SceneObject& parent, const std::string& name);
// The premium-upgrade tooltip "Premium": its gems button and its text.
Game::Presentation::SharedWidgets::PremiumUpgradeTooltipBehaviour* PremiumTooltip(Engine::SceneObject& parent);
// The requirement row "Requirement<index>".
Game::Presentation::SharedWidgets::RequirementItemBehaviour* Requirement(Engine::SceneObject& parent, int index);

inline constexpr int UpgradeRequirementRows = 3;

// The upgrade popups' common body, for any popup with these fields.
template <class TPopup>
void UpgradeBody(TPopup& popup, Engine::SceneObject& root) {
    popup._closeAllButton = KitComponent<Quarrowe::Common::UxLibrary::UXLibButton>(root, "CloseAll");
    popup._upgradeButton = KitComponent<Quarrowe::Common::UxLibrary::UXLibButton>(root, "UpgradeButton");
    popup._speedUpButton = GemsButton(root, "SpeedUp");
    popup._levelFromTo = KitComponent(root, "Level", 2);
    popup._upgradeDurationText = Text(root, "Duration");
    popup._premiumUpgradeTooltip = PremiumTooltip(root);
    for (int i = 0; i < UpgradeRequirementRows; ++i) popup._upgradeRequirements.emplace_back(Requirement(root, i));
    popup._remainingUpgradeTime = KitComponent(root, "Remaining");
    popup._upgradeProgressBar = CountedBar(root, "Progress");
    popup._stateManager = States(root, "States", {"Default", "InProgress"});
    popup._defaultState = "Default";
    popup._upgradeInProgressState = "InProgress";
}

// The upgrade-complete popups' level row and claim button.
template <class TPopup>
void UpgradeCompleteBody(TPopup& popup, Engine::SceneObject& root) {
    popup._levelFromTo = KitComponent(root, "Level", 2);
    popup._actionButton = KitComponent<Quarrowe::Common::UxLibrary::UXLibButton>(root, "Claim");
}

} // namespace Content::Templates::Popups
