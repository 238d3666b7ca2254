// The rows of the trainyard buildings' upgrade-complete popups. Each is written
// once at opening from the model's current and next level rows; without a next row (no upgrade
// pending) the rows stay as they are and the claim still finishes nothing more than the model allows.
#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Scripts/Definitions/PassengerStationLevelDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/CargoCrane/ICargoCraneModel.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotModel.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/CargoCraneUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/FuelStationUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/LocomotiveDepotUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/PassengerStationUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/WagonDepotUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/WarehouseUpgradeCompletePopupBehaviour.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;
using ::Utils::NumberExtensions;

// Finds a building's model through the context's services. A null context and a null GameModel
// both give null, so callers test only the returned pointer.
template <class TModel>
TModel* ModelOf(PresentationContext* context) {
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    return models != nullptr ? models->GetReadOnly<TModel>() : nullptr;
}

} // namespace

void WarehouseUpgradeCompletePopupBehaviour::Init() {
    // Bound before the returns below, so a missing level row costs only the texts and the button
    // still reacts. BindClaimButton also clears the claimed flag for this opening.
    BindClaimButton();
    auto* model = ModelOf<Game::Model::Warehouse::IWarehouseModel>(Base::Context());
    if (model == nullptr) return;
    const auto current = model->LevelDefinition();
    const auto next = model->NextLevelDefinition();
    if (current == nullptr || next == nullptr) return;
    // The rows are read at opening, before the claim calls FinishUpgrade, so the current row is
    // still the old level. A warehouse at level 3 with a level 4 row shows 3 to 4.
    SetLevelFromTo(current->Level, next->Level);
    SetFromTo(_capacityFromTo.Get(), NumberExtensions::ToCV3Format(current->Capacity),
              NumberExtensions::ToCV3Format(static_cast<float>(next->Capacity)));
}

void WarehouseUpgradeCompletePopupBehaviour::OnClose() {
    Base::OnClose();
    // Drops the action that Init bound; the next Init binds a new one.
    RemoveClaimListeners();
}

// Called by the shared OnClaimClicked, which raises the claimed event, plays the sound and closes
// only after a true result. True means the model was told to finish, not that it reported success.
bool WarehouseUpgradeCompletePopupBehaviour::FinishUpgrade() {
    auto* model = ModelOf<Game::Model::Warehouse::IWarehouseModel>(Base::Context());
    // The model is looked up again at the claim, so no pointer has to stay valid between opening
    // and tap.
    if (model == nullptr) return false;
    // Runs before the claimed event is raised, so listeners of that event find the model already
    // told to finish.
    model->FinishUpgrade();
    return true;
}

void WagonDepotUpgradeCompletePopupBehaviour::Init() {
    BindClaimButton();
    PresentationContext* context = Base::Context();
    // The context is kept in a local because the rows below also need it for their translated
    // words.
    auto* model = ModelOf<Game::Model::WagonDepot::IWagonDepotModel>(context);
    if (model == nullptr) return;
    const auto current = model->LevelDefinition();
    const auto next = model->NextLevelDefinition();
    if (current == nullptr || next == nullptr) return;
    SetLevelFromTo(current->Level, next->Level);
    // Each side takes the boxcar figure from its own row's Diff. Only the new value carries the
    // word: a next figure of 25 gives "25", a space and the translation.
    SetFromTo(_wagonCargoFromTo.Get(), NumberExtensions::ToCV3Format(current->Diff().boxcar),
              // What one wagon carries, in the word for cargo.
              System::String::Format("{0} {1}", next->Diff().boxcar, Actions::Translate(context, "GUI638")));
    SetFromTo(_wagonAmountFromTo.Get(), NumberExtensions::ToCV3Format(current->Capacity),
              System::String::Format("{0} {1}", next->Capacity, Actions::Translate(context, "GUI150")));
}

void WagonDepotUpgradeCompletePopupBehaviour::OnClose() {
    Base::OnClose();
    RemoveClaimListeners();
}

// Must return false without a model, because the shared claim would otherwise announce an upgrade
// that nobody finished.
bool WagonDepotUpgradeCompletePopupBehaviour::FinishUpgrade() {
    auto* model = ModelOf<Game::Model::WagonDepot::IWagonDepotModel>(Base::Context());
    if (model == nullptr) return false;
    model->FinishUpgrade();
    return true;
}

void FuelStationUpgradeCompletePopupBehaviour::Init() {
    BindClaimButton();
    PresentationContext* context = Base::Context();
    auto* model = ModelOf<Game::Model::FuelStation::IFuelStationModel>(context);
    if (model == nullptr) return;
    const auto current = model->LevelDefinition();
    const auto next = model->NextLevelDefinition();
    if (current == nullptr || next == nullptr) return;
    SetLevelFromTo(current->Level, next->Level);
    // Turns the interval from seconds into hours. The float divisors keep fractions: 5400 seconds
    // give 90 minutes and then 1.5, so the delivery text ends in "/1.5h". The interval comes from
    // the model and not from a level row, and it appears only beside the new amount.
    const float hours = model->GetRefuelIntervalDuration() / 60.0F / 60.0F;
    // The delivery row shows the fuel each refill brings, as the upgrade popup does; the capacity has a
    // row of its own.
    SetFromTo(_fuelDeliveryFromTo.Get(), NumberExtensions::ToCV3Format(current->FuelRegenAmount),
              System::String::Format("{0} {1}/{2}h", NumberExtensions::ToCV3Format(next->FuelRegenAmount),
                                     Actions::Translate(context, "GUI164"), hours));
    // The unit word follows the new capacity only, as in the other rows that have one.
    SetFromTo(_fuelCapacityFromTo.Get(), NumberExtensions::ToCV3Format(current->Capacity),
              NumberExtensions::ToCV3Format(next->Capacity) + " " + Actions::Translate(context, "GUI107"));
}

// The listener goes in OnClosed here, not in OnClose as for the warehouse. After a claim, the
// claimed flag is what stops further taps until this runs.
void FuelStationUpgradeCompletePopupBehaviour::OnClosed() {
    Base::OnClosed();
    RemoveClaimListeners();
}

// Does the fuel station's part of the claim; the flag, event, sound and close stay in the shared
// OnClaimClicked.
bool FuelStationUpgradeCompletePopupBehaviour::FinishUpgrade() {
    auto* model = ModelOf<Game::Model::FuelStation::IFuelStationModel>(Base::Context());
    if (model == nullptr) return false;
    model->FinishUpgrade();
    return true;
}

void CargoCraneUpgradeCompletePopupBehaviour::Init() {
    BindClaimButton();
    PresentationContext* context = Base::Context();
    auto* model = ModelOf<Game::Model::CargoCrane::ICargoCraneModel>(context);
    if (model == nullptr) return;
    const auto current = model->LevelDefinition();
    const auto next = model->NextLevelDefinition();
    // Both rows are dereferenced below, also as arguments to GetTotalManipulationTimeWithTrain.
    // The model works out the time for whichever row it is given, so the new level's time can be
    // shown before the claim. The F2 format fixes two decimals: 12.5 prints as "12.50s".
    if (current == nullptr || next == nullptr) return;
    SetLevelFromTo(current->Level, next->Level);
    SetFromTo(_railCountFromTo.Get(), NumberExtensions::ToCV3Format(current->UnloadRailsCount),
              NumberExtensions::ToCV3Format(next->UnloadRailsCount) + " " + Actions::Translate(context, "GUI011"));
    // The seconds to unload one wagon at each level, with the crane's boost.
    SetFromTo(_unloadSpeedFromTo.Get(),
              System::String::Format("{0:F2}s", model->GetTotalManipulationTimeWithTrain(*current, 1)),
              System::String::Format("{0:F2}s/{1}", model->GetTotalManipulationTimeWithTrain(*next, 1),
                                     Actions::Translate(context, "GUI006")));
}

// Like the fuel station's popup, this one releases its button in OnClosed, after the base has
// handled the event.
void CargoCraneUpgradeCompletePopupBehaviour::OnClosed() {
    Base::OnClosed();
    RemoveClaimListeners();
}

// Uses the same lookup as Init, so a crane model missing at the claim yields false and no claimed
// event.
bool CargoCraneUpgradeCompletePopupBehaviour::FinishUpgrade() {
    auto* model = ModelOf<Game::Model::CargoCrane::ICargoCraneModel>(Base::Context());
    if (model == nullptr) return false;
    model->FinishUpgrade();
    return true;
}

void LocomotiveDepotUpgradeCompletePopupBehaviour::Init() {
    BindClaimButton();
    auto* model = ModelOf<Game::Model::LocomotiveDepot::ILocomotiveDepotModel>(Base::Context());
    if (model == nullptr) return;
    const auto current = model->LevelDefinition();
    const auto next = model->NextLevelDefinition();
    if (current == nullptr || next == nullptr) return;
    SetLevelFromTo(current->Level, next->Level);
    // Writes the pair by hand instead of through SetFromTo: the old figure goes into the row's own
    // text and the new one into the text of its first subcomponent. Each part is tested on its
    // own, so a row without subcomponents still gets the old figure.
    if (auto* row = _trainDurabilityFromTo.Get()) {
        if (auto* text = row->Text.Get()) text->SetText(NumberExtensions::ToCV3Format(current->RegeneratedDurabilityPerHour));
        if (!row->SubComponents.empty())
            if (auto* text = row->SubComponents[0].Text.Get())
                text->SetText(NumberExtensions::ToCV3Format(next->RegeneratedDurabilityPerHour));
        // Aligned last, once both texts are in place, so the layout works with the final strings.
        if (auto* layout = row->Layout.Get()) layout->Align();
    }
}

void LocomotiveDepotUpgradeCompletePopupBehaviour::OnClose() {
    Base::OnClose();
    RemoveClaimListeners();
}

// The depot is reached through its interface, as in Init; a null result ends the claim before the
// event and the sound.
bool LocomotiveDepotUpgradeCompletePopupBehaviour::FinishUpgrade() {
    auto* model = ModelOf<Game::Model::LocomotiveDepot::ILocomotiveDepotModel>(Base::Context());
    if (model == nullptr) return false;
    model->FinishUpgrade();
    return true;
}

namespace {

// The station's read-only view holds no level rows: the model itself is read; null without one.
Game::Model::PassengerStation::PassengerStationModel* PassengerStation(PresentationContext* context) {
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    if (models == nullptr) return nullptr;
    // Require reports a missing model by throwing, while the callers expect a null as they get
    // from ModelOf. Only NullReferenceException is turned into null; other exceptions pass through
    // to the caller.
    try {
        return &models->Require<Game::Model::PassengerStation::PassengerStationModel>();
    } catch (const System::NullReferenceException&) {
        return nullptr;
    }
}

} // namespace

void PassengerStationUpgradeCompletePopupBehaviour::Init() {
    BindClaimButton();
    PresentationContext* context = Base::Context();
    // Needs the concrete model for its level rows, hence PassengerStation and not ModelOf.
    auto* model = PassengerStation(context);
    if (model == nullptr) return;
    const auto current = model->LevelDefinition();
    const auto next = model->NextLevelDefinition();
    if (current == nullptr || next == nullptr) return;
    SetLevelFromTo(current->Level, next->Level);
    SetFromTo(_railsFromTo.Get(), NumberExtensions::ToCV3Format(current->UnloadRailsCount),
              NumberExtensions::ToCV3Format(next->UnloadRailsCount) + " " + Actions::Translate(context, "GUI011"));
    // The capacity is shown as bare numbers on both sides, unlike the rails row above, which ends
    // in a translated word.
    SetFromTo(_passengersFromTo.Get(), NumberExtensions::ToCV3Format(current->Capacity),
              NumberExtensions::ToCV3Format(next->Capacity));
}

void PassengerStationUpgradeCompletePopupBehaviour::OnClose() {
    Base::OnClose();
    RemoveClaimListeners();
}

// Goes through the same helper as Init, so the exception for a missing model is already a null
// here and becomes false.
bool PassengerStationUpgradeCompletePopupBehaviour::FinishUpgrade() {
    auto* model = PassengerStation(Base::Context());
    if (model == nullptr) return false;
    model->FinishUpgrade();
    return true;
}

} // namespace Game::Presentation::UI::Popups
