/*
 * Runs a test scene in which a region is picked from generated buttons, trains are spawned on its
 * rails and the building stage of its locations is stepped up and down. DebugRegionsManager is the
 * root: when a region has loaded it finds the rails manager and hands it to the track and
 * locations managers, which ignore train and location requests until then. The locations manager
 * afterwards pairs the region's locations with a DebugRegionLocation and a HUD row, and the rows
 * point into objects that the manager owns. An animated stage change goes from the row to the
 * DebugRegionLocation, back to the manager for the camera sequence, and from there to the meshes.
 * Two repeating checks retire trains that have reached their end.
 */
#include "Scripts/Game/Presentation/Debug/DebugRegionHUD.h"

#include <algorithm>

#include "Engine/Application.h"
#include "Engine/Instantiate.h"
#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/RegionDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Presentation/Debug/DebugTrainPanel.h"
#include "Scripts/Game/Presentation/Managers/CameraManager.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/Managers/VisualUpgradeManager.h"
#include "Scripts/Game/Presentation/Managers/HUDStateEvents.h"
#include "Scripts/Game/Presentation/Region/RegionLocationsManager.h"
#include "Scripts/Game/Presentation/Region/RegionNavigationManager.h"
#include "Scripts/Game/Presentation/Region/RegionRailsManager.h"
#include "Scripts/Game/Presentation/Region/RegionTrain.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialBehaviour.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialManager.h"
#include "Scripts/Game/Presentation/Tutorial/Utils/DelayedCall.h"
#include "Scripts/Game/Presentation/World/MeshSwitchers/MeshSwitchAnimParameters.h"
#include "Scripts/Game/Presentation/World/MeshSwitchers/MeshSwitcherHelper.h"
#include "System/Convert.h"
#include "System/Delegate.h"
#include "System/String.h"

namespace Game::Presentation::Debug {

using Region::RegionLocationBehaviour;
using Region::RegionRailsManager;
using Region::RegionTrain;

namespace {

// A missing train or one without a navigation manager gives false, so callers that want a vanished
// train to count as finished have to test for null themselves, as both repeating checks do.
bool TrainAtItsEnd(RegionTrain* train) {
    return train != nullptr && train->NavigationManager() != nullptr && train->NavigationManager()->TrainIsAtTheEnd();
}

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (auto* found = object.Get()) found->SetActive(active);
}

// Serves refs to components by switching the object they sit on. A Ref to a SceneObject fits both
// overloads, and the non-template one above wins for it.
template <class T>
void SetActive(const Engine::Ref<T>& component, bool active) {
    if (auto* found = component.Get()) found->SceneObject()->SetActive(active);
}

} // namespace

// ---- marker ----

void DebugRegionLocationMarker::Init(const std::shared_ptr<DebugRegionLocationMarkerParameters>& data) {
    // Data is stored even when it is null. In that case the text and colour keep what they showed
    // before.
    Data = data;
    if (data == nullptr) return;
    if (auto* text = MarkerText.Get()) text->SetText(data->MarkerText);
    if (auto* image = LocationMarker.Get()) image->SetColor(data->LocationColor);
}

// ---- HUD controller ----

void DebugRegionHUDController::Start() {
    if (auto* button = TrainSwitchButton.Get()) {
        button->OnClick().AddListener(System::Delegate<void()>::FromCallable(
            this, [self = Engine::Ref<DebugRegionHUDController>(this)] {
                if (auto* hud = self.Get()) hud->SwitchHUD(DebugRegionHUDEnum::TRAINS);
            }));
    }
    if (auto* button = RegionSwitchButton.Get()) {
        button->OnClick().AddListener(System::Delegate<void()>::FromCallable(
            this, [self = Engine::Ref<DebugRegionHUDController>(this)] {
                if (auto* hud = self.Get()) hud->SwitchHUD(DebugRegionHUDEnum::REGION);
            }));
    }
    // Applies the stored state instead of a fixed one, so a panel chosen through SwitchHUD before
    // Start is kept.
    SwitchHUD(_currentHUDState);
}

// Shows one panel together with the button that leads to the other. For TRAINS the train panel and
// the region button are on, while the region panel and the train button are off.
void DebugRegionHUDController::SwitchHUD(DebugRegionHUDEnum kind) {
    _currentHUDState = kind;
    SetActive(TrainDebugHUD, kind == DebugRegionHUDEnum::TRAINS);
    SetActive(RegionDebugHUD, kind == DebugRegionHUDEnum::REGION);
    SetActive(TrainSwitchButton, kind != DebugRegionHUDEnum::TRAINS);
    SetActive(RegionSwitchButton, kind != DebugRegionHUDEnum::REGION);
}

// Leaves _currentHUDState untouched, so the last chosen panel is still known after everything has
// been hidden.
void DebugRegionHUDController::HideHUD() {
    SetActive(TrainDebugHUD, false);
    SetActive(RegionDebugHUD, false);
    SetActive(TrainSwitchButton, false);
    SetActive(RegionSwitchButton, false);
}

void DebugRegionHUDController::RemapReferences(const Engine::ReferenceMap& map) {
    map(TrainDebugHUD);
    map(RegionDebugHUD);
    map(TrainSwitchButton);
    map(RegionSwitchButton);
}

// ---- region test track ----

DebugRegionTrackManager::DebugRegionTrackManager(const DebugRegionTrackManager& other)
    : Cloneable(other), RailsManager(other.RailsManager), LoopTrains(other.LoopTrains),
      _isLoadFromDefinitionsToggle(other._isLoadFromDefinitionsToggle), _loopTrainsToggle(other._loopTrainsToggle),
      _locoDropdown(other._locoDropdown), _wagonDropdown(other._wagonDropdown), _spawnButton(other._spawnButton),
      _wagonCountSlider(other._wagonCountSlider), _wagonCountText(other._wagonCountText),
      _trainSpeedSlider(other._trainSpeedSlider), _trainSpeedSliderText(other._trainSpeedSliderText),
      _trainTrackUI(other._trainTrackUI) {}

void DebugRegionTrackManager::Awake() {
    if (!Engine::Application::IsDevelopmentBuild()) {
        Log::Warning("The region test track works in development builds only; the request is refused.", LogTag);
        SceneObject()->SetActive(false);
        return;
    }
    if (auto* toggle = _loopTrainsToggle.Get()) {
        // The panel to be moved is the toggle's parent, provided that it is a UIRect. With no
        // parent or another kind of transform the cast gives null and _trainTrackUI keeps its
        // earlier value.
        if (auto* panel = dynamic_cast<Engine::UIRect*>(toggle->Transform()->Parent()))
            _trainTrackUI = Engine::Ref<Engine::UIRect>(panel);
    }
}

void DebugRegionTrackManager::Start() {
    // This toggle is the one control that Start dereferences; the others are passed on as pointers
    // that may be null. Without it Start ends here, so no listener is attached and the repeating
    // check is not scheduled.
    if (!_isLoadFromDefinitionsToggle) {
        Log::Error("DebugTrainTrackController: _isLoadFromDefinitionsToggle is missing", LogTag);
        return;
    }
    OffsetTestUIWhenInGame();
    // The lists and LoopTrains are set from the present state of the toggles, because the
    // listeners attached below report later changes only.
    RefreshLocoAndTrainLists(_isLoadFromDefinitionsToggle->IsOn());
    if (auto* toggle = _loopTrainsToggle.Get()) LoopTrains = toggle->IsOn();
    DebugTrainPanel::Listen(_spawnButton.Get(), _wagonCountSlider.Get(), _trainSpeedSlider.Get(),
                            *_isLoadFromDefinitionsToggle, _loopTrainsToggle.Get(),
                            {System::Delegate<void()>::Bind<&DebugRegionTrackManager::OnSpawnButton>(this),
                             System::Delegate<void(float)>::Bind<&DebugRegionTrackManager::OnWagonCountChanged>(this),
                             System::Delegate<void(float)>::Bind<&DebugRegionTrackManager::OnTrainSpeedChanged>(this),
                             System::Delegate<void(bool)>::Bind<&DebugRegionTrackManager::OnLoadFromDefinitionsChanged>(this),
                             System::Delegate<void(bool)>::Bind<&DebugRegionTrackManager::OnLoopTrainsChanged>(this)});
    // The handle is kept because the schedule has to be disposed of in OnDestroy; otherwise the
    // check could go on calling a destroyed component.
    _pass = Schedule(Callback<&DebugRegionTrackManager::CheckTrains>(), PassPeriodSeconds, PassPeriodSeconds);
}

void DebugRegionTrackManager::OnDestroy() {
    // There is no pass if Start returned early. The reset makes a second call do nothing.
    if (_pass) {
        _pass->Dispose();
        _pass.reset();
    }
}

void DebugRegionTrackManager::OffsetTestUIWhenInGame() {
    // Besides the present context, the helper gets a function that fetches the context anew, for
    // use at a later moment.
    DebugTrainPanel::OffsetWhenInGame(Context(), _trainTrackUI.Get(), [] { return Context(); });
}

void DebugRegionTrackManager::RefreshLocoAndTrainLists(bool fromDefinitions) {
    DebugTrainPanel::FillTrainLists(Context(), _locoDropdown.Get(), _wagonDropdown.Get(), fromDefinitions,
                                    DebugTrainPanel::ListOrder::AsDefined, LogTag);
}

void DebugRegionTrackManager::OnSpawnButton() {
    std::vector<std::string> names =
        DebugTrainPanel::ChosenTrain(_locoDropdown.Get(), _wagonDropdown.Get(), _wagonCountSlider.Get());
    if (!names.empty()) SpawnTrain(names);
}

void DebugRegionTrackManager::OnWagonCountChanged(float value) {
    if (auto* text = _wagonCountText.Get()) text->SetText(DebugTrainPanel::WagonCountText(value));
}

void DebugRegionTrackManager::OnTrainSpeedChanged(float value) {
    // The label and the multiplier both use the rounded value, so the speed shown is the speed
    // applied.
    const float rounded = DebugTrainPanel::RoundedSpeed(value);
    if (auto* text = _trainSpeedSliderText.Get()) text->SetText(DebugTrainPanel::SpeedText(rounded));
    _speedMultiplier = rounded;
    UpdateLastTrainMaxSpeed();
}

// Only asks for a train: the result waits in _queued and joins SpawnedTrains once CheckTrains
// finds it among the rails manager's spawned trains. The asset names are stored with it so that
// looping can ask for the same train again.
void DebugRegionTrackManager::SpawnTrain(const std::vector<std::string>& assetNames) {
    RegionRailsManager* rails = RailsManager.Get();
    if (rails == nullptr || assetNames.empty()) return;
    if (RegionTrain* train = rails->SpawnDebugTrain(assetNames, {}))
        _queued.push_back(Tracked{Engine::Ref<RegionTrain>(train), assetNames});
}

// Takes the multiplier as given, with neither the rounding nor the label update that the slider
// handler does.
void DebugRegionTrackManager::SetTrainSpeedMultiplier(float multiplier) {
    _speedMultiplier = multiplier;
    UpdateLastTrainMaxSpeed();
}

// The train has to be in the list before the speed update, because that update works on the list
// and could not reach the new train otherwise.
void DebugRegionTrackManager::AddNewSpawnedTrain(RegionTrain* train) {
    SpawnedTrains.emplace_back(train);
    UpdateLastTrainMaxSpeed();
}

void DebugRegionTrackManager::UpdateLastTrainMaxSpeed() { DebugTrainPanel::SpeedUpNewest(SpawnedTrains, _speedMultiplier); }

// Moves trains from _queued to _running as they appear on the rails, then retires those that are
// done. With LoopTrains on, a running train A at its end and a train B still moving, A is removed
// and its names are queued again, while B stays. The new A can join _running in a later pass at
// the earliest, since this pass has already gone through the queue.
void DebugRegionTrackManager::CheckTrains() {
    RegionRailsManager* rails = RailsManager.Get();
    if (rails == nullptr) return;
    // Done before the queue is examined, so a train spawned by this call can move to _running in
    // the same pass.
    rails->SpawnQueuedTrains();
    // The queued trains the rails manager spawned join the track.
    std::vector<Tracked> waiting;
    for (Tracked& entry : _queued) {
        RegionTrain* train = entry.Train.Get();
        // A queued train that no longer exists is dropped and not asked for again, even with
        // LoopTrains on.
        if (train == nullptr) continue;
        const auto& spawned = rails->SpawnedTrains();
        if (std::find(spawned.begin(), spawned.end(), entry.Train) != spawned.end()) {
            AddNewSpawnedTrain(train);
            _running.push_back(std::move(entry));
        } else {
            waiting.push_back(std::move(entry));
        }
    }
    // Entries were moved out of _queued in the loop above, so the whole vector is replaced instead
    // of keeping the emptied ones.
    _queued = std::move(waiting);
    // The names are collected and used after the loop, so finished trains are off the rails before
    // their successors are requested.
    std::vector<std::vector<std::string>> again;
    for (auto it = _running.begin(); it != _running.end();) {
        RegionTrain* train = it->Train.Get();
        // A train that vanished while running counts as finished, so unlike a vanished queued
        // train it is asked for again when LoopTrains is on.
        if (train != nullptr && !TrainAtItsEnd(train)) {
            ++it;
            continue;
        }
        if (LoopTrains) again.push_back(it->Names);
        // The names and the ref are read from the entry, so both uses have to come before the
        // entry is erased from _running. The train also leaves SpawnedTrains before the rails
        // manager removes it, which keeps it out of later speed updates.
        SpawnedTrains.erase(std::remove(SpawnedTrains.begin(), SpawnedTrains.end(), it->Train), SpawnedTrains.end());
        if (train != nullptr) rails->RemoveTrain(train);
        it = _running.erase(it);
    }
    for (const auto& names : again) SpawnTrain(names);
}

// The copy constructor lists its members by hand and leaves the train lists out. A new Ref field
// therefore needs an entry in both places if a clone is to refer to its own objects.
void DebugRegionTrackManager::RemapReferences(const Engine::ReferenceMap& map) {
    map(RailsManager);
    for (auto& train : SpawnedTrains) map(train);
    map(_isLoadFromDefinitionsToggle);
    map(_loopTrainsToggle);
    map(_locoDropdown);
    map(_wagonDropdown);
    map(_spawnButton);
    map(_wagonCountSlider);
    map(_wagonCountText);
    map(_trainSpeedSlider);
    map(_trainSpeedSliderText);
    map(_trainTrackUI);
}

// ---- debug location ----

DebugRegionLocation::DebugRegionLocation(PresentationContext* context, int locationIndex, Engine::Color color,
                                         RegionLocationBehaviour& location, VisualChanged onVisualChanged)
    : LocationId(location.LocationId()), MeshSwitchers(location.MeshSwitchers()), MarkerOrigin(location._markerOrigin),
      MarkerOrigins(location.MarkerOrigins), VisualUpgradeData(location.VisualUpgradeDataRef()),
      LocationRailpoint(location.LocationRailpoint), LocationRailpoints(location.LocationRailpoints),
      _context(context), _onVisualChanged(std::move(onVisualChanged)), _locationIndex(locationIndex),
      _locationColor(color) {
    ::Definitions::GameDefinitions* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    // Without definitions, a location id or a matching row, _maxVisualIndex keeps its initial
    // value.
    if (definitions != nullptr && LocationId.HasValue()) {
        if (auto row = definitions->Find<::Definitions::LocationDefinition>(LocationId.Id()))
            _maxVisualIndex = row->RailMaxVisualIndex;
    }
    // Brings meshes, rail point and marker to one stage from the start. It is not animated, so
    // _onVisualChanged is not called while the object is still being constructed.
    DEBUG_SetVisualIndex(CurrentVisualIndex, false);
}

// The order of the steps matters. The marker is removed while MarkerOrigin still names the
// transform it was created on, and it is created again once the stage number and the origin are
// new, since its text and place depend on them. With _maxVisualIndex 3, stage 2 locks the rail
// point and stage 3 unlocks it.
void DebugRegionLocation::DEBUG_SetVisualIndex(int index, bool animate) {
    DEBUG_DestroyDebugRegionMarker();
    CurrentVisualIndex = index;
    // The rail point of the stage shown before this change.
    if (auto* point = LocationRailpoint.Get()) point->SetLockedByBuildingLevel(index < _maxVisualIndex);
    if (animate) {
        const auto [found, target] = GetViewTargetForVisualIndex(index);
        // The mesh change is handed over as the completion instead of being done here, so it can
        // wait for the camera. The rail point and the marker below do not wait for it.
        if (_onVisualChanged) _onVisualChanged(found, target, std::nullopt, [this, index] { DoMeshChange(index, true); });
    } else {
        DoMeshChange(index, false);
    }
    SetRailPointLocation(index);
    SetMarkerOrigin(index);
    DEBUG_CreateDebugRegionMarker();
}

// The bool tells whether the stage has a view target of its own. With three entries, stage 3 or -1
// gives false and the marker origin, which may be null. During a stage change that is still the
// previous stage's origin, because SetMarkerOrigin runs later.
std::pair<bool, Engine::Transform*> DebugRegionLocation::GetViewTargetForVisualIndex(int index) const {
    if (index >= 0 && index < static_cast<int>(VisualUpgradeData.size())) {
        if (auto* target = VisualUpgradeData[static_cast<std::size_t>(index)].ViewTarget.Get()) return {true, target};
    }
    return {false, MarkerOrigin.Get()};
}

// Selects the mesh of the given stage on the location's switchers. The animation settings come
// from the most specific source: data on the switcher's object or its children, then a helper on
// the object itself, then the upgrade manager's default. If none is found, default-constructed
// parameters are used. The stage is passed on without clamping.
void DebugRegionLocation::DoMeshChange(int index, bool animate) {
    Managers::VisualUpgradeManager* upgrades =
        _context != nullptr ? _context->GetManager<Managers::VisualUpgradeManager>() : nullptr;
    for (const auto& entry : MeshSwitchers) {
        World::MeshSwitcherBehaviour* switcher = entry.Get();
        if (switcher == nullptr) continue;
        World::MeshSwitchAnimParameters parameters;
        if (auto* data = switcher->SceneObject()->GetComponentInChildren<World::MeshSwitchAnimData>(true)) {
            parameters = data->MeshSwitchAnimation;
        } else if (auto* helper = switcher->SceneObject()->GetComponent<World::MeshSwitcherHelper>()) {
            parameters = helper->DefaultAnimation.AnimationData;
        } else if (upgrades != nullptr) {
            parameters = upgrades->LocationDefaultAnimation();
        }
        switcher->SelectMesh(index, animate, &parameters);
    }
}

void DebugRegionLocation::SetRailPointLocation(int index) {
    // With no list to choose from, the rail point taken over in the constructor stays in use.
    if (LocationRailpoints.empty()) return;
    // A stage past the end takes the last entry: with three rail points, stage 5 gives index 2.
    const int last = static_cast<int>(LocationRailpoints.size()) - 1;
    // A stage below 0 takes the first entry.
    LocationRailpoint = LocationRailpoints[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

void DebugRegionLocation::SetMarkerOrigin(int index) {
    // Follows the rule of the rail points: an empty list keeps the present origin, and a stage out
    // of range takes the nearest end. With two origins, stage 4 uses index 1.
    if (MarkerOrigins.empty()) return;
    const int last = static_cast<int>(MarkerOrigins.size()) - 1;
    MarkerOrigin = MarkerOrigins[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

// Gives rich text in two colours. For location index 4 at stage 2 it is a red [4], a line break,
// and then the location id and [2] in magenta.
std::string DebugRegionLocation::MarkerText() const {
    return System::String::Format("<color=red>[{0}]</color> \n", static_cast<long long>(_locationIndex)) +
           System::String::Format("<color=#ff00ffff>{0} \n [{1}]</color>", LocationId.ToString(), static_cast<long long>(CurrentVisualIndex));
}

void DebugRegionLocation::DEBUG_CreateDebugRegionMarker() {
    Managers::MarkerManager* markers = _context != nullptr ? _context->Markers() : nullptr;
    Engine::Transform* origin = MarkerOrigin.Get();
    // Without a marker manager or an origin the ref stays empty, and the next removal has nothing
    // to do.
    if (markers == nullptr || origin == nullptr) return;
    _debugRegionLocationMarker = Engine::Ref<DebugRegionLocationMarker>(markers->Create<DebugRegionLocationMarker>(
        origin, std::make_shared<DebugRegionLocationMarkerParameters>(MarkerText(), _locationColor, Engine::Vector3())));
}

// The manager removes by origin and not by marker, so this has to run before MarkerOrigin changes.
// The ref is cleared even when there is no manager to ask.
void DebugRegionLocation::DEBUG_DestroyDebugRegionMarker() {
    if (!_debugRegionLocationMarker) return;
    Managers::MarkerManager* markers = _context != nullptr ? _context->Markers() : nullptr;
    if (markers != nullptr && MarkerOrigin) markers->Remove(MarkerOrigin.Get());
    _debugRegionLocationMarker = {};
}

// ---- HUD row ----

void DebugRegionHUDLocation::Awake() {
    if (auto* button = LocationVisualIndexDecrease.Get())
        button->OnClick().AddListener(System::Delegate<void()>::Bind<&DebugRegionHUDLocation::DecreaseVisualIndex>(this));
    if (auto* button = LocationVisualIndexIncrease.Get())
        button->OnClick().AddListener(System::Delegate<void()>::Bind<&DebugRegionHUDLocation::IncreaseVisualIndex>(this));
}

// Ties a row to its location and is meant to be called once per row, since it adds a click
// listener each time. The location pointer is not owned: the object must outlive the row's use of
// it.
void DebugRegionHUDLocation::SetLocationData(DebugRegionLocation* location, const Engine::Color& color,
                                             std::function<void()> sendAction) {
    _regionLocation = location;
    if (auto* text = LocationNameText.Get()) text->SetText(location != nullptr ? location->LocationId.ToString() : "");
    ShowIndex();
    // Here the row's number is pushed to the location, so both begin at the same stage.
    // RefreshVisualIndex goes the opposite way.
    if (location != nullptr) location->DEBUG_SetVisualIndex(_locationVisualIndex, false);
    _sendAction = std::move(sendAction);
    if (auto* button = SendTrainToLocationButton.Get()) {
        // The action is read from the row at click time, so the listener itself holds nothing but
        // a Ref to the row.
        button->OnClick().AddListener(System::Delegate<void()>::FromCallable(
            this, [self = Engine::Ref<DebugRegionHUDLocation>(this)] {
                if (auto* row = self.Get(); row != nullptr && row->_sendAction) row->_sendAction();
            }));
    }
    SetColorToElement(color);
}

void DebugRegionHUDLocation::ShowIndex() {
    if (auto* text = LocationVisualIndexText.Get()) text->SetText(std::to_string(_locationVisualIndex));
}

// The counter has no upper bound; the location clamps the stage where it picks a rail point or
// marker origin. A step up is animated, while a step down is applied directly.
void DebugRegionHUDLocation::IncreaseVisualIndex() {
    ++_locationVisualIndex;
    ShowIndex();
    if (_regionLocation != nullptr) _regionLocation->DEBUG_SetVisualIndex(_locationVisualIndex, true);
}

void DebugRegionHUDLocation::DecreaseVisualIndex() {
    // The number may go below 0. At -1 the rail point and the marker origin are those of index 0,
    // while the text shows -1.
    --_locationVisualIndex;
    ShowIndex();
    if (_regionLocation != nullptr) _regionLocation->DEBUG_SetVisualIndex(_locationVisualIndex, false);
}

// Needed after the buttons for all locations, which change the locations without going through the
// rows. Without this the next click on a row would count on from an outdated number.
void DebugRegionHUDLocation::RefreshVisualIndex() {
    if (_regionLocation != nullptr) _locationVisualIndex = _regionLocation->CurrentVisualIndex;
    ShowIndex();
}

// Gives the row the colour of its location's marker, so the two can be matched by eye. The button
// that sends a train keeps its own colour.
void DebugRegionHUDLocation::SetColorToElement(const Engine::Color& color) {
    if (auto* text = LocationNameText.Get()) text->SetColor(Engine::Color32(color));
    if (auto* text = LocationVisualIndexText.Get()) text->SetColor(Engine::Color32(color));
    for (const auto* button : {&LocationVisualIndexDecrease, &LocationVisualIndexIncrease}) {
        if (auto* found = button->Get()) {
            if (auto* image = found->SceneObject()->GetComponent<Engine::Image>()) image->SetColor(color);
        }
    }
}

void DebugRegionHUDLocation::RemapReferences(const Engine::ReferenceMap& map) {
    map(SendTrainToLocationButton);
    map(LocationNameText);
    map(LocationVisualIndexDecrease);
    map(LocationVisualIndexText);
    map(LocationVisualIndexIncrease);
}

// ---- locations manager ----

DebugRegionLocationsManager::DebugRegionLocationsManager(const DebugRegionLocationsManager& other)
    : Cloneable(other), LocationsHolder(other.LocationsHolder),
      DebugRegionHUDLocationTemplate(other.DebugRegionHUDLocationTemplate),
      IncreaseAllVisualIndexButton(other.IncreaseAllVisualIndexButton),
      ResetAllVisualIndexButton(other.ResetAllVisualIndexButton), DoBuildAnimationsToggle(other.DoBuildAnimationsToggle) {}

void DebugRegionLocationsManager::Awake() {
    // The event is registered only if there is an aggregator, and _subscribed remembers this so
    // that OnDestroy undoes no more than was done.
    if (Context() != nullptr && Context()->EventAggregator() != nullptr) {
        RegisterEvent<&DebugRegionLocationsManager::OnLocationsLoaded>();
        _subscribed = true;
    }
    if (auto* button = IncreaseAllVisualIndexButton.Get())
        button->OnClick().AddListener(System::Delegate<void()>::Bind<&DebugRegionLocationsManager::OnIncreaseAll>(this));
    if (auto* button = ResetAllVisualIndexButton.Get())
        button->OnClick().AddListener(System::Delegate<void()>::Bind<&DebugRegionLocationsManager::OnResetAll>(this));
}

void DebugRegionLocationsManager::OnDestroy() {
    if (_subscribed) UnregisterEvent<&DebugRegionLocationsManager::OnLocationsLoaded>();
    _subscribed = false;
    // The check exists only after locations have loaded, so there may be nothing to dispose of.
    if (_removeCheck) {
        _removeCheck->Dispose();
        _removeCheck.reset();
    }
}

void DebugRegionLocationsManager::SetRailsManager(RegionRailsManager* railsManager) {
    _railsManager = Engine::Ref<RegionRailsManager>(railsManager);
}

// Does nothing unless SetRailsManager has been called with a rails manager before the event
// arrives. Then it builds a debug location and a HUD row for the locations found and starts the
// check for finished trains.
void DebugRegionLocationsManager::OnLocationsLoaded(
    const std::shared_ptr<Region::RegionEvents::LoadedLocationAndTrainData>&) {
    RegionRailsManager* rails = _railsManager.Get();
    if (rails == nullptr) return;
    Region::RegionLocationsManager* locations = rails->LocationsManager.Get();
    const int count = locations != nullptr ? static_cast<int>(locations->Locations().size()) : 0;
    // The log tells the two cases apart: no locations manager gives False and a blank count, an
    // empty one gives True and 0.
    if (count == 0) {
        Engine::Debug::DefaultLogger().Log(
            LogTag, System::String::Format("DebugRegionTrackManager: RailsManager is not null | Found locations = {0} | {1} locations found",
                                           locations != nullptr ? "True" : "False",
                                           locations != nullptr ? std::to_string(count) : std::string()));
        return;
    }
    const std::vector<Engine::Color> colors = CreateColorSpectrumFromCount(count);
    Engine::Debug::DefaultLogger().Log(
        LogTag, System::String::Format("DebugRegionTrackManager: RailsManager is not null | {0} locations found", static_cast<long long>(count)));
    for (int i = 0; i < count; ++i) {
        RegionLocationBehaviour* location = locations->Locations()[static_cast<std::size_t>(i)].Get();
        // A skipped location still uses up its index and colour, so the number on a marker stays
        // the position in the rails manager's list.
        if (location == nullptr) continue;
        _locations.emplace_back(location);
        // The callback holds a Ref to the manager, so a stage change that comes after the manager
        // is gone starts no animation.
        auto debugLocation = std::make_unique<DebugRegionLocation>(
            Context(), i, colors[static_cast<std::size_t>(i)], *location,
            [self = Engine::Ref<DebugRegionLocationsManager>(this)](bool found, Engine::Transform* target,
                                                                   std::optional<float> zoom, std::function<void()> done) {
                if (auto* manager = self.Get()) manager->RunBuildAnimation(found, target, zoom, std::move(done));
            });
        // The plain pointer is taken before ownership moves into _debugLocations. It stays valid
        // as that vector grows, because the vector moves the unique_ptr and not the object, and
        // the HUD row depends on this.
        DebugRegionLocation* debug = debugLocation.get();
        _debugLocations.push_back(std::move(debugLocation));
        if (DebugRegionHUDLocation* prototype = DebugRegionHUDLocationTemplate.Get()) {
            Engine::SceneObject* parent = LocationsHolder.Get();
            Engine::SceneObject* copy = Engine::Instantiate(
                prototype->SceneObject(), Engine::Ref<Engine::Transform>(parent != nullptr ? parent->Transform() : nullptr));
            copy->SetActive(true);
            if (auto* row = copy->GetComponent<DebugRegionHUDLocation>()) {
                // The location is kept as a Ref and resolved on click. A null result needs no test
                // here, because OnSendTrainToLocation checks for it.
                row->SetLocationData(debug, colors[static_cast<std::size_t>(i)],
                                     [self = Engine::Ref<DebugRegionLocationsManager>(this),
                                      target = Engine::Ref<RegionLocationBehaviour>(location)] {
                                         auto* manager = self.Get();
                                         if (manager != nullptr) manager->OnSendTrainToLocation(target.Get());
                                     });
                _hudLocations.emplace_back(row);
            }
        }
        location->DEBUG_DestroyRegionMarker();
    }
    // A further load event finds the check already running and does not start a second one.
    if (!_removeCheck)
        _removeCheck = Schedule(Callback<&DebugRegionLocationsManager::CheckTrainsToRemove>(), 1.0, 1.0);
}

// Spreads the hues evenly at low saturation. For a count of 4 they are 0, 0.2375, 0.475 and
// 0.7125. The factor 0.95 keeps the last hue below the point where the colour wheel returns to the
// red of hue 0. A count of 0 skips the loop, so there is no division by zero.
std::vector<Engine::Color> DebugRegionLocationsManager::CreateColorSpectrumFromCount(int count) {
    std::vector<Engine::Color> colors;
    for (int i = 0; i < count; ++i) {
        Engine::Color color = Engine::Color::HSVToRGB(0.95F / static_cast<float>(count) * static_cast<float>(i), 0.35F, 1.0F);
        color.a = 1.0F;
        colors.push_back(color);
    }
    return colors;
}

void DebugRegionLocationsManager::OnIncreaseAll() {
    // Each location steps on from its own stage, so differences between locations remain: stages 0
    // and 2 become 1 and 3. The change is not animated, as the camera can visit only one place at
    // a time.
    for (const auto& location : _debugLocations) location->DEBUG_SetVisualIndex(location->CurrentVisualIndex + 1, false);
    RefreshHUDVisualIndexes();
}

void DebugRegionLocationsManager::OnResetAll() {
    for (const auto& location : _debugLocations) location->DEBUG_SetVisualIndex(0, false);
    RefreshHUDVisualIndexes();
}

void DebugRegionLocationsManager::RefreshHUDVisualIndexes() {
    for (const auto& row : _hudLocations) {
        if (auto* found = row.Get()) found->RefreshVisualIndex();
    }
}

void DebugRegionLocationsManager::OnSendTrainToLocation(RegionLocationBehaviour* location) {
    RegionRailsManager* rails = _railsManager.Get();
    if (rails == nullptr || location == nullptr) return;
    // Null stands for a location that no path leads to. It is reported and nothing is spawned.
    RegionTrain* filler = rails->CreateFillerAtLocation(location->LocationId());
    if (filler == nullptr) {
        Log::Warning(System::String::Format("COULD NOT FIND PATH TO LOCATION \"{0}\", SKIPPING TRAIN CREATION",
                                            location->LocationId().ToString()),
                     LogTag);
        return;
    }
    Region::RegionNavigationManager* navigation = filler->NavigationManager();
    // Spawning needs rail points to run on, so a train without them is neither spawned nor
    // tracked.
    if (navigation == nullptr || navigation->RailPoints().empty()) return;
    filler->SpawnTrain();
    // This list is separate from the one of the test track. CheckTrainsToRemove walks it to find
    // trains that have arrived.
    _spawnedTrains.emplace_back(filler);
}

// A train that has arrived is destroyed through the rails manager and leaves the list, and a train
// that no longer exists only leaves the list. Unlike on the test track, nothing is spawned again.
void DebugRegionLocationsManager::CheckTrainsToRemove() {
    RegionRailsManager* rails = _railsManager.Get();
    for (auto it = _spawnedTrains.begin(); it != _spawnedTrains.end();) {
        RegionTrain* train = it->Get();
        if (train != nullptr && !TrainAtItsEnd(train)) {
            ++it;
            continue;
        }
        if (train != nullptr && rails != nullptr) rails->DestroyTrain(train);
        it = _spawnedTrains.erase(it);
    }
}

void DebugRegionLocationsManager::RunBuildAnimation(bool viewTargetFound, Engine::Transform* position,
                                                    std::optional<float> zoomDistance, std::function<void()> completion) {
    if (!DoBuildAnimationsToggle || !DoBuildAnimationsToggle->IsOn()) return;
    // The transform is passed on as a Ref because the routine runs for about 5 seconds, during
    // which the object may be destroyed.
    Engine::StartRoutine(this, AnimateBuilding(viewTargetFound, Engine::Ref<Engine::Transform>(position), zoomDistance,
                                               std::move(completion)));
}

// Shows a building change as a short scene: at 0 seconds the cinematic begins, at 1 the camera
// moves to the location, at 3 the completion changes the meshes, and at 5 the cinematic ends and
// the camera preset is released.
Engine::Routine DebugRegionLocationsManager::AnimateBuilding(bool viewTargetFound, Engine::Ref<Engine::Transform> position,
                                                             std::optional<float>, std::function<void()> completion) {
    // DebugRegionsManager listens for this event and hides the debug HUD. The hide event at the
    // end brings it back.
    TriggerEvent(Managers::CinematicEvents::CinematicShow(true));
    co_await Engine::WaitForSeconds{1.0F};
    Engine::Transform* target = position.Get();
    // A view target supplies its own rotation and is used with distance 0 below. The fallback to
    // the marker origin carries no useful direction, so it gets fixed angles and a distance of
    // 200.
    const Engine::Quaternion rotation = viewTargetFound && target != nullptr ? target->Rotation()
                                                                             : Engine::Quaternion::Euler(50.0F, -30.0F, 0.0F);
    PresentationContext* context = Context();
    Managers::CameraManager* camera = context != nullptr ? context->CameraManager() : nullptr;
    if (camera != nullptr && target != nullptr) {
        // The preset comes first, because the following call adjusts whichever camera is active at
        // that moment.
        camera->ActivatePreset(Managers::CameraPresetTypeEnum::region_location, target, Engine::Vector3(), nullptr, false);
        camera->UpdateActiveCameraDistanceRotation(viewTargetFound ? 0.0F : 200.0F, rotation);
    }
    co_await Engine::WaitForSeconds{2.0F};
    if (completion) completion();
    co_await Engine::WaitForSeconds{2.0F};
    TriggerEvent(Managers::CinematicEvents::CinematicHide(true));
    if (camera != nullptr) camera->DeactivatePreset(Managers::CameraPresetTypeEnum::region_location);
}

// _debugLocations is left out, as it holds owned objects and not refs. The loops cover lists that
// the copy constructor does not take over.
void DebugRegionLocationsManager::RemapReferences(const Engine::ReferenceMap& map) {
    map(LocationsHolder);
    map(DebugRegionHUDLocationTemplate);
    map(IncreaseAllVisualIndexButton);
    map(ResetAllVisualIndexButton);
    map(DoBuildAnimationsToggle);
    map(_railsManager);
    for (auto& row : _hudLocations) map(row);
    for (auto& train : _spawnedTrains) map(train);
    for (auto& location : _locations) map(location);
}

// ---- scene root ----

void DebugRegionsManager::Awake() {
    // In a build that is not a development build the object is switched off before anything is
    // registered, so _subscribed stays unset and OnDestroy has nothing to undo.
    if (!Engine::Application::IsDevelopmentBuild()) {
        Log::Warning("The region test scene works in development builds only; the request is refused.", LogTag);
        SceneObject()->SetActive(false);
        return;
    }
    if (Context() != nullptr && Context()->EventAggregator() != nullptr) {
        RegisterEvent<&DebugRegionsManager::OnRegionLoaded>();
        RegisterEvent<&DebugRegionsManager::OnCinematicShow>();
        RegisterEvent<&DebugRegionsManager::OnCinematicHide>();
        _subscribed = true;
    }
    // Found by name, so renaming the object would leave the regular HUD visible. A scene without
    // it is accepted.
    if (Engine::SceneObject* hud = Engine::SceneObject::Find("HUDCanvas")) hud->SetActive(false);
    // Inside this class the name means the member and not the type of the same name. The same
    // holds for the track and locations managers below.
    if (auto* hud = DebugRegionHUDController.Get()) hud->HideHUD();
}

void DebugRegionsManager::OnDestroy() {
    if (!_subscribed) return;
    UnregisterEvent<&DebugRegionsManager::OnRegionLoaded>();
    UnregisterEvent<&DebugRegionsManager::OnCinematicShow>();
    UnregisterEvent<&DebugRegionsManager::OnCinematicHide>();
    _subscribed = false;
}

void DebugRegionsManager::Start() {
    CreateRegionsPanel();
    PresentationContext* context = Context();
    Tutorial::TutorialManager* tutorial = context != nullptr ? context->TutorialManager() : nullptr;
    // Affects only the tutorial behaviour that is active at this moment, so that it does not
    // interfere with the test scene.
    if (Tutorial::TutorialBehaviour* behaviour = tutorial != nullptr ? tutorial->ActiveBehaviour() : nullptr)
        behaviour->SetEnabled(false);
}

// Clears the panel before filling it, so running it again replaces the buttons instead of adding
// to them.
void DebugRegionsManager::CreateRegionsPanel() {
    Engine::Transform* content = RegionPanelContent.Get();
    if (content == nullptr) return;
    // Going backwards keeps the remaining indexes valid whether or not Destroy shortens the child
    // list at once.
    for (int i = content->ChildCount() - 1; i >= 0; --i) Engine::Object::Destroy(content->GetChild(i)->SceneObject());
    // The region ids of the definitions, each once, in table order.
    std::vector<std::string> regionIds;
    PresentationContext* context = Context();
    if (::Definitions::GameDefinitions* definitions = context != nullptr ? context->Services().Definitions : nullptr) {
        for (const auto& row : *definitions->Get<::Definitions::RegionDefinition>()) {
            if (std::find(regionIds.begin(), regionIds.end(), row->IdRaw) == regionIds.end()) regionIds.push_back(row->IdRaw);
        }
    }
    // Logged before the template is checked, so the count appears even when no buttons can be
    // made.
    Engine::Debug::DefaultLogger().Log(
        LogTag, System::String::Format("regionIds: {0}", static_cast<long long>(regionIds.size())));
    auto* prototype = RegionButtonTemplate.Get();
    if (prototype == nullptr) return;
    for (const std::string& id : regionIds) {
        Engine::SceneObject* copy = Engine::Instantiate(prototype->SceneObject(), Engine::Ref<Engine::Transform>(content));
        copy->SetName(id);
        copy->SetActive(true);
        auto* button = copy->GetComponent<Quarrowe::Common::UxLibrary::UXLibButton>();
        if (button == nullptr) continue;
        if (auto* text = button->Text.Get()) text->SetText(id);
        // The id is captured by value because the vector it comes from is gone when the click
        // arrives. The context is likewise fetched at click time.
        button->SetOnClickAction([self = Engine::Ref<DebugRegionsManager>(this), id](bool) {
            DebugRegionsManager* root = self.Get();
            if (root == nullptr) return;
            if (auto* hud = root->DebugRegionHUDController.Get()) hud->SwitchHUD(DebugRegionHUDEnum::REGION);
            PresentationContext* now = Context();
            if (Managers::ScreenNavigatorManager* navigator = now != nullptr ? now->ScreenNavigator() : nullptr)
                navigator->NavigateToRegion(Model::Identifiers::RegionId(id), true, false, std::nullopt);
        });
    }
}

// The rails manager is looked up by object name once the region is there. If it is not found, both
// managers receive an empty ref, and their checks then leave trains and locations alone.
void DebugRegionsManager::OnRegionLoaded(const Model::Region::RegionModelEvents::RegionLoadedEvent&) {
    SetActive(RegionPanel, false);
    Engine::SceneObject* railsObject = Engine::SceneObject::Find("RegionRailManager");
    RegionRailsManager* rails = railsObject != nullptr ? railsObject->GetComponent<RegionRailsManager>() : nullptr;
    if (auto* track = DebugRegionTrackManager.Get()) track->RailsManager = Engine::Ref<RegionRailsManager>(rails);
    if (auto* locations = DebugRegionLocationsManager.Get()) locations->SetRailsManager(rails);
}

void DebugRegionsManager::OnCinematicShow(const Managers::CinematicEvents::CinematicShow&) {
    if (auto* hud = DebugRegionHUDController.Get()) hud->HideHUD();
}

void DebugRegionsManager::OnCinematicHide(const Managers::CinematicEvents::CinematicHide&) {
    if (auto* hud = DebugRegionHUDController.Get()) hud->ShowHUD();
}

void DebugRegionsManager::RemapReferences(const Engine::ReferenceMap& map) {
    map(DebugRegionHUDController);
    map(DebugRegionTrackManager);
    map(DebugRegionLocationsManager);
    map(RegionPanel);
    map(RegionPanelContent);
    map(RegionButtonTemplate);
}

} // namespace Game::Presentation::Debug
