/*
 * Contract for effects that a caller starts on a rect or component it passes in. Play picks its
 * effect by event name, while the other methods each stand for a fixed one with its own
 * parameters.
 */
#pragma once
#include <functional>
#include <string>

namespace Engine {
class Component;
class UIRect;
} // namespace Engine

namespace Quarrowe::Common::UxLibrary {

// Effects played on any UI rect through a feedback player's graph.
class IUXLibVisualFeedbackAnimations {
public:
    virtual ~IUXLibVisualFeedbackAnimations() = default;
    // The default action is an empty function, and calling an empty std::function throws, so an
    // implementation must test it first.
    virtual void Play(const std::string& eventName, Engine::UIRect* targetRT,
                      std::function<void()> completeAction = {}) = 0;
    virtual void PlayChangeNumberValue(Engine::Component* targetComponent, int fromValue, int toValue,
                                       std::function<void()> completeAction) = 0;
    virtual void PlayPulse(Engine::UIRect* targetRT) = 0;
    virtual void PlayShake(Engine::UIRect* targetRT) = 0;
    virtual void PlayScaleUpFromScratch(Engine::UIRect* targetRT, float delay = 0.0F) = 0;
    // Defaults of virtual methods follow the static type: a call through this interface uses 0.2
    // even if an override declares another value.
    virtual void FadeOut(Engine::UIRect* targetRT, float animTime = 0.2F) = 0;
    virtual void FadeIn(Engine::UIRect* targetRT, float animTime = 0.2F) = 0;
    virtual void ShowBackgroundAndContent(Engine::UIRect* mainHolder, Engine::UIRect* backgroundRT,
                                          Engine::UIRect* contentHolder) = 0;
    virtual void HideBackgroundAndContent(Engine::UIRect* mainHolder, Engine::UIRect* backgroundRT,
                                          Engine::UIRect* contentHolder) = 0;
};

} // namespace Quarrowe::Common::UxLibrary
