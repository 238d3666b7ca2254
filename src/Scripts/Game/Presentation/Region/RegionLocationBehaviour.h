#pragma once
// One location of a region scene, kept in step with the game model once its locations manager
// initialises it:
// - its look: the mesh switchers show the location's stage (visual index); a location not yet
//   unlocked shows its first stage row, or its second once the player holds all its unlock keys;
// - its rails: the stop rail point (where region trains stop) and the marker origin follow the
//   stage, clamped to the last entry of their lists; the build rail points of its own track stay
//   locked until the location is unlocked and its stage has reached the row's rail maximum;
// - its marker: New (unlockable, with the off-screen arrow), Upgrade (a stage waiting to be
//   collected) or Default (work to do), rebuilt at every refresh; the marker's tap unlocks (after
//   the location's dialogue, if it has one), opens the location in the region popup, or collects
//   the waiting stage.
// A tester with debug texts on also sees the developer label.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobModelEvents.h"
#include "Scripts/Game/Model/Location/LocationModelEvents.h"
#include "Scripts/Game/Model/Location/LocationSessionData.h"
#include "Scripts/Game/Model/LocationVisualUpgrade/LocationVisualUpgradeModelEvents.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobEvents.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/UnlockKey/UnlockKeyModelEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/World/MeshSwitchers/MeshSwitcherBehaviour.h"

namespace Game::Presentation::UI::Markers {
class RegionMarker;
class DebugRegionMarker;
} // namespace Game::Presentation::UI::Markers

namespace Game::Presentation::UI::OffscreenIndicators {
class NewOffscreenIndicatorBehaviour;
}

namespace Game::Presentation::Region {

class RegionLocationBehaviour final
    : public Engine::Cloneable<RegionLocationBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using RailPoint = Model::Trainyard::RailPoint;

    // The camera target of one stage when it is revealed; may be empty.
    struct VisualUpgradeData {
        Engine::Ref<Engine::Transform> ViewTarget;
    };

    RegionLocationBehaviour() = default;
    RegionLocationBehaviour(const RegionLocationBehaviour&) = default;

    // A new id over the scene's text on every read.
    Model::Identifiers::LocationId LocationId() const { return Model::Identifiers::LocationId(_locationId); }
    void SetLocationId(const Model::Identifiers::LocationId& locationId) {
        _locationId = locationId.HasValue() ? locationId.Id() : std::string();
    }

    // Set in the scene. Empty mesh switchers are skipped.
    std::vector<Engine::Ref<World::MeshSwitcherBehaviour>> _meshSwitchers;
    // One entry per stage.
    std::vector<VisualUpgradeData> _visualUpgradeData;
    // Until a refresh of the unlocked location picks one from MarkerOrigins.
    Engine::Ref<Engine::Transform> _markerOrigin;
    std::vector<Engine::Ref<Engine::Transform>> MarkerOrigins;
    Engine::Ref<RailPoint> LocationRailpoint;
    std::vector<Engine::Ref<RailPoint>> LocationRailpoints;
    std::vector<Engine::Ref<RailPoint>> BuildRailpoints;
    // Drawing of the view targets in the editor only.
    bool ShowViewTargetGizmos = true;

    const std::vector<VisualUpgradeData>& VisualUpgradeDataRef() const noexcept { return _visualUpgradeData; }
    const std::vector<Engine::Ref<World::MeshSwitcherBehaviour>>& MeshSwitchers() const noexcept { return _meshSwitchers; }

    // Without a row for the location a warning, and the view stays inert; else it subscribes,
    // refreshes without animation and marks the location seen.
    void Init();
    // Look, rails and marker from the model.
    void Refresh(bool animate = false);
    // Every mesh switcher shows the stage; an animated change takes a switcher's own animation
    // where it has one.
    void SetVisualIndex(int visualIndex, bool animate);
    // With a non-empty list: the entry at the index, clamped to the last one.
    void SetRailPointLocation(int visualIndex);
    // The same rule for the marker origin.
    void SetMarkerOrigin(int visualIndex);
    Engine::Transform* GetMarkerTransform() const { return _markerOrigin.Get(); }
    // The marker of this location's transform, at the marker origin's local position.
    UI::Markers::RegionMarker* CreateMarker(std::function<void()> clickCallback);
    // The new-location arrow towards originTransform, made once.
    void ShowOffscreenNewIndicator(Engine::Transform* originTransform);
    void HideOffscreenNewIndicator();
    // True with the stage's view target; else false and the marker origin.
    bool GetViewTargetForVisualIndex(int visualIndex, Engine::Transform*& target) const;
    // Records the tap for the unlock engine, then plays the location's dialogue (when its row
    // names a speech group) and opens the location after it.
    void OnClickUnlock();
    // Selects the location in the region popup when that is open.
    void OnClickOpen(bool firstShow);
    // Collects the waiting stage; the model's change events refresh the view with animation.
    void OnClickVisualUpgrade();
    void OnDebugTextsToggled();
    void SetNewLocationHackToShowNew(bool value) { _newLocationHackVisualActive = value; }
    // Removes the marker of this location's transform, if any, and forgets it.
    void DEBUG_DestroyRegionMarker();
    // True when no build rail point is locked by building level (true for none).
    bool LocationHasUnlockedPoints() const;
    std::vector<RailPoint*> GetLockedRailPoints() const;
    bool IsBuildRailPoint(const RailPoint* railPoint) const;

    UI::Markers::RegionMarker* RegionMarker() const { return _regionMarker.Get(); }
    UI::Markers::DebugRegionMarker* DebugRegionMarker() const { return _debugRegionMarker.Get(); }
    UI::OffscreenIndicators::NewOffscreenIndicatorBehaviour* OffscreenNewIndicator() const {
        return _offscreenNewIndicator.Get();
    }
    int CurrentVisualIndex() const noexcept { return _currentVisualIndex; }
    int NoDataVisualIndex() const noexcept { return _noDataVisualIndex; }

    std::string TypeName() const override { return "RegionLocationBehaviour"; }
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void OnDestroy() override;

private:
    using LocationChangedEvent = Model::Location::LocationModelEvents::LocationChangedEvent;
    using VisualUpgradeChangedEvent =
        Model::LocationVisualUpgrade::LocationVisualUpgradeModelEvents::LocationVisualUpgradeChangedEvent;
    using KeysChangedEvent = Model::UnlockKey::UnlockKeyModelEvents::UnlockKeyModelKedChangedEvent;
    using JobsChangedEvent = Model::Job::JobModelEvents::JobsChangedEvent;
    using MegaJobAddedEvent = Model::MegaJob::LocomotiveMegaJobEvents::MegaJobAddedEvent;
    using DebugTextsToggledEvent = Model::Player::PlayerEvents::DebugTextsToggledEvent;

    void OnLocationChanged(const LocationChangedEvent& evt);
    void OnVisualUpgradeChanged(const VisualUpgradeChangedEvent& evt);
    void OnKeysChanged(const KeysChangedEvent&) { Refresh(true); }
    void OnJobsChanged(const JobsChangedEvent&) { Refresh(true); }
    void OnMegaJobAdded(const MegaJobAddedEvent& evt);
    void OnDebugTextsToggledEvent(const DebugTextsToggledEvent&) { OnDebugTextsToggled(); }
    void RefreshUnlocked(const Model::Location::LocationData& data, bool animate);
    void RefreshLocked();
    void LockBuildRailpoints(bool locked);
    bool HasWork() const;
    bool ShowsDebugTexts() const;
    // Runs the action on this view while it lives.
    std::function<void()> Callback(std::function<void(RegionLocationBehaviour&)> action);
    void ShowNewMarker();

    std::string _locationId;
    bool _initialised = false;
    std::shared_ptr<const ::Definitions::LocationDefinition> _locationDefinition;
    Engine::Ref<UI::Markers::RegionMarker> _regionMarker;
    Engine::Ref<UI::Markers::DebugRegionMarker> _debugRegionMarker;
    // Set by the locations manager while the location waits for its reveal: the bare look.
    bool _newLocationHackVisualActive = false;
    Engine::Ref<UI::OffscreenIndicators::NewOffscreenIndicatorBehaviour> _offscreenNewIndicator;
    int _currentVisualIndex = 0;
    // Which look a location not yet in the model shows (1: first stage row, 2: second); 0 once it
    // is in the model.
    int _noDataVisualIndex = 0;
};

} // namespace Game::Presentation::Region
