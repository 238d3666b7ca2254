/*
 * Runs the map popup from opening to closing, with _selectedRegion deciding the view: empty means
 * the overview, a value means that region's detail. Init sets up the era and subscribes to events,
 * OnOpened then builds the region markers from the stored era, and OnClosed undoes both. View
 * changes, whether from event cards, the return buttons or model events, end in ShowRegionJobList,
 * which switches the holders and fills the detail view. Screen changes go through the navigator
 * instead. Template references and services are checked before use, so a missing one skips its own
 * step.
 */
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapPopupBehaviour.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponentExtensions.h"
#include "Engine/UIGraph/GraphData.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/Event/Definitions/EventRunExtension.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Region/RegionDefinitionExtension.h"
#include "Engine/Instantiate.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/MapManager.h"
#include "Scripts/Game/Presentation/Region/MapRegionBehaviour.h"
#include "Scripts/Game/Presentation/UI/Markers/Region/MapRegionMarker.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/RegionJobsProgress.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;
namespace Ids = Game::Model::Identifiers;
using Quarrowe::Common::MakeHandler;
using JobsChangedEvent = Game::Model::Job::JobModelEvents::JobsChangedEvent;
using EraChangedEvent = Game::Model::Era::EraModelEvents::EraChangedEvent;
using FinishMegaJobEvent = Game::Model::MegaJob::LocomotiveMegaJobEvents::FinishMegaJobEvent;

// Resolves the reference at the moment of use and does nothing when it yields null, so a template
// may leave a holder unset.
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (auto* found = object.Get()) found->SetActive(active);
}

} // namespace

// Leaves out the era, the selected region, the toggle flag, the marker lists and _subscribed. The
// last matters most: a copied true would make Init on the clone return before it registers its
// handlers.
MapPopupBehaviour::MapPopupBehaviour(const MapPopupBehaviour& other)
    : Cloneable(other), IMapPopup(other), _locationsHolder(other._locationsHolder),
      _locationDetailHolder(other._locationDetailHolder), _eventLocationsParent(other._eventLocationsParent),
      _eventLocations(other._eventLocations), _eraCardParent(other._eraCardParent), _eraCard(other._eraCard),
      _eraSelector(other._eraSelector), _cardsPanel(other._cardsPanel), _eraProgressBar(other._eraProgressBar),
      _regionProgressBar(other._regionProgressBar), _regionNameText(other._regionNameText),
      _backButton(other._backButton), _closeAreaButton(other._closeAreaButton), _toggleButton(other._toggleButton),
      _eraSelectorButton(other._eraSelectorButton), _closeButton(other._closeButton),
      _eraSelectorStateManager(other._eraSelectorStateManager), _eraSelectorOpenState(other._eraSelectorOpenState),
      _eraSelectorClosedState(other._eraSelectorClosedState) {}

// The base maps its own references first. The two marker lists are not passed, because the copy
// constructor leaves them empty in a fresh clone.
void MapPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_locationsHolder);
    map(_locationDetailHolder);
    map(_eventLocationsParent);
    map(_eventLocations);
    map(_eraCardParent);
    map(_eraCard);
    map(_eraSelector);
    map(_cardsPanel);
    map(_eraProgressBar);
    map(_regionProgressBar);
    map(_regionNameText);
    map(_backButton);
    map(_closeAreaButton);
    map(_toggleButton);
    map(_eraSelectorButton);
    map(_closeButton);
    map(_eraSelectorStateManager);
}

void MapPopupBehaviour::Init() {
    SetupEraMapData(Parameters().EraId);
    // The era setup above runs on every Init, the registration below only once until OnClosed
    // resets the flag. Without this check a repeated Init would register the same handlers twice.
    if (_subscribed) return;
    _subscribed = true;
    // Each registration here has its counterpart in OnClosed, built from the same method and
    // object; a new event needs a line in both places.
    RegisterEvent<JobsChangedEvent>(MakeHandler<&MapPopupBehaviour::OnJobsChanged>(this));
    RegisterEvent<EraChangedEvent>(MakeHandler<&MapPopupBehaviour::OnEraChanged>(this));
    RegisterEvent<FinishMegaJobEvent>(MakeHandler<&MapPopupBehaviour::OnFinishMegaJob>(this));
}

// Shared by Init and OnEraChanged. It wires the buttons, stores the era, starts the child widgets
// and ends in the overview. CreateRegions reads the _eraId stored here, so this has to run before
// the popup opens.
void MapPopupBehaviour::SetupEraMapData(const Ids::EraId& eraId) {
    PresentationContext* context = Base::Context();
    for (const auto& button : {_backButton, _closeAreaButton}) {
        if (button)
            Quarrowe::Common::Utils::SceneObjectUtils::SetOnClickListener(
                button, System::Delegate<void()>::Bind<&MapPopupBehaviour::OnBackToOverview>(this));
    }
    // An era change that arrives while the selector is open closes it as well.
    if (auto* states = _eraSelectorStateManager.Get()) states->ChangeStateTo(_eraSelectorClosedState);
    // The click actions below hold this reference and resolve it at each click, so a click that
    // comes when the popup can no longer be resolved does nothing.
    Engine::Ref<MapPopupBehaviour> self(this);
    if (auto* button = _eraSelectorButton.Get()) {
        button->SetOnClickAction([self](bool) {
            if (auto* popup = self.Get()) popup->ToggleEraSelector();
        });
    }
    if (auto* toggle = _toggleButton.Get()) {
        toggle->SetOnClickAction([self](bool isOn) {
            if (auto* popup = self.Get()) popup->OnClickToggle(isOn);
        });
        toggle->SetIsOnImmediately(false);
    }
    if (auto* close = _closeButton.Get()) {
        // The flag matters here: a click reported with false is ignored, whereas the era selector
        // button toggles whatever the flag says.
        close->SetOnClickAction([self](bool isEnabled) {
            if (auto* popup = self.Get(); popup != nullptr && isEnabled) popup->NavigateToStation();
        });
    }
    _eraId = eraId;
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    // Stays null without a context, without definitions or for an id without a value. The era
    // texts and the progress bar are then skipped, but the child widgets are still initialised and
    // the overview is still shown.
    const auto era = definitions != nullptr && eraId.HasValue() ? definitions->Find<::Definitions::EraDefinition>(eraId.Id())
                                                                : nullptr;
    if (auto* events = _eventLocations.Get()) {
        events->Init([self](const Ids::RegionId& regionId) {
            auto* popup = self.Get();
            if (popup != nullptr) popup->ShowRegion(regionId);
        });
    }
    if (auto* selector = _eraSelector.Get()) selector->Init();
    if (auto* card = _eraCard.Get()) card->Init();
    if (auto* button = _eraSelectorButton.Get(); button != nullptr && era != nullptr) {
        if (button->Text) {
            Quarrowe::Common::UxLibrary::UXLibBasicComponentExtensions::SetTextAndAlign(
                *button, Actions::Translate(context, era->NameLocaKey) + " " + era->YearLocaKey);
        }
    }
    // A non-null era proves that the context exists, since the definitions came from it; that is
    // why context is used below without another check. Without an era model the bar shows 0 of 0.
    if (auto* bar = _eraProgressBar.Get(); bar != nullptr && era != nullptr) {
        bar->SetProgressLabel(Actions::Translate(context, era->YearLocaKey));
        const auto* eras = context->Services().EraModel;
        const auto [points, required] = eras != nullptr ? eras->GetMapPointProgressInEra(eraId) : std::pair<int, int>{0, 0};
        bar->SetProgressImmediately(points, required);
    }
    // Clears any selected region, so an era change during the detail view leads back to the
    // overview. The -1 has no effect in this case, as the index is read only when a region is
    // given.
    ShowRegionJobList(std::nullopt, -1);
}

// Target of the event cards. A region with graphics is opened as a screen of its own; any other,
// including an id with no definition, is shown in the detail view of this popup.
void MapPopupBehaviour::ShowRegion(const Ids::RegionId& regionId) {
    PresentationContext* context = Base::Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto region = definitions != nullptr ? definitions->Find<::Definitions::RegionDefinition>(regionId.Id()) : nullptr;
    if (region != nullptr && region->HasGraphics()) {
        if (auto* navigator = context->ScreenNavigator()) navigator->NavigateToRegion(regionId, true);
        return;
    }
    ShowRegionJobList(regionId, -1);
}

// The markers are made before MapOpened is triggered, so a listener that asks for RegionMarkers at
// that point already finds them.
void MapPopupBehaviour::OnOpened() {
    Base::OnOpened();
    CreateRegions();
    TriggerEvent(MapPopupEvents::MapOpened{Parameters().EraId});
    if (auto* card = _eraCard.Get()) card->ControlEraGoalsAndSetSize();
}

// Works in two passes. The first walks the regions of the shown era, makes their markers and marks
// regions without graphics as seen. The second walks the active events and is not limited to the
// shown era. Without definitions neither pass runs.
void MapPopupBehaviour::CreateRegions() {
    PresentationContext* context = Base::Context();
    if (context == nullptr || context->Services().Definitions == nullptr) return;
    auto& definitions = *context->Services().Definitions;
    auto* storage = context->Services().ClientStorage;
    const auto* model = context->Services().GameModel;
    const auto* events = model != nullptr ? model->GetReadOnly<Game::Model::Event::IEventModel>() : nullptr;
    auto* mapManager = context->Map();
    auto* markers = context->Markers();
    for (const auto& region : Game::Model::Region::RegionDefinitionExtension::GetRegionDefinitionsByEra(definitions, _eraId)) {
        // A region without a map object gets no marker but still goes through the seen marking
        // below.
        auto* mapRegion = mapManager != nullptr ? mapManager->GetMapRegion(region->Id()) : nullptr;
        if (mapRegion != nullptr && markers != nullptr) {
            auto parameters = std::make_shared<Markers::MapRegionMarkerParameters>(
                region->Id(), this,
                [](const Ids::RegionId& regionId) {
                    // The lambda captures nothing and fetches the context each time it runs, so it
                    // does not depend on the local context of this method.
                    PresentationContext* ctx = Base::Context();
                    if (auto* navigator = ctx != nullptr ? ctx->ScreenNavigator() : nullptr) navigator->NavigateToRegion(regionId, true);
                },
                Engine::Vector3(30.0F, 10.0F, 0.0F));
            Markers::MapRegionMarkerBehaviour* marker = nullptr;
            // A UI map region gets a copy of the marker template under its own transform and is
            // initialised here by hand. Otherwise the marker manager creates the marker and
            // receives the parameters itself.
            if (mapRegion->MapIsUI) {
                if (auto* templ = markers->GetMarkerTemplate<Markers::MapRegionMarkerBehaviour>()) {
                    marker = Engine::Instantiate(templ, Engine::Ref<Engine::Transform>(mapRegion->Transform()));
                    if (marker != nullptr) marker->Init(parameters);
                }
            } else {
                marker = markers->Create<Markers::MapRegionMarkerBehaviour>(mapRegion->Transform(), parameters);
            }
            // Both lists grow together, even when marker is still null. The transforms are what
            // OnClosed removes markers by; the marker list feeds RegionMarkers, which drops the
            // null entries.
            _mapMarkerTransforms.emplace_back(mapRegion->Transform());
            _mapLocationMarkers.emplace_back(marker);
        }
        // Regions with graphics are not marked seen by opening the map; the second pass makes the
        // same exception.
        if (region->HasGraphics()) continue;
        const auto locations = ::Definitions::LocationDefinitionExtension::GetLocationDefinitionsByRegion(definitions, region->Id());
        if (!locations.empty()) {
            // Only the first location is looked up, and it decides for the whole region. If it
            // belongs to a run that has event data, neither the region nor its locations are
            // marked in this pass. Without an event model the region is marked as usual.
            const auto run = Game::Model::Event::EventRunExtension::GetEventRunDefinitionByLocationId(
                definitions, locations.front()->Id());
            if (run != nullptr && events != nullptr && events->GetEventData(run->Id()) != nullptr) continue;
        }
        // Skips to the next region rather than returning, because the remaining regions still need
        // their markers even without storage.
        if (storage == nullptr) continue;
        // A region with three locations gives three location calls and one region call; a region
        // without locations is still marked seen itself.
        for (const auto& location : locations) storage->SetRegionLocationSeen(location->Id());
        storage->SetRegionSeen(region->Id());
    }
    if (events == nullptr || storage == nullptr) return;
    for (const auto& entry : events->GetActiveEvents()) {
        // An active event that the player has not joined leaves its regions as the first pass left
        // them.
        if (!entry.JoinedAt.has_value()) continue;
        const auto run = definitions.Find<::Definitions::EventRunDefinition>(entry.EventRunDefinitionId.Id());
        if (run == nullptr) continue;
        for (const Ids::LocationId& locationId : run->LocationIds()) {
            const auto location = definitions.Find<::Definitions::LocationDefinition>(locationId.Id());
            if (location == nullptr) continue;
            const auto region = definitions.Find<::Definitions::RegionDefinition>(location->RegionId().Id());
            if (region == nullptr || region->HasGraphics()) continue;
            // The region is marked once per location, so a run with two locations in the same
            // region sends the same region id twice.
            storage->SetRegionLocationSeen(locationId);
            storage->SetRegionSeen(region->Id());
        }
    }
}

// Switches between the two views and also serves as the refresh: the model event handlers call it
// again with the current selection. Region markers can reach it through IMapPopup.
void MapPopupBehaviour::ShowRegionJobList(const std::optional<Ids::RegionId>& regionId, int selectedItemIndex) {
    // Stored before anything else, so that later job events refresh the view chosen here. In such
    // a refresh regionId refers to _selectedRegion itself, and the assignment leaves the value
    // unchanged.
    _selectedRegion = regionId;
    if (!regionId.has_value()) {
        SetActive(_locationsHolder, true);
        SetActive(_eventLocationsParent, true);
        SetActive(_eraCardParent, true);
        SetActive(_locationDetailHolder, false);
        SetMarkersActive(true);
        return;
    }
    // The markers are switched off for the detail view, so each way out has to switch them on
    // again: the overview branch above does, and so does OnClosed.
    SetMarkersActive(false);
    SetActive(_locationsHolder, false);
    SetActive(_eventLocationsParent, false);
    SetActive(_eraCardParent, false);
    SetActive(_locationDetailHolder, true);
    PresentationContext* context = Base::Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    // If the definition is missing, the name text keeps what it showed before, while the panel and
    // the progress bar are still set up with the id.
    const auto region = definitions != nullptr ? definitions->Find<::Definitions::RegionDefinition>(regionId->Id()) : nullptr;
    if (auto* name = _regionNameText.Get(); name != nullptr && region != nullptr)
        name->SetText(Actions::Translate(context, region->NameLocaKey));
    auto* panel = _cardsPanel.Get();
    // Comes before the graph event, because the separator transforms sent with that event are read
    // from this panel afterwards.
    if (panel != nullptr) panel->Init(*regionId, selectedItemIndex);
    SetupRegionProgressBar(*regionId);
    if (auto* graph = Graph()) {
        auto data = std::make_shared<Engine::UIGraph::GraphData>();
        // The attribute is set even without a panel, as an empty list, so the graph finds it under
        // its key either way.
        data->SetAttribute(CardSeparatorTransforms,
                           panel != nullptr ? panel->GetSeparatorTransforms() : std::vector<Engine::Ref<Engine::Transform>>{});
        graph->SendEvent(ShowLocationDetail, data);
    }
}

void MapPopupBehaviour::SetupRegionProgressBar(const Ids::RegionId& regionId) {
    auto* bar = _regionProgressBar.Get();
    if (bar == nullptr) return;
    PresentationContext* context = Base::Context();
    // Counted anew on each call, so a job change seen in the detail view brings the figures up to
    // date. With three of five jobs done, the bar gets 3 and 5.
    const auto [completed, total] = RegionJobsProgress(context, regionId);
    // The label with the figures after it: "<label> completed/total".
    bar->SetProgressLabel(Actions::Translate(context, "GUI569"));
    bar->SetProgressImmediately(completed, total);
}

// Acts on the marker manager as a whole and not on the popup's own list, so its effect would
// outlast the popup if OnClosed did not reset it.
void MapPopupBehaviour::SetMarkersActive(bool active) {
    PresentationContext* context = Base::Context();
    if (auto* markers = context != nullptr ? context->Markers() : nullptr) markers->SetActive(active);
}

void MapPopupBehaviour::OnClickToggle(bool isOn) {
    // Stored before the markers change their view, so a marker that asks IsJobToggled during the
    // change gets the new value.
    _isJobToggled = isOn;
    // Switching on folds the event panel and the era card; switching off leaves them as they are
    // and only returns the markers to the normal view.
    if (isOn) {
        if (auto* events = _eventLocations.Get()) events->Collapse();
        if (auto* card = _eraCard.Get()) card->Collapse();
    }
    const auto view = isOn ? Markers::MapRegionMarkerBehaviour::ViewType::DETAIL : Markers::MapRegionMarkerBehaviour::ViewType::NORMAL;
    for (Markers::MapRegionMarkerBehaviour* marker : RegionMarkers()) marker->SetViewType(view, true);
}

// Resolves the stored references anew on each call and drops those that yield null. With four
// entries, one of them null, it returns three pointers, so positions in the result need not match
// _mapMarkerTransforms.
std::vector<Markers::MapRegionMarkerBehaviour*> MapPopupBehaviour::RegionMarkers() const {
    std::vector<Markers::MapRegionMarkerBehaviour*> found;
    for (const auto& marker : _mapLocationMarkers) {
        if (auto* alive = marker.Get()) found.push_back(alive);
    }
    return found;
}

void MapPopupBehaviour::ToggleEraSelector() {
    auto* states = _eraSelectorStateManager.Get();
    if (states == nullptr) return;
    // Only the closed state leads to open. Open, and any other state name, leads to closed.
    states->ChangeStateTo(states->CurrentStateName() == _eraSelectorClosedState ? _eraSelectorOpenState
                                                                                 : _eraSelectorClosedState);
}

// Also empties the selection, so job events that follow refresh the overview and not the region
// just left.
void MapPopupBehaviour::OnBackToOverview() { ShowRegionJobList(std::nullopt, -1); }

void MapPopupBehaviour::NavigateToStation() {
    PresentationContext* context = Base::Context();
    if (auto* navigator = context != nullptr ? context->ScreenNavigator() : nullptr) navigator->NavigateToStation(nullptr);
}

void MapPopupBehaviour::OnBackButtonPressed() { NavigateToStation(); }

// Undoes what Init and OnOpened set up. _eraId and _selectedRegion are left alone, since the era
// setup of the next Init overwrites both.
void MapPopupBehaviour::OnClosed() {
    Base::OnClosed();
    _isJobToggled = false;
    // Empty actions replace the ones set in the era setup, so these two buttons no longer hold a
    // reference to the popup.
    if (auto* toggle = _toggleButton.Get()) toggle->SetOnClickAction({});
    if (auto* button = _eraSelectorButton.Get()) button->SetOnClickAction({});
    if (auto* card = _eraCard.Get()) card->CleanUp();
    if (auto* events = _eventLocations.Get()) events->CleanUp();
    if (auto* panel = _cardsPanel.Get()) panel->CleanUp();
    PresentationContext* context = Base::Context();
    if (auto* markers = context != nullptr ? context->Markers() : nullptr) {
        // Has to run before the lists are cleared below, as the transforms are the only key by
        // which this popup removes its markers.
        for (const auto& transform : _mapMarkerTransforms) markers->Remove(transform.Get());
    }
    _mapLocationMarkers.clear();
    _mapMarkerTransforms.clear();
    // The popup may close from the detail view, which had switched the markers off; without this
    // call they would stay off after the map is gone.
    SetMarkersActive(true);
    // Unregisters only what Init registered, and resetting the flag lets the next Init subscribe
    // again.
    if (_subscribed) {
        _subscribed = false;
        UnregisterEvent<JobsChangedEvent>(MakeHandler<&MapPopupBehaviour::OnJobsChanged>(this));
        UnregisterEvent<EraChangedEvent>(MakeHandler<&MapPopupBehaviour::OnEraChanged>(this));
        UnregisterEvent<FinishMegaJobEvent>(MakeHandler<&MapPopupBehaviour::OnFinishMegaJob>(this));
    }
}

// Refreshes whichever view is showing. In the detail view the -1 replaces any item index passed
// earlier; in the overview only the holders and markers are switched on again.
void MapPopupBehaviour::OnJobsChanged(const JobsChangedEvent&) { ShowRegionJobList(_selectedRegion, -1); }

void MapPopupBehaviour::OnFinishMegaJob(const FinishMegaJobEvent&) { ShowRegionJobList(_selectedRegion, -1); }

// Runs the full era setup for the new era, which also drops the selected region. The subscriptions
// stay as they are, since they are made in Init and not in the setup.
void MapPopupBehaviour::OnEraChanged(const EraChangedEvent& evt) {
    Log::Debug(System::String::Format("Era changed to {0}, Setuping MAP POPUP BEHAVIOUR", evt.EraId.ToString()));
    SetupEraMapData(evt.EraId);
}

} // namespace Game::Presentation::UI::Popups
