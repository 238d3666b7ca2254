#include "Scripts/Game/Presentation/Managers/PassengerTrainBuilderManager.h"

#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/TrainBuilder/PassengerTrainBuilderEvents.h"

namespace Game::Presentation::Managers {

void PassengerTrainBuilderManagerBehaviour::SetTrainyardStation(TrainAI::TrainyardStation* station) {
    _station = Engine::Ref<Engine::Component>(station);
}

TrainAI::TrainyardStation* PassengerTrainBuilderManagerBehaviour::Station() const {
    return dynamic_cast<TrainAI::TrainyardStation*>(_station.Get());
}

void PassengerTrainBuilderManager::StartBuildingTrain(Game::Model::Trainyard::RailPoint* railPoint,
                                                      const std::optional<Game::Model::Job::JobData>& jobData) {
    (void)railPoint;
    (void)jobData;
    TriggerEvent(TrainBuilder::PassengerTrainBuilderEvents::OnPassengerTrainDispatchEvent{});
}

void PassengerTrainBuilderManager::SetTrainyardStation(TrainAI::TrainyardStation* station) {
    if (PassengerTrainBuilderManagerBehaviour* behaviour = ActiveBehaviour()) behaviour->SetTrainyardStation(station);
}

} // namespace Game::Presentation::Managers
