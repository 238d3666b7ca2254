#pragma once
// The tutorial manager's scene component. When it starts it registers the manager (which loads
// the steps), supplies the shared table of condition values to the tutorial channel, turns the
// game's popup and tutorial-train events into channel signals and beats the tutorial's
// one-second clock. Destroyed, it takes all of that back; conditions then keep the last table.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Train/TrainEvents.h"
#include "Scripts/Game/Presentation/Tutorial/Events/TutorialEventRecords.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialManager.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialHand.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupEvents.h"

namespace Definitions {
class MaterialDefinition;
}

namespace Game::Model::Era {
class IEraModel;
}
namespace Game::Model::EraPass {
class IEraPassModel;
}
namespace Game::Model::Factory {
class IFactoryModel;
}
namespace Game::Model::FuelStation {
class IFuelStationModel;
}
namespace Game::Model::Locomotive {
class ILocomotiveModel;
}
namespace Game::Model::PassengerTrain {
class IPassengerTrainModel;
}
namespace Game::Model::Player {
class IPlayerModel;
}
namespace Game::Model::Trainyard {
class IUpgradableBuildingModel;
}
namespace Game::Model::Warehouse {
class IWarehouseModel;
}

namespace Game::Presentation::Managers {
class ForcedPopupManager;
}

namespace Game::Presentation::Tutorial {

class TutorialBehaviour final
    : public Engine::Cloneable<TutorialBehaviour, Managers::ManagerBehaviourBase<TutorialManager>> {
public:
    // The canvas that holds arrows pointing at world objects.
    Engine::Ref<Engine::Canvas> TutorialCanvas;
    // What the pointing hand is made from.
    Engine::Ref<TutorialHand> TutorialHandTemplate;
    // Where hands are placed.
    Engine::Ref<Engine::Transform> HandParent;
    // Trace logging of the manager and the actions.
    bool DebugLog = false;
    // Switches the whole tutorial off.
    bool TestDisableTutorial = false;

    // The shared table, recomputed at most once per frame (names are overwritten, never removed).
    std::shared_ptr<ConditionParameters> GetConditionParameters();
    void TriggerPeriodicTimer();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPopupOpened(const UI::Popup::OnPopupOpened& evt);
    void OnPopupClosed(const UI::Popup::OnPopupClosed& evt);
    void OnTrainLeadingVehicleSet(const Train::TrainEvents::TrainLeadingVehicleSetEvent& evt);
    void OnTutorialTrainSpawned(const Train::TrainEvents::TutorialTrainSpawnedEvent& evt);

    TutorialManager* _tutorialManager = nullptr;
    std::vector<std::shared_ptr<const ::Definitions::MaterialDefinition>> _allMaterialDefinitions;
    std::shared_ptr<ConditionParameters> _conditionParameters = std::make_shared<ConditionParameters>();
    std::int32_t _conditionCacheFrame = -1;
    const Game::Model::FuelStation::IFuelStationModel* _fuelStationModel = nullptr;
    const Game::Model::Locomotive::ILocomotiveModel* _locomotiveModel = nullptr;
    const Game::Model::PassengerTrain::IPassengerTrainModel* _passengerTrainModel = nullptr;
    const Game::Model::Player::IPlayerModel* _playerModel = nullptr;
    const Game::Model::Warehouse::IWarehouseModel* _warehouseModel = nullptr;
    // The buildings' upgrade views, which read their levels the same way for every building.
    const Game::Model::Trainyard::IUpgradableBuildingModel* _cargoCraneModel = nullptr;
    const Game::Model::Trainyard::IUpgradableBuildingModel* _warehouseBuilding = nullptr;
    const Game::Model::Trainyard::IUpgradableBuildingModel* _wagonDepotModel = nullptr;
    const Game::Model::Trainyard::IUpgradableBuildingModel* _locomotiveDepotModel = nullptr;
    const Game::Model::Trainyard::IUpgradableBuildingModel* _passengerStationModel = nullptr;
    const Game::Model::Trainyard::IUpgradableBuildingModel* _fuelStationBuilding = nullptr;
    const Game::Model::Trainyard::IUpgradableBuildingModel* _supplyDepotModel = nullptr;
    const Game::Model::Factory::IFactoryModel* _factoryModel = nullptr;
    const Game::Model::EraPass::IEraPassModel* _eraPassModel = nullptr;
    const Game::Model::Era::IEraModel* _eraModel = nullptr;
    Managers::ForcedPopupManager* _forcedPopupManager = nullptr;
    bool _started = false;
};

} // namespace Game::Presentation::Tutorial
