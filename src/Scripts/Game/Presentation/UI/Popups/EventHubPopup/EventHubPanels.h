/*
 * Declares five cloneable behaviours that share one life cycle: a template is cloned, its
 * references are remapped, Init binds the clone to a run, and Deinit lets it go. Cloning carries
 * over just the references set on the template; run ids, callbacks, flags and lookup tables start
 * afresh, so a clone of an initialised panel still needs its own Init. The info, pass and currency
 * behaviours also call Deinit from OnDestroy, while the shop and competitions panels rely on their
 * owner for it. Looks are switched by passing state names as plain strings to state managers.
 */
#pragma once
// The panels of the event hub: the info panel (the run's description and picture, its phase with
// the time left, the join button and the buttons to the run's jobs, passenger jobs, factory,
// region and shop), the pass panel (progress to the next milestone of the run's pass, that
// milestone's rewards, the best premium reward and the unclaimed rewards' count), the shop and
// competitions panels, and the display of the player's amounts of the event's currencies. Each is
// initialised with the run and deinitialised when the hub closes.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/EventPass/EventPassEvents.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobModelEvents.h"
#include "Scripts/Game/Model/ValueObjects/MaterialItems.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Popups {

// Keeps two independent state managers, one for the phase and one for the size, so SetPanelSize
// can change the size without disturbing the phase reported by CurrentPhase. The close action
// comes from outside through Init, so the panel needs no knowledge of the popup that holds it.
class EventHubInfoPanelBehaviour final
    : public Engine::Cloneable<EventHubInfoPanelBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* PreparationState = "Preparation";
    static constexpr const char* JoinState = "Join";
    static constexpr const char* ActiveState = "Active";
    static constexpr const char* ExpirationState = "Expiration";

    EventHubInfoPanelBehaviour() = default;
    // Names each template reference by hand and leaves out _eventRunId, _closePopupAction and
    // _initialized, which take their defaults. Copying them would make a clone look initialised
    // and let it close the source's popup. A reference field added later must be listed here too:
    // the compiler accepts the omission, and the clone would simply have it unset.
    EventHubInfoPanelBehaviour(const EventHubInfoPanelBehaviour& other)
        : Cloneable(other), _eventDescriptionText(other._eventDescriptionText), _expirationText(other._expirationText),
          _timeDescriptionText(other._timeDescriptionText), _timeText(other._timeText), _hubImage(other._hubImage),
          _featuresLayout(other._featuresLayout), _jobsButton(other._jobsButton),
          _passengerJobsButton(other._passengerJobsButton), _factoryButton(other._factoryButton),
          _regionButton(other._regionButton), _shopButton(other._shopButton), _joinButton(other._joinButton),
          _timerHolder(other._timerHolder), _phaseStateManager(other._phaseStateManager),
          _sizeStateManager(other._sizeStateManager) {}

    // Set on the template.
    Engine::Ref<Engine::TextComponent> _eventDescriptionText;
    Engine::Ref<Engine::TextComponent> _expirationText;
    Engine::Ref<Engine::TextComponent> _timeDescriptionText;
    Engine::Ref<Engine::TextComponent> _timeText;
    Engine::Ref<Engine::Image> _hubImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _featuresLayout;
    Engine::Ref<Engine::Button> _jobsButton;
    Engine::Ref<Engine::Button> _passengerJobsButton;
    Engine::Ref<Engine::Button> _factoryButton;
    Engine::Ref<Engine::Button> _regionButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _shopButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _joinButton;
    Engine::Ref<Engine::UIRect> _timerHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _phaseStateManager;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _sizeStateManager;

    void Init(const Game::Model::Identifiers::EventRunId& eventRunId, std::function<void()> closePopupAction);
    void Deinit();
    void SetPanelSize(const std::string& stateName);
    void RefreshJobs();
    void RefreshState();
    void OnJobsChanged(const Game::Model::Job::JobModelEvents::JobsChangedEvent& evt);
    void OnJoinClicked(bool isValid);
    void OnJobsClicked();
    void OnPassengerJobsClicked();
    void OnFactoryClicked();
    void OnRegionClicked();
    void OpenMarket();

    // Gives an empty string when the state manager is not set. That equals none of the four state
    // names above, so a caller can compare the result without a separate check.
    std::string CurrentPhase() const { return _phaseStateManager ? _phaseStateManager->CurrentStateName() : std::string(); }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "EventHubInfoPanelBehaviour"; }

protected:
    // Covers a panel destroyed without the hub closing first. Deinit can therefore run a second
    // time, or with no Init before it, and has to tolerate both.
    void OnDestroy() override { Deinit(); }

private:
    void AlignFeatures();
    // False (and the timer shakes) while the run is not running.
    bool CheckRunning();
    bool PlayerHasJobsInRun() const;
    void Close();

    Game::Model::Identifiers::EventRunId _eventRunId;
    // Empty until Init supplies it. Calling an empty std::function throws std::bad_function_call,
    // so test it before calling.
    std::function<void()> _closePopupAction;
    bool _initialized = false;
};

// Works with two ids: Init receives only the run's, and the pass id is kept beside it so that
// later handlers need not find it again. Premium ownership is held as a flag for the same span.
class EventHubPassPanelBehaviour final
    : public Engine::Cloneable<EventHubPassPanelBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* DefaultRewardsState = "DefaultRewards";
    static constexpr const char* EndRewardsState = "EndRewards";
    static constexpr const char* FreePassBig = "FreePassBig";
    static constexpr const char* PremiumPassBig = "PremiumPassBig";

    EventHubPassPanelBehaviour() = default;
    // Leaves out both ids, _hasPremium and _subscribed. A copied _subscribed would claim a
    // subscription the clone never made, so its first Init could wrongly take the work as done. As
    // in the info panel, a new template reference has to be added to this list by hand.
    EventHubPassPanelBehaviour(const EventHubPassPanelBehaviour& other)
        : Cloneable(other), _premiumReward(other._premiumReward), _nextMilestoneText(other._nextMilestoneText),
          _progressBar(other._progressBar), _currencyBadgeImage(other._currencyBadgeImage),
          _progressBarStateManager(other._progressBarStateManager), _claimButton(other._claimButton),
          _unclaimedRewards(other._unclaimedRewards), _eventPassButton(other._eventPassButton),
          _rewardTemplate(other._rewardTemplate), _rewardsContainer(other._rewardsContainer),
          _rewardsLayout(other._rewardsLayout), _boostersContainer(other._boostersContainer),
          _boostersLayout(other._boostersLayout), _panelStateManager(other._panelStateManager) {}

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _premiumReward;
    Engine::Ref<Engine::TextComponent> _nextMilestoneText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Engine::Image> _currencyBadgeImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _progressBarStateManager;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _claimButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _unclaimedRewards;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _eventPassButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _rewardTemplate;
    Engine::Ref<Engine::Transform> _rewardsContainer;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _rewardsLayout;
    Engine::Ref<Engine::Transform> _boostersContainer;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _boostersLayout;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _panelStateManager;

    void Init(const Game::Model::Identifiers::EventRunId& eventRunId);
    void Deinit();
    void OnEventPassChanged(const Game::Model::EventPass::EventPassEvents::EventPassChangedEvent& evt);
    void OnClickEventPass(bool isEnabled);

    // Reports the state of the whole panel, not that of the progress bar, which has its own
    // manager. Empty when the panel's manager is not set.
    std::string PanelState() const { return _panelStateManager ? _panelStateManager->CurrentStateName() : std::string(); }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "EventHubPassPanelBehaviour"; }

protected:
    // A subscription that outlived the panel would call into a destroyed object, so destruction
    // has to go through Deinit even when the hub never closed normally.
    void OnDestroy() override { Deinit(); }

private:
    void SetupProgressBar();
    void SetupRewards();
    void SetupPremiumReward();
    void CreateRewards(const Game::Model::ValueObjects::MaterialItems& materials, bool showLock);
    void RefreshUnclaimedRewardsNotification();

    Game::Model::Identifiers::EventRunId _eventRunId;
    Game::Model::Identifiers::EventPassId _eventPassId;
    bool _hasPremium = false;
    bool _subscribed = false;
};

// The run's shop: its main button opens the market on the event's tab.
class EventHubShopPanelBehaviour final
    : public Engine::Cloneable<EventHubShopPanelBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    EventHubShopPanelBehaviour() = default;
    // The run id is not copied, so a clone belongs to no run until its own Init.
    EventHubShopPanelBehaviour(const EventHubShopPanelBehaviour& other)
        : Cloneable(other), _mainButton(other._mainButton), _stateManager(other._stateManager) {}

    Engine::Ref<Engine::Button> _mainButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;

    void Init(const Game::Model::Identifiers::EventRunId& eventRunId);
    // OnDestroy is not overridden in this class, so nothing here calls Deinit on destruction; the
    // owner has to do so.
    void Deinit();
    // Takes no arguments and so depends on the run id stored by Init. The static OpenEventMarket
    // is given the context and the run instead, so it can be used without a shop panel.
    void OpenMarket();
    void SetPanelSize(const std::string& stateName);
    // The market of the run's event, on its tab.
    static void OpenEventMarket(PresentationContext* context, const Game::Model::Identifiers::EventRunId& eventRunId);

    // Has to cover the same references as the copy constructor; one missed here would be copied
    // but never handed to the map.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_mainButton);
        map(_stateManager);
    }
    std::string TypeName() const override { return "EventHubShopPanelBehaviour"; }

private:
    Game::Model::Identifiers::EventRunId _eventRunId;
};

// Stores no run data, so Init and Deinit have nothing to set up or release and their order does
// not matter. They keep the same shape as the shop panel's, and SetPanelSize is what changes the
// look.
class EventHubCompetitionsPanelBehaviour final
    : public Engine::Cloneable<EventHubCompetitionsPanelBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    EventHubCompetitionsPanelBehaviour() = default;
    EventHubCompetitionsPanelBehaviour(const EventHubCompetitionsPanelBehaviour& other)
        : Cloneable(other), _mainButton(other._mainButton), _stateManager(other._stateManager) {}

    Engine::Ref<Engine::Button> _mainButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;

    void Init(const Game::Model::Identifiers::EventRunId&) {}
    void Deinit() {}
    void SetPanelSize(const std::string& stateName) {
        // Without a state manager the call does nothing. The name is passed on unchecked, so it
        // must be one the manager knows.
        if (auto* states = _stateManager.Get()) states->ChangeStateTo(stateName);
    }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_mainButton);
        map(_stateManager);
    }
    std::string TypeName() const override { return "EventHubCompetitionsPanelBehaviour"; }
};

// The player's amounts of the run's event currencies, one slot each in table order, kept current
// while initialised; currencies beyond the slots are not shown.
class EventHubDisplayCurrenciesBehaviour final
    : public Engine::Cloneable<EventHubDisplayCurrenciesBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    // Makes room for three entries without rehashing. This is not a limit: a fourth entry still
    // fits, at the cost of a possible rehash.
    EventHubDisplayCurrenciesBehaviour() { _slotsByMaterial.reserve(3); }
    // The lookup table and _subscribed are left out on purpose: copied entries would lead to the
    // source's slots, so the clone would update the wrong display.
    EventHubDisplayCurrenciesBehaviour(const EventHubDisplayCurrenciesBehaviour& other)
        : Cloneable(other), _currencySlots(other._currencySlots) {
        // Repeated because the copy constructor does not run the default one.
        _slotsByMaterial.reserve(3);
    }

    // Set on the template: each slot has an image, a text and a layout.
    std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>> _currencySlots;

    // Pairs slots with currencies by position. With three slots and four currencies, the fourth
    // gets no slot, and SlotOf returns null for it.
    void Init(const Game::Model::Identifiers::EventRunId& eventRunId);
    void Deinit();
    // SlotOf can return null for the given material, so its result must be tested before a slot is
    // updated.
    void OnMaterialChangedEvent(const Game::Model::Identifiers::MaterialId& materialId, std::int32_t amount);

    // The slot showing the material; null when it shows none.
    Quarrowe::Common::UxLibrary::UXLibButton* SlotOf(const Game::Model::Identifiers::MaterialId& materialId) const;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        // Iterates by reference so that the map receives the vector's own elements; copies would
        // leave the slots as they were. _slotsByMaterial needs no remapping because a clone starts
        // with it empty.
        for (auto& slot : _currencySlots) map(slot);
    }
    std::string TypeName() const override { return "EventHubDisplayCurrenciesBehaviour"; }

protected:
    void OnDestroy() override { Deinit(); }

private:
    // Unpacks the event so that the public method works from a plain id and amount and can be
    // called without building an event.
    void OnMaterialChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt) {
        OnMaterialChangedEvent(evt.MaterialId, evt.Amount);
    }
    // Receives no amount, so the figure has to be looked up rather than taken from the change
    // event. The same call can then serve both the first display and later updates.
    void ShowAmount(Quarrowe::Common::UxLibrary::UXLibButton& slot, const Game::Model::Identifiers::MaterialId& materialId);

    // Keyed by string, so filling and lookup must derive the key from the material id in the same
    // way. Its iteration order is unspecified; the order of slots is that of _currencySlots.
    std::unordered_map<std::string, Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>> _slotsByMaterial;
    // Starts false in a clone as well, whatever the source's state.
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popups
