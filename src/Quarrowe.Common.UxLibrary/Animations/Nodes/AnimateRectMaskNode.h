#pragma once
// Reveals a bar through its target's rect mask: the mask's right inset goes from what
// "currentProgressValue" (0 to 1) leaves hidden of 280 units to 0 over "duration" seconds, linearly;
// then the node ends and fires output 0. Without a rect mask on the target it reports that and
// ends at once through output 0. A stopped graph kills the reveal where it is.
#include <memory>

#include "Engine/Ref.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UIGraph/GraphNode.h"

namespace Quarrowe::Common::UxLibrary {

// The animation model's time, speed, delay, ease and kill flag, which this node does not read.
struct AnimateRectMaskNodeModel {
    float time = 0.0F;
    bool speedBased = false;
    float delay = 0.0F;
    bool killActive = false;
};

class AnimateRectMaskNode final : public Engine::UIGraph::ClonableNode<AnimateRectMaskNode> {
public:
    static constexpr float MaskWidth = 280.0F;

    AnimateRectMaskNode() = default;
    // A copy keeps the model and runs nothing.
    AnimateRectMaskNode(const AnimateRectMaskNode& other) : ClonableNode(other), Model(other.Model) {}

    AnimateRectMaskNodeModel Model;

protected:
    void Execute(Engine::Transform* target, const Engine::UIGraph::GraphDataPtr& data) override;
    void OnStop() override;

private:
    // The tween of the reveal; none (after reporting) without a rect mask.
    Engine::Tween CreateTween(Engine::Transform* target, const Engine::UIGraph::GraphDataPtr& data);

    Engine::Ref<Engine::RectMask2D> _rectMask;
    Engine::Tween _tween;
};

} // namespace Quarrowe::Common::UxLibrary
