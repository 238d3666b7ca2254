/*
 * Fills the fuel station popup from a read-only station model and keeps its countdown and upgrade
 * button current. Init looks the model up, draws the popup once through Refresh, then has
 * RefreshTimer called by the scheduler and Refresh called by the upgrade event. Refresh writes
 * what depends on the station's level and ends in RefreshTimer, which writes what depends on time.
 * OnClosed takes back the schedule and the event registration that Init made.
 */
#include "Scripts/Game/Presentation/UI/Popups/FuelStationPopup/FuelStationPopupBehaviour.h"

#include "Engine/Math/Color32.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/CV2Application/Utils/StringExtensions.h"
#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Scripts/Game/Model/Boost/Definitions/BoostAffected.h"
#include "Scripts/Game/Model/Boost/IBoostModel.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Presentation/Colors.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/Convert.h"
#include "System/String.h"
#include "Scripts/Utils/TextExtensions.h"

namespace Game::Presentation::UI::Popups {

using ::Utils::TextExtensions;

namespace {

using Quarrowe::Common::MakeHandler;
using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using FuelStationEvents = Game::Model::FuelStation::FuelStationEvents;
namespace Actions = UI::Popup::PopupActions;
using ::Utils::NumberExtensions;

} // namespace

// Without a context, a game model or a station model the setup stops early, so nothing is
// scheduled or registered and the widgets keep their template content.
void FuelStationPopupBehaviour::Init() {
    PresentationContext* context = Base::Context();
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    if (models == nullptr) return;
    _fuelStationModel = models->GetReadOnly<Game::Model::FuelStation::IFuelStationModel>();
    if (_fuelStationModel == nullptr) return;
    Refresh();
    // OnClosed builds the same binding again to remove this one, so a change to the method bound
    // here has to be made there too.
    ScheduleEachSecond(Update::Bind<&FuelStationPopupBehaviour::RefreshTimer>(this));
    RegisterEvent<FuelStationEvents::FuelStationUpgradedEvent>(MakeHandler<&FuelStationPopupBehaviour::OnFuelStationUpgraded>(this));
    // Opening the popup is what marks the station as seen in the train yard; without client
    // storage the mark is skipped and the popup still works.
    if (auto* storage = models->GetReadOnly<Game::Model::ClientStorageData::IClientStorageDataModel>())
        storage->SetTrainYardBuildingSeen(Game::Model::Trainyard::TrainYardBuildingIds::FuelingStation);
}

// Both handlers are bound to this popup's raw pointer, so they have to be gone before the popup
// is; they are rebuilt from the same method and object as in Init to name the entries to remove.
void FuelStationPopupBehaviour::OnClosed() {
    Base::OnClosed();
    Unschedule(Update::Bind<&FuelStationPopupBehaviour::RefreshTimer>(this));
    UnregisterEvent<FuelStationEvents::FuelStationUpgradedEvent>(MakeHandler<&FuelStationPopupBehaviour::OnFuelStationUpgraded>(this));
}

void FuelStationPopupBehaviour::OnFuelStationUpgraded(const FuelStationEvents::FuelStationUpgradedEvent&) { Refresh(); }

// Redraws everything that follows from the level. With no level definition it returns before any
// widget is touched, so the old texts stay and RefreshTimer is not run from here.
void FuelStationPopupBehaviour::Refresh() {
    PresentationContext* context = Base::Context();
    if (_fuelStationModel == nullptr || context == nullptr) return;
    const auto level = _fuelStationModel->LevelDefinition();
    if (level == nullptr) return;
    TextExtensions::SetText(_currentLevel.Get(), NumberExtensions::ToCV3Format(level->Level));
    // The header is aligned after the new level text is in place, so that the alignment works with
    // that text and not the previous one.
    if (auto* header = _headerLayout.Get()) header->LateAlign();
    const std::int32_t base = level->WarehouseLimit;
    // Starts out equal to the base, so that without a boost model the plain form of the capacity
    // text is chosen below.
    std::int32_t boosted = base;
    const auto* models = context->Services().GameModel;
    if (const auto* boosts = models != nullptr ? models->GetReadOnly<Game::Model::Boost::IBoostModel>() : nullptr) {
        bool isBoosted = false;
        // The boost is asked for at server time, the same clock the upgrade countdown uses.
        boosted = boosts->GetBoostedValue("fuel_station_warehouse_limit",
                                          Game::Model::Boost::BoostAffectionFactory::CreateAffectedEmpty(),
                                          context->Services().ServerNow(), static_cast<float>(base), isBoosted);
    }
    // The hours component of the interval (0 to 23), not its total hours.
    const int hours = System::TimeSpan::FromSeconds(level->FuelRegenInterval).Hours();
    // The hours value is an integer without minutes: an interval of 7200 seconds ends the text in
    // "/2h", and one of 5400 seconds in "/1h".
    TextExtensions::SetText(
        _fuelDeliveryItem.Get(),
        System::String::Format("{0} {1}/{2}h", NumberExtensions::ToCV3Format(level->FuelRegenAmount),
                               Actions::Translate(context, "GUI164"), hours));
    if (auto* capacity = _capacityText.Get()) {
        const std::string unit = Actions::Translate(context, "GUI107");
        // The two values decide the form, so a boost that leaves the limit as it was shows no
        // coloured part. With a base of 100 and a boosted limit of 120 the other branch writes
        // 100, then +20 in the VIP colour, then the unit.
        if (boosted == base) {
            capacity->SetText(NumberExtensions::ToCV3Format(boosted) + " " + unit);
        } else {
            capacity->SetText(NumberExtensions::ToCV3Format(base) + " <color=" +
                              Quarrowe::CV2::Utils::StringExtensions::Color32ToHex(Engine::Color32(Colors::Vip)) + ">+" +
                              NumberExtensions::ToCV3Format(boosted - base) + "</color> " + unit);
        }
    }
    if (auto* button = _upgradeButton.Get()) {
        // The click action holds a Ref and resolves it at each click, so a click that arrives when
        // the popup no longer resolves does nothing.
        button->SetOnClickAction([self = Engine::Ref<FuelStationPopupBehaviour>(this)](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnUpgradeClicked(isEnabled);
        });
        button->SetInteractable(_fuelStationModel->HasAnotherLevel());
    }
    // Run at once, so that the countdown and the button's state match the new level without
    // waiting for the next tick.
    RefreshTimer();
}

void FuelStationPopupBehaviour::RefreshTimer() {
    PresentationContext* context = Base::Context();
    if (_fuelStationModel == nullptr || context == nullptr) return;
    // While the station is full no countdown is shown: the text stays at the length of a whole
    // refuel interval. Otherwise it is the time left to the next delivery.
    const double seconds = _fuelStationModel->StationCapacityIsFull()
                               ? static_cast<double>(_fuelStationModel->GetRefuelIntervalDuration())
                               : _fuelStationModel->TimeLeftToNextRefuel().TotalSeconds();
    // Passing through a 32-bit integer gives the formatter a whole number of seconds.
    const auto whole = static_cast<double>(System::Convert::CastToInt32(seconds));
    if (auto* text = _deliveryTimeText.Get())
        text->SetText(::Utils::TimeSpanUtils::ToAutoFormattedString(System::TimeSpan::FromSeconds(whole)));
    auto* button = _upgradeButton.Get();
    if (button == nullptr) return;
    // The order of these tests picks the button's state: a running upgrade comes before a finished
    // one waiting to be claimed, then a further level to buy, then the maximum. As they are
    // repeated on each tick, the button leaves its countdown when the time runs out without
    // needing an event.
    if (IsFuelStationUpgrading()) {
        const double left = (_fuelStationModel->UpgradeFinishedAt() - context->Services().ServerNow()).TotalSeconds();
        button->ChangeStateToRefreshImmediately(
            System::TimeSpan::FromSeconds(static_cast<double>(System::Convert::CastToInt32(left))),
            Actions::Translate(context, "GUI163"));
    } else if (_fuelStationModel->CanFinishUpgrade()) {
        button->ChangeStateToClaim();
    } else if (_fuelStationModel->HasAnotherLevel()) {
        button->ChangeStateToUpgrade();
    } else {
        // Unlike Refresh, this method has not checked the level definition, so a missing one is
        // shown as level 0.
        const auto level = _fuelStationModel->LevelDefinition();
        button->ChangeStateToMaxLevel(Actions::Translate(context, "GUI151") + " " +
                                      NumberExtensions::ToCV3Format(level != nullptr ? level->Level : 0));
    }
}

void FuelStationPopupBehaviour::OnUpgradeClicked(bool isEnabled) {
    // The button reports its clicks together with its enabled state, and a click on a disabled
    // button is dropped here.
    if (!isEnabled) return;
    PresentationContext* context = Base::Context();
    if (auto* popups = context != nullptr ? context->Services().AutoPopupManager : nullptr) popups->OpenFuelStationUpgrade();
}

bool FuelStationPopupBehaviour::IsFuelStationUpgrading() const {
    PresentationContext* context = Base::Context();
    // The comparison is strict, so at the exact finishing time the upgrade no longer counts as
    // running and RefreshTimer moves on to the claim test. Without a model or context the answer
    // is false.
    return _fuelStationModel != nullptr && context != nullptr &&
           _fuelStationModel->UpgradeFinishedAt() > context->Services().ServerNow();
}

} // namespace Game::Presentation::UI::Popups
