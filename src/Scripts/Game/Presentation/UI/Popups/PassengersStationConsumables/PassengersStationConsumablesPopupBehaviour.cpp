/*
 * Fits the shared consumables popup to the passenger station. The base asks IsListed, IsFull and
 * UseConsumable about its rows, while the station model supplies the bar, the countdown and the
 * hourly rate. Init sets up the testers' button before it starts the showing, and OnClosed stops
 * it. The texts are refreshed by RefreshEachSecond; the bar is too, except during a collect, after
 * which OnCompleteCollect brings it up to date.
 */
#include "Scripts/Game/Presentation/UI/Popups/PassengersStationConsumables/PassengersStationConsumablesPopupBehaviour.h"

#include <algorithm>

#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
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

} // namespace

// Drops the click handler set in Init before the base is torn down.
void PassengersStationConsumablesPopupBehaviour::OnDestroy() {
    if (auto* button = _deleteAllPassangersButton.Get()) button->RemoveAllListeners();
    Base::OnDestroy();
}

void PassengersStationConsumablesPopupBehaviour::Init() {
    Base::Init();
    if (auto* button = _deleteAllPassangersButton.Get()) {
        const auto* models = Models();
        const auto* player = models != nullptr ? models->GetReadOnly<Game::Model::Player::IPlayerModel>() : nullptr;
        // Without a player model the button is hidden, just as for a player who is no tester.
        button->SceneObject()->SetActive(player != nullptr && player->IsTester(false));
        // The handler holds a Ref, not a bare pointer, so a click that comes after the popup is
        // gone resolves to null and does nothing.
        button->SetOnClickAction([self = Engine::Ref<PassengersStationConsumablesPopupBehaviour>(this)](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnDeleteAllClicked(isEnabled);
        });
    }
    StartShowing();
}

void PassengersStationConsumablesPopupBehaviour::OnClosed() {
    Base::OnClosed();
    StopShowing();
}

const Game::Model::PassengerStation::PassengerStationModel* PassengersStationConsumablesPopupBehaviour::Station() const {
    PresentationContext* context = Base::Context();
    // The cast gives null both for a missing service and for a model of another type, so callers
    // have one check to make.
    return context != nullptr ? dynamic_cast<const Game::Model::PassengerStation::PassengerStationModel*>(
                                    context->Services().PassengerStationModel)
                              : nullptr;
}

bool PassengersStationConsumablesPopupBehaviour::IsListed(const Row& row) const {
    return row->RewardMaterialId() == Game::Model::Warehouse::MaterialIds::Passenger;
}

// Without a station the answer is false, so a missing model doesn't count as full.
bool PassengersStationConsumablesPopupBehaviour::IsFull() const {
    const auto* station = Station();
    return station != nullptr && station->HasMaxPassengers();
}

void PassengersStationConsumablesPopupBehaviour::UseConsumable(const Row& row) {
    Actions::Process(Base::Context(), Game::Model::Warehouse::UseMaterialConsumableInput{row->Id()});
}

void PassengersStationConsumablesPopupBehaviour::OnDeleteAllClicked(bool isEnabled) {
    PresentationContext* context = Base::Context();
    const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
    if (!isEnabled || warehouse == nullptr) return;
    const auto& passenger = Game::Model::Warehouse::MaterialIds::Passenger;
    // The amount is read at the click, so the command removes the whole stock: with 37 held it
    // asks for 37, with 0 nothing is sent.
    const std::int32_t held = warehouse->GetAmount(passenger);
    if (held < 1) return;
    Actions::Process(context, Game::Model::Warehouse::WarehouseRemoveMaterialInput(
                                  passenger, held,
                                  System::String::Format("Passengers consumable popup, Remove material {0} -> {1}",
                                                         passenger.Id(), held)));
}

void PassengersStationConsumablesPopupBehaviour::RefreshDeliveryText() {
    PresentationContext* context = Base::Context();
    const auto* station = Station();
    if (context == nullptr || station == nullptr) return;
    if (auto* text = _nextIncomeTimeText.Get()) {
        // At capacity the countdown is hidden and its text left as it was; it is rebuilt once the
        // count drops below.
        const bool below = !station->HasMaxPassengers();
        text->SceneObject()->SetActive(below);
        if (below) {
            text->SetText(Actions::Translate(context, "GUI115") + " " +
                          ::Utils::TimeSpanUtils::ToAutoFormattedString(
                              System::TimeSpan::FromSeconds(station->GetTimeUntilNextPassengerRegeneration())));
        }
    }
    // GUI114 is a format string that takes the hourly rate. It stands outside the capacity check,
    // so the rate is shown at a full station too.
    if (auto* text = _amountNewPassengersPerTimeText.Get())
        text->SetText(System::String::Format(Actions::Translate(context, "GUI114"), station->GetPassengerRegenerationPerHour(true)));
}

void PassengersStationConsumablesPopupBehaviour::RefreshEachSecond() {
    PresentationContext* context = Base::Context();
    if (context == nullptr) return;
    RefreshDeliveryText();
    // During a collect the bar is left alone, or this tick would overwrite the counter that is
    // showing the arriving passengers.
    if (!IsCollecting()) RefreshProgressBar();
}

void PassengersStationConsumablesPopupBehaviour::RefreshProgressBar() {
    const auto* station = Station();
    if (station == nullptr || !_progressBar) return;
    // The counter at the collect target shows the passengers the used consumables bring.
    ShowFill(station->GetCurrentPassengers(), station->GetTotalPassengersCapacity());
}

void PassengersStationConsumablesPopupBehaviour::OnCompleteCollect(const Game::Model::Identifiers::MaterialId&) {
    RefreshProgressBar();
}


} // namespace Game::Presentation::UI::Popups
