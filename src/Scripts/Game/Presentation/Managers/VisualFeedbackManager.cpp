/*
 * Passes requests for UI feedback on to a feedback system borrowed from the scene behaviour's
 * pool. The behaviour builds that pool in Awake; after that, a call on the manager goes through
 * System() to the active behaviour and its GetSystem, then to the method of the same purpose on
 * the system received. A null at any step of that path drops the request silently, so callers need
 * no check of their own.
 */
#include "Scripts/Game/Presentation/Managers/VisualFeedbackManager.h"

namespace Game::Presentation::Managers {

using Quarrowe::Common::UxLibrary::UXLibVisualFeedbackSystem;

void VisualFeedbackManagerBehaviour::Awake() {
    // Without a template no pool is made, and GetSystem keeps answering null. The behaviour's own
    // transform is handed to the pool along with the template.
    if (const UXLibVisualFeedbackSystem* templ = SystemTemplate.Get()) {
        _uxLibVisualFeedbackManager = std::make_shared<Quarrowe::Common::UxLibrary::UXLibVisualFeedbackSystemsManager>(
            *templ, Engine::Ref<Engine::Transform>(Transform()));
    }
}

UXLibVisualFeedbackSystem* VisualFeedbackManagerBehaviour::GetSystem() {
    return _uxLibVisualFeedbackManager ? _uxLibVisualFeedbackManager->GetSystem() : nullptr;
}

// Asks the pool anew on every call; a caller that needs the system twice has to keep the pointer,
// as PlayShine does, or it may get a different one.
UXLibVisualFeedbackSystem* VisualFeedbackManager::System() const {
    VisualFeedbackManagerBehaviour* behaviour = ActiveBehaviour();
    return behaviour != nullptr ? behaviour->GetSystem() : nullptr;
}

// When no system is available completeAction is not run either, so nothing essential should depend
// on it alone.
void VisualFeedbackManager::Play(const std::string& eventName, UIRect* targetRT, std::function<void()> completeAction) {
    if (UXLibVisualFeedbackSystem* system = System()) system->Play(eventName, targetRT, std::move(completeAction));
}

void VisualFeedbackManager::PlayChangeNumberValue(Engine::Component* targetComponent, int fromValue, int toValue,
                                                  std::function<void()> completeAction) {
    if (UXLibVisualFeedbackSystem* system = System())
        system->PlayChangeNumberValue(targetComponent, fromValue, toValue, std::move(completeAction));
}

void VisualFeedbackManager::PlayPulse(UIRect* targetRT) {
    if (UXLibVisualFeedbackSystem* system = System()) system->PlayPulse(targetRT);
}

void VisualFeedbackManager::PlayShake(UIRect* targetRT) {
    if (UXLibVisualFeedbackSystem* system = System()) system->PlayShake(targetRT);
}

void VisualFeedbackManager::PlayScaleUpFromScratch(UIRect* targetRT, float delay) {
    if (UXLibVisualFeedbackSystem* system = System()) system->PlayScaleUpFromScratch(targetRT, delay);
}

void VisualFeedbackManager::FadeOut(UIRect* targetRT, float animTime) {
    if (UXLibVisualFeedbackSystem* system = System()) system->FadeOut(targetRT, animTime);
}

void VisualFeedbackManager::FadeIn(UIRect* targetRT, float animTime) {
    if (UXLibVisualFeedbackSystem* system = System()) system->FadeIn(targetRT, animTime);
}

void VisualFeedbackManager::ShowBackgroundAndContent(UIRect* mainHolder, UIRect* backgroundRT, UIRect* contentHolder) {
    if (UXLibVisualFeedbackSystem* system = System())
        system->ShowBackgroundAndContent(mainHolder, backgroundRT, contentHolder);
}

void VisualFeedbackManager::HideBackgroundAndContent(UIRect* mainHolder, UIRect* backgroundRT, UIRect* contentHolder) {
    if (UXLibVisualFeedbackSystem* system = System())
        system->HideBackgroundAndContent(mainHolder, backgroundRT, contentHolder);
}

// Here the canvas does the playing and is given the system, the reverse of the other calls. The
// system is fetched before the stop, so when there is none a running shine is left as it is.
void VisualFeedbackManager::PlayShine(Quarrowe::Common::UxLibrary::BaseUXLibShineCanvas* canvas, bool isStopCanvas) {
    if (canvas == nullptr) return;
    UXLibVisualFeedbackSystem* system = System();
    if (system == nullptr) return;
    if (isStopCanvas) canvas->Stop();
    canvas->Play(system);
}

// The horizontal, vertical and object variants share one path; any difference in the shine has to
// come from the canvas passed in.
void VisualFeedbackManager::PlayShineHorizontal(Quarrowe::Common::UxLibrary::BaseUXLibShineCanvas* canvas,
                                                bool isStopCanvas) {
    PlayShine(canvas, isStopCanvas);
}

void VisualFeedbackManager::PlayShineVertical(Quarrowe::Common::UxLibrary::BaseUXLibShineCanvas* canvas,
                                              bool isStopCanvas) {
    PlayShine(canvas, isStopCanvas);
}

void VisualFeedbackManager::PlayShineObjects(Quarrowe::Common::UxLibrary::BaseUXLibShineCanvas* canvas,
                                             bool isStopCanvas) {
    PlayShine(canvas, isStopCanvas);
}

} // namespace Game::Presentation::Managers
