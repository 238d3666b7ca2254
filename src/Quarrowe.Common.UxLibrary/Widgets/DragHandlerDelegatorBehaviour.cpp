/*
 * Each handler method calls one shared template, Forward, naming the interface wanted and a small
 * lambda that passes the event on. Forward picks the targets that implement that interface and
 * calls them one after another before the method returns.
 */
#include "Quarrowe.Common.UxLibrary/Widgets/DragHandlerDelegatorBehaviour.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

// Walks a copy: a target may change the list. Targets that went away are skipped.
template <class Handler, class Call>
void Forward(const std::vector<Engine::Ref<Engine::Component>>& targets, Call&& call) {
    const std::vector<Engine::Ref<Engine::Component>> snapshot = targets;
    for (const auto& target : snapshot) {
        // The cast gives null both for a target that is gone and for one without this interface.
        // The check comes at each target's turn, so one destroyed by an earlier target is skipped.
        if (auto* handler = dynamic_cast<Handler*>(target.Get())) call(*handler);
    }
}

} // namespace

void DragHandlerDelegatorBehaviour::OnBeginDrag(const Engine::PointerEventData& eventData) {
    Forward<Engine::IBeginDragHandler>(Targets, [&](Engine::IBeginDragHandler& h) { h.OnBeginDrag(eventData); });
}

void DragHandlerDelegatorBehaviour::OnDrag(const Engine::PointerEventData& eventData) {
    Forward<Engine::IDragHandler>(Targets, [&](Engine::IDragHandler& h) { h.OnDrag(eventData); });
}

void DragHandlerDelegatorBehaviour::OnEndDrag(const Engine::PointerEventData& eventData) {
    Forward<Engine::IEndDragHandler>(Targets, [&](Engine::IEndDragHandler& h) { h.OnEndDrag(eventData); });
}

void DragHandlerDelegatorBehaviour::OnInitializePotentialDrag(const Engine::PointerEventData& eventData) {
    Forward<Engine::IInitializePotentialDragHandler>(
        Targets, [&](Engine::IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(eventData); });
}

} // namespace Quarrowe::Common::UxLibrary
