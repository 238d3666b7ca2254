#pragma once
// The view of one locomotive or wagon: its length and ends, its wheels and its articulation, and
// the one interface through which the convoy's movement talks to the vehicle each move (speed,
// smoke, sounds, wheel rotation). The base turns nothing; the locomotive passes the calls on to its
// kinematic rig and the wagon turns its own wheels and shows its cargo.
//
// Outside the trainyard's visible area a vehicle wears the trainyard's edge material (the cut-out
// one when both are on) on every mesh renderer it had when it was created, and its own materials
// again inside. It counts as outside as soon as a square of half-side Length around its origin
// touches the area's border. ForceNormalMaterials pins the own materials.
#include <memory>
#include <string>
#include <utility>
#include <cstdint>
#include <vector>

#include "Engine/Material.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/Train/IRailroadVehicle.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Managers {
class TrainyardManagerBehaviour;
}

namespace Game::Presentation::Train::Articulation {
class RailroadArticulation;
}

namespace Game::Presentation::Train::Kinematics {
class KinematicWheel;
}

namespace Game::Presentation::Train {

class RailroadVehicle : public Engine::Cloneable<RailroadVehicle, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>,
                        public Model::Train::IRailroadVehicle {
public:
    // The markers at the front ("start") and the rear ("end") of the vehicle.
    Engine::Ref<Engine::Transform> Start;
    Engine::Ref<Engine::Transform> End;
    bool DrawGizmos = true;
    // Every wheel below the vehicle, inactive ones included.
    std::vector<Engine::Ref<Kinematics::KinematicWheel>> Wheels;

    RailroadVehicle() = default;
    RailroadVehicle(const RailroadVehicle& other);

    // The world distance between the markers, and the markers' distances from the origin along
    // the vehicle.
    float Length() const override { return _length; }
    float LengthToStart() const override { return _lengthToStart; }
    float LengthToEnd() const override { return _lengthToEnd; }
    // A missing marker is a null reference.
    void RefreshLengths() override;
    void RefreshWheels();
    // The look-up again only when a hierarchy has changed since the last one: a vehicle without
    // wheels does not walk its children every frame.
    void RefreshWheelsIfHierarchyChanged();
    bool IsCargoWagon() const override { return false; }
    Engine::Transform* Transform() const override { return Engine::Component::Transform(); }
    // The articulation on the same object, looked up once; null without one.
    Articulation::RailroadArticulation* RailroadArticulation();

    // Through the articulation; a vehicle without one is a null reference.
    void CalculatePositionsRotations(const Model::Train::NavigationPath& path, float pathOffset, bool vehicleReversed,
                                     const Engine::Quaternion& railroadRotation) override;
    void ApplyCalculatedPositionsRotations() override;
    // Through the articulation; false without one.
    bool PlacementSettled() const override;

    void SetSpeed(float speed) override { (void)speed; }
    void ApplyWheelRotation(float distance) override { (void)distance; }
    void UpdateSmoke(float speedRatio, bool isAccelerating, bool isSpedUp) override {
        (void)speedRatio, (void)isAccelerating, (void)isSpedUp;
    }
    void UpdateSounds(bool isDispatch, bool isMoving, bool isBraking, float speedRatio) override {
        (void)isDispatch, (void)isMoving, (void)isBraking, (void)speedRatio;
    }
    void SetSmokesStatus(bool enable) override { (void)enable; }
    void ShowBrakingParticles() override {}
    void HideBrakingParticles() override {}
    Engine::AudioSource* RideAudioSource() override;

    // Suspends (true) or resumes the edge-material swap; suspending shows the own materials at once.
    void ForceNormalMaterials(bool force);
    bool HasOriginalMaterials() const noexcept { return _hasOriginalMaterials; }
    // The inside/outside test against the visible area; done each frame while a presentation
    // context exists.
    void CheckVisibility();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "RailroadVehicle"; }

protected:
    void Awake() override;
    void Update() override;

private:
    void SwapToEdgeMaterial();
    void RestoreMaterials();

    float _length = 0.0f;
    float _lengthToStart = 0.0f;
    float _lengthToEnd = 0.0f;
    Engine::Ref<Managers::TrainyardManagerBehaviour> _trainyardManagerBehaviour;
    Engine::Ref<Articulation::RailroadArticulation> _railroadArticulation;
    std::vector<std::pair<Engine::Ref<Engine::Renderer>, std::shared_ptr<Engine::Material>>> _originalMaterials;
    bool _hasOriginalMaterials = false;
    bool _isNormalMaterialForced = false;
    bool _wheelsLookedUp = false;
    std::uint64_t _wheelsHierarchyVersion = 0;
    // The ride sound's source, looked up again only when the hierarchy changed (0: never).
    Engine::Ref<Engine::AudioSource> _rideAudioSource;
    std::uint64_t _rideAudioHierarchyVersion = 0;
};

} // namespace Game::Presentation::Train
