/*
 * Drives the gem purchase box of an upgrade popup through calls that set the buy action, the price
 * and the availability separately. SetAvailable is the central one: it gets its line from
 * GetGemUpgradeText and sets both state managers, the button and the text colour from the same two
 * inputs, so they agree.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/PremiumUpgradeTooltipBehaviour.h"

#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Scripts/CV2Application/Utils/StringExtensions.h"
#include "Scripts/Game/Presentation/Colors.h"
#include "System/String.h"

namespace Game::Presentation::SharedWidgets {

namespace {

// Without a context or localization the key itself is returned, so the label shows the key instead
// of staying empty.
std::string Translate(const PresentationContext* context, std::string_view key) {
    if (context == nullptr || !context->HasLocalization()) return std::string(key);
    return context->Localization().Translate(key);
}

} // namespace

void PremiumUpgradeTooltipBehaviour::SetButton(std::function<void()> onBuyAction) {
    if (auto* button = _button.Get()) button->Initialize(std::move(onBuyAction));
}

void PremiumUpgradeTooltipBehaviour::SetCostAmount(std::int32_t amount) {
    if (auto* button = _button.Get()) button->SetPriceGems(amount);
    // A negative amount hides the box too, and a later positive one shows it again.
    SceneObject()->SetActive(amount > 0);
}

std::string PremiumUpgradeTooltipBehaviour::GetGemUpgradeText(bool hasLevel, const std::string& eraYear,
                                                              UpgradeType upgradeType) const {
    const PresentationContext* context = Context();
    // This line names only the era year; the upgrade type plays no part in it.
    if (!hasLevel) return System::String::Format(Translate(context, "GUI051"), eraYear);
    const char* action = upgradeType == UpgradeType::Expand  ? "GUI407"
                         : upgradeType == UpgradeType::Build ? "GUI052"
                                                             : "GUI008";
    return Translate(context, "GUI056") + " " + Translate(context, action);
}

void PremiumUpgradeTooltipBehaviour::SetAvailable(bool canAfford, const Game::Model::Identifiers::EraYearId& eraYear,
                                                  UpgradeType upgradeType) {
    const std::string text = GetGemUpgradeText(canAfford, eraYear.Id(), upgradeType);
    // Expand shares the upgrade state. An affordable expansion thus gets _upgradeState,
    // _availableState and the line made of GUI056 and GUI407.
    if (auto* states = _buttonStateManager.Get())
        states->ChangeStateTo(upgradeType == UpgradeType::Build ? _buildState : _upgradeState);
    if (auto* states = _availabilityStateManager.Get())
        states->ChangeStateTo(canAfford ? _availableState : _unavailableState);
    if (auto* button = _button.Get()) button->SetInteractable(canAfford);
    if (auto* label = _text.Get()) {
        label->SetText(Quarrowe::CV2::Utils::StringExtensions::HighlightColorInString(
            text, canAfford ? Colors::Premium : Colors::Error));
    }
}

void PremiumUpgradeTooltipBehaviour::RemoveButtonListener() {
    if (auto* button = _button.Get()) button->CleanUp();
}

} // namespace Game::Presentation::SharedWidgets
