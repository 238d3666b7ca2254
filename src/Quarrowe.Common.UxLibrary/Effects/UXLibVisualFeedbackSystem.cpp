/*
 * Turns each request into attribute writes followed by one event to the graph. The attributes must
 * come first, because the event takes the data along. Effects with a target go through Play, which
 * also stores the completion action; the shines go straight to PlayInternal. The executing flag
 * rises in PlayInternal and falls in OnCompleteFeedbackAnim or Stop, and the pool of players reads
 * it to find an idle one.
 */
#include "Quarrowe.Common.UxLibrary/Effects/UXLibVisualFeedbackSystem.h"

#include <utility>

#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Animations/GraphDataExtensions.h"
#include "System/String.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

using Listener = Engine::UIGraph::GraphController::Listener;
using RectRef = Engine::Ref<Engine::UIRect>;

} // namespace

// Without this listener the flag would stay up until Stop, and no completion action would be
// called.
void UXLibVisualFeedbackSystem::Awake() {
    Animations.AddListener(CompleteEventName, Listener::Bind<&UXLibVisualFeedbackSystem::OnCompleteFeedbackAnim>(this));
}

void UXLibVisualFeedbackSystem::OnDestroy() {
    // The listener is bound from the same method and object as in Awake, so that it matches the
    // one added there.
    Animations.RemoveListener(CompleteEventName,
                              Listener::Bind<&UXLibVisualFeedbackSystem::OnCompleteFeedbackAnim>(this));
}

void UXLibVisualFeedbackSystem::PlayInternal(const std::string& eventName) {
    // Raised before the event goes out: if the graph completes within the call, the flag ends up
    // lowered. Raised afterwards, it would stay up with nothing running.
    _isExecution = true;
    // The link's whole data goes with the event.
    Animations.Play(eventName, Animations.GraphData(), false);
}

void UXLibVisualFeedbackSystem::Play(const std::string& eventName, Engine::UIRect* targetRT,
                                     std::function<void()> completeAction) {
    // Stored before the event for the same reason: a completion that comes at once must already
    // find its action.
    _completeAction = std::move(completeAction);
    // Written even when null, as the target of an earlier play would otherwise remain in the data.
    Animations.SetAttribute("targetRT", RectRef(targetRT));
    PlayInternal(eventName);
}

void UXLibVisualFeedbackSystem::PlayChangeNumberValue(Engine::Component* targetComponent, int fromValue, int toValue,
                                                      std::function<void()> completeAction) {
    // The graph data must exist by now, as the pointer is dereferenced.
    GraphDataExtensions::SetAttributesForNumberAnim(*Animations.GraphData(), fromValue, toValue);
    Engine::UIRect* rect = nullptr;
    // With no component the event still goes out, with a null target.
    if (targetComponent != nullptr) rect = targetComponent->SceneObject()->GetComponent<Engine::UIRect>();
    Play("OnPlayChangeNumberValue", rect, std::move(completeAction));
}

// No action is passed here, nor by the scale-up, fade and panel calls, so the empty default
// replaces one still pending.
void UXLibVisualFeedbackSystem::PlayPulse(Engine::UIRect* targetRT) { Play("OnPlayPulse", targetRT); }

void UXLibVisualFeedbackSystem::PlayShake(Engine::UIRect* targetRT) { Play("OnPlayShake", targetRT); }

void UXLibVisualFeedbackSystem::PlayScaleUpFromScratch(Engine::UIRect* targetRT, float delay) {
    Animations.SetAttribute("delayScaleUpFromScratch", delay);
    Play("OnPlayScaleUpFromScratch", targetRT);
}

void UXLibVisualFeedbackSystem::FadeOut(Engine::UIRect* targetRT, float animTime) {
    // Shared with FadeIn, so each fade writes its own time before its event.
    Animations.SetAttribute("fadeAnimTime", animTime);
    Play("OnFadeOut", targetRT);
}

void UXLibVisualFeedbackSystem::FadeIn(Engine::UIRect* targetRT, float animTime) {
    Animations.SetAttribute("fadeAnimTime", animTime);
    Play("OnFadeIn", targetRT);
}

// The main holder is not written here, because both callers pass it to Play, which stores it as
// "targetRT".
void UXLibVisualFeedbackSystem::SetPanelAttributes(Engine::UIRect* mainHolder, Engine::UIRect* backgroundRT,
                                                   Engine::UIRect* contentHolder) {
    (void)mainHolder;
    Animations.SetAttribute("backgroundRT", RectRef(backgroundRT));
    Animations.SetAttribute("contentHolder", RectRef(contentHolder));
}

void UXLibVisualFeedbackSystem::ShowBackgroundAndContent(Engine::UIRect* mainHolder, Engine::UIRect* backgroundRT,
                                                         Engine::UIRect* contentHolder) {
    SetPanelAttributes(mainHolder, backgroundRT, contentHolder);
    Play("OnShowBackgroundAndContent", mainHolder);
}

void UXLibVisualFeedbackSystem::HideBackgroundAndContent(Engine::UIRect* mainHolder, Engine::UIRect* backgroundRT,
                                                         Engine::UIRect* contentHolder) {
    SetPanelAttributes(mainHolder, backgroundRT, contentHolder);
    Play("OnHideBackgroundAndContent", mainHolder);
}

void UXLibVisualFeedbackSystem::Stop() {
    if (Engine::UIGraph::GraphController* controller = Animations.GraphController.Get()) controller->Stop();
    // Lowered by hand, so the player counts as idle without waiting for a completion event, even
    // if it has no controller.
    _isExecution = false;
    Animations.CustomTargets.clear();
}

// Both directions use the same attributes; only the event name tells the graph which one to play.
void UXLibVisualFeedbackSystem::SetShineAttributes(Engine::UIRect* maskHolder, Engine::UIRect* shineImageRT,
                                                   const UXLibShineAnimationData& animationData) {
    Animations.SetAttribute("maskHolder", RectRef(maskHolder));
    Animations.SetAttribute("shineImageRT", RectRef(shineImageRT));
    Animations.SetAttribute("isOppositeDirection", animationData.IsOppositeDirection);
    Animations.SetAttribute("distance", animationData.Distance);
    Animations.SetAttribute("duration", animationData.Duration);
    Animations.SetAttribute("loopDelay", animationData.LoopDelay);
    Animations.SetAttribute("startDelay", animationData.StartDelay);
    Animations.SetAttribute("useLongDistanceAnimation", animationData.UseLongDistanceAnimation);
}

void UXLibVisualFeedbackSystem::PlayShineHorizontal(Engine::UIRect* maskHolder, Engine::UIRect* shineImageRT,
                                                    const UXLibShineAnimationData& animationData) {
    SetShineAttributes(maskHolder, shineImageRT, animationData);
    PlayInternal("OnPlayShineHorizontal");
}

void UXLibVisualFeedbackSystem::PlayShineVertical(Engine::UIRect* maskHolder, Engine::UIRect* shineImageRT,
                                                  const UXLibShineAnimationData& animationData) {
    SetShineAttributes(maskHolder, shineImageRT, animationData);
    PlayInternal("OnPlayShineVertical");
}

void UXLibVisualFeedbackSystem::PlayShineObjects(const std::vector<Engine::Ref<Engine::UIRect>>& shineObjects,
                                                 const UXLibObjectsShineAnimationData& animationData) {
    // The count tells how many numbered entries belong to this play. After three objects, a play
    // with two leaves "shineObjectRT3" in the data but sets the count to 2. An empty list gives 0,
    // and the event is still sent.
    Animations.SetAttribute("shineObjectsCount", static_cast<int>(shineObjects.size()));
    for (std::size_t i = 0; i < shineObjects.size(); ++i) {
        // Names count from 1: index 0 becomes "shineObjectRT1".
        Animations.SetAttribute(System::String::Format("shineObjectRT{0}", static_cast<int>(i) + 1), shineObjects[i]);
    }
    // The two delays use the same names as the horizontal and vertical shines, so each shine
    // writes them anew.
    Animations.SetAttribute("loopDelay", animationData.LoopDelay);
    Animations.SetAttribute("startDelay", animationData.StartDelay);
    Animations.SetAttribute("minStartObjectDelay", animationData.MinStartObjectDelay);
    Animations.SetAttribute("maxStartObjectDelay", animationData.MaxStartObjectDelay);
    PlayInternal("OnPlayShineObjects");
}

void UXLibVisualFeedbackSystem::OnCompleteFeedbackAnim(const Engine::UIGraph::GraphDataPtr& data) {
    (void)data;
    // Lowered before the action runs, so the action already finds this player idle and can use it
    // again.
    _isExecution = false;
    // Taken first: the action may start another effect with an action of its own.
    std::function<void()> action = std::move(_completeAction);
    // A moved-from std::function is not guaranteed to be empty, so it is cleared explicitly;
    // otherwise the action might run again on a later completion.
    _completeAction = nullptr;
    if (action) action();
}

} // namespace Quarrowe::Common::UxLibrary
