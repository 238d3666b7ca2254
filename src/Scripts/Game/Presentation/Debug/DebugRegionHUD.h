/*
 * Declares the behaviours and plain objects behind the region test scene. The locations manager
 * owns one plain view object per location, while HUD rows refer to such a view through a raw
 * pointer and keep their own stage number. A stage change can report a view target and a
 * completion through a callback whose signature matches the manager's build animation. Test track
 * trains and the filler trains sent to locations are kept in separate lists by separate managers.
 * Scene references go through RemapReferences, so the behaviours can be cloned.
 */
#pragma once
// The region test scene: its root wires the location HUD and the region test track to the loaded
// region's rails manager, hides the game HUD and the tutorial and hides the debug HUD during a
// cinematic. The location HUD steps each location through its stages (meshes, marker position,
// rail lock) and sends filler trains through a location; the train HUD builds trains from the
// definitions and hands them to the region's rails. Development builds only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Region/RegionModelEvents.h"
#include "Scripts/Game/Presentation/Managers/CinematicEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Region/RegionEvents.h"
#include "Scripts/Game/Presentation/Region/RegionLocationBehaviour.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBase.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBaseParameters.h"

namespace Game::Presentation::Region {
// Forward declarations are enough here because both types appear only behind pointers, references
// and Ref. A source file that calls their members must include their full headers.
class RegionRailsManager;
class RegionTrain;
}

namespace Game::Presentation::Debug {

// REGION is the value a new controller starts with, so a ShowHUD call made before the state
// changes asks for the region side.
enum class DebugRegionHUDEnum : int { REGION = 0, TRAINS = 1 };

// Carries a marker's text and colour next to the offset that the base class holds. The text is a
// finished string, so a later stage change needs new parameters or a new text on the marker.
class DebugRegionLocationMarkerParameters : public UI::Markers::MarkerBaseParameters {
public:
    // The offset is split into its three components for the base, so (0, 2, 0) arrives there as 0,
    // 2 and 0. The text is taken by value and moved, which spares a second copy.
    DebugRegionLocationMarkerParameters(std::string text, Engine::Color color, const Engine::Vector3& offset)
        : MarkerBaseParameters(offset.x, offset.y, offset.z), MarkerText(std::move(text)), LocationColor(color) {}
    std::string MarkerText;
    Engine::Color LocationColor;
};

// The world label of one location: its index, id and stage in the location's colour.
class DebugRegionLocationMarker final
    : public Engine::Cloneable<DebugRegionLocationMarker, UI::Markers::MarkerBase<DebugRegionLocationMarkerParameters>> {
public:
    using MarkerBase<DebugRegionLocationMarkerParameters>::Init;
    Engine::Ref<Engine::TextComponent> MarkerText;
    Engine::Ref<Engine::Image> LocationMarker;
    // An override hides other base functions of the same name, so the using-declaration above
    // keeps any further Init overloads of the base callable on this class.
    void Init(const std::shared_ptr<DebugRegionLocationMarkerParameters>& data) override;
    // The map can only rewrite references it is handed, so a new scene reference added to this
    // class has to be passed here as well.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(MarkerText);
        map(LocationMarker);
    }
    std::string TypeName() const override { return "DebugRegionLocationMarker"; }
};

// Switches between the region and the train side of the debug HUD. The chosen side is held apart
// from whether the HUD is visible, which is why showing it again needs no argument.
class DebugRegionHUDController final : public Engine::Cloneable<DebugRegionHUDController, Engine::Behaviour> {
public:
    Engine::Ref<Engine::SceneObject> TrainDebugHUD;
    Engine::Ref<Engine::SceneObject> RegionDebugHUD;
    Engine::Ref<Engine::Button> TrainSwitchButton;
    Engine::Ref<Engine::Button> RegionSwitchButton;

    void SwitchHUD(DebugRegionHUDEnum kind);
    void HideHUD();
    // Goes back through SwitchHUD with the remembered state. If TRAINS was remembered, this is the
    // same as SwitchHUD(TRAINS).
    void ShowHUD() { SwitchHUD(_currentHUDState); }
    DebugRegionHUDEnum CurrentHUDState() const noexcept { return _currentHUDState; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "DebugRegionHUDController"; }

protected:
    void Start() override;

private:
    DebugRegionHUDEnum _currentHUDState = DebugRegionHUDEnum::REGION;
};

// The region test track: the test-track panel handing its trains to the region's rails manager.
// Each train it spawns is tracked, so the speed slider reaches the newest; one that reached the
// end of its path is removed and, with looping on, replaced by a fresh copy.
class DebugRegionTrackManager final
    : public Engine::Cloneable<DebugRegionTrackManager, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* LogTag = "DebugRegionTrackManager";
    static constexpr double PassPeriodSeconds = 1.0;

    DebugRegionTrackManager() = default;
    // A hand-written copy constructor copies only what it names; any member left out is
    // default-initialised. A new field therefore needs a decision here. Declaring it also removes
    // the implicit default constructor, hence the explicit one above.
    DebugRegionTrackManager(const DebugRegionTrackManager& other);
    // One manager cannot be assigned over another, so the trains and the pass of a live instance
    // are not replaced that way.
    DebugRegionTrackManager& operator=(const DebugRegionTrackManager&) = delete;

    Engine::Ref<Region::RegionRailsManager> RailsManager;
    // New trains belong at the back, because DebugTrainPanel::SpeedUpNewest takes the last entry
    // for the newest train.
    std::vector<Engine::Ref<Region::RegionTrain>> SpawnedTrains;
    // The loop toggle's handler overwrites this with whatever value the toggle reports.
    bool LoopTrains = false;
    Engine::Ref<Engine::Toggle> _isLoadFromDefinitionsToggle;
    Engine::Ref<Engine::Toggle> _loopTrainsToggle;
    Engine::Ref<Engine::Dropdown> _locoDropdown;
    Engine::Ref<Engine::Dropdown> _wagonDropdown;
    Engine::Ref<Engine::Button> _spawnButton;
    Engine::Ref<Engine::Slider> _wagonCountSlider;
    Engine::Ref<Engine::TextComponent> _wagonCountText;
    Engine::Ref<Engine::Slider> _trainSpeedSlider;
    Engine::Ref<Engine::TextComponent> _trainSpeedSliderText;
    Engine::Ref<Engine::UIRect> _trainTrackUI;

    // Nothing without a rails manager or names.
    void SpawnTrain(const std::vector<std::string>& assetNames);
    void SetTrainSpeedMultiplier(float multiplier);
    void AddNewSpawnedTrain(Region::RegionTrain* train);
    void UpdateLastTrainMaxSpeed();
    float SpeedMultiplier() const noexcept { return _speedMultiplier; }
    // Locomotives then passenger trains, and wagons, in table order.
    void RefreshLocoAndTrainLists(bool fromDefinitions);
    void OffsetTestUIWhenInGame();
    // Spawns the queued trains and removes (and with looping replaces) those at their end.
    void CheckTrains();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "DebugRegionTrackManager"; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Pairs a train with the asset names it was built from, so that a replacement can be made from
    // the same names once the train itself has been removed.
    struct Tracked {
        Engine::Ref<Region::RegionTrain> Train;
        std::vector<std::string> Names;
    };
    void OnSpawnButton();
    void OnWagonCountChanged(float value);
    void OnTrainSpeedChanged(float value);
    // Passes the toggle's value straight on, so a change of the toggle rebuilds both lists at
    // once.
    void OnLoadFromDefinitionsChanged(bool value) { RefreshLocoAndTrainLists(value); }
    void OnLoopTrainsChanged(bool value) { LoopTrains = value; }

    // Starts at 1 to match the value DebugTrainPanel::Listen gives the speed slider. As
    // SpeedUpNewest multiplies by 60, this stands for a maximum speed of 60.
    float _speedMultiplier = 1.0F;
    // Trains wait here until CheckTrains puts them on the rails; those already under way are in
    // _running.
    std::vector<Tracked> _queued;
    std::vector<Tracked> _running;
    AnnonymousDisposablePtr _pass;
};

// The developer view of one location: its stage, stage meshes, marker and rail lock.
class DebugRegionLocation {
public:
    // (view target found, view target, zoom distance, completion)
    using VisualChanged = std::function<void(bool, Engine::Transform*, std::optional<float>, std::function<void()>)>;

    // The location comes by reference and so must exist, whereas the context is a pointer. The
    // callback is taken by value and belongs to this object from then on.
    DebugRegionLocation(PresentationContext* context, int locationIndex, Engine::Color color,
                        Region::RegionLocationBehaviour& location, VisualChanged onVisualChanged);

    Model::Identifiers::LocationId LocationId;
    std::vector<Engine::Ref<World::MeshSwitcherBehaviour>> MeshSwitchers;
    // The fallback view target for a stage that has none of its own, so it has to follow the stage
    // when MarkerOrigins holds several.
    Engine::Ref<Engine::Transform> MarkerOrigin;
    std::vector<Engine::Ref<Engine::Transform>> MarkerOrigins;
    std::vector<Region::RegionLocationBehaviour::VisualUpgradeData> VisualUpgradeData;
    Engine::Ref<Model::Trainyard::RailPoint> LocationRailpoint;
    std::vector<Engine::Ref<Model::Trainyard::RailPoint>> LocationRailpoints;
    int CurrentVisualIndex = 0;

    void DEBUG_SetVisualIndex(int index, bool animate);
    // Adds one without comparing against _maxVisualIndex, so at stage 2 it asks for 3 even if 2 is
    // the last stage.
    void DEBUG_IncreaseVisualIndex(bool animate) { DEBUG_SetVisualIndex(CurrentVisualIndex + 1, animate); }
    void DEBUG_CreateDebugRegionMarker();
    void DEBUG_DestroyDebugRegionMarker();
    // (found, target): the stage's view target, else (false, the current marker origin).
    std::pair<bool, Engine::Transform*> GetViewTargetForVisualIndex(int index) const;
    // Answers no distance for any index. A caller has to handle the empty optional, which fits the
    // third argument of VisualChanged.
    std::optional<float> GetZoomDistanceForVisualIndex(int) const { return std::nullopt; }
    void DoMeshChange(int index, bool animate);
    void SetRailPointLocation(int index);
    void SetMarkerOrigin(int index);

    int MaxVisualIndex() const noexcept { return _maxVisualIndex; }
    int LocationIndex() const noexcept { return _locationIndex; }
    const Engine::Color& LocationColor() const noexcept { return _locationColor; }
    // Null while no marker exists, so test the result before use.
    DebugRegionLocationMarker* Marker() const { return _debugRegionLocationMarker.Get(); }
    // The marker's text for the current stage.
    std::string MarkerText() const;

private:
    // Borrowed. The class declares no destructor that would delete it, so the context must outlive
    // this object.
    PresentationContext* _context;
    // May be empty, as any std::function can. Calling an empty one throws std::bad_function_call,
    // so it needs a test first.
    VisualChanged _onVisualChanged;
    Engine::Ref<DebugRegionLocationMarker> _debugRegionLocationMarker;
    int _locationIndex;
    Engine::Color _locationColor;
    // Used as a highest index, n stages give n - 1. The value -1 therefore means no stage at all,
    // and even index 0 lies above it.
    int _maxVisualIndex = -1;
};

// One row of the location HUD.
class DebugRegionHUDLocation final : public Engine::Cloneable<DebugRegionHUDLocation, Engine::Behaviour> {
public:
    Engine::Ref<Engine::Button> SendTrainToLocationButton;
    Engine::Ref<Engine::TextComponent> LocationNameText;
    Engine::Ref<Engine::Button> LocationVisualIndexDecrease;
    Engine::Ref<Engine::TextComponent> LocationVisualIndexText;
    Engine::Ref<Engine::Button> LocationVisualIndexIncrease;

    DebugRegionLocation* RegionLocation() const noexcept { return _regionLocation; }
    int VisualIndex() const noexcept { return _locationVisualIndex; }

    // The row does not take ownership of the location; whoever owns it must keep it alive for as
    // long as the row uses it. The send action is copied or moved into the parameter, so the
    // caller's own object need not last.
    void SetLocationData(DebugRegionLocation* location, const Engine::Color& color, std::function<void()> sendAction);
    void IncreaseVisualIndex();
    void DecreaseVisualIndex();
    void RefreshVisualIndex();
    void SetColorToElement(const Engine::Color& color);

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "DebugRegionHUDLocation"; }

protected:
    void Awake() override;

private:
    void ShowIndex();
    // Null until a location is given to the row, so code that reaches through it has to allow for
    // a row without data.
    DebugRegionLocation* _regionLocation = nullptr;
    std::function<void()> _sendAction;
    // The row's own number, apart from the location's CurrentVisualIndex. Changing one does not
    // change the other by itself, so after a change made directly on the location the row has to
    // be refreshed.
    int _locationVisualIndex = 0;
};

// Joins a region's locations to their HUD rows and developer views, and keeps the filler trains
// sent through them. The rails manager is handed in through SetRailsManager rather than being a
// public scene reference.
class DebugRegionLocationsManager final
    : public Engine::Cloneable<DebugRegionLocationsManager, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* LogTag = "DebugRegionLocationsManager";

    DebugRegionLocationsManager() = default;
    DebugRegionLocationsManager(const DebugRegionLocationsManager& other);
    DebugRegionLocationsManager& operator=(const DebugRegionLocationsManager&) = delete;

    Engine::Ref<Engine::SceneObject> LocationsHolder;
    Engine::Ref<DebugRegionHUDLocation> DebugRegionHUDLocationTemplate;
    Engine::Ref<Engine::Button> IncreaseAllVisualIndexButton;
    Engine::Ref<Engine::Button> ResetAllVisualIndexButton;
    Engine::Ref<Engine::Toggle> DoBuildAnimationsToggle;

    // Gives the manager the rails that filler trains run on. Until then RailsManager has nothing
    // to return, so the call belongs before any train is sent.
    void SetRailsManager(Region::RegionRailsManager* railsManager);
    void OnLocationsLoaded(const std::shared_ptr<Region::RegionEvents::LoadedLocationAndTrainData>& evt);
    void OnSendTrainToLocation(Region::RegionLocationBehaviour* location);
    void OnIncreaseAll();
    void OnResetAll();
    void RefreshHUDVisualIndexes();
    void CheckTrainsToRemove();
    // Hue 0.95 / n x i, saturation 0.35, value 1.
    static std::vector<Engine::Color> CreateColorSpectrumFromCount(int count);
    // The parameters are those of DebugRegionLocation::VisualChanged in the same order, so this
    // method can serve as a location's callback.
    void RunBuildAnimation(bool viewTargetFound, Engine::Transform* position, std::optional<float> zoomDistance,
                           std::function<void()> completion);
    // The arguments are taken by value and the target as a Ref, not a raw pointer, since a routine
    // that spans frames must not depend on its caller's locals or on the target still being there.
    Engine::Routine AnimateBuilding(bool viewTargetFound, Engine::Ref<Engine::Transform> position,
                                    std::optional<float> zoomDistance, std::function<void()> completion);

    Region::RegionRailsManager* RailsManager() const { return _railsManager.Get(); }
    const std::vector<Engine::Ref<DebugRegionHUDLocation>>& HudLocations() const noexcept { return _hudLocations; }
    const std::vector<std::unique_ptr<DebugRegionLocation>>& DebugLocations() const noexcept { return _debugLocations; }
    const std::vector<Engine::Ref<Region::RegionTrain>>& SpawnedTrains() const noexcept { return _spawnedTrains; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "DebugRegionLocationsManager"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Region::RegionRailsManager> _railsManager;
    std::vector<Engine::Ref<DebugRegionHUDLocation>> _hudLocations;
    std::vector<Engine::Ref<Region::RegionTrain>> _spawnedTrains;
    std::vector<Engine::Ref<Region::RegionLocationBehaviour>> _locations;
    // Sole owner of the views. Growing the vector moves the unique_ptrs but not the objects, so
    // raw pointers held by rows stay valid. Clearing or erasing destroys the views, so rows must
    // not use theirs afterwards.
    std::vector<std::unique_ptr<DebugRegionLocation>> _debugLocations;
    AnnonymousDisposablePtr _removeCheck;
    bool _subscribed = false;
};

// The region test scene's root.
class DebugRegionsManager final
    : public Engine::Cloneable<DebugRegionsManager, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* LogTag = "DebugRegionsManager";

    // The member has the same name as its type, as do the next two, so the types are written with
    // their full namespace. The bare name would change its meaning within the class, which C++
    // does not allow.
    Engine::Ref<Game::Presentation::Debug::DebugRegionHUDController> DebugRegionHUDController;
    Engine::Ref<Game::Presentation::Debug::DebugRegionTrackManager> DebugRegionTrackManager;
    Engine::Ref<Game::Presentation::Debug::DebugRegionLocationsManager> DebugRegionLocationsManager;
    Engine::Ref<Engine::SceneObject> RegionPanel;
    Engine::Ref<Engine::Transform> RegionPanelContent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> RegionButtonTemplate;

    void OnRegionLoaded(const Model::Region::RegionModelEvents::RegionLoadedEvent& evt);
    void OnCinematicShow(const Managers::CinematicEvents::CinematicShow& evt);
    void OnCinematicHide(const Managers::CinematicEvents::CinematicHide& evt);
    // One button per region id of the definitions.
    void CreateRegionsPanel();

    // The references to the other managers and to the region panel are what ties the scene
    // together, so a copied root needs them remapped along with the templates.
    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "DebugRegionsManager"; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool _subscribed = false;
};

} // namespace Game::Presentation::Debug
