/*
 * Holds the non-template side of the graph helpers: the null check on the controller, the std::any
 * form of SetVariable and the stop-then-send sequence.
 */
#include "Quarrowe.Common.Utils/GraphAnimationExtensions.h"

#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

Engine::UIGraph::Graph* GraphAnimationExtensions::GraphOf(Engine::UIGraph::GraphController* controller) {
    if (controller == nullptr) throw System::NullReferenceException();
    // The graph itself may be null; the SetVariable template tests for that and returns without
    // doing anything.
    return controller->GetGraph();
}

void GraphAnimationExtensions::SetVariable(Engine::UIGraph::GraphController* controller, const std::string& name,
                                           const std::any& value) {
    // The explicit template argument is needed: a plain call would prefer this very overload and
    // recurse without end.
    SetVariable<std::any>(controller, name, value);
}

void GraphAnimationExtensions::StopAndSendEvent(Engine::UIGraph::GraphController* controller,
                                                const std::string& eventName,
                                                const Engine::UIGraph::GraphDataPtr& data) {
    if (controller == nullptr) throw System::NullReferenceException();
    controller->Stop();
    if (data) {
        controller->SendEvent(eventName, data);
    } else {
        controller->SendEvent(eventName);
    }
}

} // namespace Quarrowe::Common::Utils
