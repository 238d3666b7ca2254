/*
 * Gives list elements their fades, their gliding movement and their input blocking. The handlers
 * answer joining or leaving the list through animator states or graph events, or by switching the
 * object's active flag when they have neither, and report when they are busy or reusable. Each
 * frame the visual behaviour asks its interaction behaviour whether the list is animating or
 * dragged before it moves toward its virtual rect. The interaction behaviour itself runs the
 * installed update action and then sets whether the canvas group accepts input.
 */
#include "Quarrowe.Common.UxLibrary/Layouts/Animators/LayoutAnimatorElements.h"

#include <algorithm>

#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Utils/GraphAnimationExtensions.h"

namespace Quarrowe::Common::UxLibrary {

namespace {
using Listener = Engine::UIGraph::GraphController::Listener;
}

bool ElementAnimationHandler::IsAnimating() const {
    const Engine::Animator* animator = DefaultAnimator.Get();
    // The null test has to come first: CompareCurrentTag answers false without an animator, which
    // the negation below would turn into "animating".
    if (animator == nullptr || !animator->IsActiveAndEnabled()) return false;
    return !CompareCurrentTag(TagIdle);
}

bool ElementAnimationHandler::CompareCurrentTag(const std::string& tag) const {
    const Engine::Animator* animator = DefaultAnimator.Get();
    return animator != nullptr && animator->GetCurrentAnimatorStateInfo(0).IsTag(tag);
}

void ElementAnimationHandler::Play(const std::string& name) {
    if (Engine::Animator* animator = DefaultAnimator.Get()) animator->Play(name);
}

void DefaultLayoutElementAnimator::Awake() {
    // An animator assigned beforehand wins. If the object has none either, the reference stays
    // empty and the methods below work on the active flag instead.
    if (!DefaultAnimator) DefaultAnimator = Engine::Ref<Engine::Animator>(SceneObject()->GetComponent<Engine::Animator>());
}

void DefaultLayoutElementAnimator::OnEnable() {
    if (Engine::Animator* animator = DefaultAnimator.Get()) animator->Play(StateReset);
}

void DefaultLayoutElementAnimator::OnAddedToLayoutGroup() {
    if (Engine::Animator* animator = DefaultAnimator.Get()) {
        animator->Play(StateFadeIn);
        return;
    }
    SceneObject()->SetActive(true);
}

void DefaultLayoutElementAnimator::OnRemovedFromLayoutGroup() {
    if (Engine::Animator* animator = DefaultAnimator.Get()) {
        // The object stays active so that the fade can be seen; IsReusable tells when it has
        // finished.
        animator->Play(StateFadeOut);
        return;
    }
    SceneObject()->SetActive(false);
}

bool DefaultLayoutElementAnimator::IsAnimating() {
    const Engine::Animator* animator = DefaultAnimator.Get();
    if (animator == nullptr || !animator->IsActiveAndEnabled()) return false;
    return !animator->GetCurrentAnimatorStateInfo(0).IsTag(TagIdle);
}

// With an animator, an element is reusable as soon as it is not animating, even if still active.
// Without one it must be inactive in the hierarchy, which OnRemovedFromLayoutGroup brings about at
// once.
bool DefaultLayoutElementAnimator::IsReusable() {
    if (DefaultAnimator) return !IsAnimating();
    return !SceneObject()->ActiveInHierarchy();
}

void DefaultLayoutElementAnimator::PlayCustom(const std::string& animName) {
    if (Engine::Animator* animator = DefaultAnimator.Get()) {
        animator->Play(animName);
        return;
    }
    Log::Error("Can not play custom animation '" + animName + "'. Object has no animator component: '" +
               SceneObject()->Name() + "'");
}

void GraphLayoutAnimator::OnEnable() {
    Engine::UIGraph::GraphController* graph = _graph.Get();
    if (graph == nullptr) return;
    // Registered before "Reset" is sent, so that its completion can be heard. "Reset" counts as
    // playing like any other animation.
    graph->AddListener("OnCompleted", Listener::Bind<&GraphLayoutAnimator::OnCompleted>(this));
    Animate("Reset");
}

void GraphLayoutAnimator::OnDestroy() {
    if (Engine::UIGraph::GraphController* graph = _graph.Get())
        graph->RemoveListener("OnCompleted", Listener::Bind<&GraphLayoutAnimator::OnCompleted>(this));
}

void GraphLayoutAnimator::OnCompleted(const Engine::UIGraph::GraphDataPtr&) { _isPlaying = false; }

void GraphLayoutAnimator::Animate(const std::string& animationName) {
    Engine::UIGraph::GraphController* graph = _graph.Get();
    if (graph == nullptr) return;
    // Set before the event goes out: if the graph completes during the call, OnCompleted clears
    // the flag and nothing sets it again afterwards.
    _isPlaying = true;
    Utils::GraphAnimationExtensions::StopAndSendEvent(graph, animationName);
}

void GraphLayoutAnimator::OnAddedToLayoutGroup() {
    if (_graph) {
        Animate("FadeIn");
        return;
    }
    SceneObject()->SetActive(true);
}

void GraphLayoutAnimator::OnRemovedFromLayoutGroup() {
    if (_graph) {
        Animate("FadeOut");
        return;
    }
    SceneObject()->SetActive(false);
}

bool GraphLayoutAnimator::IsAnimating() {
    const Engine::UIGraph::GraphController* graph = _graph.Get();
    // A disabled or inactive graph counts as not animating even while _isPlaying is still set, so
    // an unfinished animation does not keep the element busy.
    return graph != nullptr && graph->IsActiveAndEnabled() && _isPlaying;
}

bool GraphLayoutAnimator::IsReusable() {
    if (_graph) return !IsAnimating();
    return !SceneObject()->ActiveInHierarchy();
}

// Can be called again to follow another rect. Without an interaction behaviour the visual simply
// glides, with no pause or sticking.
void LayoutAnimatorVisualElementBehaviour::Init(Engine::UIRect* virtualPos,
                                                LayoutAnimatorInteractionBehaviour* interactionBehaviour) {
    _virtualTransform = Engine::Ref<Engine::UIRect>(virtualPos);
    _interactionBehaviour = Engine::Ref<LayoutAnimatorInteractionBehaviour>(interactionBehaviour);
}

void LayoutAnimatorVisualElementBehaviour::Update() {
    const Engine::UIRect* target = _virtualTransform.Get();
    if (target == nullptr || !target->SceneObject()->ActiveInHierarchy()) return;
    const LayoutAnimatorInteractionBehaviour* interaction = _interactionBehaviour.Get();
    // Tested before dragging, so a running animation holds the visual still even during a drag.
    if (interaction != nullptr && interaction->IsAnimating()) return;
    Engine::Transform* own = Transform();
    const Engine::Vector3 goal = target->Position();
    if (interaction != nullptr && interaction->IsInteracting()) {
        own->SetPosition(goal);
        return;
    }
    const Engine::Vector3 position = own->Position();
    const Engine::Vector3 delta = goal - position;
    const float distanceSquared = delta.x * delta.x + delta.y * delta.y + delta.z * delta.z;
    // Both sides are squared, which avoids a square root. With a Threshold of 1, an offset of
    // (0.6, 0.6, 0) gives 0.72 and the visual stays; (3, 4, 0) gives 25 and it moves.
    if (Threshold > distanceSquared) return;
    // The share of the remaining way covered this frame: at Speed 10, a frame of 0.02 s covers
    // 0.2, so a distance of 5 shrinks to 4. The clamp keeps a long frame from overshooting: 0.25 s
    // would give 2.5 and is cut to 1, which lands on the goal.
    const float t = std::clamp(Engine::Time::DeltaTime() * Speed, 0.0F, 1.0F);
    own->SetPosition(position + delta * t);
}

void LayoutAnimatorInteractionBehaviour::Awake() {
    // Adds a canvas group when the object has none, so Update has one to switch.
    _canvasGroup = Engine::Ref<Engine::CanvasGroup>(SceneObject()->GetOrAddComponent<Engine::CanvasGroup>());
}

void LayoutAnimatorInteractionBehaviour::Update() {
    if (_updateAction) {
        // A copy: the update may replace the action.
        const auto update = _updateAction;
        update();
    }
    // Runs after the update action, so animations it has just started block input in the same
    // frame. With no check installed, IsAnimating is false and the group stays interactable.
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetInteractable(!IsAnimating());
}

void LayoutAnimatorInteractionBehaviour::OnBeginDrag(const Engine::PointerEventData&) { _isInteracting = true; }

void LayoutAnimatorInteractionBehaviour::OnEndDrag(const Engine::PointerEventData&) { _isInteracting = false; }

} // namespace Quarrowe::Common::UxLibrary
