#pragma once
// The runtime of the UI animation graphs: the default answer table, the default answers still to
// come, and the recording of events for tests.
//
// Default answers: callers wait for the completion events a graph sends, even for events that
// no graph written here handles. So an event that a controller's graph does not handle
// is answered by the table's completion event for its name (Content fills the table), raised to
// the controller's listeners with the data it was sent with. It arrives in the first Animation
// phase that starts after the send (the graph's mode may add a game-time delay or swallow it), so
// a caller that adds its listener just after sending still hears it. A controller that is gone,
// stopped or has lost its graph by then gets nothing.
//
// The global core: controllers bound to it hear the events sent globally. A global event starts an
// execution, inside the send, on every bound controller whose graph handles its name, in the order
// they were bound; nobody else hears it and it has no default answer. A controller that is gone
// counts as unbound.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UIGraph/GraphData.h"

namespace Engine::UIGraph {

class GraphController;

struct RecordedGraphEvent {
    // Global: sent to the global core (Controller empty).
    enum class Kind : int { Sent = 0, Raised = 1, Global = 2 };
    Kind Direction = Kind::Sent;
    Ref<GraphController> Controller;
    std::string ObjectName;
    std::string EventName;
    // Whether data came with it, and a copy of it as it was then.
    bool HasData = false;
    GraphData Data;
};

class GraphSystem {
public:
    // Replaces the table of (event, completion event) pairs; a name listed twice keeps its first.
    static void SetDefaultAnswers(std::vector<std::pair<std::string, std::string>> answers);
    // The completion event of a name, or null when it has none.
    static const std::string* DefaultAnswerFor(const std::string& eventName);

    static void StartRecording();
    static void StopRecording();
    static bool IsRecording() noexcept;
    static const std::vector<RecordedGraphEvent>& Recorded() noexcept;
    static void ClearRecorded();

    // Default answers still to come, over every controller.
    static int PendingAnswerCount() noexcept;

    // Binding twice keeps one binding; unbinding an unbound controller does nothing.
    static void BindGlobal(GraphController& controller);
    static void UnbindGlobal(GraphController& controller);
    static bool IsBoundGlobal(const GraphController& controller) noexcept;
    static void SendGlobalEvent(const std::string& eventName);
    static void SendGlobalEvent(const std::string& eventName, const GraphDataPtr& data);

    // Internal to the runtime.
    static bool TakeAnswer(GraphController& controller, std::uint32_t generation);
    static bool IsCurrent(const GraphController& controller, std::uint32_t generation) noexcept;

private:
    friend class GraphController;
    static void Record(RecordedGraphEvent::Kind kind, GraphController& controller, const std::string& eventName,
                       const GraphDataPtr& data);
    static void QueueAnswer(GraphController& controller, const std::string& answer, const GraphDataPtr& data,
                            float delaySeconds);
};

} // namespace Engine::UIGraph
