/*
 * Keeps the region scene's location views, the table of train routes per location and the queue of
 * cinematic reveals. The region-loaded event drives the set-up: the views are found and
 * initialised, the reveals checked, the route table built and listeners told last. A reveal runs
 * as a chain: ShowNewOrVisualUpgradeLocation starts one NextLocationToShow routine, which takes
 * one view off a queue and on its normal way out calls back, until both queues are empty and the
 * camera, markers and popup are released. The two queues, the waiting flag and the remembered
 * marker state are shared by these steps. References to views and to the manager are resolved
 * again after waits, because either can be destroyed meanwhile.
 */
#include "Scripts/Game/Presentation/Region/RegionLocationsManager.h"

#include <algorithm>
#include <memory>

#include "Engine/Math/Quaternion.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocationSpeechDefinition.h"
#include "Scripts/Definitions/LocationVisualDefinition.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Location/LocationCommands.h"
#include "Scripts/Game/Model/Location/LocationModel.h"
#include "Scripts/Game/Model/LocationVisualUpgrade/LocationVisualUpgradeModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/CameraManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/RegionManager.h"
#include "Scripts/Game/Presentation/Managers/VisualUpgradeManager.h"
#include "Scripts/Game/Presentation/Region/RegionPathfindingManager.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Popups/DialoguePopup/DialoguePopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/RegionPopup/RegionPopupBehaviour.h"

namespace Game::Presentation::Region {

using Model::Identifiers::LocationId;
using Managers::CinematicEvents;

namespace {

// The camera's look at a location without a view target of its own nor any live virtual camera.
constexpr float DefaultRevealPitch = 50.0F;
constexpr float DefaultRevealYaw = -30.0F;
// Used when the camera aims at the marker origin only; a stage's own view target gets distance 0
// instead.
constexpr float RevealDistanceWithoutTarget = 200.0F;

// Missing services, a missing game model and an unknown model all come back as null, so callers
// need to test one pointer only.
template <class T>
const T* ModelOf(const PresentationServices* services) {
    const auto* models = services != nullptr ? services->GameModel : nullptr;
    return models != nullptr ? models->template GetReadOnly<T>() : nullptr;
}

// Takes the first enabled camera in search order without comparing priorities; null when none is
// enabled.
Engine::VirtualCamera* FirstActiveVirtualCamera() {
    for (Engine::VirtualCamera* camera : Engine::Object::FindObjectsOfType<Engine::VirtualCamera>()) {
        if (camera->IsActiveAndEnabled()) return camera;
    }
    return nullptr;
}

} // namespace

// Bound services win over the context's. The answer is looked up on every call and can be null, so
// each caller has to test it.
const PresentationServices* RegionLocationsManager::Services() const {
    if (_services != nullptr) return _services;
    PresentationContext* context = Context();
    return context != nullptr ? &context->Services() : nullptr;
}

Quarrowe::Common::EventAggregator* RegionLocationsManager::Bus() const {
    const PresentationServices* services = Services();
    return services != nullptr ? services->EventAggregator : nullptr;
}

// The bus is remembered because Services() could later answer differently, and the handlers must
// be removed from the very bus they were added to. Without a bus here nothing is subscribed, and
// there is no later attempt.
void RegionLocationsManager::Awake() {
    _subscribedBus = Bus();
    if (_subscribedBus == nullptr) return;
    _subscribedBus->Register<Model::Region::RegionModelEvents::RegionLoadedEvent>(
        Quarrowe::Common::MakeHandler<&RegionLocationsManager::OnRegionLoaded>(this), 0);
    _subscribedBus->Register<Model::Job::JobModelEvents::JobCreatedEvent>(
        Quarrowe::Common::MakeHandler<&RegionLocationsManager::OnJobCreated>(this), 0);
    _subscribedBus->Register<UI::Popup::OnPopupOpened>(
        Quarrowe::Common::MakeHandler<&RegionLocationsManager::OnRegionPopupOpened>(this), 0);
    _subscribedBus->Register<Model::Job::JobModelEvents::JobsCompletedEvent>(
        Quarrowe::Common::MakeHandler<&RegionLocationsManager::OnJobCompleted>(this), 0);
    _subscribedBus->Register<CinematicEvents::CinematicUnblocked>(
        Quarrowe::Common::MakeHandler<&RegionLocationsManager::OnCinematicsUnblocked>(this), 0);
    _subscribedBus->Register<Game::Behaviour::OnScreenChangedEvent>(
        Quarrowe::Common::MakeHandler<&RegionLocationsManager::OnScreenChanged>(this), 0);
}

void RegionLocationsManager::OnDestroy() {
    // Comes before the bus test so that it runs in every case: a manager destroyed in the middle
    // of a reveal would otherwise leave the marker canvas hidden, since only the end of a reveal
    // gives it back.
    SetMarkersActive(true);
    if (_subscribedBus == nullptr) return;
    // These calls mirror Awake pair by pair, with the same event type and the same method. An
    // event added there needs its counterpart here, or the bus would keep a handler to a destroyed
    // manager.
    _subscribedBus->Unregister<Model::Region::RegionModelEvents::RegionLoadedEvent>(
        Quarrowe::Common::MakeHandler<&RegionLocationsManager::OnRegionLoaded>(this));
    _subscribedBus->Unregister<Model::Job::JobModelEvents::JobCreatedEvent>(
        Quarrowe::Common::MakeHandler<&RegionLocationsManager::OnJobCreated>(this));
    _subscribedBus->Unregister<UI::Popup::OnPopupOpened>(
        Quarrowe::Common::MakeHandler<&RegionLocationsManager::OnRegionPopupOpened>(this));
    _subscribedBus->Unregister<Model::Job::JobModelEvents::JobsCompletedEvent>(
        Quarrowe::Common::MakeHandler<&RegionLocationsManager::OnJobCompleted>(this));
    _subscribedBus->Unregister<CinematicEvents::CinematicUnblocked>(
        Quarrowe::Common::MakeHandler<&RegionLocationsManager::OnCinematicsUnblocked>(this));
    _subscribedBus->Unregister<Game::Behaviour::OnScreenChangedEvent>(
        Quarrowe::Common::MakeHandler<&RegionLocationsManager::OnScreenChanged>(this));
    _subscribedBus = nullptr;
}

void RegionLocationsManager::OnRegionLoaded(const Model::Region::RegionModelEvents::RegionLoadedEvent& evt) {
    // A region is loaded once per manager.
    if (_regionLoadedHandled) return;
    // Set before the work starts, so a second load event raised during the set-up is ignored too.
    _regionLoadedHandled = true;
    _regionId = evt.RegionId;
    const PresentationServices* services = Services();
    if (services != nullptr && services->ScreenManager != nullptr) {
        // An empty answer from the screen manager keeps the event's region. The id must be final
        // before the route table is built, because jobs and routes are both asked for by it.
        if (auto active = services->ScreenManager->ActiveRegionId()) _regionId = *active;
    }
    RegisterLocations();
    _trainRoutesAtLocation = GetTrainRoutesAtLocations();
    if (Quarrowe::Common::EventAggregator* bus = Bus()) {
        // Triggered last: listeners may read Locations() and TrainRoutesAtLocation() as soon as
        // they hear it.
        bus->Trigger(std::make_shared<RegionEvents::LoadedLocationAndTrainData>());
    }
}

// The list is cleared first, so repeated calls do not double the views. The reveal queues hold
// references of their own and are not disturbed by the rebuild.
void RegionLocationsManager::FindLocations() {
    _locations.clear();
    for (RegionLocationBehaviour* view : GetComponentsInChildren<RegionLocationBehaviour>(true)) {
        _locations.emplace_back(view);
    }
}

void RegionLocationsManager::RegisterLocations() {
    FindLocations();
    for (const auto& location : _locations) {
        // All views are initialised before the reveal check, because Init refreshes a view from
        // the model while the check puts views waiting to be shown as new back to index 0. The
        // other way round, Init could overwrite that look.
        if (RegionLocationBehaviour* view = location.Get()) view->Init();
    }
    CheckForCinematicVisualUpgrades();
}

// Joins jobs to locations through their definitions, and routes to jobs by job definition id. With
// jobs A and B at location L, job C at M, and routes r1 (B), r2 (C), r3 (A), the table is L: r3,
// r1 and M: r2, since the job order decides before the route order.
RegionLocationsManager::RoutesTable RegionLocationsManager::GetTrainRoutesAtLocations() const {
    RoutesTable table;
    const PresentationServices* services = Services();
    // Without these the table is empty. A missing route model is milder: the locations still get
    // entries, with empty lists.
    if (services == nullptr || services->JobModel == nullptr || services->Definitions == nullptr ||
        !_regionId.HasValue()) {
        return table;
    }
    const std::vector<Model::TrainRoute::TrainRouteData> routes =
        services->TrainRouteModel != nullptr ? services->TrainRouteModel->GetTrainRoutesInRegion(_regionId)
                                             : std::vector<Model::TrainRoute::TrainRouteData>{};
    for (const Model::Job::JobData& job : services->JobModel->GetJobsInRegion(_regionId)) {
        const auto row = services->Definitions->Find<::Definitions::JobDefinition>(job.DefinitionId.Id());
        // A job whose definition cannot be found is left out; its location has an entry only if
        // another job there provides one.
        if (row == nullptr) continue;
        const LocationId location = row->LocationId();
        auto entry = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == location; });
        // Two jobs at one location share its entry: their routes follow each other in job order.
        if (entry == table.end()) entry = table.insert(table.end(), {location, RouteList{}});
        // A job without routes still leaves its location an empty list, so RoutesAt returns a
        // pointer to an empty list there, not null.
        for (const auto& route : routes) {
            if (route.JobDefinitionId == job.DefinitionId) entry->second.push_back(route);
        }
    }
    return table;
}

void RegionLocationsManager::OnJobCreated(const Model::Job::JobModelEvents::JobCreatedEvent&) {
    // Replaces the whole table, so pointers obtained from RoutesAt before this event must not be
    // used after it.
    _trainRoutesAtLocation = GetTrainRoutesAtLocations();
}

// The pointer leads into the table itself: changes made through it are kept until the table is
// next rebuilt.
RegionLocationsManager::RouteList* RegionLocationsManager::RoutesAt(const LocationId& locationId) {
    for (auto& [location, routes] : _trainRoutesAtLocation) {
        if (location == locationId) return &routes;
    }
    return nullptr;
}

void RegionLocationsManager::SetupLocationsNavigationPoints(RegionPathfindingManager& pathfindingManager) {
    for (const auto& view : _locations) {
        if (!view) continue;
        // Decided once per view and applied to all its points: with three build rail points of
        // which one is still locked, all three graph points are marked locked by location.
        const bool lockedByLocation = !view->LocationHasUnlockedPoints();
        for (const auto& railPoint : view->BuildRailpoints) {
            if (!railPoint) continue;
            Model::Train::NavigationPoint* point = pathfindingManager.GetVertex(railPoint->Position)->NavigationPoint();
            railPoint->AssignedNavigationPoint = point;
            point->SetLockedByLocation(lockedByLocation);
        }
    }
}

// A location without build rail points counts as unlocked and is included as well.
std::vector<RegionLocationBehaviour*> RegionLocationsManager::UnlockedLocations() const {
    std::vector<RegionLocationBehaviour*> unlocked;
    for (const auto& view : _locations) {
        if (view && view->LocationHasUnlockedPoints()) unlocked.push_back(view.Get());
    }
    return unlocked;
}

// A linear search that returns the first view with the id, or null. Views destroyed since the last
// search are skipped.
RegionLocationBehaviour* RegionLocationsManager::GetLocationBehaviourById(const LocationId& locationId) const {
    for (const auto& view : _locations) {
        if (view && view->LocationId() == locationId) return view.Get();
    }
    return nullptr;
}

bool RegionLocationsManager::IsRailPointABuildLocation(const Model::Trainyard::RailPoint* railPoint) const {
    return std::any_of(_locations.begin(), _locations.end(),
                       [railPoint](const auto& view) { return view && view->IsBuildRailPoint(railPoint); });
}

void RegionLocationsManager::OnJobCompleted(const Model::Job::JobModelEvents::JobsCompletedEvent&) {
    // The event's content is not used; all views are checked again, whichever job was completed.
    CheckForCinematicVisualUpgrades();
}

void RegionLocationsManager::OnRegionPopupOpened(const UI::Popup::OnPopupOpened& evt) {
    // The start of a reveal can only reach a popup that is already open. One opened during the
    // reveal is brought into line here, and one opened outside it gets its back button back.
    if (evt.PopupId == UI::Popup::PopupIds::Region) SetRegionPopupIgnoreBackButton(_inCinematic);
}

void RegionLocationsManager::SetRegionPopupIgnoreBackButton(bool ignore) {
    auto* popup = Quarrowe::Common::Popups::PopupManager::Instance().Get<UI::Popups::RegionPopupBehaviour>();
    if (popup == nullptr) return;
    // The selection is dropped for either value, so both the start and the end of a reveal leave
    // the popup without a selected location.
    popup->DeselectLocation();
    popup->SetIgnoreBackButton(ignore);
}

void RegionLocationsManager::OnCinematicsUnblocked(const CinematicEvents::CinematicUnblocked&) {
    PresentationContext* context = Context();
    const Managers::MarkerManager* markers = context != nullptr ? context->Markers() : nullptr;
    // Must be read before the markers are hidden on the next line, since this is the state the end
    // of the reveal restores. Without a marker manager it counts as active.
    _markersActiveState = markers == nullptr || markers->IsActive();
    SetMarkersActive(false);
    ShowNewOrVisualUpgradeLocation();
}

void RegionLocationsManager::OnScreenChanged(const Game::Behaviour::OnScreenChangedEvent& evt) {
    if (!_waitingForRegionScreen || evt.ToScreen != Managers::ScreenEnum::Region) return;
    // Cleared before the call, not after: the call sets the flag again if the region screen turns
    // out not to be active yet, and a later clearing would lose that.
    _waitingForRegionScreen = false;
    ShowNewOrVisualUpgradeLocation();
}

// Without services or a screen manager the answer is false, so a reveal waits instead of playing.
bool RegionLocationsManager::IsRegionScreenActive() const {
    const PresentationServices* services = Services();
    return services != nullptr && services->ScreenManager != nullptr &&
           services->ScreenManager->ActiveScreen() == Managers::ScreenEnum::Region;
}

void RegionLocationsManager::SetMarkersActive(bool active) const {
    PresentationContext* context = Context();
    if (Managers::MarkerManager* markers = context != nullptr ? context->Markers() : nullptr) markers->SetActive(active);
}

void RegionLocationsManager::CheckForCinematicVisualUpgrades() {
    FindLocations();
    const PresentationServices* services = Services();
    const auto* upgrades = ModelOf<Model::LocationVisualUpgrade::ILocationVisualUpgradeModel>(services);
    const auto* locations = ModelOf<Model::Location::ILocationModel>(services);
    PresentationContext* context = Context();
    const Managers::RegionManager* regions = context != nullptr ? context->RegionManager() : nullptr;
    bool queued = false;
    for (const auto& location : _locations) {
        RegionLocationBehaviour* view = location.Get();
        if (view == nullptr) continue;
        const LocationId id = view->LocationId();
        // The location must also be in the location model, because the reveal reads its current
        // stage from there.
        const bool upgrade = upgrades != nullptr && locations != nullptr && upgrades->HasVisualUpgradeAvailable(id) &&
                             locations->GetLocation(id) != nullptr;
        // A view already waiting for its reveal is not queued twice: one reveal collects one stage.
        const auto queuedIn = [&location](const std::vector<Engine::Ref<RegionLocationBehaviour>>& queue) {
            return std::find(queue.begin(), queue.end(), location) != queue.end();
        };
        // Skipped views do not set queued, so a check that finds only views already in a queue
        // does not start another routine.
        if (queuedIn(_CINEMATIC_locationsToShowUpgrade) || queuedIn(_CINEMATIC_locationsToShowNew)) continue;
        // A view that qualifies for both goes into the upgrade queue only.
        if (upgrade) {
            _CINEMATIC_locationsToShowUpgrade.push_back(location);
            queued = true;
        } else if (regions != nullptr && regions->IsLocationToShowNew(id)) {
            // Flag and index 0 together hold the bare look until the reveal; NextLocationToShow
            // undoes both by clearing the flag and showing index 1.
            view->SetNewLocationHackToShowNew(true);
            view->SetVisualIndex(0, false);
            _CINEMATIC_locationsToShowNew.push_back(location);
            queued = true;
        }
    }
    const auto* visualUpgrades = context != nullptr ? context->GetManager<Managers::VisualUpgradeManager>() : nullptr;
    // While reveals are blocked the queues stay filled, and OnCinematicsUnblocked plays them
    // later. A missing visual upgrade manager counts as not blocked.
    if (!queued || (visualUpgrades != nullptr && visualUpgrades->CinematicsBlocked)) return;
    // Set before anything else, because OnRegionPopupOpened reads it for a popup that opens during
    // the reveal.
    _inCinematic = true;
    const Managers::MarkerManager* markers = context != nullptr ? context->Markers() : nullptr;
    _markersActiveState = markers == nullptr || markers->IsActive();
    SetMarkersActive(false);
    SetRegionPopupIgnoreBackButton(true);
    ShowNewOrVisualUpgradeLocation();
}

// Each call handles one step. With two upgrades and one new location queued, three calls start a
// routine each and the fourth finds both queues empty and ends the reveal.
void RegionLocationsManager::ShowNewOrVisualUpgradeLocation() {
    if (!_CINEMATIC_locationsToShowUpgrade.empty() || !_CINEMATIC_locationsToShowNew.empty()) {
        if (!IsRegionScreenActive()) {
            // Nothing is taken off the queues here; OnScreenChanged calls this method again when
            // the region screen is shown.
            _waitingForRegionScreen = true;
            return;
        }
        SetMarkersActive(false);
        if (Quarrowe::Common::EventAggregator* bus = Bus()) bus->Trigger(CinematicEvents::CinematicShow{false});
        Engine::StartRoutine(this, NextLocationToShow());
        return;
    }
    _inCinematic = false;
    // Restores the remembered state instead of simply switching the markers on, so markers that
    // were already hidden before the reveal stay hidden.
    SetMarkersActive(_markersActiveState);
    SetRegionPopupIgnoreBackButton(false);
    // Set only by FlyCameraTo. When reveals are unblocked with nothing queued, the flag is false
    // and the world camera is left where it is.
    if (_cinematicLocationShown) {
        _cinematicLocationShown = false;
        if (Quarrowe::Common::EventAggregator* bus = Bus())
            bus->Trigger(
                std::make_shared<Camera::WorldCameraEvents::CameraSetPositionInstantlyEvent>(_lastUnlockPosition));
    }
    if (Quarrowe::Common::EventAggregator* bus = Bus()) bus->Trigger(CinematicEvents::CinematicHide{false});
    PresentationContext* context = Context();
    if (Managers::CameraManager* cameras = context != nullptr ? context->CameraManager() : nullptr)
        cameras->DeactivatePreset(Managers::CameraPresetTypeEnum::region_location);
}

void RegionLocationsManager::FlyCameraTo(RegionLocationBehaviour& view, int visualIndex) {
    Engine::Transform* target = nullptr;
    const bool hasViewTarget = view.GetViewTargetForVisualIndex(visualIndex, target);
    // The rotation is chosen in three steps: that of the stage's view target, else that of the
    // first enabled virtual camera, else this default. The live camera's rotation keeps the
    // current viewing angle when the location has none of its own.
    Engine::Quaternion rotation = Engine::Quaternion::Euler(DefaultRevealPitch, DefaultRevealYaw, 0.0F);
    if (hasViewTarget) {
        rotation = target->Rotation();
    } else if (const Engine::VirtualCamera* live = FirstActiveVirtualCamera()) {
        rotation = live->Transform()->Rotation();
    }
    PresentationContext* context = Context();
    if (Managers::CameraManager* cameras = context != nullptr ? context->CameraManager() : nullptr) {
        cameras->ActivatePreset(Managers::CameraPresetTypeEnum::region_location, target, Engine::Vector3(), nullptr,
                                false);
        cameras->UpdateActiveCameraDistanceRotation(hasViewTarget ? 0.0F : RevealDistanceWithoutTarget, rotation);
    }
    _cinematicLocationShown = true;
    // Takes the marker origin even when the camera looked at a view target; the world camera is
    // put here at the end. A view without an origin leaves the previous position in place.
    if (const Engine::Transform* origin = view.GetMarkerTransform()) _lastUnlockPosition = origin->Position();
}

Engine::Routine RegionLocationsManager::NextLocationToShow() {
    if (!_CINEMATIC_locationsToShowUpgrade.empty()) {
        // Held as a reference, not a plain pointer, because the view can be destroyed during the
        // wait and is resolved only after it.
        const Engine::Ref<RegionLocationBehaviour> location = _CINEMATIC_locationsToShowUpgrade.front();
        // Taken off before the first wait. If the routine stops before the command below, the
        // stage has not been collected, so a later check can queue the view again.
        _CINEMATIC_locationsToShowUpgrade.erase(_CINEMATIC_locationsToShowUpgrade.begin());
        co_await Engine::WaitForSecondsRealtime(1.0);
        if (!IsRegionScreenActive()) co_return;
        const PresentationServices* services = Services();
        const auto* locations = ModelOf<Model::Location::ILocationModel>(services);
        RegionLocationBehaviour* view = location.Get();
        const Model::Location::LocationData* data =
            view != nullptr && locations != nullptr ? locations->GetLocation(view->LocationId()) : nullptr;
        // If the view is gone or the location is no longer in the model, the camera and the
        // command are skipped and the routine just waits before moving on to the next location.
        if (view != nullptr && data != nullptr) {
            // The id and the stage are copied before the next wait, because neither the view nor
            // the model's data may be relied on after it.
            const LocationId id = view->LocationId();
            const int visualIndex = data->VisualIndex;
            FlyCameraTo(*view, visualIndex);
            co_await Engine::WaitForSecondsRealtime(2.0);
            if (!IsRegionScreenActive()) co_return;
            std::vector<std::shared_ptr<const ::Definitions::LocationSpeechDefinition>> speech;
            // No null test for services is needed: data can only be found through ModelOf, which
            // needs them.
            if (services->Definitions != nullptr) {
                // The speech belongs to the stage about to be shown, not the current one: at
                // VisualIndex 2 the camera flies to the target for 2, while the row asked for is
                // 3.
                const auto next = ::Definitions::LocationVisualDefinitionExtension::GetNthLocationVisualDefinition(
                    *services->Definitions, id, visualIndex + 1);
                if (next != nullptr && next->SpeechGroupId().HasValue()) {
                    speech = ::Definitions::LocationSpeechDefinitionExtension::GetLocationSpeechDefinitions(
                        *services->Definitions, next->SpeechGroupId());
                }
            }
            // Only the model is changed here; its change events make the view refresh itself with
            // animation.
            if (PresentationContext* context = Context()) {
                Model::Location::LocationIncrementVisualIndexInput input;
                input.LocationDefinitionId = id;
                context->ProcessCommand(input);
            }
            if (!speech.empty()) {
                co_await Engine::WaitForSecondsRealtime(5.0);
                if (!IsRegionScreenActive()) co_return;
                if (PresentationContext* context = Context()) {
                    // The popup can outlive the manager, so the callback holds a reference and
                    // does nothing once the manager is gone.
                    const Engine::Ref<RegionLocationsManager> self(this);
                    context->NewPopups().Open(UI::Popups::DialoguePopupParameters(
                        std::move(speech),
                        [self] {
                            if (RegionLocationsManager* manager = self.Get()) manager->ShowNewOrVisualUpgradeLocation();
                        },
                        true, true));
                }
                // The routine ends here without the usual call at the bottom; the dialogue's
                // callback makes it instead, so the next location waits for the dialogue. Calling
                // it here too would run two chains at once.
                if (Quarrowe::Common::EventAggregator* bus = Bus()) bus->Trigger(CinematicEvents::CinematicHide{false});
                co_return;
            }
        }
        co_await Engine::WaitForSecondsRealtime(4.0);
    } else if (!_CINEMATIC_locationsToShowNew.empty()) {
        const Engine::Ref<RegionLocationBehaviour> location = _CINEMATIC_locationsToShowNew.front();
        _CINEMATIC_locationsToShowNew.erase(_CINEMATIC_locationsToShowNew.begin());
        co_await Engine::WaitForSecondsRealtime(1.0);
        if (!IsRegionScreenActive()) co_return;
        if (RegionLocationBehaviour* view = location.Get()) FlyCameraTo(*view, 0);
        co_await Engine::WaitForSecondsRealtime(1.0);
        if (!IsRegionScreenActive()) co_return;
        // Resolved afresh, since the view may have been destroyed during the wait.
        if (RegionLocationBehaviour* view = location.Get()) {
            PresentationContext* context = Context();
            // Removed only now that the location is really being shown: a reveal that stopped
            // earlier leaves it listed, and a later check can queue it again.
            if (Managers::RegionManager* regions = context != nullptr ? context->RegionManager() : nullptr)
                regions->RemoveLocationToShowNew(view->LocationId());
            // Cleared before the new index is set, because the flag stands for the bare look that
            // the animated change to index 1 replaces.
            view->SetNewLocationHackToShowNew(false);
            view->SetVisualIndex(1, true);
        }
        co_await Engine::WaitForSecondsRealtime(4.0);
    } else {
        // The routine is started only with a filled queue, so this covers queues emptied in
        // between: it waits, and the call below ends the reveal.
        co_await Engine::WaitForSecondsRealtime(4.0);
    }
    // The screen is tested again in there. If the player left during the last wait and more is
    // queued, the reveal is put on hold and goes on when the region screen returns.
    ShowNewOrVisualUpgradeLocation();
}

} // namespace Game::Presentation::Region
