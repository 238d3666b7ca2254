/*
 * Declares two cloneable behaviours that keep template data apart from run-time state: cloning
 * copies the public references and state names, while ids, counts, callbacks and subscription
 * flags start fresh. The panel's owner hands it a callback that takes a region id; a card is given
 * its run, its region and a click callback without arguments. Event and job changes have their
 * handlers on the panel, region changes on the card. A clone therefore has no ids or callbacks of
 * its own until Init has run on it, and CleanUp is the panel's way out.
 */
#pragma once
// The map's running-event regions: a folding panel holding a fixed array of event-location cards,
// one card per region of a running event (the first run listing the region takes it), and the
// card itself: the run's picture and name, its jobs' progress and a tap into the region (the event
// hub while the region is locked).
#include <functional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/Event/EventModelEvents.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobModelEvents.h"
#include "Scripts/Game/Model/Region/RegionModelEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Popups {

using RegionCallback = std::function<void(const Game::Model::Identifiers::RegionId&)>;

class MapEventLocationCardBehaviour final
    : public Engine::Cloneable<MapEventLocationCardBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* PlaceholderSprite = "placeholder";

    MapEventLocationCardBehaviour() = default;
    // Copies only what the template sets. The ids, job counts, click callback and _subscribed keep
    // their defaults, so a clone never takes over the region or the subscription mark of its
    // source. A new template field has to be added here by hand, or clones silently get its
    // default.
    MapEventLocationCardBehaviour(const MapEventLocationCardBehaviour& other)
        : Cloneable(other), _locationImage(other._locationImage), _regionNameText(other._regionNameText),
          _progressBar(other._progressBar), _jobsAmountText(other._jobsAmountText), _cardButton(other._cardButton),
          _stateManager(other._stateManager), _lockedState(other._lockedState),
          _inProgressState(other._inProgressState), _completedState(other._completedState) {}

    // Set on the template.
    Engine::Ref<Engine::Image> _locationImage;
    Engine::Ref<Engine::TextComponent> _regionNameText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Engine::TextComponent> _jobsAmountText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _cardButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    // The state names are plain strings, so a template may carry others; they are copied to clones
    // but need no entry in RemapReferences.
    std::string _lockedState = "Locked";
    std::string _inProgressState = "InProgress";
    std::string _completedState = "Completed";

    void Init(const Game::Model::Identifiers::EventRunId& eventRunId, const Game::Model::Identifiers::RegionId& regionId,
              std::function<void()> onClickCallback);
    // Show and Hide only switch the scene object; the ids, the callback and the subscription mark
    // stay as they are.
    void Show() { SceneObject()->SetActive(true); }
    void Hide() { SceneObject()->SetActive(false); }
    void OnCardClicked(bool isEnabled);

    // Both id getters return references to the fields, so a caller that needs the old id past a
    // later change of the card must copy it.
    const Game::Model::Identifiers::RegionId& RegionId() const noexcept { return _regionId; }
    const Game::Model::Identifiers::EventRunId& EventRunId() const noexcept { return _eventRunId; }
    // An empty result means that no state manager is set, not that the card is in a state without
    // a name.
    std::string CurrentState() const { return _stateManager ? _stateManager->CurrentStateName() : std::string(); }

    void OnRegionChanged(const Game::Model::Region::RegionModelEvents::RegionChangedEvent& evt);

    // Lists the same six references as the copy constructor; a reference added to one belongs in
    // the other too.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_locationImage);
        map(_regionNameText);
        map(_progressBar);
        map(_jobsAmountText);
        map(_cardButton);
        map(_stateManager);
    }
    std::string TypeName() const override { return "MapEventLocationCardBehaviour"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshState();
    bool IsRegionUnlocked() const;

    Game::Model::Identifiers::RegionId _regionId;
    Game::Model::Identifiers::EventRunId _eventRunId;
    bool _isEnRoute = false;
    int _jobCountTotal = 0;
    int _jobCountRemaining = 0;
    int _materialAmountToDeliver = 0;
    std::function<void()> _onClickCallback;
    // Left out of the copy constructor on purpose of correctness: a clone that started with true
    // would count as subscribed without having registered anything.
    bool _subscribed = false;
};

class MapEventLocationsBehaviour final
    : public Engine::Cloneable<MapEventLocationsBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    // These names are only the defaults of the three state fields below. A template can replace
    // the field values, so the fields, not these constants, hold the names in force for a panel.
    static constexpr const char* ShowOneEventCard = "ShowOneEventCard";
    static constexpr const char* ShowTwoEventCards = "ShowTwoEventCards";
    static constexpr const char* HideCards = "HideCards";

    MapEventLocationsBehaviour() = default;
    // Copies the card references, not the cards, along with the other template fields. The event
    // count, the region callback and _subscribed start at their defaults.
    MapEventLocationsBehaviour(const MapEventLocationsBehaviour& other)
        : Cloneable(other), _infoText(other._infoText), _foldingButton(other._foldingButton), _cards(other._cards),
          _stateManager(other._stateManager), _parent(other._parent), _showOneEventCardState(other._showOneEventCardState),
          _showTwoEventCardsState(other._showTwoEventCardsState), _hideCardsState(other._hideCardsState) {}

    // Set on the template.
    Engine::Ref<Engine::TextComponent> _infoText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _foldingButton;
    std::vector<Engine::Ref<MapEventLocationCardBehaviour>> _cards;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    // The holder the map shows and hides with the panel.
    Engine::Ref<Engine::SceneObject> _parent;
    std::string _showOneEventCardState = ShowOneEventCard;
    std::string _showTwoEventCardsState = ShowTwoEventCards;
    std::string _hideCardsState = HideCards;

    // The map popup calls this on every era setup, both when it initialises and when the era
    // changes, so it can run again without a CleanUp in between.
    void Init(RegionCallback showRegionCallback);
    void Refresh();
    void ShowHide();
    // The map popup calls this when its job toggle is switched on; switching the toggle off brings
    // no matching call to open the panel again.
    void Collapse();
    // Reached from two sides, the popup's OnClosed and this class's OnDestroy, so it has to put up
    // with a second call on the same panel.
    void CleanUp();

    int EventsCount() const noexcept { return _eventsCount; }
    std::string CurrentState() const { return _stateManager ? _stateManager->CurrentStateName() : std::string(); }

    void OnEventChanged(const Game::Model::Event::EventModelEvents::EventChangedEvent& evt);
    void OnJobsChanged(const Game::Model::Job::JobModelEvents::JobsChangedEvent& evt);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_infoText);
        map(_foldingButton);
        // The whole vector goes to the map in one call, so the card references inside it are
        // handled together with the single ones.
        map(_cards);
        map(_stateManager);
        map(_parent);
    }
    std::string TypeName() const override { return "MapEventLocationsBehaviour"; }

protected:
    void OnDestroy() override { CleanUp(); }

private:
    void SetState(const std::string& state);

    int _eventsCount = 0;
    RegionCallback _showRegionCallback;
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popups
