#pragma once
// One flying bundle of the item animator: up to _maxImages icons of the item spread at the source
// and fly to the target through the view's graph ("Spread" on each icon, "Collect" on the view).
// The view is busy from Init until its graph answers "OnCollected" with the view's instance id.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphController.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/Managers/ItemAnimator/ItemAnimationData.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Managers {

class AnimatedItemView final
    : public Engine::Cloneable<AnimatedItemView, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    // The attribute the graph echoes back (named apart from the object's own instance id).
    static constexpr const char* InstanceIdAttribute = "instance_id";

    AnimatedItemView() = default;
    // A copy keeps the template's fields; its images are its own, made on first use.
    AnimatedItemView(const AnimatedItemView& other);

    // Set in the template.
    Engine::Ref<Engine::Image> _imageTemplate;
    Engine::Ref<Engine::UIRect> _imagesParent;
    Engine::Ref<Engine::TextComponent> _amountText;
    Engine::Ref<Engine::UIGraph::GraphController> _graph;
    int _maxImages = 25;

    void Init(const ItemAnimationData& data, float animationLength, std::function<void()> onCompleted);
    // Takes _maxImages icons from the object pool, once.
    void InitImages();

    const std::vector<Engine::Ref<Engine::Image>>& Images() const noexcept { return _images; }
    bool IsBusy() const noexcept { return static_cast<bool>(_onCompleted); }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "AnimatedItemView"; }

private:
    void OnCollected(const Engine::UIGraph::GraphDataPtr& data);

    std::function<void()> _onCompleted;
    std::vector<Engine::Ref<Engine::Image>> _images;
};

} // namespace Game::Presentation::Managers
