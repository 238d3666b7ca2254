/*
 * Carries the requested train from the start of the screen's load to its end, where it goes out in
 * an event.
 */
#include "Scripts/Game/Presentation/Screens/DepotScreenBehaviour.h"

#include "Scripts/Game/Presentation/Screens/RemoteScreenInitParameters.h"
#include "Scripts/Game/Presentation/Trainyard/DepotEvents.h"

namespace Game::Presentation::Screens {

void DepotScreenBehaviour::PreloadScreen(const RemoteScreenInitParameters& parameters) {
    // Parameters of another type leave the previously kept train unchanged.
    if (const auto* depot = dynamic_cast<const DepotScreenInitParameters*>(&parameters)) {
        _locomotive = depot->LocomotiveDefinition;
        _passengerTrain = depot->PassengerTrainDefinition;
    }
    // Called last, so the train is already stored should the load complete within this call.
    RemoteScreenBaseBehaviour::PreloadScreen(parameters);
}

void DepotScreenBehaviour::PreloadCompleted(bool) {
    if (Context() == nullptr) return;
    TriggerEvent(std::make_shared<Trainyard::DepotEvents::DepotOpenedEvent>(_locomotive, _passengerTrain, true));
}

} // namespace Game::Presentation::Screens
