/*
 * Switches one popup between a region view and a location view. InitLocation is the hub: given a
 * location id it fills the cards panel and shows that location, given none it falls back to the
 * region view. Taps, the back button and job events all lead there, while ShowHolders and
 * HideHolders gate the whole popup around dialogues and cinematics. The selected location, the
 * previously shown one and the flags _isDialog and _showRegion are the shared state. Init wires
 * buttons and events, and OnClosed takes both down again.
 */
#include "Scripts/Game/Presentation/UI/Popups/RegionPopup/RegionPopupBehaviour.h"

#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Definitions/RegionDefinition.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Event/Definitions/EventRunExtension.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Presentation/Managers/InputManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/RegionJobsProgress.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;
namespace Ids = Game::Model::Identifiers;
using Quarrowe::Common::MakeHandler;
using JobModelEvents = Game::Model::Job::JobModelEvents;
using FinishMegaJobEvent = Game::Model::MegaJob::LocomotiveMegaJobEvents::FinishMegaJobEvent;
using EventChangedEvent = Game::Model::Event::EventModelEvents::EventChangedEvent;

// A reference left unset on the template is skipped, so the callers below need no checks of their
// own.
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (auto* found = object.Get()) found->SetActive(active);
}

} // namespace

// Takes over the template references alone. Selection, dialogue flags and _subscribed start at
// their defaults, so a clone registers its own handlers in Init.
RegionPopupBehaviour::RegionPopupBehaviour(const RegionPopupBehaviour& other)
    : Cloneable(other), _mainHolder(other._mainHolder), _topHolder(other._topHolder),
      _bottomHolder(other._bottomHolder), _regionTitleText(other._regionTitleText),
      _regionProgressBar(other._regionProgressBar), _homeButton(other._homeButton), _mapButton(other._mapButton),
      _locationHolder(other._locationHolder), _locationTitleText(other._locationTitleText),
      _locationCloseButton(other._locationCloseButton), _cardsPanel(other._cardsPanel) {}

// Has to name the same references as the copy constructor: one left out would not be remapped for
// the clone.
void RegionPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_mainHolder);
    map(_topHolder);
    map(_bottomHolder);
    map(_regionTitleText);
    map(_regionProgressBar);
    map(_homeButton);
    map(_mapButton);
    map(_locationHolder);
    map(_locationTitleText);
    map(_locationCloseButton);
    map(_cardsPanel);
}

void RegionPopupBehaviour::Init() {
    // The click actions hold this reference instead of a bare pointer, so they can test whether
    // the popup still exists when a tap arrives.
    Engine::Ref<RegionPopupBehaviour> self(this);
    if (auto* home = _homeButton.Get()) {
        home->SetOnClickAction([self](bool isEnabled) {
            PresentationContext* context = Base::Context();
            if (!isEnabled || !self || context == nullptr || context->ScreenNavigator() == nullptr) return;
            context->ScreenNavigator()->NavigateToStation(nullptr);
        });
    }
    if (auto* map = _mapButton.Get()) {
        map->SetOnClickAction([self](bool isEnabled) {
            PresentationContext* context = Base::Context();
            if (!isEnabled || !self || context == nullptr || context->ScreenNavigator() == nullptr) return;
            context->ScreenNavigator()->NavigateToCurrentEraMap();
        });
    }
    if (auto* close = _locationCloseButton.Get()) {
        close->SetOnClickAction([self](bool isEnabled) {
            if (auto* popup = self.Get(); popup != nullptr && isEnabled) popup->InitLocation(std::nullopt, false, false);
        });
    }
    SetupProgressBar();
    PresentationContext* context = Base::Context();
    if (auto* storage = context != nullptr ? context->Services().ClientStorage : nullptr)
        storage->SetRegionSeen(Parameters().RegionId);
    Subscribe(true);
    // A popup opened while input is blocked starts hidden. _showRegion is false by default and
    // ShowHolders refuses to work without it, so it is set here to let the end of the dialogue or
    // cinematic bring the popup up.
    if (InteractionsBlocked()) {
        _showRegion = true;
        SetActive(_mainHolder, false);
    }
    _previousSelectedLocationId.reset();
    // With isInit set, the region view is laid out and titled but the OpenRegion animation is not
    // sent.
    InitLocation(std::nullopt, false, true);
}

// _subscribed turns a repeated call with the same value into a no-op, so handlers are not
// registered twice. The two branches must list the same events with the same methods; one missing
// below would stay registered after the popup closes.
void RegionPopupBehaviour::Subscribe(bool subscribe) {
    if (subscribe == _subscribed) return;
    _subscribed = subscribe;
    if (subscribe) {
        RegisterEvent<JobModelEvents::JobsChangedEvent>(MakeHandler<&RegionPopupBehaviour::OnJobsChanged>(this));
        RegisterEvent<JobModelEvents::JobCreatedEvent>(MakeHandler<&RegionPopupBehaviour::OnJobCreated>(this));
        RegisterEvent<FinishMegaJobEvent>(MakeHandler<&RegionPopupBehaviour::OnFinishMegaJob>(this));
        RegisterEvent<EventChangedEvent>(MakeHandler<&RegionPopupBehaviour::OnEventChanged>(this));
        RegisterEvent<CinematicEvents::DialogStarted>(MakeHandler<&RegionPopupBehaviour::OnDialogStarted>(this));
        RegisterEvent<CinematicEvents::DialogEnded>(MakeHandler<&RegionPopupBehaviour::OnDialogEnded>(this));
        RegisterEvent<CinematicEvents::CinematicShow>(MakeHandler<&RegionPopupBehaviour::OnCinematicShow>(this));
        RegisterEvent<CinematicEvents::CinematicHide>(MakeHandler<&RegionPopupBehaviour::OnCinematicHide>(this));
    } else {
        UnregisterEvent<JobModelEvents::JobsChangedEvent>(MakeHandler<&RegionPopupBehaviour::OnJobsChanged>(this));
        UnregisterEvent<JobModelEvents::JobCreatedEvent>(MakeHandler<&RegionPopupBehaviour::OnJobCreated>(this));
        UnregisterEvent<FinishMegaJobEvent>(MakeHandler<&RegionPopupBehaviour::OnFinishMegaJob>(this));
        UnregisterEvent<EventChangedEvent>(MakeHandler<&RegionPopupBehaviour::OnEventChanged>(this));
        UnregisterEvent<CinematicEvents::DialogStarted>(MakeHandler<&RegionPopupBehaviour::OnDialogStarted>(this));
        UnregisterEvent<CinematicEvents::DialogEnded>(MakeHandler<&RegionPopupBehaviour::OnDialogEnded>(this));
        UnregisterEvent<CinematicEvents::CinematicShow>(MakeHandler<&RegionPopupBehaviour::OnCinematicShow>(this));
        UnregisterEvent<CinematicEvents::CinematicHide>(MakeHandler<&RegionPopupBehaviour::OnCinematicHide>(this));
    }
}

// Without a context or input manager the answer is false, so the popup shows.
bool RegionPopupBehaviour::InteractionsBlocked() const {
    PresentationContext* context = Base::Context();
    const auto* input = context != nullptr ? context->Input() : nullptr;
    return input != nullptr && input->InteractionsBlocked();
}

// Works both figures out afresh from the region's jobs, so it can be called again whenever a job
// changes.
void RegionPopupBehaviour::SetupProgressBar() {
    auto* bar = _regionProgressBar.Get();
    if (bar == nullptr) return;
    PresentationContext* context = Base::Context();
    const auto [completed, total] = RegionJobsProgress(context, Parameters().RegionId);
    // The label with the figures after it: "<label> completed/total".
    bar->SetProgressLabel(Actions::Translate(context, "GUI569"));
    bar->SetProgressImmediately(completed, total);
}

// A location id opens the location view, nullopt the region view. firstShow forces a rebuild of a
// location that is already open, and isInit suppresses the region animation.
void RegionPopupBehaviour::InitLocation(const std::optional<Ids::LocationId>& locationId, bool firstShow, bool isInit) {
    _selectedLocationId = locationId;
    PresentationContext* context = Base::Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto region =
        definitions != nullptr ? definitions->Find<::Definitions::RegionDefinition>(Parameters().RegionId.Id()) : nullptr;
    if (locationId.has_value()) {
        // Selecting the open location again changes nothing: with location A shown, a second call
        // for A stops here unless firstShow is true. ShowRegionUI clears the previous id, so A can
        // be opened again after going back.
        if (_previousSelectedLocationId == locationId && !firstShow) return;
        _previousSelectedLocationId = locationId;
        const auto location =
            definitions != nullptr ? definitions->Find<::Definitions::LocationDefinition>(locationId->Id()) : nullptr;
        if (auto* title = _locationTitleText.Get(); title != nullptr && location != nullptr)
            title->SetText(Actions::Translate(context, location->NameLocaKey));
        if (auto* storage = context != nullptr ? context->Services().ClientStorage : nullptr)
            storage->SetRegionLocationSeen(*locationId);
        auto* panel = _cardsPanel.Get();
        if (panel != nullptr) panel->Init(*locationId, firstShow);
        // The panel must be filled first, since AreAnyJobsListed reports on what Init has just
        // listed.
        if (panel == nullptr || !panel->AreAnyJobsListed()) {
            // A location with nothing to list is not opened. The selection is dropped again so
            // that the back button leaves for the station instead of closing a view that was never
            // shown.
            _selectedLocationId.reset();
            ShowRegionUI();
            return;
        }
        SetActive(_mainHolder, true);
        SetActive(_topHolder, false);
        SetActive(_bottomHolder, false);
        SetActive(_locationHolder, true);
        PlayAnimation(OpenLocation);
        return;
    }
    // This path leaves _mainHolder alone, so a popup hidden at opening stays hidden while its
    // region view is prepared.
    ShowRegionUI();
    if (auto* title = _regionTitleText.Get(); title != nullptr && region != nullptr)
        title->SetText(Actions::Translate(context, region->NameLocaKey));
    if (isInit) return;
    PlayAnimation(OpenRegion);
}

void RegionPopupBehaviour::ShowRegionUI() {
    SetActive(_locationHolder, false);
    SetActive(_topHolder, true);
    SetActive(_bottomHolder, true);
    // Forgetting the last location lets the same one pass the repeat check in InitLocation next
    // time.
    _previousSelectedLocationId.reset();
}

// The graph is stopped before the event is sent, so a quick change of view does not leave the
// earlier animation running. Without a graph the views still switch, because SetActive has done
// that already.
void RegionPopupBehaviour::PlayAnimation(const char* eventName) {
    if (auto* graph = Graph()) {
        graph->Stop();
        graph->SendEvent(eventName);
    }
}

// Drops the selection without an animation and without setting the region title again, unlike
// InitLocation with nullopt.
void RegionPopupBehaviour::DeselectLocation() {
    _selectedLocationId.reset();
    ShowRegionUI();
}

// Three conditions must hold: input is free, no dialogue runs and _showRegion is true. If a
// cinematic ends inside a dialogue, _isDialog still holds the popup back until OnDialogEnded. It
// returns in the region view, so an open location is dropped.
void RegionPopupBehaviour::ShowHolders() {
    if (InteractionsBlocked() || _isDialog || !_showRegion) return;
    SetActive(_mainHolder, true);
    InitLocation(std::nullopt, false, false);
}

// Changes visibility only; the selected location is kept until ShowHolders resets it.
void RegionPopupBehaviour::HideHolders() { SetActive(_mainHolder, false); }

// Goes back one step at a time: an open location closes to the region view, and the next press
// leaves for the station.
void RegionPopupBehaviour::OnBackButtonPressed() {
    if (_selectedLocationId.has_value()) {
        InitLocation(std::nullopt, false, false);
        return;
    }
    PresentationContext* context = Base::Context();
    if (auto* navigator = context != nullptr ? context->ScreenNavigator() : nullptr) navigator->NavigateToStation(nullptr);
}

void RegionPopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* panel = _cardsPanel.Get()) panel->CleanUp();
    for (auto* button : {_homeButton.Get(), _mapButton.Get(), _locationCloseButton.Get()}) {
        if (button != nullptr) button->RemoveAllListeners();
    }
    Subscribe(false);
}

// Rebuilds the open location only when the job belongs to it. firstShow has to be true here, as
// the id equals the previous one and InitLocation would otherwise return early.
void RegionPopupBehaviour::RefreshLocationOfJob(const Ids::JobId& jobId) {
    if (!_selectedLocationId.has_value()) return;
    PresentationContext* context = Base::Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto job = definitions != nullptr ? definitions->Find<::Definitions::JobDefinition>(jobId.Id()) : nullptr;
    if (job == nullptr || job->LocationId() != *_selectedLocationId) return;
    InitLocation(_selectedLocationId, true, false);
}

void RegionPopupBehaviour::OnJobsChanged(const JobModelEvents::JobsChangedEvent& evt) {
    // The bar counts the whole region, so it is updated even when no location is open or the job
    // lies elsewhere.
    SetupProgressBar();
    RefreshLocationOfJob(evt.JobId);
}

void RegionPopupBehaviour::OnJobCreated(const JobModelEvents::JobCreatedEvent& evt) { RefreshLocationOfJob(evt.JobId); }

void RegionPopupBehaviour::OnFinishMegaJob(const FinishMegaJobEvent&) {
    if (!_selectedLocationId.has_value()) return;
    auto* panel = _cardsPanel.Get();
    // Goes to the panel directly, because InitLocation with the same id and firstShow false would
    // return before refilling it. If no job is left, the popup falls back to the region view.
    if (panel != nullptr) panel->Init(*_selectedLocationId, false);
    if (panel == nullptr || !panel->AreAnyJobsListed()) InitLocation(std::nullopt, false, false);
}

void RegionPopupBehaviour::OnEventChanged(const EventChangedEvent&) {
    PresentationContext* context = Base::Context();
    if (context == nullptr || context->Services().Definitions == nullptr || context->Services().GameModel == nullptr) return;
    auto& definitions = *context->Services().Definitions;
    const auto* events = context->Services().GameModel->GetReadOnly<Game::Model::Event::IEventModel>();
    if (events == nullptr) return;
    for (const auto& location :
         ::Definitions::LocationDefinitionExtension::GetLocationDefinitionsByRegion(definitions, Parameters().RegionId)) {
        const auto run = Game::Model::Event::EventRunExtension::GetEventRunDefinitionByLocationId(definitions, location->Id());
        // A location without an event run, or whose event is active or still expiring, gives no
        // reason to leave.
        if (run == nullptr || events->IsEventActiveOrInExpiration(run->EventId())) continue;
        if (auto* navigator = context->ScreenNavigator()) navigator->NavigateToStation(nullptr);
    }
}

void RegionPopupBehaviour::OnDialogStarted(const CinematicEvents::DialogStarted& evt) {
    // The event decides whether the region may come back afterwards: with ShowRegion false,
    // OnDialogEnded leaves the popup hidden.
    _showRegion = evt.ShowRegion;
    _isDialog = true;
    HideHolders();
}

void RegionPopupBehaviour::OnDialogEnded(const CinematicEvents::DialogEnded&) {
    // Cleared before the call, since ShowHolders returns at once while the flag is set.
    _isDialog = false;
    ShowHolders();
}

void RegionPopupBehaviour::OnCinematicShow(const CinematicEvents::CinematicShow&) {
    _showRegion = true;
    HideHolders();
}

void RegionPopupBehaviour::OnCinematicHide(const CinematicEvents::CinematicHide&) { ShowHolders(); }

} // namespace Game::Presentation::UI::Popups
