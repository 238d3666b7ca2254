/*
 * Runs a linear tween on the right padding of the target's rect mask and ends the graph node when
 * the tween completes. Execute kills a tween still active from an earlier run, has CreateTween
 * build the new one, and either finishes at once when none came back or leaves the ending to the
 * completion callback. OnStop kills the tween and drops the handle.
 */
#include "Quarrowe.Common.UxLibrary/Animations/Nodes/AnimateRectMaskNode.h"

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"

namespace Quarrowe::Common::UxLibrary {

Engine::Tween AnimateRectMaskNode::CreateTween(Engine::Transform* target, const Engine::UIGraph::GraphDataPtr& data) {
    Engine::RectMask2D* mask = target != nullptr ? target->SceneObject()->GetComponent<Engine::RectMask2D>() : nullptr;
    _rectMask = Engine::Ref<Engine::RectMask2D>(mask);
    if (mask == nullptr) {
        ReportException("No UIRect component found on target");
        return {};
    }
    float progress = 0.0F;
    float duration = 0.0F;
    if (data != nullptr) {
        data->TryGetAttribute("currentProgressValue", progress);
        data->TryGetAttribute("duration", duration);
    }
    // Progress 0.25 leaves 0.75 * 280 = 210 units hidden at the start; halfway through the tween
    // the padding is 105.
    const float from = (1.0F - progress) * MaskWidth;
    const float to = 0.0F;
    const Engine::Ref<Engine::RectMask2D> ref(mask);
    // Getter and setter outlive this call, so they share the tweened value on the heap.
    auto elapsed = std::make_shared<float>(0.0F);
    return Engine::Tweens::To([elapsed] { return *elapsed; },
                              [elapsed, ref, from, to](float f) {
                                  *elapsed = f;
                                  if (auto* live = ref.Get()) live->SetPadding({0.0F, 0.0F, from + (to - from) * f, 0.0F});
                              },
                              1.0F, duration)
        .SetEase(Engine::Ease::Linear)
        .SetLink(mask);
}

void AnimateRectMaskNode::Execute(Engine::Transform* target, const Engine::UIGraph::GraphDataPtr& data) {
    if (_tween.IsActive()) _tween.Kill();
    _tween = CreateTween(target, data);
    if (!_tween) {
        Fire(0, data);
        EndExecution();
        return;
    }
    const std::weak_ptr<Engine::UIGraph::Execution> execution = CurrentExecution();
    _tween.OnComplete([this, execution, data] {
        // The node lives with its graph; a completion after the execution stopped goes nowhere.
        if (execution.expired()) return;
        // Cleared before firing: if the output leads back into Execute, the tween stored there is
        // not wiped afterwards.
        _tween = {};
        Fire(0, data);
        EndExecution();
    });
}

void AnimateRectMaskNode::OnStop() {
    if (_tween.IsActive()) _tween.Kill();
    _tween = {};
}

} // namespace Quarrowe::Common::UxLibrary
