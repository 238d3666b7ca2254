#pragma once
// One-line operations on a UI animation graph controller. A null controller is a
// NullReferenceException.
#include <any>
#include <string>

#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphData.h"

namespace Quarrowe::Common::Utils {

class GraphAnimationExtensions {
public:
    // Nothing without a graph; else sets the variable when the graph has it, or adds it.
    static void SetVariable(Engine::UIGraph::GraphController* controller, const std::string& name,
                            const std::any& value);
    template <class T>
    static void SetVariable(Engine::UIGraph::GraphController* controller, const std::string& name, T value) {
        Engine::UIGraph::Graph* graph = GraphOf(controller);
        if (graph == nullptr) return;
        if (!graph->SetVariable(name, value)) graph->AddVariable(name, std::move(value));
    }

    // Stops the graph, then sends the event: with the data when there is some, else without.
    static void StopAndSendEvent(Engine::UIGraph::GraphController* controller, const std::string& eventName,
                                 const Engine::UIGraph::GraphDataPtr& data = nullptr);

private:
    static Engine::UIGraph::Graph* GraphOf(Engine::UIGraph::GraphController* controller);
};

} // namespace Quarrowe::Common::Utils
