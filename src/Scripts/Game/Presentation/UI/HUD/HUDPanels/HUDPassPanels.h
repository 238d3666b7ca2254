/*
 * Declares two kinds of HUD panel and a manager, each a cloneable scene component whose copy takes
 * over what was set on the scene and none of the runtime data. Model events arrive at the public
 * On... handlers, while the setup and refresh methods can also be called directly. What a panel
 * displays is a named state of a state manager, so CurrentState asks that manager and no second
 * record has to be kept in step. Each event panel carries its own event data, material id and
 * occupied flag, and the events manager keeps the panels in a list of pairs with their HUD
 * components.
 */
#pragma once
// The HUD's live-operations panels: the era-pass panel (progress to the next milestone, or the
// rewards waiting, or the pass completed; a tap opens the pass) and up to two event panels, one
// per running event the player may see, which the event panels manager places and frees as the
// events change (a tap opens the event's hub, or its pass while rewards wait). While a collect
// animation of a panel's material runs the panel keeps still and refreshes when it completes.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Collect/UXLibCollectSystemConfig.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Effects/BaseUXLibShineCanvas.h"
#include "Quarrowe.Common.UxLibrary/Hud/UXLibHUDComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/CommonEvents.h"
#include "Scripts/Game/Model/EraPass/EraPassEvents.h"
#include "Scripts/Game/Model/Event/EventModelEvents.h"
#include "Scripts/Game/Model/Event/EventSessionData.h"
#include "Scripts/Game/Model/EventPass/EventPassEvents.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/HUDManagerBehaviour.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameNotificationBehaviour.h"

namespace Game::Presentation::UI::HUD {

// Each of the six state names combines a tier (regular or premium) with a stage (progress, claim
// or completed), so the premium panel with rewards waiting is "PremiumClaimRewards". The panel
// holds no pass data of its own, just three flags about the pass and one for the subscription.
class HUDEraPassPanel final
    : public Engine::Cloneable<HUDEraPassPanel, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    // A C string: compare it through std::string, since == between two const char* compares
    // addresses and not text.
    static constexpr const char* XpMaterial = "xp";
    static constexpr double RefreshDelay = 0.3;

    HUDEraPassPanel() = default;
    // The members are listed by hand, so a scene field added below must be added here too, or a
    // clone gets its default value. The four bool flags are not listed: a clone starts with all of
    // them false, and so does not count as subscribed just because its source is.
    HUDEraPassPanel(const HUDEraPassPanel& other)
        : Cloneable(other), _eraNameText(other._eraNameText), _mainButton(other._mainButton),
          _progressBar(other._progressBar), _eraPointImage(other._eraPointImage),
          _panelShineCanvas(other._panelShineCanvas), _stateManager(other._stateManager),
          _regularProgressState(other._regularProgressState), _regularClaimRewardsState(other._regularClaimRewardsState),
          _regularCompletedState(other._regularCompletedState), _premiumProgressState(other._premiumProgressState),
          _premiumClaimRewardsState(other._premiumClaimRewardsState), _premiumCompletedState(other._premiumCompletedState) {}

    // Set on the scene.
    Engine::Ref<Engine::TextComponent> _eraNameText;
    Engine::Ref<Engine::Button> _mainButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Engine::Image> _eraPointImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibShineCanvas> _panelShineCanvas;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    // These names have to match the states known to _stateManager. The defaults apply to a newly
    // constructed panel; a clone takes its source's names, so names changed on a template carry
    // over.
    std::string _regularProgressState = "RegularProgress";
    std::string _regularClaimRewardsState = "RegularClaimRewards";
    std::string _regularCompletedState = "RegularCompleted";
    std::string _premiumProgressState = "PremiumProgress";
    std::string _premiumClaimRewardsState = "PremiumClaimRewards";
    std::string _premiumCompletedState = "PremiumCompleted";

    void SetupPanel(bool isInit);
    void RefreshPanelState();
    // Gives an empty string when no state manager is set, so callers that compare the result with
    // a state name need no null check.
    std::string CurrentState() const { return _stateManager ? _stateManager->CurrentStateName() : std::string(); }

    void OnEraPassUnlocked(const Game::Model::EraPass::EraPassEvents::EraPassUnlockedEvent& evt);
    void OnEraPassChanged(const Game::Model::EraPass::EraPassEvents::EraPassChangedEvent& evt);
    void OnEraPassBought(const Game::Model::EraPass::EraPassEvents::EraPassBoughtEvent& evt);
    void OnMilestoneClaimed(const Game::Model::EraPass::EraPassEvents::EraPassMilestoneClaimed& evt);
    void OnCollectComplete(const Game::Model::CollectSystemEvents::CollectCompleteEvent& evt);

    // After copying, a clone's fields still refer to the objects its source uses, so each copied
    // Ref is handed to the map here. A new Ref field belongs in this list as well as in the copy
    // constructor; the state names are plain strings and need no mapping.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_eraNameText);
        map(_mainButton);
        map(_progressBar);
        map(_eraPointImage);
        map(_panelShineCanvas);
        map(_stateManager);
    }
    std::string TypeName() const override { return "HUDEraPassPanel"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnMainButton();
    void OnProgressChanged(int current, int max);
    void PlayShine();
    bool IsClaimState() const;

    bool _isPremium = false;
    bool _hasClaimedAllRewards = false;
    bool _areRewardsToClaim = false;
    bool _subscribed = false;
};

// A reusable slot: the event's data, pass id and material id are replaceable members, so one panel
// object can serve different events in turn. Two state managers work side by side, one for the
// seven main states and one for complete or not complete, so either can change without the other.
class HUDEventPanel final
    : public Engine::Cloneable<HUDEventPanel, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    HUDEventPanel() = default;
    // Copies the scene references and state names only. The event data, both ids, _isOccupied and
    // _subscribed keep their defaults, so a clone of a panel that is showing an event starts out
    // free and unsubscribed.
    HUDEventPanel(const HUDEventPanel& other)
        : Cloneable(other), _eventPanelHolder(other._eventPanelHolder), _mainButton(other._mainButton),
          _progressBar(other._progressBar), _timer(other._timer), _eventImage(other._eventImage),
          _eventPointImage(other._eventPointImage), _eventChestImage(other._eventChestImage),
          _badgePointText(other._badgePointText), _notification(other._notification),
          _collectConfig(other._collectConfig), _stateManager(other._stateManager),
          _inProgressChestState(other._inProgressChestState), _inProgressMilestoneState(other._inProgressMilestoneState),
          _startsSoonState(other._startsSoonState), _endedChestState(other._endedChestState),
          _endedMilestoneState(other._endedMilestoneState), _joinEventState(other._joinEventState),
          _claimRewardsState(other._claimRewardsState), _completionStateManager(other._completionStateManager),
          _completeState(other._completeState), _notCompleteState(other._notCompleteState) {}

    // Set on the scene.
    Engine::Ref<Engine::UIRect> _eventPanelHolder;
    Engine::Ref<Engine::Button> _mainButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _timer;
    Engine::Ref<Engine::Image> _eventImage;
    Engine::Ref<Engine::Image> _eventPointImage;
    Engine::Ref<Engine::Image> _eventChestImage;
    Engine::Ref<Engine::TextComponent> _badgePointText;
    Engine::Ref<SharedWidgets::GameNotificationBehaviour> _notification;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibCollectSystemConfig> _collectConfig;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    // The in-progress and ended states each come in a chest and a milestone variant; the remaining
    // three have a single form.
    std::string _inProgressChestState = "InProgressChest";
    std::string _inProgressMilestoneState = "InProgressMilestone";
    std::string _startsSoonState = "StartsSoon";
    std::string _endedChestState = "EndedChest";
    std::string _endedMilestoneState = "EndedMilestone";
    std::string _joinEventState = "JoinEvent";
    std::string _claimRewardsState = "ClaimRewards";
    // Separate from _stateManager, and not reported by CurrentState.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _completionStateManager;
    std::string _completeState = "Complete";
    std::string _notCompleteState = "NotComplete";

    void Initialize(const Game::Model::Event::EventData& eventData);
    void CleanUp();
    void Show();
    void Hide();
    // Returns a reference even while the panel is free, when it may be just a default record, so
    // check IsOccupied before relying on it. The reference is to the panel's own member and must
    // not outlive the panel.
    const Game::Model::Event::EventData& GetEventData() const noexcept { return _eventData; }
    bool IsOccupied() const noexcept { return _isOccupied; }
    // Changes the flag alone. Event data, subscription and visibility stay as they are and have to
    // be handled by separate calls.
    void SetIsOccupied(bool value) noexcept { _isOccupied = value; }
    const Game::Model::Identifiers::MaterialId& EventMaterialId() const noexcept { return _eventMaterialId; }
    // Takes the id by value and moves it in, so a caller that no longer needs its own id can pass
    // it with std::move and avoid a copy.
    void SetEventMaterialId(Game::Model::Identifiers::MaterialId value) { _eventMaterialId = std::move(value); }
    // A borrowed pointer, null when no config is set on the scene.
    Quarrowe::Common::UxLibrary::UXLibCollectSystemConfig* CollectConfig() const { return _collectConfig.Get(); }

    void RefreshPanelState();
    void RefreshEventTimer();
    void OnMainButton();
    std::string CurrentState() const { return _stateManager ? _stateManager->CurrentStateName() : std::string(); }

    void OnEventChanged(const Game::Model::Event::EventModelEvents::EventChangedEvent& evt);
    void OnEventPassChanged(const Game::Model::EventPass::EventPassEvents::EventPassChangedEvent& evt);
    void OnCollectComplete(const Game::Model::CollectSystemEvents::CollectCompleteEvent& evt);

    // A Ref field added to this class has to be passed to the map in the definition too, or a
    // clone goes on using its source's object.
    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "HUDEventPanel"; }

protected:
    // CleanUp is public as well, so this can be its second run on a panel that was already freed;
    // it has to cope with finding nothing left to undo.
    void OnDestroy() override { CleanUp(); }

private:
    void SetState(const std::string& state);

    // Held by value, so it stays as given until it is assigned again; a change to the event
    // elsewhere does not show up here by itself.
    Game::Model::Event::EventData _eventData;
    Game::Model::Identifiers::EventPassId _eventPassId;
    Game::Model::Identifiers::MaterialId _eventMaterialId;
    bool _isOccupied = false;
    bool _subscribed = false;
};

// Has two fixed panels, each with a HUD component of its own. Supporting another one means a new
// pair of fields, with entries in the copy constructor and in RemapReferences.
class HUDEventPanelsManager final
    : public Engine::Cloneable<HUDEventPanelsManager, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using UXLibHUDComponent = Quarrowe::Common::UxLibrary::UXLibHUDComponent;

    HUDEventPanelsManager() = default;
    // _eventPanels is left out, so a clone starts with an empty list and has to fill it from its
    // own fields. Copied pairs would still refer to the source's panels, because RemapReferences
    // does not pass the list to the map.
    HUDEventPanelsManager(const HUDEventPanelsManager& other)
        : Cloneable(other), _eventPanel01HUDComponent(other._eventPanel01HUDComponent), _eventPanel01(other._eventPanel01),
          _eventPanel02HUDComponent(other._eventPanel02HUDComponent), _eventPanel02(other._eventPanel02),
          _layout(other._layout), _hudManager(other._hudManager) {}

    // Set on the scene.
    Engine::Ref<UXLibHUDComponent> _eventPanel01HUDComponent;
    Engine::Ref<HUDEventPanel> _eventPanel01;
    Engine::Ref<UXLibHUDComponent> _eventPanel02HUDComponent;
    Engine::Ref<HUDEventPanel> _eventPanel02;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalLayout> _layout;
    Engine::Ref<Game::Presentation::Managers::HUDManagerBehaviour> _hudManager;

    bool CanEventPanelBeVisible(const Game::Model::Event::EventData* eventData) const;
    void RefreshPanels(const Game::Model::Event::EventData* eventData);
    // The panel showing the run; null when none does.
    HUDEventPanel* PanelOf(const Game::Model::Identifiers::EventRunId& eventRunId) const;

    void OnEventChanged(const Game::Model::Event::EventModelEvents::EventChangedEvent& evt);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_eventPanel01HUDComponent);
        map(_eventPanel01);
        map(_eventPanel02HUDComponent);
        map(_eventPanel02);
        map(_layout);
        map(_hudManager);
    }
    std::string TypeName() const override { return "HUDEventPanelsManager"; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Empty after construction and in a clone, so a loop over it finds no panel until it has been
    // filled.
    std::vector<std::pair<Engine::Ref<HUDEventPanel>, Engine::Ref<UXLibHUDComponent>>> _eventPanels;
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::HUD
