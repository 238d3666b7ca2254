#pragma once
// Fades a configured list of UI rects in or out one after another through its animation graph:
// each item is sent "FadeIn" or "FadeOut" with the item's rect as the flow data's "target", and
// the graph's "OnFadedIn" or "OnFadedOut" starts the next one. A new FadeIn or FadeOut during a
// running sequence stops the graph and starts over with the whole list.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphController.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Utils {

struct ListAnimatorItem {
    Engine::Ref<Engine::UIRect> Transform;
    // Fade the rect's direct children instead of the rect itself.
    bool RetargetToChildren = false;
};

class ListAnimatorBehaviour
    : public Engine::Cloneable<ListAnimatorBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    static constexpr const char* FADE_IN = "FadeIn";
    static constexpr const char* FADE_OUT = "FadeOut";
    static constexpr const char* ON_FADED_IN = "OnFadedIn";
    static constexpr const char* ON_FADED_OUT = "OnFadedOut";
    static constexpr const char* RETARGET_TO_CHILDREN = "retarget_to_children";
    // The flow data attribute that names the rect to fade (an Engine::Ref<Engine::UIRect>).
    static constexpr const char* TARGET = "target";

    ListAnimatorBehaviour();
    ListAnimatorBehaviour(const ListAnimatorBehaviour& other);
    ~ListAnimatorBehaviour() override;
    ListAnimatorBehaviour& operator=(const ListAnimatorBehaviour&) = delete;

    void SetGraph(const Engine::Ref<Engine::UIGraph::GraphController>& graph) { _graph = graph; }
    void SetItems(std::vector<ListAnimatorItem> items) { _items = std::move(items); }
    const std::vector<ListAnimatorItem>& Items() const noexcept { return _items; }
    // The items still to fade, the next first.
    const std::vector<ListAnimatorItem>& FadeQueue() const noexcept { return *_fadeQueue; }

    // Every target's opacity becomes 0, then the items fade in one at a time, in list order. Without
    // a graph controller both fail with a null reference; with no items they prepare the graph and
    // send nothing.
    void FadeIn();
    // Every target's opacity becomes 1, then the items fade out one at a time, in list order.
    void FadeOut();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "ListAnimatorBehaviour"; }

private:
    void Prepare(bool shown);
    void FadeNext();
    void OnFaded(const Engine::UIGraph::GraphDataPtr& data);

    Engine::Ref<Engine::UIGraph::GraphController> _graph;
    std::vector<ListAnimatorItem> _items;
    // From the shared pool for the component's whole life.
    std::vector<ListAnimatorItem>* _fadeQueue;
    std::string _fadeAnimation;
};

} // namespace Utils
