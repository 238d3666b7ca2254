/*
 * Drives one popup through two states: an offer with costs, unlocks and a build button, and a
 * running construction with a countdown and a gem speed-up. Init copies the parameters into
 * fields, wires the buttons and picks the state from _isBuilding; StartBuilding later moves the
 * same open popup from the offer to the countdown. Material changes re-evaluate the build button,
 * while an update each second redraws the timer and closes the popup once no time is left.
 * OnClosed takes back the listeners, the scheduled update and the event registration.
 */
#include "Scripts/Game/Presentation/UI/Popups/BuildBuilding/BuildBuildingPopupBehaviour.h"

#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/TimeSpanUtils.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Quarrowe::Common::MakeHandler;
using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using Game::Model::ValueObjects::UISoundEffects;
using WarehouseEvents = Game::Model::Warehouse::WarehouseEvents;
using UpgradeType = SharedWidgets::PremiumUpgradeTooltipBehaviour::UpgradeType;
namespace Actions = UI::Popup::PopupActions;

// Null when the context, the model container or the era model is missing. Callers treat that as an
// era not visited, which keeps building locked.
const Game::Model::Era::IEraModel* EraOf(PresentationContext* context) {
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    return models != nullptr ? models->GetReadOnly<Game::Model::Era::IEraModel>() : nullptr;
}

void SetActive(Engine::Component* component, bool active) {
    if (component != nullptr) component->SceneObject()->SetActive(active);
}

std::string Duration(std::int32_t seconds) {
    return ::Utils::TimeSpanUtils::ToAutoFormattedString(System::TimeSpan::FromSeconds(seconds));
}

} // namespace

// The fields are filled first because the setup calls further down read them. On a reopened
// instance this also overwrites an _isBuilding left true by an earlier construction.
void BuildBuildingPopupBehaviour::Init() {
    const Parameters_t& parameters = Parameters();
    _upgradeCostItems = parameters.UpgradeRequirements;
    _isBuilding = parameters.IsBuilding;
    _upgradeDuration = parameters.UpgradeDuration;
    _buildingName = parameters.BuildingId;
    _buildAction = parameters.BuildAction;
    _speedUpAction = parameters.SpeedUpAction;
    _getRemainingSeconds = parameters.GetRemainingSeconds;
    _getSpeedupCost = parameters.GetSpeedUpCost;
    _requiredEraYear = parameters.RequiredEraYear;
    _playerEraYear = parameters.PlayerEraYear;
    _premiumUpgradeGemCost = parameters.PremiumUpgradeGemCost;
    _premiumUpgradeEraYearRequirement = parameters.PremiumUpgradeEraYearRequirement;
    _premiumBuildAction = parameters.PremiumBuildAction;
    if (auto* name = _buildingNameText.Get()) name->SetText(parameters.BuildingName);
    if (auto* info = _buildingInfoText.Get()) info->SetText(parameters.Description);

    const Engine::Ref<BuildBuildingPopupBehaviour> self(this);
    if (auto* build = _buildButton.Get()) build->SetOnClickAction([self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->StartBuilding(isEnabled);
        });
    if (auto* speedUp = _speedUpButton.Get()) speedUp->Initialize([self] {
            if (auto* popup = self.Get()) popup->OnSpeedUpBuilding();
        });
    if (auto* tooltip = _premiumUpgradeTooltip.Get()) tooltip->SetButton([self] {
            if (auto* popup = self.Get()) popup->OnUpgradeWithGems();
        });
    SetupPremiumUpgrade();
    // A reopen registers again: the earlier registration goes first.
    UnregisterEvent<WarehouseEvents::MaterialChangedEvent>(MakeHandler<&BuildBuildingPopupBehaviour::OnMaterialChanged>(this));
    RegisterEvent<WarehouseEvents::MaterialChangedEvent>(MakeHandler<&BuildBuildingPopupBehaviour::OnMaterialChanged>(this));
    SetPopupState();
    SetupRequirements(_upgradeCostItems, _requiredEraYear);
    SetupUnlocks(parameters);
    RefreshBuildButton();
}

// Slots are filled by position: the cost items first, then the required era in the slot right
// after them, and the rest stay hidden. With 2 items and 4 slots, slots 0 and 1 show items, slot 2
// shows the era and slot 3 is off. The template therefore needs one slot more than the longest
// cost list for the era to appear.
void BuildBuildingPopupBehaviour::SetupRequirements(const std::vector<Game::Model::ValueObjects::Item>& items,
                                                    const Game::Model::Identifiers::EraYearId& requiredEraYear) {
    for (std::size_t i = 0; i < _upgradeRequirements.size(); ++i) {
        auto* slot = _upgradeRequirements[i].Get();
        if (slot == nullptr) continue;
        slot->SceneObject()->SetActive(false);
        if (i < items.size()) {
            slot->SceneObject()->SetActive(true);
            slot->Init(items[i], false, false, true);
        } else if (i == items.size()) {
            slot->SceneObject()->SetActive(true);
            slot->Init(requiredEraYear);
        }
    }
    // Aligned last, once it is settled which slots are active.
    if (auto* holder = _requirementsHolder.Get()) holder->Align();
}

void BuildBuildingPopupBehaviour::SetupUnlocks(const Parameters_t& parameters) {
    PresentationContext* context = Base::Context();
    // Both displays are switched off before one is chosen, as an earlier opening of this instance
    // may have left the other one on.
    SetActive(_unlockMultipleItemsHolder.Get(), false);
    SetActive(_unlockSingleItem.Get(), false);
    // The presence of the list decides, not its length: an empty list still takes this branch and
    // shows the holder with its items hidden.
    if (parameters.CustomUnlockMaterials.has_value()) {
        SetActive(_unlockMultipleItemsHolder.Get(), true);
        const auto& materials = *parameters.CustomUnlockMaterials;
        auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
        for (std::size_t i = 0; i < _unlockItems.size(); ++i) {
            auto* item = _unlockItems[i].Get();
            if (item == nullptr) continue;
            // The items are fixed on the template. With 2 materials and 4 items, items 0 and 1
            // show and 2 and 3 are hidden; materials beyond the last item are not displayed.
            const bool shown = i < materials.size();
            item->SceneObject()->SetActive(shown);
            if (!shown || definitions == nullptr) continue;
            // A material without a row is a definitions fault: Get reports it.
            const auto material = definitions->Get<::Definitions::MaterialDefinition>(materials[i].Id());
            if (item->Image && context->HasAssets())
                context->Assets().LoadSprite(item->Image.Get(), material->PreviewSpriteId(), false);
            if (auto* text = item->Text.Get()) text->SetText(Actions::Translate(context, material->NameLocaKey));
        }
        if (auto* holder = _unlockMultipleItemsHolder.Get()) holder->Align();
        return;
    }
    auto* single = _unlockSingleItem.Get();
    if (single == nullptr) return;
    single->SceneObject()->SetActive(true);
    Actions::LoadUISprite(context, single->Image.Get(), parameters.BuildingImage);
    if (auto* text = single->Text.Get()) text->SetText(parameters.StatName);
}

void BuildBuildingPopupBehaviour::RefreshBuildButton() {
    PresentationContext* context = Base::Context();
    const auto* era = EraOf(context);
    const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
    // Both conditions must hold: the required era has been visited and the warehouse covers the
    // whole cost. A missing model counts as not met, so the button stays disabled.
    _canBuild = era != nullptr && warehouse != nullptr && era->VisitedEraYear(_requiredEraYear) &&
                warehouse->HasEnough(_upgradeCostItems);
    if (auto* build = _buildButton.Get()) build->SetInteractable(_canBuild);
}

void BuildBuildingPopupBehaviour::SetupPremiumUpgrade() {
    auto* tooltip = _premiumUpgradeTooltip.Get();
    if (tooltip == nullptr) return;
    // A running construction has no gem offer. StartBuilding does not call this method itself; the
    // tooltip goes away with the next RefreshTimer, which does.
    if (_isBuilding) {
        tooltip->SceneObject()->SetActive(false);
        return;
    }
    tooltip->SceneObject()->SetActive(true);
    const auto* era = EraOf(Base::Context());
    // An era not yet visited does not hide the offer: the tooltip stays and is told that it is
    // unavailable and which era it needs.
    tooltip->SetAvailable(era != nullptr && era->VisitedEraYear(_premiumUpgradeEraYearRequirement),
                          _premiumUpgradeEraYearRequirement, UpgradeType::Build);
    // A cost of 0 or less hides the tooltip.
    tooltip->SetCostAmount(_premiumUpgradeGemCost);
    if (_premiumUpgradeGemCost <= 0) tooltip->SceneObject()->SetActive(false);
}

void BuildBuildingPopupBehaviour::SetPopupState() {
    PresentationContext* context = Base::Context();
    auto* states = _stateManager.Get();
    // Shows the countdown or the offer according to _isBuilding, which must be set before the
    // call. Init calls this for a fresh opening and StartBuilding for the switch while open.
    if (_isBuilding) {
        if (auto* text = _buildingStateText.Get()) text->SetText(Actions::Translate(context, "GUI004"));
        if (states != nullptr) states->ChangeStateTo(_speedUpBuildingState);
        // First on the next scheduler pass, then every second.
        ScheduleEachSecond(Update::Bind<&BuildBuildingPopupBehaviour::RefreshTimer>(this));
        // With less than one second left there is nothing to speed up, so the button is hidden at
        // once, without waiting for the first RefreshTimer to close the popup.
        if (_getRemainingSeconds && _getRemainingSeconds() < 1) SetActive(_speedUpButton.Get(), false);
        return;
    }
    if (auto* text = _buildingStateText.Get()) text->SetText(Actions::Translate(context, "GUI129"));
    // A duration of 0 or less reads "Instant"; from 1 second on it is formatted as a time.
    if (auto* timer = _buildingTimerText.Get())
        timer->SetText(_upgradeDuration < 1 ? std::string("Instant") : Duration(_upgradeDuration));
    if (states != nullptr) states->ChangeStateTo(_buildState);
}

// One step of the countdown. The remaining time is asked for anew on each run instead of being
// counted down here, so a change made elsewhere shows on the next step. Without a callback it
// counts as 0, and the popup closes on the first run.
void BuildBuildingPopupBehaviour::RefreshTimer() {
    const std::int32_t remaining = _getRemainingSeconds ? _getRemainingSeconds() : 0;
    if (auto* timer = _buildingTimerText.Get()) timer->SetText(Duration(remaining));
    PresentationContext* context = Base::Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    // The gem price is worked out from the same remaining seconds as the text, so both describe
    // the same moment.
    if (auto* speedUp = _speedUpButton.Get(); speedUp != nullptr && definitions != nullptr)
        speedUp->SetPriceGems(::Definitions::DefinitionExtensions::GetGemSpeedUpCost(*definitions, remaining));
    SetupPremiumUpgrade();
    // Closing comes last: at 1 second left the popup stays, and at 0 it writes the final time and
    // then closes, which also unschedules this update.
    if (remaining < 1) CloseSelf();
}

void BuildBuildingPopupBehaviour::StartBuilding(bool isEnabled) {
    if (!isEnabled) return;
    // The action runs before the state switch because SetPopupState asks for the remaining
    // seconds. Asked before the construction has started, the callback could report 0, and the
    // speed-up button would be hidden.
    if (_buildAction) _buildAction(true);
    _isBuilding = true;
    SetPopupState();
    Actions::PlaySound(Base::Context(), UISoundEffects::ui_build_upgrade);
}

void BuildBuildingPopupBehaviour::OnSpeedUpBuilding() {
    // Copied to a local so that the call after CloseSelf does not depend on what closing, or a
    // reopening during it, does to the field.
    const std::function<void(bool)> speedUp = _speedUpAction;
    CloseSelf();
    if (speedUp) speedUp(true);
}

void BuildBuildingPopupBehaviour::OnUpgradeWithGems() {
    // The action and the context are both fetched before CloseSelf, as they are used after it.
    // Unlike StartBuilding, this path leaves the popup instead of turning it into the countdown.
    const std::function<void(bool)> premiumBuild = _premiumBuildAction;
    PresentationContext* context = Base::Context();
    CloseSelf();
    if (premiumBuild) premiumBuild(true);
    _isBuilding = true;
    Actions::PlaySound(context, UISoundEffects::ui_build_upgrade);
}

void BuildBuildingPopupBehaviour::OnMaterialChanged(const WarehouseEvents::MaterialChangedEvent&) { RefreshBuildButton(); }

// Counterpart of Init and SetPopupState: whatever they attach has to be detached here, or a closed
// popup would still react to taps, ticks and warehouse changes.
void BuildBuildingPopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* build = _buildButton.Get()) build->RemoveAllListeners();
    if (auto* speedUp = _speedUpButton.Get()) speedUp->CleanUp();
    if (auto* tooltip = _premiumUpgradeTooltip.Get()) tooltip->RemoveButtonListener();
    // Called for each close, also when the popup never left the offer and no update was scheduled.
    // The binding is built anew, so it has to name the same method and object as the one in
    // SetPopupState.
    Unschedule(Update::Bind<&BuildBuildingPopupBehaviour::RefreshTimer>(this));
    for (const auto& slot : _upgradeRequirements) {
        if (auto* requirement = slot.Get()) requirement->RemoveListeners();
    }
    // As with the schedule, the registration is found through an equal handler and not through a
    // stored token; method and object must match those used in Init.
    UnregisterEvent<WarehouseEvents::MaterialChangedEvent>(MakeHandler<&BuildBuildingPopupBehaviour::OnMaterialChanged>(this));
}

} // namespace Game::Presentation::UI::Popups
