/*
 * Keeps a location of the region scene in step with the models: its mesh stage, its locked rail
 * points and the marker over it. Init finds the definition and registers for events, and matching
 * events lead to Refresh, which drops the old marker and takes the unlocked or the locked path.
 * Both paths set the visual index first and then create a marker if one is due. A tap on the
 * marker comes back through Callback and opens a popup or sends a command. The paths also leave
 * behind _noDataVisualIndex, which the debug marker reads.
 */
#include "Scripts/Game/Presentation/Region/RegionLocationBehaviour.h"

#include <algorithm>

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationSpeechDefinition.h"
#include "Scripts/Definitions/LocationVisualDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Location/LocationCommands.h"
#include "Scripts/Game/Model/Location/LocationModel.h"
#include "Scripts/Game/Model/LocationVisualUpgrade/LocationVisualUpgradeModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Model/UnlockKey/IUnlockKeyModel.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/VisualUpgradeManager.h"
#include "Scripts/Game/Presentation/UI/Markers/Region/RegionMarker.h"
#include "Scripts/Game/Presentation/UI/OffscreenIndicators/StationOffscreenIndicators.h"
#include "Scripts/Game/Presentation/UI/Popups/DialoguePopup/DialoguePopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/RegionPopup/RegionPopupBehaviour.h"
#include "Scripts/Game/Presentation/World/MeshSwitchers/MeshSwitchAnimParameters.h"

namespace Game::Presentation::Region {

namespace {

// Yields null without a context or a game model, so callers need to test only the result.
template <class T>
T* ModelOf(PresentationContext* context) {
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    return models != nullptr ? models->template GetReadOnly<T>() : nullptr;
}

Engine::Vector3 LocalPositionOf(const Engine::Ref<Engine::Transform>& origin) {
    const Engine::Transform* transform = origin.Get();
    return transform != nullptr ? transform->LocalPosition() : Engine::Vector3();
}

} // namespace

// Clamps the stage to the list: with three rail points, stage 5 picks entry 2 and stage -1 picks
// entry 0. An empty list leaves LocationRailpoint as it was.
void RegionLocationBehaviour::SetRailPointLocation(int visualIndex) {
    if (LocationRailpoints.empty()) return;
    const int last = static_cast<int>(LocationRailpoints.size()) - 1;
    LocationRailpoint = LocationRailpoints[static_cast<std::size_t>(std::clamp(visualIndex, 0, last))];
}

// Clamps like SetRailPointLocation. CreateMarker reads _markerOrigin when it places a marker, so a
// new stage's origin has to be set before that call.
void RegionLocationBehaviour::SetMarkerOrigin(int visualIndex) {
    if (MarkerOrigins.empty()) return;
    const int last = static_cast<int>(MarkerOrigins.size()) - 1;
    _markerOrigin = MarkerOrigins[static_cast<std::size_t>(std::clamp(visualIndex, 0, last))];
}

// Without a definition row the location stays inert, because Refresh returns at once. A repeated
// Init looks the row up again and refreshes, but _initialised keeps it from registering the
// handlers twice.
void RegionLocationBehaviour::Init() {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    _locationDefinition =
        definitions != nullptr ? definitions->Find<::Definitions::LocationDefinition>(_locationId) : nullptr;
    if (_locationDefinition == nullptr) {
        Log::Warning("Location " + _locationId + " is not defined.");
        return;
    }
    if (!_initialised) {
        RegisterEvent<&RegionLocationBehaviour::OnLocationChanged>();
        RegisterEvent<&RegionLocationBehaviour::OnVisualUpgradeChanged>();
        RegisterEvent<&RegionLocationBehaviour::OnKeysChanged>();
        RegisterEvent<&RegionLocationBehaviour::OnJobsChanged>();
        RegisterEvent<&RegionLocationBehaviour::OnMegaJobAdded>();
        RegisterEvent<&RegionLocationBehaviour::OnDebugTextsToggledEvent>();
        _initialised = true;
    }
    Refresh(false);
    // The context cannot be null here: without one the definition lookup finds nothing and Init
    // has already returned.
    if (auto* storage = context->Services().ClientStorage) storage->SetRegionLocationSeen(LocationId());
}

// Mirrors the registrations in Init one for one, so a handler added there needs its line here too.
// A location that never got through Init has nothing to unregister.
void RegionLocationBehaviour::OnDestroy() {
    if (!_initialised || Context() == nullptr) return;
    _initialised = false;
    UnregisterEvent<&RegionLocationBehaviour::OnLocationChanged>();
    UnregisterEvent<&RegionLocationBehaviour::OnVisualUpgradeChanged>();
    UnregisterEvent<&RegionLocationBehaviour::OnKeysChanged>();
    UnregisterEvent<&RegionLocationBehaviour::OnJobsChanged>();
    UnregisterEvent<&RegionLocationBehaviour::OnMegaJobAdded>();
    UnregisterEvent<&RegionLocationBehaviour::OnDebugTextsToggledEvent>();
}

// Changes of other locations are ignored. Passing true lets the meshes animate to the new stage,
// unlike the first Refresh from Init.
void RegionLocationBehaviour::OnLocationChanged(const LocationChangedEvent& evt) {
    if (evt.LocationId == LocationId()) Refresh(true);
}

void RegionLocationBehaviour::OnVisualUpgradeChanged(const VisualUpgradeChangedEvent& evt) {
    if (evt.LocationId == LocationId()) Refresh(true);
}

// The event carries the mega job but not its location, so the definition row is looked up to find
// it. A mega job without a row is ignored.
void RegionLocationBehaviour::OnMegaJobAdded(const MegaJobAddedEvent& evt) {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (definitions == nullptr || evt.MegaJobData == nullptr) return;
    const auto row = definitions->Find<::Definitions::MegaJobLocomotiveDefinition>(evt.MegaJobData->DefinitionId.Id());
    if (row != nullptr && row->LocationId() == LocationId()) Refresh(true);
}

// Asks for jobs, locomotive mega jobs and wagon mega jobs in turn and stops at the first hit. A
// missing model counts as having no work.
bool RegionLocationBehaviour::HasWork() const {
    PresentationContext* context = Context();
    if (context == nullptr) return false;
    const PresentationServices& services = context->Services();
    const Model::Identifiers::LocationId location = LocationId();
    if (services.JobModel != nullptr && !services.JobModel->GetJobsInLocation(location).empty()) return true;
    if (services.MegaJobModel != nullptr && !services.MegaJobModel->GetAvailableMegaJobsInLocation(location).empty())
        return true;
    const auto* wagonMegaJobs = ModelOf<Model::MegaJob::IWagonMegaJobModel>(context);
    return wagonMegaJobs != nullptr && !wagonMegaJobs->GetAvailableMegaJobsInLocation(location).empty();
}

// Rebuilds the whole view from the models instead of patching it, so it does not matter which
// event led here. The animate flag reaches the unlocked path only; the locked path switches meshes
// without animation.
void RegionLocationBehaviour::Refresh(bool animate) {
    PresentationContext* context = Context();
    // Inert until Init found the location's row.
    if (context == nullptr || _locationDefinition == nullptr) return;
    // Remove is given the same transform that CreateMarker uses, so the old marker has to go
    // before either path below creates a new one.
    if (_regionMarker) {
        if (Managers::MarkerManager* markers = context->Markers()) markers->Remove(Transform());
    }
    _regionMarker.Reset();
    const auto* locations = ModelOf<Model::Location::ILocationModel>(context);
    const Model::Location::LocationData* data = locations != nullptr ? locations->GetLocation(LocationId()) : nullptr;
    // Having data in the location model is what counts as unlocked here.
    if (data != nullptr) {
        RefreshUnlocked(*data, animate);
    } else {
        RefreshLocked();
    }
    // Runs last because the debug marker takes _noDataVisualIndex and the marker origin as the
    // path above left them. A debug marker that already exists is not rebuilt.
    if (ShowsDebugTexts() && !_debugRegionMarker) OnDebugTextsToggled();
}

// The order matters: SetVisualIndex stores the stage, the rail point and marker origin are picked
// from it, and the marker is then placed at that origin. For the build rail points, a
// RailMaxVisualIndex of 3 means stages 0 to 2 keep them locked and stage 3 opens them.
void RegionLocationBehaviour::RefreshUnlocked(const Model::Location::LocationData& data, bool animate) {
    if (RailPoint* stop = LocationRailpoint.Get()) stop->SetLockedByBuildingLevel(false);
    // The location's own track opens once its stage reaches the rail maximum.
    LockBuildRailpoints(data.VisualIndex < _locationDefinition->RailMaxVisualIndex);
    SetVisualIndex(data.VisualIndex, animate);
    SetRailPointLocation(_currentVisualIndex);
    SetMarkerOrigin(_currentVisualIndex);
    // An available upgrade outranks work, so a location with both shows only the upgrade marker. A
    // disabled location, or one with neither, shows none.
    if (data.Enabled) {
        const auto* upgrades = ModelOf<Model::LocationVisualUpgrade::ILocationVisualUpgradeModel>(Context());
        if (upgrades != nullptr && upgrades->HasVisualUpgradeAvailable(LocationId())) {
            if (auto* marker = CreateMarker(Callback([](RegionLocationBehaviour& view) { view.OnClickVisualUpgrade(); })))
                marker->ShowUpgradeState();
        } else if (HasWork()) {
            if (auto* marker = CreateMarker(Callback([](RegionLocationBehaviour& view) { view.OnClickOpen(false); })))
                marker->ShowDefaultState();
        }
    }
    // The indicator belongs to a location that can be unlocked but is not yet, so one left from
    // that state goes now.
    HideOffscreenNewIndicator();
    _noDataVisualIndex = 0;
}

// Chooses the look of a location without data. When it cannot be unlocked it shows the first
// visual definition and no marker; when it can, the second one with the new marker.
// _noDataVisualIndex records the choice as 1 or 2, and as 0 for the fallback at the end.
void RegionLocationBehaviour::RefreshLocked() {
    PresentationContext* context = Context();
    auto* definitions = context->Services().Definitions;
    const Model::Identifiers::LocationId id = LocationId();
    using Visuals = ::Definitions::LocationVisualDefinitionExtension;
    const auto first = definitions != nullptr ? Visuals::GetFirstLocationVisualDefinition(*definitions, id) : nullptr;
    const auto second = definitions != nullptr ? Visuals::GetSecondLocationVisualDefinition(*definitions, id) : nullptr;
    const auto& keys = _locationDefinition->UnlockByKeys();
    const auto* unlockKeys = ModelOf<Model::UnlockKey::IUnlockKeyModel>(context);
    // A location without unlock keys is never unlockable here.
    const bool unlockable = !keys.empty() && unlockKeys != nullptr && unlockKeys->HasAllKeys(keys);
    LockBuildRailpoints(true);
    if (!_newLocationHackVisualActive && !unlockable && first != nullptr) {
        SetVisualIndex(first->VisualIndex, false);
        HideOffscreenNewIndicator();
        _noDataVisualIndex = 1;
        return;
    }
    if (!_newLocationHackVisualActive && unlockable && second != nullptr) {
        SetVisualIndex(second->VisualIndex, false);
        ShowNewMarker();
        _noDataVisualIndex = 2;
        return;
    }
    // Reached when the fitting visual definition is missing or _newLocationHackVisualActive is
    // set. The mesh falls back to stage 0, but the keys still decide about the marker: a location
    // with all its keys gets it here too.
    SetVisualIndex(0, false);
    if (unlockable) {
        ShowNewMarker();
    } else {
        HideOffscreenNewIndicator();
    }
    _noDataVisualIndex = 0;
}

// The marker is given the origin's local position, while the indicator gets the origin transform
// itself, which is null when no origin is set. The indicator is requested even if no marker could
// be created.
void RegionLocationBehaviour::ShowNewMarker() {
    if (auto* marker = CreateMarker(Callback([](RegionLocationBehaviour& view) { view.OnClickUnlock(); })))
        marker->ShowNewState();
    ShowOffscreenNewIndicator(_markerOrigin.Get());
}

void RegionLocationBehaviour::LockBuildRailpoints(bool locked) {
    for (const auto& point : BuildRailpoints) {
        if (RailPoint* railPoint = point.Get()) railPoint->SetLockedByBuildingLevel(locked);
    }
}

// The index is stored even without any mesh switcher, since the rail point and marker origin are
// picked from it.
void RegionLocationBehaviour::SetVisualIndex(int visualIndex, bool animate) {
    _currentVisualIndex = visualIndex;
    PresentationContext* context = Context();
    auto* upgrades = context != nullptr ? context->GetManager<Managers::VisualUpgradeManager>() : nullptr;
    for (const auto& entry : _meshSwitchers) {
        World::MeshSwitcherBehaviour* switcher = entry.Get();
        if (switcher == nullptr) continue;
        // Set up anew for each switcher, so that animation data found on one does not carry over
        // to the next. The switcher's own data replaces the default only when animating.
        World::MeshSwitchAnimParameters parameters =
            upgrades != nullptr ? upgrades->LocationDefaultAnimation() : World::MeshSwitchAnimParameters{};
        if (animate) {
            if (auto* own = switcher->SceneObject()->GetComponentInChildren<World::MeshSwitchAnimData>(true))
                parameters = own->MeshSwitchAnimation;
        }
        switcher->SelectMesh(visualIndex, animate, &parameters);
    }
}

// Wraps an action for use by markers and popups, which may call it much later. It captures a
// reference instead of a plain pointer and resolves it at the call; if that no longer yields the
// location, nothing runs.
std::function<void()> RegionLocationBehaviour::Callback(std::function<void(RegionLocationBehaviour&)> action) {
    const Engine::Ref<RegionLocationBehaviour> self(this);
    return [self, action = std::move(action)] {
        if (RegionLocationBehaviour* view = self.Get()) action(*view);
    };
}

// Returns null without a marker manager or a definition, so callers test the result before setting
// a state. The reference kept in _regionMarker tells the next Refresh that there is a marker to
// remove.
UI::Markers::RegionMarker* RegionLocationBehaviour::CreateMarker(std::function<void()> clickCallback) {
    PresentationContext* context = Context();
    Managers::MarkerManager* markers = context != nullptr ? context->Markers() : nullptr;
    if (markers == nullptr || _locationDefinition == nullptr) return nullptr;
    auto* marker = markers->Create<UI::Markers::RegionMarker>(
        Transform(), std::make_shared<UI::Markers::RegionMarkerParameters>(std::move(clickCallback),
                                                                           _locationDefinition->RegionId(), LocationId(),
                                                                           LocalPositionOf(_markerOrigin)));
    _regionMarker = Engine::Ref<UI::Markers::RegionMarker>(marker);
    return marker;
}

void RegionLocationBehaviour::ShowOffscreenNewIndicator(Engine::Transform* originTransform) {
    // Refresh can run many times while the location waits to be unlocked; this keeps it from
    // stacking indicators.
    if (_offscreenNewIndicator) return;
    PresentationContext* context = Context();
    Managers::MarkerManager* markers = context != nullptr ? context->Markers() : nullptr;
    Managers::MarkerManagerBehaviour* canvas = markers != nullptr ? markers->ActiveBehaviour() : nullptr;
    // Nothing is stored in this case, so a later Refresh tries again.
    if (canvas == nullptr) return;
    namespace Indicators = UI::OffscreenIndicators;
    _offscreenNewIndicator = Engine::Ref<Indicators::NewOffscreenIndicatorBehaviour>(
        Indicators::CreateIndicatorUnder<Indicators::NewOffscreenIndicatorBehaviour>(
            Indicators::TrainyardIndicatorTemplate(context, &Managers::TrainyardManagerBehaviour::NewOffscreenIndicatorTemplate),
            canvas->Transform(), originTransform));
}

void RegionLocationBehaviour::HideOffscreenNewIndicator() {
    UI::OffscreenIndicators::DestroyStationIndicator(_offscreenNewIndicator);
}

// Sets the target in either case: the stage's own view target with true, or the marker origin with
// false, which may be null. The index is not clamped as in SetMarkerOrigin: with two entries,
// index 2 or -1 falls back to the origin.
bool RegionLocationBehaviour::GetViewTargetForVisualIndex(int visualIndex, Engine::Transform*& target) const {
    if (visualIndex >= 0 && visualIndex < static_cast<int>(_visualUpgradeData.size())) {
        if (Engine::Transform* viewTarget = _visualUpgradeData[static_cast<std::size_t>(visualIndex)].ViewTarget.Get()) {
            target = viewTarget;
            return true;
        }
    }
    target = _markerOrigin.Get();
    return false;
}

// Records the tap first, whatever follows. Without a speech group the region popup opens at once;
// with one, opening it is left to the callback handed to the dialogue.
void RegionLocationBehaviour::OnClickUnlock() {
    PresentationContext* context = Context();
    if (context == nullptr || _locationDefinition == nullptr) return;
    if (auto* unlockKeys = ModelOf<Model::UnlockKey::IUnlockKeyModel>(context)) unlockKeys->AddLocationToTapped(LocationId());
    const auto& group = _locationDefinition->SpeechGroupId();
    if (!group.HasValue()) {
        OnClickOpen(true);
        return;
    }
    auto* definitions = context->Services().Definitions;
    if (definitions == nullptr) return;
    auto speech = ::Definitions::LocationSpeechDefinitionExtension::GetLocationSpeechDefinitions(*definitions, group);
    // A group without rows records the tap only.
    if (speech.empty()) return;
    context->NewPopups().Open(UI::Popups::DialoguePopupParameters(
        std::move(speech), Callback([](RegionLocationBehaviour& view) { view.OnClickOpen(true); }), false, false));
}

// The flag is true on the way through OnClickUnlock and false for a tap on the default marker.
// Without a region popup the tap has no effect.
void RegionLocationBehaviour::OnClickOpen(bool firstShow) {
    auto* popup = Quarrowe::Common::Popups::PopupManager::Instance().Get<UI::Popups::RegionPopupBehaviour>();
    if (popup != nullptr) popup->InitLocation(LocationId(), firstShow, false);
}

// Only sends the command and leaves the view alone; the stage shown comes from the location data
// at the next Refresh.
void RegionLocationBehaviour::OnClickVisualUpgrade() {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    Model::Location::LocationIncrementVisualIndexInput input;
    input.LocationDefinitionId = LocationId();
    context->ProcessCommand(input);
}

// Needs both a tester and the switched-on setting; a missing player model counts as off.
bool RegionLocationBehaviour::ShowsDebugTexts() const {
    const auto* player = ModelOf<Model::Player::IPlayerModel>(Context());
    return player != nullptr && player->IsTester(false) && player->ShowDebugTexts();
}

// Switching off disables the marker instead of destroying it, so switching on again reuses it with
// the values it was created with.
void RegionLocationBehaviour::OnDebugTextsToggled() {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    if (!ShowsDebugTexts()) {
        if (auto* marker = _debugRegionMarker.Get()) marker->SetEnabled(false);
        return;
    }
    if (auto* marker = _debugRegionMarker.Get()) {
        marker->SetEnabled(true);
        return;
    }
    Managers::MarkerManager* markers = context->Markers();
    if (markers == nullptr) return;
    // The child object gives the debug marker a transform of its own, apart from the one Refresh
    // passes to Remove for the region marker.
    Engine::SceneObject* holder = Engine::SceneObject::Create("debugMarker", Engine::Ref<Engine::Transform>(Transform()));
    holder->Transform()->SetLocalPosition(Engine::Vector3());
    std::vector<Engine::Ref<World::MeshSwitcherBehaviour>> switchers;
    for (World::MeshSwitcherBehaviour* switcher : GetComponentsInChildren<World::MeshSwitcherBehaviour>(false))
        switchers.emplace_back(switcher);
    _debugRegionMarker = Engine::Ref<UI::Markers::DebugRegionMarker>(markers->Create<UI::Markers::DebugRegionMarker>(
        holder->Transform(), std::make_shared<UI::Markers::DebugRegionMarkerParameters>(
                                 LocationId(), _noDataVisualIndex, std::move(switchers), LocalPositionOf(_markerOrigin))));
}

// Calls Remove without looking at _regionMarker first, and creates no replacement; that is left to
// the next Refresh.
void RegionLocationBehaviour::DEBUG_DestroyRegionMarker() {
    PresentationContext* context = Context();
    if (Managers::MarkerManager* markers = context != nullptr ? context->Markers() : nullptr) markers->Remove(Transform());
    _regionMarker.Reset();
}

// True only if no build rail point is locked: one locked point out of three gives false. An empty
// list gives true, and an unset reference does not count as locked.
bool RegionLocationBehaviour::LocationHasUnlockedPoints() const {
    return std::none_of(BuildRailpoints.begin(), BuildRailpoints.end(), [](const Engine::Ref<RailPoint>& point) {
        return point && point->LockedByBuildingLevel();
    });
}

// Uses the same test as LocationHasUnlockedPoints, so the result is empty exactly when that
// returns true. The pointers are borrowed from the references and not owned by the caller.
std::vector<RegionLocationBehaviour::RailPoint*> RegionLocationBehaviour::GetLockedRailPoints() const {
    std::vector<RailPoint*> locked;
    for (const auto& point : BuildRailpoints) {
        if (point && point->LockedByBuildingLevel()) locked.push_back(point.Get());
    }
    return locked;
}

// Compares by identity. The argument should be a real point, since null equals an unset entry of
// the list.
bool RegionLocationBehaviour::IsBuildRailPoint(const RailPoint* railPoint) const {
    return std::any_of(BuildRailpoints.begin(), BuildRailpoints.end(),
                       [railPoint](const Engine::Ref<RailPoint>& point) { return point.Get() == railPoint; });
}

// A scene reference left out here would keep pointing at the original's objects in a clone. The
// marker and indicator references are not listed, as they are made at run time.
void RegionLocationBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(LocationRailpoint);
    for (auto& point : LocationRailpoints) map(point);
    for (auto& point : BuildRailpoints) map(point);
    for (auto& entry : _visualUpgradeData) map(entry.ViewTarget);
    for (auto& switcher : _meshSwitchers) map(switcher);
    map(_markerOrigin);
    for (auto& origin : MarkerOrigins) map(origin);
}

} // namespace Game::Presentation::Region
