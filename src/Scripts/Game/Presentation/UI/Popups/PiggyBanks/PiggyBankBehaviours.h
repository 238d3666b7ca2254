/*
 * Declares the page types behind the piggy banks popup. The base type holds the graph link, two
 * event names and a set of empty hooks; its play methods call some of these hooks just before the
 * event, and PiggyBankBehaviour fills in those for attributes and cleanup. Milestone rewards are
 * separate components that a page points to and whose tooltips it switches. References set on the
 * template pass through RemapReferences, which PiggyBankBehaviour extends after calling its
 * parent.
 */
#pragma once
// The pages of the piggy banks popup. A page shows one state of a piggy bank (locked, unlocked,
// at its biggest reward, last chance) and animates on the popup's shared graph link when its own
// template has a link; without one it stays still. Its purchase button does nothing: no piggy
// bank stands behind the pages yet.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Popups {

// Can be used as it stands: each hook has an empty body, so a derived page overrides only what it
// needs.
class BasePiggyBankBehaviour
    : public Engine::Cloneable<BasePiggyBankBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    // Name of the graph attribute that is true for the play in InitializeAnimations and false for
    // those from PlayActivateAnimation.
    static constexpr const char* IsInitializeAttribute = "isInitialize";

    BasePiggyBankBehaviour() = default;
    BasePiggyBankBehaviour(const BasePiggyBankBehaviour&) = default;

    // Set on the template.
    Quarrowe::Common::UxLibrary::UXLibAnimations _animations;
    // Left empty, it turns off the activate play, both at setup and later.
    std::string _activateEventName;
    // Left empty, it makes PlayDeactivateAnimation return before any hook or attribute is touched.
    std::string _deactivateEventName;

    void BaseInit(const Quarrowe::Common::UxLibrary::UXLibAnimations& animations) { InitializeAnimations(animations); }
    // Only a page whose template links an animation takes the given link.
    void InitializeAnimations(const Quarrowe::Common::UxLibrary::UXLibAnimations& animations);
    // Calls AdditionalAnimationAttributes, then StartActivateAnimation, then plays, so a hook can
    // still change what the graph is given.
    void PlayActivateAnimation();
    void PlayDeactivateAnimation();
    // No link, no event name, or a link that cannot be used now.
    bool IsAnimationError(const std::string& eventName);

    // The two Immediately hooks are called by the popup, the two Start hooks by the play methods
    // just before the event.
    virtual void ActivateImmediately() {}
    virtual void StartActivateAnimation() {}
    virtual void DeactivateImmediately() {}
    virtual void StartDeactivateAnimation() {}
    // Called ahead of each play with the link already set; an override writes the graph attributes
    // of its own page.
    virtual void AdditionalAnimationAttributes() {}
    // Called from OnDestroy, so an override checks its references before use, as they may no
    // longer resolve.
    virtual void CleanUp() {}

    // Only the link is a reference here; the event names are plain strings and need no mapping.
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_animations.GraphController); }
    std::string TypeName() const override { return "BasePiggyBankBehaviour"; }

protected:
    void OnDestroy() override { CleanUp(); }
};

class PiggyBankMilestoneRewardBehaviour final
    : public Engine::Cloneable<PiggyBankMilestoneRewardBehaviour, Quarrowe::Common::UxLibrary::UXLibBasicComponent> {
public:
    PiggyBankMilestoneRewardBehaviour() = default;
    PiggyBankMilestoneRewardBehaviour(const PiggyBankMilestoneRewardBehaviour&) = default;

    // The object that is switched on and off; the two texts are set before it is shown.
    Engine::Ref<Engine::UIRect> _tooltipRT;
    Engine::Ref<Engine::TextComponent> _topText;
    Engine::Ref<Engine::TextComponent> _bottomText;

    void ActivateTooltip(const std::string& topText, const std::string& bottomText);
    void DeactivateTooltip();
    bool IsTooltipShown() const;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        UXLibBasicComponent::RemapReferences(map);
        map(_tooltipRT);
        map(_topText);
        map(_bottomText);
    }
    std::string TypeName() const override { return "PiggyBankMilestoneRewardBehaviour"; }
};

class PiggyBankBehaviour final : public Engine::Cloneable<PiggyBankBehaviour, BasePiggyBankBehaviour> {
public:
    static constexpr const char* ExampleTopText = "Example Text 01";
    static constexpr const char* ExampleBottomText = "Example 999";

    PiggyBankBehaviour() = default;
    PiggyBankBehaviour(const PiggyBankBehaviour&) = default;

    // Set on the template.
    Engine::Ref<Engine::Image> _backgroundImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _timer;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Engine::TextComponent> _taskProgressText;
    Engine::Ref<Engine::TextComponent> _taskDescriptionText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _reward;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _purchaseButton;
    Engine::Ref<PiggyBankMilestoneRewardBehaviour> _milestoneReward01;
    Engine::Ref<PiggyBankMilestoneRewardBehaviour> _milestoneReward02;
    Engine::Ref<Engine::UIRect> _bottomCenterHolder;
    Engine::Ref<Engine::UIRect> _bottomRightHolder;
    Engine::Ref<Engine::UIRect> _headerRibbonRT;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    // State names by page index: 0 locked, 1 unlocked, 2 maximum reward, 3 last change. They must
    // match names known to _stateManager.
    std::string _offerLockedState = "OfferLocked";
    std::string _offerUnlockedState = "OfferUnlocked";
    std::string _offerMaxRewardState = "OfferMaxReward";
    std::string _offerLastChangeState = "OfferLastChange";

    // testing: the page's index, which picks its state.
    void Init(const Quarrowe::Common::UxLibrary::UXLibAnimations& animations, int testing);
    void OnClickPurchase(bool) {}
    void OnPurchaseClicked(bool) {}

    void AdditionalAnimationAttributes() override;
    void CleanUp() override;

    // A new Ref member has to be added here too, or it is left out of the remapping.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        BasePiggyBankBehaviour::RemapReferences(map);
        map(_backgroundImage);
        map(_timer);
        map(_progressBar);
        map(_taskProgressText);
        map(_taskDescriptionText);
        map(_reward);
        map(_purchaseButton);
        map(_milestoneReward01);
        map(_milestoneReward02);
        map(_bottomCenterHolder);
        map(_bottomRightHolder);
        map(_headerRibbonRT);
        map(_stateManager);
    }
    std::string TypeName() const override { return "PiggyBankBehaviour"; }
};

} // namespace Game::Presentation::UI::Popups
