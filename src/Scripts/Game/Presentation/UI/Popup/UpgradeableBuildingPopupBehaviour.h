/*
 * Writes the values a subclass passes in to the upgrade widgets of a building popup. The protected
 * setters keep no state of their own: the countdown, bar and gem price move only when
 * SetRemainingUpgradeTimer is called again, and the requirement rows only when
 * SetupUpgradeRequirements is. No code here calls the setters or the click hooks, so the subclass
 * decides when they run and which state is shown. A widget reference that is not set is skipped.
 * Closing the popup takes the listeners off the requirement rows.
 */
#pragma once
// The base of the popups that upgrade a building: the requirement rows (price items, then the era
// year the next level needs), the duration of the next upgrade, and while an upgrade runs its
// remaining time, progress bar and the gem price of finishing it at once. The building's model,
// commands and states belong to the subclass, which also binds every button.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/IReward.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/GemsBuyButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/RequirementItemBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/PremiumUpgradeTooltipBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/DateTime.h"
#include "System/TimeSpan.h"

namespace Game::Presentation::UI::Popup {

// TData goes straight to CVPopup and is not used otherwise here. The class is abstract: the
// subclass supplies the click handlers, the premium button's setup and the check whether the gem
// upgrade can be afforded.
template <class TData>
class UpgradeableBuildingPopupBehaviour : public CVPopup<TData> {
    using Base = CVPopup<TData>;

public:
    Engine::Ref<Engine::Button> _infoButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _closeAllButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _upgradeButton;
    Engine::Ref<SharedWidgets::GemsBuyButtonBehaviour> _speedUpButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _levelFromTo;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalLayout> _mainContentLayout;
    Engine::Ref<Engine::TextComponent> _upgradeDurationText;
    Engine::Ref<SharedWidgets::PremiumUpgradeTooltipBehaviour> _premiumUpgradeTooltip;
    // Order counts, since the index picks the content: with two cost items, slots 0 and 1 show
    // them and slot 2 the era year. The list needs one slot more than the longest cost, or the era
    // row has no place.
    std::vector<Engine::Ref<SharedWidgets::RequirementItemBehaviour>> _upgradeRequirements;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _requirementsHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _remainingUpgradeTime;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _upgradeProgressBar;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    std::string _defaultState;
    std::string _upgradeInProgressState;

    // A reference field added to the class needs its own line here, or it keeps what it held
    // before the remap. The two state strings are plain values and have none.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_infoButton);
        map(_closeAllButton);
        map(_upgradeButton);
        map(_speedUpButton);
        map(_levelFromTo);
        map(_mainContentLayout);
        map(_upgradeDurationText);
        map(_premiumUpgradeTooltip);
        map(_upgradeRequirements);
        map(_requirementsHolder);
        map(_remainingUpgradeTime);
        map(_upgradeProgressBar);
        map(_stateManager);
    }

protected:
    UpgradeableBuildingPopupBehaviour() = default;
    UpgradeableBuildingPopupBehaviour(const UpgradeableBuildingPopupBehaviour&) = default;

    virtual void OnUpgradeClicked(bool isEnabled) = 0;
    virtual void OnUpgradeWithGems() = 0;
    virtual void OnSpeedUpUpgradeClicked() = 0;
    virtual void SetupPremiumUpgradeButton() = 0;
    virtual bool CanAffordGemUpgrade() const = 0;

    // Slot i < n shows cost item i, slot n the era year, the others stay hidden; no list counts as
    // an empty one.
    virtual void SetupUpgradeRequirements(const Game::Model::ValueObjects::ItemList& upgradeCostItems,
                                          const Game::Model::Identifiers::EraYearId& requiredPlayerEra) {
        const std::size_t count = upgradeCostItems != nullptr ? upgradeCostItems->size() : 0;
        for (std::size_t i = 0; i < _upgradeRequirements.size(); ++i) {
            auto* slot = _upgradeRequirements[i].Get();
            // An empty slot still uses up its index: the cost item that belongs to it is left out,
            // and the later ones do not move up.
            if (slot == nullptr) continue;
            // Hidden first, so a slot shown for an earlier, longer cost does not keep its old row.
            slot->SceneObject()->SetActive(false);
            if (i < count) {
                slot->SceneObject()->SetActive(true);
                slot->Init((*upgradeCostItems)[i], false, false, true);
            } else if (i == count) {
                slot->SceneObject()->SetActive(true);
                slot->Init(requiredPlayerEra);
            }
        }
        if (auto* holder = _requirementsHolder.Get()) holder->Align();
    }

    // Remaining whole seconds, the bar at elapsed of total, and the speed-up's gem price.
    void SetRemainingUpgradeTimer(System::DateTime upgradeFinishedAt, std::int32_t totalUpgradeDuration) {
        PresentationContext* context = Base::Context();
        if (context == nullptr) return;
        const PresentationServices& services = context->Services();
        // The server's clock decides, and the cast drops the fraction: 59.9 seconds left counts as
        // 59.
        const auto remaining =
            static_cast<std::int32_t>((upgradeFinishedAt - services.ServerNow()).TotalSeconds());
        if (auto* timer = _remainingUpgradeTime.Get()) {
            if (auto* text = timer->Text.Get())
                text->SetText(::Utils::TimeSpanUtils::ToAutoFormattedString(System::TimeSpan::FromSeconds(remaining)));
            if (auto* layout = timer->Layout.Get()) layout->Align();
        }
        // Elapsed is worked out from the remaining time, so the total has to be the duration of
        // the upgrade that ends at upgradeFinishedAt: 600 in total with 150 remaining gives 450 of
        // 600.
        if (auto* bar = _upgradeProgressBar.Get())
            bar->SetProgressImmediately(totalUpgradeDuration - remaining, totalUpgradeDuration, true);
        // Priced from the same remaining seconds as the text above, so the two agree.
        if (auto* speedUp = _speedUpButton.Get(); speedUp != nullptr && services.Definitions != nullptr)
            speedUp->SetPriceGems(::Definitions::DefinitionExtensions::GetGemSpeedUpCost(*services.Definitions, remaining));
    }

    // "Instant" below one second.
    void SetUpgradeTime(std::int32_t upgradeDuration) {
        auto* text = _upgradeDurationText.Get();
        if (text == nullptr) return;
        // Zero and negative durations take the fixed word; 1 is the first value formatted as a
        // time.
        text->SetText(upgradeDuration < 1
                          ? std::string("Instant")
                          : ::Utils::TimeSpanUtils::ToAutoFormattedString(System::TimeSpan::FromSeconds(upgradeDuration)));
    }

    void OnClosed() override {
        Base::OnClosed();
        // Goes through the hidden slots too, so it does not matter which rows the last setup
        // showed.
        for (const auto& slot : _upgradeRequirements) {
            if (auto* requirement = slot.Get()) requirement->RemoveListeners();
        }
    }

    // Level texts in the game's number format, into the first two sub-texts.
    static void SetFromTo(Quarrowe::Common::UxLibrary::UXLibBasicComponent* component, const std::string& from,
                          const std::string& to) {
        // The strings are written as given; turning a level into text is left to the caller. Each
        // part is checked by itself, so a row with a single sub-text gets only the old value.
        if (component == nullptr) return;
        auto& parts = component->SubComponents;
        if (parts.size() > 0)
            if (auto* text = parts[0].Text.Get()) text->SetText(from);
        if (parts.size() > 1)
            if (auto* text = parts[1].Text.Get()) text->SetText(to);
        if (auto* layout = component->Layout.Get()) layout->Align();
    }
};

} // namespace Game::Presentation::UI::Popup
