/*
 * Puts a dispatch marker on the building and turns a tap on either into the same dispatch start
 * event, with ClickOnBuilding as the single path for both.
 */
#include "Scripts/Game/Presentation/Trainyard/Buildings/CorvaleBuilding.h"

#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/TrainBuilder/TrainBuilderEvents.h"
#include "Scripts/Game/Presentation/UI/Markers/Buildings/DispatchTrainMarker.h"

namespace Game::Presentation::Trainyard::Buildings {

void CorvaleBuilding::Start() {
    PresentationContext* context = Context();
    auto* markers = context != nullptr ? context->Markers() : nullptr;
    if (markers == nullptr) return;
    // The marker keeps this callback, so it captures a Ref rather than a raw this and resolves it
    // on each tap. If the building is gone, the tap does nothing.
    const Engine::Ref<CorvaleBuilding> self(this);
    markers->Create<UI::Markers::DispatchTrainMarker>(
        Transform(), std::make_shared<UI::Markers::DispatchTrainMarkerParameters>(
                         [self] {
                             if (CorvaleBuilding* building = self.Get()) building->ClickOnBuilding();
                         },
                         MarkerOffset()));
}

void CorvaleBuilding::ClickOnBuilding() {
    if (Context() == nullptr) return;
    TriggerEvent(TrainBuilder::TrainBuilderEvents::OnTrainDispatchStartEvent{std::nullopt, std::string()});
}

} // namespace Game::Presentation::Trainyard::Buildings
