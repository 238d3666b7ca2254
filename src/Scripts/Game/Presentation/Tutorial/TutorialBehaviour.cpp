/*
 * Turns live game state into named numbers that tutorial conditions can test, and passes game
 * events on to the TutorialEvents channel. Start looks up models, buildings and the popup manager
 * once and keeps raw pointers to them; GetConditionParameters later reads through those pointers,
 * leaving out the values of any that are null. The event handlers keep no state of their own: they
 * check their input and raise the matching signal, or tag a train's vehicle. OnDestroy undoes the
 * registrations, guided by the flag that Start sets at its end.
 */
#include "Scripts/Game/Presentation/Tutorial/TutorialBehaviour.h"

#include <charconv>
#include <limits>
#include <utility>

#include "Engine/Time.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/PlayerLevelDefinition.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/EraPass/IEraPassModel.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/PassengerTrain/IPassengerTrainModel.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Trainyard/IUpgradableBuildingModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"
#include "System/String.h"
#include "Scripts/Game/Presentation/Managers/ForcedPopupManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialManager.h"

namespace Game::Presentation::Tutorial {

namespace {

using ParametersSlot = FunctionSlot<std::shared_ptr<ConditionParameters>>;

} // namespace

// The base Start runs first, before the context is asked for the manager. Without a context
// nothing is registered and _started stays false.
void TutorialBehaviour::Start() {
    ManagerBehaviourBase<TutorialManager>::Start();
    PresentationContext* context = Context();
    if (context == nullptr) return;
    _tutorialManager = context->TutorialManager();
    if (context->GameModel() != nullptr) {
        // A failure to read the material rows is tolerated: the table then simply carries no
        // material amounts, while the rest of Start goes on.
        try {
            if (const auto rows = context->GameModel()->RequireDefinitions().Get<::Definitions::MaterialDefinition>()) {
                _allMaterialDefinitions.assign(rows->begin(), rows->end());
            }
        } catch (const std::exception&) {
            _allMaterialDefinitions.clear();
        }
        // These stay null when there is no game model, and GetConditionParameters then skips the
        // names that depend on them.
        _fuelStationModel = context->GetModel<Game::Model::FuelStation::IFuelStationModel>();
        _locomotiveModel = context->GetModel<Game::Model::Locomotive::ILocomotiveModel>();
        _passengerTrainModel = context->GetModel<Game::Model::PassengerTrain::IPassengerTrainModel>();
        _playerModel = context->GetModel<Game::Model::Player::IPlayerModel>();
        _warehouseModel = context->GetModel<Game::Model::Warehouse::IWarehouseModel>();
        _factoryModel = context->GetModel<Game::Model::Factory::IFactoryModel>();
        _eraPassModel = context->GetModel<Game::Model::EraPass::IEraPassModel>();
        _eraModel = context->GetModel<Game::Model::Era::IEraModel>();
    }
    const PresentationServices& services = context->Services();
    _cargoCraneModel = services.CargoCraneBuilding;
    _warehouseBuilding = services.WarehouseBuilding;
    _wagonDepotModel = services.WagonDepotBuilding;
    _locomotiveDepotModel = services.LocomotiveDepotBuilding;
    _passengerStationModel = services.PassengerStationBuilding;
    _fuelStationBuilding = services.FuelStationBuilding;
    _supplyDepotModel = services.SupplyDepotBuilding;
    _forcedPopupManager = context->ForcedPopupManager();
    // The handler is bound to this object, so OnDestroy has to remove it before the object goes
    // away. It is added after the pointers above are filled, so a condition never reads a
    // half-prepared set.
    TutorialEvents::GetConditionParameters += ParametersSlot::Handler::Bind<&TutorialBehaviour::GetConditionParameters>(this);
    RegisterEvent<&TutorialBehaviour::OnPopupOpened>();
    RegisterEvent<&TutorialBehaviour::OnPopupClosed>();
    RegisterEvent<&TutorialBehaviour::OnTrainLeadingVehicleSet>();
    RegisterEvent<&TutorialBehaviour::OnTutorialTrainSpawned>();
    Schedule(Callback<&TutorialBehaviour::TriggerPeriodicTimer>(), 1.0, 1.0);
    // Set last, so OnDestroy unregisters events only after a Start that ran to its end.
    _started = true;
}

void TutorialBehaviour::OnDestroy() {
    // Done ahead of the _started check, so it also happens when Start returned early.
    TutorialEvents::GetConditionParameters -= ParametersSlot::Handler::Bind<&TutorialBehaviour::GetConditionParameters>(this);
    if (!_started) return;
    _started = false;
    // Nothing to remove once the application is gone; never a failure out of a destroy.
    try {
        UnregisterEvent<&TutorialBehaviour::OnPopupOpened>();
        UnregisterEvent<&TutorialBehaviour::OnPopupClosed>();
        UnregisterEvent<&TutorialBehaviour::OnTrainLeadingVehicleSet>();
        UnregisterEvent<&TutorialBehaviour::OnTutorialTrainSpawned>();
        Unschedule(Callback<&TutorialBehaviour::TriggerPeriodicTimer>());
    } catch (const std::exception& e) {
        Log::Warning(std::string("TutorialBehaviour: could not let go of its events: ") + e.what());
    }
}

// Fills one table object in place and hands out the same pointer each time, so holders of an
// earlier result see the new values too. A source that is null leaves its names untouched, whether
// absent or still holding an older value.
std::shared_ptr<ConditionParameters> TutorialBehaviour::GetConditionParameters() {
    const std::int32_t frame = Engine::Time::FrameCount();
    // Within one frame later callers get the table as it stands; a change in the game shows up in
    // the next frame's first call. The starting value of -1 matches no real frame, so the first
    // call does the work.
    if (frame == _conditionCacheFrame) return _conditionParameters;
    _conditionCacheFrame = frame;
    ConditionParameters& values = *_conditionParameters;
    bool emptyStation = false;
    try {
        emptyStation = _forcedPopupManager != nullptr && _forcedPopupManager->ForcedPopupCanOpen();
    } catch (const System::NullReferenceException&) {
        // A service the answer needs is not there: no forced popup may open.
        emptyStation = false;
    }
    // Yes and no are stored as 1 and 0, so an expression compares this name with a number.
    values["empty_station"] = std::int32_t{emptyStation ? 1 : 0};
    if (_fuelStationModel != nullptr) {
        values["fuel"] = std::int32_t{_fuelStationModel->StationAvailableCapacity()};
        values["fuel_max"] = std::int32_t{_fuelStationModel->StationTotalCapacity()};
        // An empty fuel store of no capacity is empty, not a division by zero.
        const int capacity = _fuelStationModel->WarehouseTotalCapacity();
        // The casts keep the fraction: 30 stored of 120 gives 0.25.
        values["relative_fuel"] =
            capacity == 0 ? 0.0F
                          : static_cast<float>(_fuelStationModel->WarehouseStoredFuel()) / static_cast<float>(capacity);
    }
    if (_locomotiveModel != nullptr) {
        values["cargo_trains"] = static_cast<std::int32_t>(_locomotiveModel->GetLocomotives().size());
    }
    if (_passengerTrainModel != nullptr) {
        values["passenger_trains"] = static_cast<std::int32_t>(_passengerTrainModel->GetPassengerTrains().size());
    }
    // With no current level definition the name is not written, so an earlier level stays in the
    // table.
    if (_playerModel != nullptr && _playerModel->CurrentLevelDefinition() != nullptr) {
        values["player_level"] = std::int32_t{_playerModel->CurrentLevelDefinition()->Level};
    }
    if (_eraModel != nullptr) {
        // An era year whose id is no whole number compares above every year.
        std::int32_t year = std::numeric_limits<std::int32_t>::max();
        const auto eraYear = _eraModel->GetCurrentEraYear();
        if (eraYear.HasValue()) {
            const std::string& text = eraYear.Id();
            std::int32_t parsed = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
            // The whole text must be consumed: "12" gives 12, while "12a" stops before the end and
            // keeps the maximum, as does a number too large for 32 bits.
            if (!text.empty() && error == std::errc() && end == text.data() + text.size()) year = parsed;
        }
        values["era_year"] = year;
    }
    if (_eraPassModel != nullptr) values["era_pass_progress"] = std::int32_t{_eraPassModel->GetProgress()};
    const std::pair<const char*, const Game::Model::Trainyard::IUpgradableBuildingModel*> buildings[] = {
        {"cargo_crane", _cargoCraneModel},           {"warehouse", _warehouseBuilding},
        {"wagon_depot", _wagonDepotModel},           {"locomotive_depot", _locomotiveDepotModel},
        {"passenger_station", _passengerStationModel}, {"fuel_station", _fuelStationBuilding},
        {"supply_depot", _supplyDepotModel},
    };
    // Every current level first, then every future level, as the table lists them.
    for (const auto& [prefix, building] : buildings) {
        if (building == nullptr) continue;
        // The prefix forms the name, for example cargo_crane_level, so changing a prefix breaks
        // conditions that use it.
        values[std::string(prefix) + "_level"] = std::int32_t{building->LevelDefinition().Level};
    }
    for (const auto& [prefix, building] : buildings) {
        if (building == nullptr) continue;
        const std::int32_t level = building->LevelDefinition().Level;
        // Without a level row (level 0) there is no future level either.
        values[std::string(prefix) + "_future_level"] =
            std::int32_t{level == 0 ? 0 : level + (building->IsUpgrading() ? 1 : 0)};
    }
    if (_factoryModel != nullptr) {
        for (const auto& factory : _factoryModel->GetFactories()) {
            // The definition id is the prefix of both names, so factories sharing an id share the
            // entries and the last one listed wins.
            const std::string id = factory.DefinitionId.HasValue() ? factory.DefinitionId.ToString() : std::string();
            const std::int32_t level = _factoryModel->LevelDefinition(factory).Level;
            values[System::String::Format("{0}_level", id)] = level;
            // Unlike the buildings above, level 0 has no special case here: a factory at level 0
            // that is upgrading gives 1.
            values[System::String::Format("{0}_future_level", id)] =
                std::int32_t{level + (_factoryModel->IsUpgrading(factory) ? 1 : 0)};
        }
    }
    if (_warehouseModel != nullptr) {
        for (const auto& material : _allMaterialDefinitions) {
            if (material == nullptr) continue;
            // The raw id is the name in the table, while the amount is looked up by the typed id.
            // Materials are written last, so one whose raw id equals an earlier name replaces that
            // value.
            values[material->IdRaw] = std::int32_t{_warehouseModel->GetAmount(material->Id())};
        }
    }
    return _conditionParameters;
}

void TutorialBehaviour::TriggerPeriodicTimer() {
    if (!TutorialEvents::PeriodicTimerEvent.Empty()) TutorialEvents::PeriodicTimerEvent();
}

// One game event yields both signals back to back, so listeners for the start have run before
// those for the completion are called.
void TutorialBehaviour::OnPopupOpened(const UI::Popup::OnPopupOpened& evt) {
    if (!TutorialEvents::PopupOpenStart.Empty()) TutorialEvents::PopupOpenStart(evt.PopupName);
    if (!TutorialEvents::PopupOpenComplete.Empty()) TutorialEvents::PopupOpenComplete(evt.PopupName);
    if (DebugLog) Log::Debug("Popup opened: " + evt.PopupName);
}

// Mirrors OnPopupOpened: the close start and close completion are raised in that order from the
// single event.
void TutorialBehaviour::OnPopupClosed(const UI::Popup::OnPopupClosed& evt) {
    if (!TutorialEvents::PopupCloseStart.Empty()) TutorialEvents::PopupCloseStart(evt.PopupName);
    if (!TutorialEvents::PopupCloseComplete.Empty()) TutorialEvents::PopupCloseComplete(evt.PopupName);
    if (DebugLog) Log::Debug("Popup closed: " + evt.PopupName);
}

// Makes a train's leading vehicle findable by tutorial steps. Each link from the event data to the
// scene object may be null, and the event is then ignored.
void TutorialBehaviour::OnTrainLeadingVehicleSet(const Train::TrainEvents::TrainLeadingVehicleSetEvent& evt) {
    if (evt.Data == nullptr) return;
    Game::Model::Train::IRailroadVehicle* leading = evt.Data->LeadingVehicle();
    Engine::Transform* transform = leading != nullptr ? leading->Transform() : nullptr;
    if (transform == nullptr) return;
    Engine::SceneObject* vehicle = transform->SceneObject();
    // A vehicle that already has an element keeps it and its name, so a repeated event for the
    // same vehicle adds no second one.
    if (vehicle == nullptr || vehicle->GetComponent<TutorialElement>() != nullptr) return;
    // Steps find trains by the names of their leading vehicles.
    vehicle->AddComponent<TutorialElement>()->ReName(vehicle->Name());
}

void TutorialBehaviour::OnTutorialTrainSpawned(const Train::TrainEvents::TutorialTrainSpawnedEvent& evt) {
    // A spawn without a trigger name concerns no custom trigger and raises nothing.
    if (evt.CustomTriggerName.empty()) return;
    if (!TutorialEvents::TutorialCustomTriggerEvent.Empty()) {
        TutorialEvents::TutorialCustomTriggerEvent(evt.CustomTriggerName, std::nullopt);
    }
}

} // namespace Game::Presentation::Tutorial
