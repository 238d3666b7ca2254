#pragma once
// A kit component's link to the animation graph on its UI object. Kit components never animate
// themselves: they send named events (with attribute data) to their own graph or to the global
// graph core and listen for the events their graph sends back.
//
// The link's attribute data is made on first need and kept for the link's life; attributes are
// never removed, so a value written for one play goes with every later play until overwritten.
// The usability answer (IsPossibleToUse) is worked out once and never refreshed.
//
// Without a controller, or without a graph on it, the operations that drive the graph do nothing.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphData.h"
#include "Quarrowe.Common.Utils/GraphAnimationExtensions.h"

namespace Engine {
class ReferenceMap;
class UIRect;
} // namespace Engine

namespace Quarrowe::Common::UxLibrary {

// A UI rect handed to the graph under an attribute name before every play.
struct UXLibAnimationCustomTarget {
    std::string Name;
    Engine::Ref<Engine::UIRect> Value;
};

// The same role, for collect-system configurations.
struct UXLibAnimationTargetPair {
    std::string AtrributeName;
    Engine::Ref<Engine::UIRect> TargetReference;
};

class UXLibAnimations {
public:
    using Listener = Engine::UIGraph::GraphController::Listener;

    UXLibAnimations() = default;
    // A copy keeps the configuration (Enabled, controller, targets) and starts without data and
    // without a usability answer.
    UXLibAnimations(const UXLibAnimations& other);
    UXLibAnimations& operator=(const UXLibAnimations& other);
    virtual ~UXLibAnimations() = default;

    bool Enabled = true;
    Engine::Ref<Engine::UIGraph::GraphController> GraphController;
    std::vector<UXLibAnimationCustomTarget> CustomTargets;

    Engine::UIGraph::Graph* Graph() const;
    void SetGraph(std::unique_ptr<Engine::UIGraph::Graph> graph);
    // Made on first read.
    const Engine::UIGraph::GraphDataPtr& GraphData();
    void SetGraphData(Engine::UIGraph::GraphDataPtr data);
    // Whether the data object has been made (no read makes it).
    bool HasGraphData() const noexcept { return _isGraphDataInitialization; }
    bool ArePlaying() const;

    // False while Enabled is false; otherwise the answer of the first check: a live controller
    // with a graph.
    bool IsPossibleToUse();

    void Play(const std::string& eventName, bool stopAnimations = false);
    void Play(const std::string& eventName, const Engine::UIGraph::GraphDataPtr& data, bool stopAnimations = false);
    void PlayGlobal(const std::string& eventName);
    // The data goes as given: custom targets are not written into it.
    void PlayGlobal(const std::string& eventName, const Engine::UIGraph::GraphDataPtr& data);

    template <class T>
    void SetAttribute(const std::string& name, T value) {
        GraphData()->SetAttribute(name, std::move(value));
    }
    // Writes the graph's variable (adding it when the graph has none of that name).
    template <class T>
    void SetVariable(const std::string& name, T value) {
        if (Engine::UIGraph::GraphController* controller = GraphController.Get())
            Utils::GraphAnimationExtensions::SetVariable(controller, name, std::move(value));
    }

    void AddListener(const std::string& eventName, const Listener& callback);
    void RemoveListener(const std::string& eventName, const Listener& callback);
    virtual void StopAnimations();
    // Does nothing: listeners are removed one by one by their owners.
    virtual void RemoveAllListeners() {}

    void RemapReferences(const Engine::ReferenceMap& map);

private:
    void WriteCustomTargets(Engine::UIGraph::GraphData& data) const;

    Engine::UIGraph::GraphDataPtr _graphData;
    bool _isGraphDataInitialization = false;
    bool _wasInternalControlOfAnimationComponents = false;
    bool _areAnimationComponents = false;
};

} // namespace Quarrowe::Common::UxLibrary
