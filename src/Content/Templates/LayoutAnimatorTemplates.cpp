/*
 * Answers the three events of a list element with one completion signal, raised directly for a
 * reset and through a shared timer for both fades.
 */
#include "Content/Templates/LayoutAnimatorTemplates.h"

#include <memory>

#include "Engine/SceneObject.h"
#include "Engine/UIGraph/GraphController.h"

namespace Content::Templates {

namespace {

constexpr const char* Completed = "OnCompleted";

// Completes the execution after the fade's time; a stop kills the timer without completing.
void CompleteAfterFade(Engine::UIGraph::Execution& execution) {
    // A weak reference keeps the timer from holding its own execution alive; if that is gone or no
    // longer running, nothing is raised.
    std::weak_ptr<Engine::UIGraph::Execution> weak = execution.weak_from_this();
    execution.StartTimer(LayoutElementFadeSeconds, [weak] {
        if (auto running = weak.lock(); running != nullptr && running->IsRunning()) {
            running->Raise(Completed, nullptr);
            running->End();
        }
    });
}

} // namespace

std::unique_ptr<Engine::UIGraph::Graph> MakeLayoutElementGraph() {
    auto graph = std::make_unique<Engine::UIGraph::Graph>();
    graph->On("Reset", [](Engine::UIGraph::Execution& execution) {
        execution.Raise(Completed, nullptr);
        execution.End();
    });
    graph->On("FadeIn", [](Engine::UIGraph::Execution& execution) {
        // Activated before the timer starts, so the element is visible for the whole fade.
        execution.Controller().SceneObject()->SetActive(true);
        CompleteAfterFade(execution);
    });
    graph->On("FadeOut", [](Engine::UIGraph::Execution& execution) { CompleteAfterFade(execution); });
    return graph;
}

} // namespace Content::Templates
