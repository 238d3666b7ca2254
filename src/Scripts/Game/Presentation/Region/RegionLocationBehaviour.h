#pragma once
// One location of a region scene: its stop rail point (where region trains stop) and the build
// rail points of its own track, which stay locked until the location's rails are built and then
// block no train path. The stop rail point follows the location's visual index, clamped to the
// last entry of its list.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/World/MeshSwitchers/MeshSwitcherBehaviour.h"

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
    // Removes the marker of this location's transform, if any, and forgets it.
    void DEBUG_DestroyRegionMarker();
    // True when no build rail point is locked by building level (true for none).
    bool LocationHasUnlockedPoints() const;
    std::vector<RailPoint*> GetLockedRailPoints() const;
    bool IsBuildRailPoint(const RailPoint* railPoint) const;

    std::string TypeName() const override { return "RegionLocationBehaviour"; }
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    std::string _locationId;
};

} // namespace Game::Presentation::Region
