#include "Scripts/Game/Presentation/Trainyard/Buildings/CorvaleBuilding.h"

#include "Scripts/Game/Presentation/TrainBuilder/TrainBuilderEvents.h"

namespace Game::Presentation::Trainyard::Buildings {

void CorvaleBuilding::ClickOnBuilding() {
    if (Context() == nullptr) return;
    TriggerEvent(TrainBuilder::TrainBuilderEvents::OnTrainDispatchStartEvent{std::nullopt, std::string()});
}

} // namespace Game::Presentation::Trainyard::Buildings
