#pragma once
// Opens the passenger dispatch flow and hands the trainyard's station to its scene component, which
// builds the passenger train on its rail while the player dispatches it.
#include <optional>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"

namespace Game::Model::Trainyard {
class RailPoint;
}
namespace Game::Presentation::TrainAI {
class TrainyardStation;
}

namespace Game::Presentation::Managers {

class PassengerTrainBuilderManager;

class PassengerTrainBuilderManagerBehaviour final
    : public Engine::Cloneable<PassengerTrainBuilderManagerBehaviour,
                               ManagerBehaviourBase<PassengerTrainBuilderManager>> {
public:
    void SetTrainyardStation(TrainAI::TrainyardStation* station);
    // Null until a station is given, and once it is gone.
    TrainAI::TrainyardStation* Station() const;
    std::string TypeName() const override { return "PassengerTrainBuilderManagerBehaviour"; }

private:
    Engine::Ref<Engine::Component> _station;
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
