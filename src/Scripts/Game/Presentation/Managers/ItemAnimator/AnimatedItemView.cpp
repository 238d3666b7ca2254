/*
 * Runs one flight of an item as a group of icons driven by a graph. Init stores the completion
 * callback, places the view, subscribes to the graph, fills the icons and sends the graph its
 * events. Control then returns to the caller until the graph raises OnCollected, which
 * unsubscribes and hands over to the callback. The icon list outlives a flight, so a view that
 * comes back from the pool reuses it.
 */
#include "Scripts/Game/Presentation/Managers/ItemAnimator/AnimatedItemView.h"

#include <memory>

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Utils/ObjectPool.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/ItemAnimator/AnimationTarget.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::Managers {

namespace {
using Listener = Engine::UIGraph::GraphController::Listener;
}

// The callback is left out as well as the images, so a copy made from a busy view starts idle.
AnimatedItemView::AnimatedItemView(const AnimatedItemView& other)
    : Cloneable(other), _imageTemplate(other._imageTemplate), _imagesParent(other._imagesParent),
      _amountText(other._amountText), _graph(other._graph), _maxImages(other._maxImages) {}

void AnimatedItemView::RemapReferences(const Engine::ReferenceMap& map) {
    map(_imageTemplate);
    map(_imagesParent);
    map(_amountText);
    map(_graph);
}

// Appends without clearing, so a second call would double the icons; Init guards against that by
// calling it only while the list is empty.
void AnimatedItemView::InitImages() {
    if (!_imageTemplate || _maxImages <= 0) return;
    _images.reserve(static_cast<std::size_t>(_maxImages));
    Engine::Transform* under = _imagesParent.Get();
    const Engine::Ref<Engine::Transform> parent(under != nullptr ? under : Transform());
    for (int i = 0; i < _maxImages; ++i) {
        Engine::Image* image = Quarrowe::Common::Utils::ObjectPool::RetrieveInstanceFromPool(parent, _imageTemplate);
        if (image != nullptr) _images.emplace_back(image);
    }
}

void AnimatedItemView::Init(const ItemAnimationData& data, float animationLength, std::function<void()> onCompleted) {
    _onCompleted = std::move(onCompleted);
    Transform()->SetPosition(data.SourcePosition);
    Engine::UIGraph::GraphController* graph = _graph.Get();
    if (graph != nullptr) graph->AddListener("OnCollected", Listener::Bind<&AnimatedItemView::OnCollected>(this));

    if (_images.empty()) InitImages();
    const int amount = data.Item.Amount;
    PresentationContext* context = Context();
    AssetManager* assets = context != nullptr ? context->AssetManager() : nullptr;
    // Sets every icon on or off, because a reused view still has the states of its last flight.
    // With 25 icons and an amount of 3, icons 0 to 2 are shown and 3 to 24 hidden; an amount of 40
    // shows all 25.
    for (std::size_t i = 0; i < _images.size(); ++i) {
        Engine::Image* image = _images[i].Get();
        if (image == nullptr) continue;
        if (assets != nullptr) assets->LoadSprite(image, data.Item);
        image->SceneObject()->SetActive(static_cast<int>(i) < amount);
        if (graph == nullptr) continue;
        auto spread = std::make_shared<Engine::UIGraph::GraphData>();
        spread->SetAttribute("target", Engine::Ref<Engine::Transform>(image->Transform()));
        spread->SetAttribute("duration", animationLength);
        spread->SetAttribute("amount", amount);
        graph->SendEvent("Spread", spread);
    }

    if (Engine::TextComponent* text = _amountText.Get()) {
        text->SetText(Utils::NumberExtensions::ToCV3Format(amount) + "x");
        text->SceneObject()->SetActive(data.ShowCount && amount > 1);
    }

    if (graph == nullptr) return;
    Engine::Transform* target = nullptr;
    if (const AnimationTarget* animationTarget = data.Target.Get()) target = animationTarget->GetTransform(&data.Item);
    auto collect = std::make_shared<Engine::UIGraph::GraphData>();
    // OnCollected compares this id with its own object's, so an answer meant for another view does
    // not end this flight.
    collect->SetAttribute(InstanceIdAttribute, SceneObject()->InstanceId());
    collect->SetAttribute("duration", animationLength);
    collect->SetAttribute("from_position", data.SourcePosition);
    collect->SetAttribute("target_transform", Engine::Ref<Engine::Transform>(target));
    graph->SendEvent("Collect", collect);
}

void AnimatedItemView::OnCollected(const Engine::UIGraph::GraphDataPtr& data) {
    std::int32_t instanceId = 0;
    if (data == nullptr || !data->TryGetAttribute(InstanceIdAttribute, instanceId) || instanceId != SceneObject()->InstanceId())
        return;
    // Init subscribes anew for each flight, so the subscription has to end with the flight.
    if (Engine::UIGraph::GraphController* graph = _graph.Get())
        graph->RemoveListener("OnCollected", Listener::Bind<&AnimatedItemView::OnCollected>(this));
    // The callback is moved out and the field cleared before the call, because the callback
    // returns this view to the pool: by then it must no longer count as busy, and a new Init may
    // store another callback.
    std::function<void()> completed = std::move(_onCompleted);
    _onCompleted = nullptr;
    if (completed) completed();
}

} // namespace Game::Presentation::Managers
