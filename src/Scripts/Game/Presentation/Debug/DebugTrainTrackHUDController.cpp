/*
 * Turns the end of a delay into one HUDStateChanged event, sent through the context's event
 * aggregator.
 */
#include "Scripts/Game/Presentation/Debug/DebugTrainTrackHUDController.h"

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Presentation/Managers/HUDStateEvents.h"
#include "Scripts/Game/Presentation/Tutorial/Utils/DelayedCall.h"

namespace Game::Presentation::Debug {

void DebugTrainTrackHUDController::Start() {
    // The callback keeps a reference instead of the raw pointer, so a controller gone before the 3
    // seconds are up is skipped.
    Tutorial::DelayedCall::To(
        [self = Engine::Ref<DebugTrainTrackHUDController>(this)] {
            if (auto* controller = self.Get()) controller->HideHUD();
        },
        HideDelay);
}

void DebugTrainTrackHUDController::HideHUD() {
    PresentationContext* context = Context();
    // With no context or aggregator the HUD stays as it is.
    if (context == nullptr || context->EventAggregator() == nullptr) return;
    context->EventAggregator()->Trigger(HUDStateChanged{std::string(), HUDState::HideEverythingImmediately});
}

} // namespace Game::Presentation::Debug
