#pragma once
// One location of a region scene: its stop rail point (where region trains stop) and the build
// rail points of its own track, which stay locked until the location's rails are built and then
// block no train path. The stop rail point follows the location's visual index, clamped to the
// last entry of its list.
//
// Once its locations manager initialises it, the view keeps the location's marker: an unlocked,
// enabled location with work (a job, or an available locomotive mega job) shows its job marker in
// its default state, whose tap selects the location in the open region popup; the marker is made
// anew at every refresh (on job and location changes). A tester with debug texts on also sees the
// developer label.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobModelEvents.h"
#include "Scripts/Game/Model/Location/LocationModelEvents.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/World/MeshSwitchers/MeshSwitcherBehaviour.h"

namespace Game::Presentation::UI::Markers {
class RegionMarker;
class DebugRegionMarker;
} // namespace Game::Presentation::UI::Markers

namespace Game::Presentation::Region {

class RegionLocationBehaviour final
    : public Engine::Cloneable<RegionLocationBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using RailPoint = Model::Trainyard::RailPoint;

    RegionLocationBehaviour() = default;
    RegionLocationBehaviour(const RegionLocationBehaviour&) = default;

    // A new id over the scene's text on every read.
    Model::Identifiers::LocationId LocationId() const { return Model::Identifiers::LocationId(_locationId); }
    void SetLocationId(const Model::Identifiers::LocationId& locationId) {
        _locationId = locationId.HasValue() ? locationId.Id() : std::string();
    }

    // Set in the scene.
    Engine::Ref<RailPoint> LocationRailpoint;
    std::vector<Engine::Ref<RailPoint>> LocationRailpoints;
    std::vector<Engine::Ref<RailPoint>> BuildRailpoints;
    // One entry per stage; a stage may name where the camera looks when it is built.
    struct VisualUpgradeEntry {
        Engine::Ref<Engine::Transform> ViewTarget;
    };
    std::vector<VisualUpgradeEntry> VisualUpgradeData;
    std::vector<Engine::Ref<World::MeshSwitcherBehaviour>> MeshSwitchers;
    Engine::Ref<Engine::Transform> MarkerOrigin;
    std::vector<Engine::Ref<Engine::Transform>> MarkerOrigins;

    // With a non-empty list: the entry at the index, clamped to the last one.
    void SetRailPointLocation(int visualIndex);
    // The same rule for the marker origin.
    void SetMarkerOrigin(int visualIndex);
    Engine::Transform* GetMarkerTransform() const { return MarkerOrigin.Get(); }
    // Without a row for the location a warning, and the view stays inert.
    void Init();
    // Rebuilds the marker.
    void Refresh(bool animate = false);
    // The marker of this location's transform, at the marker origin's local position.
    UI::Markers::RegionMarker* CreateMarker(std::function<void()> clickCallback);
    // Selects the location in the region popup when that is open.
    void OnClickOpen(bool firstShow);
    void OnDebugTextsToggled();
    UI::Markers::RegionMarker* RegionMarker() const { return _regionMarker.Get(); }
    UI::Markers::DebugRegionMarker* DebugRegionMarker() const { return _debugRegionMarker.Get(); }
    // Removes the marker of this location's transform, if any, and forgets it.
    void DEBUG_DestroyRegionMarker();
    // True when no build rail point is locked by building level (true for none).
    bool LocationHasUnlockedPoints() const;
    std::vector<RailPoint*> GetLockedRailPoints() const;
    bool IsBuildRailPoint(const RailPoint* railPoint) const;

    std::string TypeName() const override { return "RegionLocationBehaviour"; }
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void OnDestroy() override;

private:
    void OnJobsChanged(const Model::Job::JobModelEvents::JobsChangedEvent&) { Refresh(true); }
    void OnLocationChanged(const Model::Location::LocationModelEvents::LocationChangedEvent& evt);
    void OnDebugTextsToggledEvent(const Model::Player::PlayerEvents::DebugTextsToggledEvent&) { OnDebugTextsToggled(); }
    bool HasWork() const;

    std::string _locationId;
    bool _initialised = false;
    Engine::Ref<UI::Markers::RegionMarker> _regionMarker;
    Engine::Ref<UI::Markers::DebugRegionMarker> _debugRegionMarker;
    // Which look a location not yet in the model shows; 0 once it is in the model.
    int _noDataVisualIndex = 0;
};

} // namespace Game::Presentation::Region
