#pragma once
// Operations on a bare graph controller, for components that hold one directly. A missing
// controller is a NullReferenceException.
#include <string>

#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphData.h"

namespace Quarrowe::Common::UxLibrary {

class GraphControllerExtensions {
public:
    GraphControllerExtensions() = delete;

    static void StopAllAnimations(Engine::UIGraph::GraphController* controller);
    // Stops the graph, then sends the event (without data when data is null).
    static void StopAndSendEvent(Engine::UIGraph::GraphController* controller, const std::string& eventName,
                                 const Engine::UIGraph::GraphDataPtr& data = nullptr);
};

} // namespace Quarrowe::Common::UxLibrary
