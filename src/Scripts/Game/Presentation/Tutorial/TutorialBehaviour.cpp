#include "Scripts/Game/Presentation/Tutorial/TutorialBehaviour.h"

#include "Engine/Time.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/PlayerLevelDefinition.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/ForcedPopupManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialManager.h"

namespace Game::Presentation::Tutorial {

namespace {

using ParametersSlot = FunctionSlot<std::shared_ptr<ConditionParameters>>;

} // namespace

void TutorialBehaviour::Start() {
    ManagerBehaviourBase<TutorialManager>::Start();
    PresentationContext* context = Context();
    if (context == nullptr) return;
    _tutorialManager = context->TutorialManager();
    if (context->GameModel() != nullptr) {
        try {
            if (const auto rows = context->GameModel()->RequireDefinitions().Get<::Definitions::MaterialDefinition>()) {
                _allMaterialDefinitions.assign(rows->begin(), rows->end());
            }
        } catch (const std::exception&) {
            _allMaterialDefinitions.clear();
        }
        _fuelStationModel = context->GetModel<Game::Model::FuelStation::IFuelStationModel>();
        _locomotiveModel = context->GetModel<Game::Model::Locomotive::ILocomotiveModel>();
        _playerModel = context->GetModel<Game::Model::Player::IPlayerModel>();
        _warehouseModel = context->GetModel<Game::Model::Warehouse::IWarehouseModel>();
    }
    _forcedPopupManager = context->ForcedPopupManager();
    TutorialEvents::GetConditionParameters += ParametersSlot::Handler::Bind<&TutorialBehaviour::GetConditionParameters>(this);
    RegisterEvent<&TutorialBehaviour::OnPopupOpened>();
    RegisterEvent<&TutorialBehaviour::OnPopupClosed>();
    RegisterEvent<&TutorialBehaviour::OnTutorialTrainSpawned>();
    Schedule(Callback<&TutorialBehaviour::TriggerPeriodicTimer>(), 1.0, 1.0);
    _started = true;
}

void TutorialBehaviour::OnDestroy() {
    TutorialEvents::GetConditionParameters -= ParametersSlot::Handler::Bind<&TutorialBehaviour::GetConditionParameters>(this);
    if (!_started) return;
    _started = false;
    // Nothing to remove once the application is gone; never a failure out of a destroy.
    try {
        UnregisterEvent<&TutorialBehaviour::OnPopupOpened>();
        UnregisterEvent<&TutorialBehaviour::OnPopupClosed>();
        UnregisterEvent<&TutorialBehaviour::OnTutorialTrainSpawned>();
        Unschedule(Callback<&TutorialBehaviour::TriggerPeriodicTimer>());
    } catch (const std::exception& e) {
        Log::Warning(std::string("TutorialBehaviour: could not let go of its events: ") + e.what());
    }
}

std::shared_ptr<ConditionParameters> TutorialBehaviour::GetConditionParameters() {
    const std::int32_t frame = Engine::Time::FrameCount();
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
    values["empty_station"] = std::int32_t{emptyStation ? 1 : 0};
    if (_fuelStationModel != nullptr) {
        values["fuel"] = std::int32_t{_fuelStationModel->StationAvailableCapacity()};
        values["fuel_max"] = std::int32_t{_fuelStationModel->StationTotalCapacity()};
        // An empty fuel store of no capacity is empty, not a division by zero.
        const int capacity = _fuelStationModel->WarehouseTotalCapacity();
        values["relative_fuel"] =
            capacity == 0 ? 0.0F
                          : static_cast<float>(_fuelStationModel->WarehouseStoredFuel()) / static_cast<float>(capacity);
    }
    if (_locomotiveModel != nullptr) {
        values["cargo_trains"] = static_cast<std::int32_t>(_locomotiveModel->GetLocomotives().size());
    }
    if (_playerModel != nullptr && _playerModel->CurrentLevelDefinition() != nullptr) {
        values["player_level"] = std::int32_t{_playerModel->CurrentLevelDefinition()->Level};
    }
    if (_warehouseModel != nullptr) {
        for (const auto& material : _allMaterialDefinitions) {
            if (material == nullptr) continue;
            values[material->IdRaw] = std::int32_t{_warehouseModel->GetAmount(material->Id())};
        }
    }
    return _conditionParameters;
}

void TutorialBehaviour::TriggerPeriodicTimer() {
    if (!TutorialEvents::PeriodicTimerEvent.Empty()) TutorialEvents::PeriodicTimerEvent();
}

void TutorialBehaviour::OnPopupOpened(const UI::Popup::OnPopupOpened& evt) {
    if (!TutorialEvents::PopupOpenStart.Empty()) TutorialEvents::PopupOpenStart(evt.PopupName);
    if (!TutorialEvents::PopupOpenComplete.Empty()) TutorialEvents::PopupOpenComplete(evt.PopupName);
    if (DebugLog) Log::Debug("Popup opened: " + evt.PopupName);
}

void TutorialBehaviour::OnPopupClosed(const UI::Popup::OnPopupClosed& evt) {
    if (!TutorialEvents::PopupCloseStart.Empty()) TutorialEvents::PopupCloseStart(evt.PopupName);
    if (!TutorialEvents::PopupCloseComplete.Empty()) TutorialEvents::PopupCloseComplete(evt.PopupName);
    if (DebugLog) Log::Debug("Popup closed: " + evt.PopupName);
}

void TutorialBehaviour::OnTutorialTrainSpawned(const Train::TrainEvents::TutorialTrainSpawnedEvent& evt) {
    if (evt.CustomTriggerName.empty()) return;
    if (!TutorialEvents::TutorialCustomTriggerEvent.Empty()) {
        TutorialEvents::TutorialCustomTriggerEvent(evt.CustomTriggerName, std::nullopt);
    }
}

} // namespace Game::Presentation::Tutorial
