/*
 * Fills the upgrade popup for one service building and sends the upgrade command. Init looks up
 * the definition and stat, keeps the next step's price in _price and subscribes to material
 * changes; each such event re-evaluates the button against that stored price. A permitted click
 * processes the command and closes the popup, and OnClosed undoes the subscription and announces
 * the close.
 */
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingUpgradePopup/CityBuildingUpgradePopupBehaviour.h"

#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/City/Commands/CityCommands.h"
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace Actions = UI::Popup::PopupActions;
using ::Definitions::BuildingServiceDefinition;
using ::Definitions::BuildingServiceStatDefinition;
using ::Definitions::BuildingServiceStatDefinitionExtension;
using Game::Model::Warehouse::MaterialIds;
using Quarrowe::Common::MakeHandler;

// The material ids handed to the HUD's universal panel in Init, in this order.
CityBuildingUpgradePopupBehaviour::CityBuildingUpgradePopupBehaviour()
    : _cityBuildingCurrenciesMaterialIds{MaterialIds::CityPlanBasic, MaterialIds::CityPlanAdvanced,
                                         MaterialIds::CityPlanSuperior} {}

void CityBuildingUpgradePopupBehaviour::Init() {
    PresentationContext* context = Context();
    const auto& building = Parameters().BuildingData;
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    // Cleared before the early return, so a price from an earlier Init cannot survive when the
    // building or the definitions are missing.
    _price.reset();
    if (!building || definitions == nullptr) return;
    const auto row = definitions->Find<BuildingServiceDefinition>(building->DefinitionId);
    const auto stat = definitions->Find<BuildingServiceStatDefinition>(building->StatDefinitionId);
    // The popup describes the step from this level to the next. At level 3 it shows 3 and 4, the
    // auras of levels 3 and 4, and the price stored for level 4.
    const std::int32_t level = building->UpgradeLevel;
    if (stat != nullptr) {
        try {
            _price = std::make_shared<Game::Model::ValueObjects::ItemCollectionVO>(
                BuildingServiceStatDefinitionExtension::GetUpgrade(*stat, level + 1).Price);
        } catch (const System::IndexOutOfRangeException&) {
            // No step past the highest level: nothing to buy, the button stays off.
        }
    }
    // Guards against registering twice if Init runs again. It sits after the early return, so a
    // popup without building data never subscribes.
    if (!_subscribed) {
        RegisterEvent<Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent>(
            MakeHandler<&CityBuildingUpgradePopupBehaviour::OnMaterialChanged>(this));
        _subscribed = true;
    }
    if (auto* name = _buildingName.Get()) name->SetText(row != nullptr ? Actions::Translate(context, row->NameLocaKey) : "");
    SetFromTo(_levelFromTo.Get(), System::String::Format("{0}", level), System::String::Format("{0}", level + 1));
    if (stat != nullptr)
        SetFromTo(_auraFromTo.Get(),
                  System::String::Format("{0}", BuildingServiceStatDefinitionExtension::GetAura(*stat, level)),
                  System::String::Format("{0}", BuildingServiceStatDefinitionExtension::GetAura(*stat, level + 1)));
    // Without a price the requirements get a null item list, and without a stat an empty era year
    // id.
    SetupUpgradeRequirements(_price != nullptr ? _price->Items() : nullptr,
                             Game::Model::Identifiers::EraYearId(stat != nullptr ? stat->EraId : std::string()));
    if (auto* button = _upgradeButton.Get()) {
        // Drops listeners left by an earlier Init before the click action is set again.
        button->RemoveAllListeners();
        button->SetOnClickAction([self = Engine::Ref<CityBuildingUpgradePopupBehaviour>(this)](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnUpgradeClicked(isEnabled);
        });
    }
    RefreshUpgradeButton();
    if (auto* closeAll = _closeAllButton.Get()) closeAll->SetOnClickAction([](bool) { Actions::CloseAll(); });
    // Context needs no null check here: definitions can be non-null only when context is, and the
    // early return above has dealt with null definitions.
    if (auto* hud = context->HUDManager()) hud->SetUniversalPanel(_cityBuildingCurrenciesMaterialIds);
    if (auto* speedUp = _speedUpButton.Get()) speedUp->SceneObject()->SetActive(false);
}

// The button is on only if there is a price with an item list and the warehouse holds enough of
// it. A missing price, list or warehouse turns it off, so the highest level, where Init leaves
// _price null, cannot be bought.
void CityBuildingUpgradePopupBehaviour::RefreshUpgradeButton() {
    auto* button = _upgradeButton.Get();
    if (button == nullptr) return;
    PresentationContext* context = Context();
    const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
    button->SetInteractable(_price != nullptr && _price->Items() != nullptr && warehouse != nullptr &&
                            warehouse->HasEnough(*_price->Items()));
}

void CityBuildingUpgradePopupBehaviour::OnMaterialChanged(
    const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent&) {
    RefreshUpgradeButton();
}

// Ignores a click on a disabled button. Otherwise the command is processed before the popup
// closes, because its input is read from the popup's parameters.
void CityBuildingUpgradePopupBehaviour::OnUpgradeClicked(bool isEnabled) {
    if (!isEnabled) return;
    const auto& building = Parameters().BuildingData;
    if (!building) return;
    PresentationContext* context = Context();
    Game::Model::City::Commands::CityServiceBuildingUpgradeInput input;
    // The id type is named for residential buildings, but it carries this service building's
    // reference.
    input.Reference = Game::Model::Identifiers::ResidentialBuildingReferenceId(building->Reference.value_or(""));
    Actions::Process(context, input);
    CloseSelf();
    Actions::PlaySound(context, Game::Model::ValueObjects::UISoundEffects::ui_build_upgrade);
}

void CityBuildingUpgradePopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (_subscribed) {
        // Built from the same method and object as the handler registered in Init, so that the two
        // correspond.
        UnregisterEvent<Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent>(
            MakeHandler<&CityBuildingUpgradePopupBehaviour::OnMaterialChanged>(this));
        _subscribed = false;
    }
    // Sent whether or not an upgrade was made, and even if Init returned early and never
    // subscribed.
    TriggerEvent(Game::Model::City::CityBuildingUpgradePopupClosedEvent{});
}

} // namespace Game::Presentation::UI::Popups
