/*
 * Stops a graph controller directly, or hands the stop-and-send sequence to the helper in Utils.
 */
#include "Quarrowe.Common.UxLibrary/Animations/GraphControllerExtensions.h"

#include "Quarrowe.Common.Utils/GraphAnimationExtensions.h"
#include "System/Exception.h"

namespace Quarrowe::Common::UxLibrary {

void GraphControllerExtensions::StopAllAnimations(Engine::UIGraph::GraphController* controller) {
    // Tested here because calling Stop through a null pointer would be undefined behaviour, not an
    // exception that callers could catch.
    if (controller == nullptr) throw System::NullReferenceException();
    controller->Stop();
}

void GraphControllerExtensions::StopAndSendEvent(Engine::UIGraph::GraphController* controller,
                                                 const std::string& eventName,
                                                 const Engine::UIGraph::GraphDataPtr& data) {
    Utils::GraphAnimationExtensions::StopAndSendEvent(controller, eventName, data);
}

} // namespace Quarrowe::Common::UxLibrary
