#pragma once
// Opens the passenger dispatch flow and hands the trainyard's station to its scene component. While
// the player dispatches a passenger train the component builds it on a free passenger unload rail
// of the station: a job choice reserves one (or answers that none is free), the chosen train is
// built there with its locomotive and its definition's most wagons, a cancel destroys it and frees
// the rail; a dispatch hands it to the passenger trains and it boards on its own timer, the rail
// being freed when the boarding ends.
#include <memory>
#include <optional>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/TrainBuilder/PassengerTrainBuilderEvents.h"
#include "Scripts/Game/Presentation/TrainBuilder/TrainBuildingInstance.h"

namespace Game::Presentation::TrainAI {
class TrainyardStation;
}

namespace Game::Presentation::Managers {

class PassengerTrainBuilderManager;

class PassengerTrainBuilderManagerBehaviour final
    : public Engine::Cloneable<PassengerTrainBuilderManagerBehaviour,
                               ManagerBehaviourBase<PassengerTrainBuilderManager>> {
public:
    using Events = TrainBuilder::PassengerTrainBuilderEvents;

    // The train being dispatched: the rail held for it, the choices made so far and its train.
    using PassengerTrainBuildingInstance = TrainBuilder::TrainBuildingInstance;

    void SetTrainyardStation(TrainAI::TrainyardStation* station);
    // Null until a station is given, and once it is gone.
    TrainAI::TrainyardStation* Station() const;
    const std::shared_ptr<PassengerTrainBuildingInstance>& BuildingInstance() const noexcept { return _buildingInstance; }
    std::string TypeName() const override { return "PassengerTrainBuilderManagerBehaviour"; }

    // For callers outside the dispatch flow: the zoom and rotation are not read. The camera looks at
    // the held rail and the world turns grey around the train being built.
    void FocusCameraOnBuildRailPoint(float zoomValue, Engine::Vector3 rotationAngles);
    void StopBuildFocus();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnDispatchStartEvent(const Events::OnPassengerTrainDispatchStartEvent& evt);
    void OnJobSelectionStart(const Events::OnJobSelectionStartEvent& evt);
    void OnJobSelected(const Events::OnJobSelectedEvent& evt);
    void OnPassengerTrainSelected(const Events::OnPassengerTrainSelectedEvent& evt);
    void OnLocomotiveSelectionCanceled(const Events::OnPassengerTrainSelectionCanceledEvent& evt);
    void OnPassengerTrainDispatch(const Events::OnPassengerTrainDispatchEvent& evt);
    // Frees the instance's rail: the train's own hold and the building hold.
    static void ClearUnloadSpawnPoint(const PassengerTrainBuildingInstance& instance);
    void DestroyBuiltTrain();
    void ReleaseVehiclesInTrainSetup();
    // The world's grey animated on or off; the built train is kept in colour while it is on.
    void SetGrayscale(bool on);

    Engine::Ref<Engine::Component> _station;
    std::shared_ptr<PassengerTrainBuildingInstance> _buildingInstance;
    Quarrowe::Common::EventSubscriptions _subscriptions;
};

class PassengerTrainBuilderManager final : public ManagerBase<PassengerTrainBuilderManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(PassengerTrainBuilderManager, "Game.Presentation.Managers.PassengerTrainBuilderManager");

    // Raises the dispatch event; the rail point and the job are not used.
    void StartBuildingTrain(Game::Model::Trainyard::RailPoint* railPoint,
                            const std::optional<Game::Model::Job::JobData>& jobData);
    // Nothing while no behaviour has registered.
    void SetTrainyardStation(TrainAI::TrainyardStation* station);
};

} // namespace Game::Presentation::Managers
