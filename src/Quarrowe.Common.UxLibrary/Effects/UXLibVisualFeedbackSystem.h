#pragma once
// A graph-driven effect player not tied to one UI element: each effect writes its attributes into
// the link's data and sends its event to the player's own graph, which answers
// "OnCompleteFeedbackAnim" when the effect is over. Attributes stay in the data between plays.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Effects/IUXLibShineAnimations.h"
#include "Quarrowe.Common.UxLibrary/Effects/IUXLibVisualFeedbackAnimations.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibVisualFeedbackSystem : public Engine::Cloneable<UXLibVisualFeedbackSystem>,
                                  public IUXLibVisualFeedbackAnimations,
                                  public IUXLibShineAnimations {
public:
    static constexpr const char* CompleteEventName = "OnCompleteFeedbackAnim";

    UXLibVisualFeedbackSystem() = default;
    // A copy is idle and waits for no completion.
    UXLibVisualFeedbackSystem(const UXLibVisualFeedbackSystem& other)
        : Engine::Cloneable<UXLibVisualFeedbackSystem>(other), Animations(other.Animations) {}

    UXLibAnimations Animations;
    bool IsExecution() const noexcept { return _isExecution; }

    // Replaces a pending completion action without calling it.
    void Play(const std::string& eventName, Engine::UIRect* targetRT, std::function<void()> completeAction = {}) final;
    void PlayChangeNumberValue(Engine::Component* targetComponent, int fromValue, int toValue,
                               std::function<void()> completeAction) final;
    void PlayPulse(Engine::UIRect* targetRT) final;
    void PlayShake(Engine::UIRect* targetRT) final;
    void PlayScaleUpFromScratch(Engine::UIRect* targetRT, float delay = 0.0F) final;
    void FadeOut(Engine::UIRect* targetRT, float animTime = 0.2F) final;
    void FadeIn(Engine::UIRect* targetRT, float animTime = 0.2F) final;
    void ShowBackgroundAndContent(Engine::UIRect* mainHolder, Engine::UIRect* backgroundRT,
                                  Engine::UIRect* contentHolder) final;
    void HideBackgroundAndContent(Engine::UIRect* mainHolder, Engine::UIRect* backgroundRT,
                                  Engine::UIRect* contentHolder) final;
    // Idle at once; a pending completion action is neither called nor forgotten.
    void Stop() final;
    // The shines leave "targetRT" and the pending completion action as they are.
    void PlayShineHorizontal(Engine::UIRect* maskHolder, Engine::UIRect* shineImageRT,
                             const UXLibShineAnimationData& animationData) final;
    void PlayShineVertical(Engine::UIRect* maskHolder, Engine::UIRect* shineImageRT,
                           const UXLibShineAnimationData& animationData) final;
    void PlayShineObjects(const std::vector<Engine::Ref<Engine::UIRect>>& shineObjects,
                          const UXLibObjectsShineAnimationData& animationData) final;

    void RemapReferences(const Engine::ReferenceMap& map) override { Animations.RemapReferences(map); }
    std::string TypeName() const override { return "UXLibVisualFeedbackSystem"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayInternal(const std::string& eventName);
    void SetShineAttributes(Engine::UIRect* maskHolder, Engine::UIRect* shineImageRT,
                            const UXLibShineAnimationData& animationData);
    void SetPanelAttributes(Engine::UIRect* mainHolder, Engine::UIRect* backgroundRT, Engine::UIRect* contentHolder);
    void OnCompleteFeedbackAnim(const Engine::UIGraph::GraphDataPtr& data);

    std::function<void()> _completeAction;
    bool _isExecution = false;
};

} // namespace Quarrowe::Common::UxLibrary
