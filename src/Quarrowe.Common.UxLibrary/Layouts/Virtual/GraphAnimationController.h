#pragma once
// The animation controller that plays a visual's appear, disappear and move animations on its
// graph: "FadeIn", "FadeOut" and "Follow" (onto the rect in "follow_target"), "Reset" to its
// resting look; the graph answers "OnFadedIn", "OnFadedOut" and "OnFollowEnded". A finished
// disappear is reported to the handler. Without a graph controller or variables component every
// operation but Clear fails with a null reference.
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphData.h"
#include "Engine/UIGraph/GraphVariables.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Virtual/AnimationController.h"

namespace Quarrowe::Common::UxLibrary {

class GraphAnimationController : public Engine::Cloneable<GraphAnimationController, AnimationController> {
public:
    static constexpr const char* FADE_IN = "FadeIn";
    static constexpr const char* FADE_OUT = "FadeOut";
    static constexpr const char* FOLLOW = "Follow";
    static constexpr const char* RESET = "Reset";
    static constexpr const char* ON_FADED_IN = "OnFadedIn";
    static constexpr const char* ON_FADED_OUT = "OnFadedOut";
    static constexpr const char* ON_FOLLOW_ENDED = "OnFollowEnded";
    static constexpr const char* SIBLING_INDEX = "sibling_index";
    static constexpr const char* FOLLOW_TARGET = "follow_target";

    Engine::Ref<Engine::UIGraph::GraphController> _graph;
    Engine::Ref<Engine::UIGraph::GraphVariables> _variables;

    void Init(IAnimationsHandler* handler, std::shared_ptr<ElementAnimationData> data) override;
    void OnAdded() override;
    void OnReordered() override;
    void OnRemoved() override;
    void Stop() override;

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "GraphAnimationController"; }

private:
    Engine::UIGraph::GraphController& Graph() const;
    Engine::UIGraph::GraphVariables& Variables() const;
    ElementAnimationData& AnimationData() const;
    void ResetState();
    void OnFadedIn(const Engine::UIGraph::GraphDataPtr& data);
    void OnFadedOut(const Engine::UIGraph::GraphDataPtr& data);
    void OnFollowEnded(const Engine::UIGraph::GraphDataPtr& data);
};

} // namespace Quarrowe::Common::UxLibrary
