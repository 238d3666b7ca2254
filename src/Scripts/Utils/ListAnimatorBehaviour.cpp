/*
 * Runs a chain of fades driven by graph events. FadeIn and FadeOut first call Prepare, which stops
 * the graph, binds OnFaded, refills the queue and sets the starting opacities; then they store the
 * event name and call FadeNext. FadeNext takes one item off the queue and sends the event for it,
 * and OnFaded calls FadeNext again until the queue is empty. The queue and _fadeAnimation carry
 * the state from one step to the next.
 */
#include "Scripts/Utils/ListAnimatorBehaviour.h"

#include <memory>

#include "Engine/ListPool.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UIGraph/GraphData.h"
#include "System/Exception.h"

namespace Utils {

namespace {

using Pool = Engine::ListPool<ListAnimatorItem>;
using Listener = Engine::UIGraph::GraphController::Listener;

void SetOpacity(Engine::Transform& target, float alpha) {
    target.SceneObject()->GetOrAddComponent<Engine::CanvasGroup>()->SetAlpha(alpha);
}

} // namespace

ListAnimatorBehaviour::ListAnimatorBehaviour() : _fadeQueue(Pool::Get()) {}

// The copy takes its own list from the pool: each destructor releases its queue, so a shared one
// would be released twice. Pending fades are not copied.
ListAnimatorBehaviour::ListAnimatorBehaviour(const ListAnimatorBehaviour& other)
    : Cloneable(other), _graph(other._graph), _items(other._items), _fadeQueue(Pool::Get()) {}

ListAnimatorBehaviour::~ListAnimatorBehaviour() { Pool::Release(_fadeQueue); }

void ListAnimatorBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_graph);
    for (ListAnimatorItem& item : _items) map(item.Transform);
}

void ListAnimatorBehaviour::FadeIn() {
    Prepare(false);
    _fadeAnimation = FADE_IN;
    FadeNext();
}

void ListAnimatorBehaviour::FadeOut() {
    Prepare(true);
    _fadeAnimation = FADE_OUT;
    FadeNext();
}

void ListAnimatorBehaviour::Prepare(bool shown) {
    Engine::UIGraph::GraphController* graph = _graph.Get();
    if (graph == nullptr) throw System::NullReferenceException("ListAnimatorBehaviour has no graph controller.");
    graph->Stop();
    const Listener onFaded = Listener::Bind<&ListAnimatorBehaviour::OnFaded>(this);
    // Replacing rather than adding keeps one OnFaded per event across restarts; with two, a single
    // finished fade would take two items off the queue.
    graph->ReplaceListeners(ON_FADED_IN, onFaded);
    graph->ReplaceListeners(ON_FADED_OUT, onFaded);

    _fadeQueue->assign(_items.begin(), _items.end());
    const float alpha = shown ? 1.0F : 0.0F;
    for (const ListAnimatorItem& item : _items) {
        Engine::UIRect* rect = item.Transform.Get();
        if (rect == nullptr) throw System::NullReferenceException("A ListAnimatorBehaviour item has no rect.");
        if (!item.RetargetToChildren) {
            SetOpacity(*rect, alpha);
            continue;
        }
        for (int i = 0; i < rect->ChildCount(); ++i) SetOpacity(*rect->GetChild(i), alpha);
    }
}

void ListAnimatorBehaviour::FadeNext() {
    if (_fadeQueue->empty()) return;
    // Taken by value, because the erase below would leave a reference to the front element
    // pointing at the wrong item.
    const ListAnimatorItem item = _fadeQueue->front();
    _fadeQueue->erase(_fadeQueue->begin());
    Engine::UIGraph::GraphController* graph = _graph.Get();
    if (graph == nullptr) return;
    // Set before the event goes out, so that the graph finds this item's value when it handles it.
    if (Engine::UIGraph::Graph* g = graph->GetGraph()) g->AddVariable(RETARGET_TO_CHILDREN, item.RetargetToChildren);
    auto data = std::make_shared<Engine::UIGraph::GraphData>();
    data->SetAttribute(TARGET, item.Transform);
    graph->SendEvent(_fadeAnimation, data);
}

void ListAnimatorBehaviour::OnFaded(const Engine::UIGraph::GraphDataPtr& data) {
    (void)data;
    FadeNext();
}

} // namespace Utils
