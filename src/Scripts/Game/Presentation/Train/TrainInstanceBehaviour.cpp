/*
 * Runs the train's stored action on a click after checking, in order, for a live action, a context
 * and a selectable click.
 */
#include "Scripts/Game/Presentation/Train/TrainInstanceBehaviour.h"

#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "System/Exception.h"

namespace Game::Presentation::Train {

void TrainInstanceBehaviour::OnPointerClick(const Engine::PointerEventData& eventData) {
    // This test comes first, so a click without an action cannot throw.
    if (!_callOnClick || _callOnClick.TargetIsGone()) return;
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    if (!Require(context->Services().InputManager).IsWorldObjectSelectable(eventData)) return;
    _callOnClick();
}

} // namespace Game::Presentation::Train
