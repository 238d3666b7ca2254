#pragma once
// One entry point for the small feedback animations on UI elements (pulses, shakes, fades,
// panels sliding in and out, counting numbers, shines): each call takes a free feedback system
// from the scene behaviour's pool at the moment of the call, so a new feedback never interrupts
// one running on another element. Without a registered behaviour nothing plays.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Quarrowe.Common.UxLibrary/Effects/BaseUXLibShineCanvas.h"
#include "Quarrowe.Common.UxLibrary/Effects/UXLibVisualFeedbackSystem.h"
#include "Quarrowe.Common.UxLibrary/Effects/UXLibVisualFeedbackSystemsManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"

namespace Game::Presentation::Managers {

class VisualFeedbackManager;

class VisualFeedbackManagerBehaviour final
    : public Engine::Cloneable<VisualFeedbackManagerBehaviour, ManagerBehaviourBase<VisualFeedbackManager>> {
public:
    VisualFeedbackManagerBehaviour() = default;
    VisualFeedbackManagerBehaviour(const VisualFeedbackManagerBehaviour& other)
        : Cloneable(other), SystemTemplate(other.SystemTemplate) {}

    // Set on the scene: the feedback system the pool copies.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVisualFeedbackSystem> SystemTemplate;

    // A free system of the pool; null without a pool (no template was set).
    Quarrowe::Common::UxLibrary::UXLibVisualFeedbackSystem* GetSystem();
    const Quarrowe::Common::UxLibrary::UXLibVisualFeedbackSystemsManager* Pool() const noexcept {
        return _uxLibVisualFeedbackManager.get();
    }

    void RemapReferences(const Engine::ReferenceMap& map) override { map(SystemTemplate); }

protected:
    void Awake() override;

private:
    std::shared_ptr<Quarrowe::Common::UxLibrary::UXLibVisualFeedbackSystemsManager> _uxLibVisualFeedbackManager;
};

class VisualFeedbackManager final : public ManagerBase<VisualFeedbackManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(VisualFeedbackManager, "Game.Presentation.Managers.VisualFeedbackManager");
    using UIRect = Engine::UIRect;

    void Play(const std::string& eventName, UIRect* targetRT, std::function<void()> completeAction = {});
    void PlayChangeNumberValue(Engine::Component* targetComponent, int fromValue, int toValue,
                               std::function<void()> completeAction = {});
    void PlayPulse(UIRect* targetRT);
    void PlayShake(UIRect* targetRT);
    void PlayScaleUpFromScratch(UIRect* targetRT, float delay = 0.0F);
    void FadeOut(UIRect* targetRT, float animTime);
    void FadeIn(UIRect* targetRT, float animTime);
    void ShowBackgroundAndContent(UIRect* mainHolder, UIRect* backgroundRT, UIRect* contentHolder);
    void HideBackgroundAndContent(UIRect* mainHolder, UIRect* backgroundRT, UIRect* contentHolder);
    // A running shine of the canvas is stopped first when isStopCanvas is set.
    void PlayShineHorizontal(Quarrowe::Common::UxLibrary::BaseUXLibShineCanvas* canvas, bool isStopCanvas);
    void PlayShineVertical(Quarrowe::Common::UxLibrary::BaseUXLibShineCanvas* canvas, bool isStopCanvas);
    void PlayShineObjects(Quarrowe::Common::UxLibrary::BaseUXLibShineCanvas* canvas, bool isStopCanvas);

private:
    Quarrowe::Common::UxLibrary::UXLibVisualFeedbackSystem* System() const;
    void PlayShine(Quarrowe::Common::UxLibrary::BaseUXLibShineCanvas* canvas, bool isStopCanvas);
};

// Registered like every manager; it has no operations of its own.
class RewardManager;
class RewardManagerBehaviour final
    : public Engine::Cloneable<RewardManagerBehaviour, ManagerBehaviourBase<RewardManager>> {};
class RewardManager final : public ManagerBase<RewardManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(RewardManager, "Game.Presentation.Managers.RewardManager");
};

} // namespace Game::Presentation::Managers
