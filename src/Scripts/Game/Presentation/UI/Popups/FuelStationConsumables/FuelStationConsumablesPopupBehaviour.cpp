/*
 * Shows the fuel station's level, refuel countdown, store bar and upgrade button above the
 * consumable cards, and turns clicks into model commands. Init wires the buttons, fills the cards
 * and starts a one-second update; OnClosed takes down that update and the subscriptions. The
 * station is fetched from the services on each use and not kept, so every redraw works from the
 * model's present state. The bar has two sources of redraws: the tick while no collect is running,
 * and the completion of a collect.
 */
#include "Scripts/Game/Presentation/UI/Popups/FuelStationConsumables/FuelStationConsumablesPopupBehaviour.h"

#include <algorithm>

#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Model/Warehouse/WarehouseCommands.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/Convert.h"
#include "System/String.h"
#include "System/TimeSpan.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;
using Quarrowe::Common::MakeHandler;
using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using FuelStationUpgraded = Game::Model::FuelStation::FuelStationEvents::FuelStationUpgradedEvent;

} // namespace

void FuelStationConsumablesPopupBehaviour::OnDestroy() {
    if (auto* button = _deleteAllButton.Get()) button->RemoveAllListeners();
    Base::OnDestroy();
}

void FuelStationConsumablesPopupBehaviour::Init() {
    Base::Init();
    PresentationContext* context = Base::Context();
    auto* station = context != nullptr ? context->Services().FuelStationModel : nullptr;
    // A finished upgrade is settled instead of showing the cards. The return comes before the
    // button wiring, the schedule and the event registrations, so none of them is set up for a
    // popup that is closing.
    if (station != nullptr && station->CanFinishUpgrade()) {
        CloseSelf();
        Actions::Process(context, Game::Model::Trainyard::FuelStationFinishUpgradeInput{});
        return;
    }
    if (auto* level = _fuelStationLevelText.Get(); level != nullptr && station != nullptr)
        level->SetText(System::String::Format("Level {0}", station->Level()));
    if (auto* button = _upgradeButton.Get()) {
        // The callback holds an engine reference, not a bare this, and resolves it at the moment
        // of the click; if the popup no longer resolves, the click does nothing.
        button->SetOnClickAction([self = Engine::Ref<FuelStationConsumablesPopupBehaviour>(this)](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnUpgradeClicked(isEnabled);
        });
        button->SetInteractable(station != nullptr && station->HasAnotherLevel());
    }
    if (auto* button = _deleteAllButton.Get()) {
        const auto* models = Models();
        const auto* player = models != nullptr ? models->GetReadOnly<Game::Model::Player::IPlayerModel>() : nullptr;
        // Hidden unless the player model exists and reports a tester, so a missing model counts as
        // an ordinary player.
        button->SceneObject()->SetActive(player != nullptr && player->IsTester(false));
        button->SetOnClickAction([self = Engine::Ref<FuelStationConsumablesPopupBehaviour>(this)](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnDeleteAllClicked(isEnabled);
        });
    }
    RefreshConsumables(true);
    Schedule(Update::Bind<&FuelStationConsumablesPopupBehaviour::RefreshEachSecond>(this), 0.0, 1.0);
    RefreshEachSecond();
    // Called on its own because RefreshEachSecond leaves the bar alone during a collect, and the
    // bar needs a first value in any case.
    RefreshProgressBar();
    HearCollects();
    // Removing the handler before adding it keeps a single registration if Init runs more than
    // once; otherwise one upgrade would trigger several refreshes.
    UnregisterEvent<FuelStationUpgraded>(MakeHandler<&FuelStationConsumablesPopupBehaviour::OnFuelStationUpgraded>(this));
    RegisterEvent<FuelStationUpgraded>(MakeHandler<&FuelStationConsumablesPopupBehaviour::OnFuelStationUpgraded>(this));
}

void FuelStationConsumablesPopupBehaviour::OnClosed() {
    Base::OnClosed();
    StopHearingCollects();
    UnregisterEvent<FuelStationUpgraded>(MakeHandler<&FuelStationConsumablesPopupBehaviour::OnFuelStationUpgraded>(this));
    Unschedule(Update::Bind<&FuelStationConsumablesPopupBehaviour::RefreshEachSecond>(this));
}

bool FuelStationConsumablesPopupBehaviour::IsListed(const Row& row) const {
    // Of the consumables offered by the base class, only those that reward fuel get a card here.
    return row->RewardMaterialId() == Game::Model::Warehouse::MaterialIds::Fuel;
}

bool FuelStationConsumablesPopupBehaviour::IsFull() const {
    PresentationContext* context = Base::Context();
    const auto* station = context != nullptr ? context->Services().FuelStationModel : nullptr;
    // At-or-above, since the stored amount may exceed the capacity: 120 of 100 is full, as is 100
    // of 100. Without a station the store does not count as full.
    return station != nullptr && station->WarehouseStoredFuel() >= station->WarehouseTotalCapacity();
}

void FuelStationConsumablesPopupBehaviour::UseConsumable(const Row& row) {
    Actions::Process(Base::Context(), Game::Model::Warehouse::UseMaterialConsumableInput{row->Id()});
}

void FuelStationConsumablesPopupBehaviour::OnUpgradeClicked(bool isEnabled) {
    if (!isEnabled) return;
    PresentationContext* context = Base::Context();
    const auto* station = context != nullptr ? context->Services().FuelStationModel : nullptr;
    if (station == nullptr) return;
    // Checked again at the click, because the button's state was set earlier and the station may
    // have reached its last level since.
    if (!station->HasAnotherLevel()) {
        Actions::ShowFloatingText(context, "GUI248", 2.0F);
        return;
    }
    if (auto* popups = context->Services().AutoPopupManager) popups->OpenFuelStationUpgrade();
}

void FuelStationConsumablesPopupBehaviour::OnDeleteAllClicked(bool isEnabled) {
    PresentationContext* context = Base::Context();
    const auto* station = context != nullptr ? context->Services().FuelStationModel : nullptr;
    if (!isEnabled || station == nullptr) return;
    const std::int32_t stored = station->WarehouseStoredFuel();
    // An empty store sends no command. Otherwise the whole stored amount is removed at once, and
    // the same number goes into the command's reason text: 40 stored gives a text ending in 40.
    if (stored < 1) return;
    const auto& fuel = Game::Model::Warehouse::MaterialIds::Fuel;
    Actions::Process(context, Game::Model::Warehouse::WarehouseRemoveMaterialInput(
                                  fuel, stored,
                                  System::String::Format("Fuel consumable popup, Remove material {0} -> {1}", fuel.Id(), stored)));
}

void FuelStationConsumablesPopupBehaviour::RefreshUpgradeButton() {
    PresentationContext* context = Base::Context();
    const auto* station = context != nullptr ? context->Services().FuelStationModel : nullptr;
    auto* button = _upgradeButton.Get();
    if (station == nullptr || button == nullptr) return;
    const System::DateTime now = context->Services().ServerNow();
    // The order of the branches decides the state: a running upgrade shows its countdown, then
    // comes one ready to be claimed, then a further level, and only when none applies the maximum
    // level.
    if (station->UpgradeFinishedAt() > now) {
        const double left = (station->UpgradeFinishedAt() - now).TotalSeconds();
        // The remaining time is cut to whole seconds before it goes to the button, so 90.7 seconds
        // left is passed on as 90.
        button->ChangeStateToRefreshImmediately(
            System::TimeSpan::FromSeconds(static_cast<double>(System::Convert::CastToInt32(left))));
    } else if (station->CanFinishUpgrade()) {
        button->ChangeStateToClaim();
    } else if (station->HasAnotherLevel()) {
        button->ChangeStateToUpgrade();
    } else {
        button->ChangeStateToMaxLevel(System::String::Format("MAX LVL {0}", station->Level()));
        // Only this branch changes whether the button can be pressed; the others leave it as Init
        // set it.
        button->SetInteractable(false);
    }
}

void FuelStationConsumablesPopupBehaviour::RefreshEachSecond() {
    PresentationContext* context = Base::Context();
    const auto* station = context != nullptr ? context->Services().FuelStationModel : nullptr;
    if (station == nullptr) return;
    RefreshUpgradeButton();
    if (auto* text = _deliveryInfoText.Get()) {
        const System::TimeSpan left = station->TimeLeftToNextRefuel();
        // Once the time left is zero or negative, a translated text replaces the countdown.
        text->SetText(left.TotalSeconds() > 0.0 ? ::Utils::TimeSpanUtils::ToAutoFormattedString(left)
                                                : Actions::Translate(context, "GUI247"));
    }
    // During a collect the tick must not touch the bar, or it would jump to the stored total ahead
    // of the collect; OnCompleteCollect brings it up to date.
    if (!IsCollecting()) RefreshProgressBar();
}

void FuelStationConsumablesPopupBehaviour::RefreshProgressBar() {
    PresentationContext* context = Base::Context();
    const auto* station = context != nullptr ? context->Services().FuelStationModel : nullptr;
    if (station == nullptr || !_progressBar) return;
    // The counter at the collect target shows the stored fuel the used consumables land on.
    ShowFill(station->WarehouseStoredFuel(), station->WarehouseTotalCapacity());
}

void FuelStationConsumablesPopupBehaviour::OnCompleteCollect(const Game::Model::Identifiers::MaterialId&) {
    RefreshProgressBar();
}


// Redraws at once instead of waiting for the next tick. The level text is written in Init alone
// and is not part of this refresh.
void FuelStationConsumablesPopupBehaviour::OnFuelStationUpgraded(const FuelStationUpgraded&) { RefreshEachSecond(); }

} // namespace Game::Presentation::UI::Popups
