#include "Scripts/Game/Presentation/Debug/DebugTrainTrackController.h"

#include "Scripts/Game/Presentation/Managers/TestTrackManager.h"

namespace Game::Presentation::Debug {

void DebugTrainTrackController::Awake() {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    if (Managers::TestTrackManager* manager = context->TestTrack()) manager->RegisterTestTrackController(this);
}

} // namespace Game::Presentation::Debug
